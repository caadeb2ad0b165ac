<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Beantwoord alles vanaf de rand van je scherm.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 is beschikbaar</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan is bijgewerkt</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Deze build van Kestovan zoekt niet naar updates.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Werk bij naar %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zoek naar updates</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch naar updates zoeken</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan zoekt op de achtergrond naar nieuwe versies en vraagt het voordat ze worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Zoekfrequentie</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Hoe vaak Kestovan naar een nieuwe versie zoekt.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Elke 2 uur</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Elke 6 uur</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Automatisch downloaden en installeren</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Nieuwe versies worden stil gedownload en geïnstalleerd wanneer Kestovan de volgende keer stopt.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Gemaakt voor je Mac.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Accepteer</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Wijs af</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Sta toe</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Weiger</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Keur goed</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Wijs af</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijk</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooi</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Markeer als gelezen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Open Software-update</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Open Inlogonderdelen</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Beheer</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Opent het meldingenpaneel van Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Opent het widgetpaneel van Kestovan</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>Kan antwoorden</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>AppFilterMoreMenu</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Machtigingen instellen…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Stop Kestovan</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Voorinstelling voor indeling</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Zwevend met een gevormde achtergrond is de standaard.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>Gebruik de Liquid Glass-weergave van het systeem. Zet uit voor klassieke vervaagde materialen.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Donkerte van het glas</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Hoe donker Liquid Glass eruitziet in de donkere modus.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>AppsSettingsPage</name>
    <message>
        <source>%1 signed Kestovan out. Connect again to keep replying.</source>
        <translation>%1 heeft Kestovan afgemeld. Maak opnieuw verbinding om te blijven antwoorden.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreek verbinding</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Wachten…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Verbind…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Antwoord in een thread</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Antwoorden op kanaalberichten starten een thread. Directe berichten en antwoorden in threads blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Snelle reacties</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emoji op Slack-meldingen om met één tik te reageren. Gebruik + op een melding voor andere.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan logt in via je browser en bewaart elke login in de sleutelhanger van je Mac. Berichten gaan rechtstreeks van je Mac naar de app, nooit via servers van Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Deze versie van Kestovan heeft geen Slack-app om mee in te loggen, dus Slack kan hier niet worden gekoppeld.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Audio-uitvoer</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Kies waar het geluid klinkt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuw</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>Geen uitvoerapparaten gevonden</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Niet geselecteerd</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>De laatste opname wordt nog bewaard.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>Opname starten mislukt.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>Opname mislukt.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Audio-uitvoer</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>De database van het berichtencentrum kan nu niet worden gelezen, dus het paneel toont een reservekopie die verouderd kan zijn.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>BatteriesWidget</name>
    <message>
        <source>Batteries</source>
        <translation>Batterijen</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Geen batterijen</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Bluetooth-apparaat</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan kan je Bluetooth-apparaten niet zien.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Bluetooth is uit.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Instellingen</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Zoeken naar apparaten…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Geen apparaten verbonden</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Deze desktop heeft geen Bluetooth-instellingen die Kestovan kan openen.</translation>
    </message>
</context>
<context>
    <name>BluetoothWidget</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth-instellingen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreek verbinding</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbind</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>Verberg voorbeeldapparaten</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Verwijder uit lijst</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>De geplakte tekst is ingekort: dit veld bevat hoogstens %1 tekens.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Accepteer</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Wijs af</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Van %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Geaccepteerd</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Afgewezen</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>het agendabestand is alleen-lezen</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>het agendabestand is niet van jou, dus je kunt het niet wijzigen</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>de activiteit bevat regels die niet veilig kunnen worden gewijzigd</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>het agendabestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>de agenda heeft het antwoord niet bewaard</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>De uitnodiging kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>De uitnodiging kon niet worden bijgewerkt: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>de activiteit staat niet meer in de agenda</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>de agenda vermeldt niet welke deelnemer jij bent</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>je staat niet tussen de deelnemers van de afspraak</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>er staat een map op de plek van het agendabestand</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>een ander programma bleef het agendabestand wijzigen</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>Doe mee met %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Doe mee</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Geen app kon de vergaderlink openen. Stel een webbrowser in en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Geaccepteerd</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Afgewezen</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe activiteit</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Begint nu</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Begint over %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kan je agenda niet zien.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Open Agenda</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Open Herinneringen</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Geen instellingenpaneel van dit bureaublad geeft dit toe.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Geen agenda-app</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Geen herinneringen-app</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Begint over %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Toon Agenda</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>Niets meer voor vandaag</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kan je agenda niet zien.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>Te laat · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Te laat · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Herinnering · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Herinnering · Vandaag</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Vandaag · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Morgen · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Geen instellingenpaneel van dit bureaublad geeft dit toe.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Geen app kon Agenda openen. Stel een agenda-app in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Geen app kon Herinneringen openen. Stel een agenda-app in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Valt mogelijk na het einde van de reeks</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>Latere herhalingen niet getoond</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Verbind %1 om direct te antwoorden, te reageren en berichten als gelezen te markeren.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Verbind…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>Stel dit niet meer voor</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Reageer met %1</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Gemarkeerd als gelezen</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Markeer als gelezen</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Markeer het gesprek als gelezen in %1</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 heeft dat niet geaccepteerd. Probeer het opnieuw of open het in %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Reageer met een andere emoji</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Wis gesprek</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Wis melding</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>Geen activiteiten</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Begint om %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Eindigt om %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Rust lekker uit, je hebt het verdiend.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Begint om %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Klaar voor vandaag</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n item vandaag</numerusform>
            <numerusform>%n items vandaag</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Volgende over %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Dagvoortgang</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>Op deze tijdlijn</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Werktijden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Even %1 op adem komen.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Nog %1 tot de aftrap.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Lang stuk: %1 vol mogelijkheden!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kan je agenda niet zien.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>Je dag is vrij</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Open Agenda</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Geen agenda-app</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Geen instellingenpaneel van dit bureaublad geeft dit toe.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Toon Dagvoortgang</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Dagvoortgang</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>van de dag</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Begint over</translation>
    </message>
    <message>
        <source>left</source>
        <translation>over</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Klaar voor vandaag</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan kan je herinneringen niet zien.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Geen instellingenpaneel van dit bureaublad geeft dit toe.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>Notities kunnen niet worden bewaard: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>Verberg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Negeer</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Wijzig widgets</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>Verwijder %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Verwijder widget</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Wijzig widgets</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>Zoek een emoji</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>Geen emoji gevonden</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>Zoek emoji…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wis zoekopdracht</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>Geen meldingen</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Kestovan op Discord</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Chat met het team en andere gebruikers, test bètaversies en hoor als eerste over updates.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Word lid van Discord</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Stuur feedback</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>E-mailadres voor antwoord</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Optioneel. Vul het in als je wilt dat we contact opnemen.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Voeg Mac-gegevens toe</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Versturen…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>Schrijf e-mail…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Sluit voorvertoning</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Gesprek laden…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Je kunt al typen; Verstuur werkt zo meteen.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>Geen recente berichten</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Verstuurd</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Installatiegids van Kestovan</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Volledige schijftoegang nodig</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan heeft volledige schijftoegang nodig om je meldingen te tonen. Zet het aan in Systeeminstellingen en kom dan hier terug.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Open Systeeminstellingen</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>Voeg %1 toe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>Klik of sleep een afbeelding om je foto te wijzigen</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Profielfoto</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Dat bestand kan niet als foto worden gebruikt.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Wordt naast je berichten in gesprekken getoond.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Wijzig…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kies…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Taal van de app</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>Systeem volgt de taal van je Mac.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Start Kestovan opnieuw om de nieuwe taal te gebruiken.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Start nu opnieuw</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Open bij inloggen</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Open Kestovan automatisch wanneer je inlogt op je Mac.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Sta Kestovan toe in Inlogonderdelen</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>macOS heeft je toestemming nodig voordat Kestovan bij het inloggen kan openen.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Open Inlogonderdelen…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>Toon in menubalk</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Instellingen en Stop zijn altijd beschikbaar: klik met de rechtermuisknop op de lijst of op een melding.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>‘Open bij inloggen’ kon niet worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Probeer de gebaren</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan opent met een veeg over je trackpad, net als het berichtencentrum van Apple. Probeer het eens.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Helemaal klaar</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>Je kunt ook op de klok in de menubalk klikken of op ⌃⌥N drukken om je meldingen te openen.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sla over</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Ga door</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Open je meldingen</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Sluit je meldingen</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Open je widgets</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Sluit je widgets</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Veeg met twee vingers naar links vanaf de rechterrand van je trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Veeg met twee vingers naar rechts, ergens op je trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Veeg met twee vingers naar rechts vanaf de linkerrand van je trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Veeg met twee vingers naar links, ergens op je trackpad.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 van %2 klaar</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Probeer de gebaren</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>Verberg</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>Negeer alle</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n melding</numerusform>
            <numerusform>%n meldingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Open afbeelding</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Toon in Finder</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Terug naar gesprek</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open afbeelding</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>De afbeelding kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Kestovan naar je map Apps verplaatsen?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan werkt het best vanuit de map Apps. Het verplaatst zichzelf daarheen en opent opnieuw.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Verplaats naar Apps</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Vraag dit niet meer</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan kon zichzelf niet verplaatsen</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Sleep Kestovan naar de map Apps en open het daarvandaan.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Je feedback kon niet worden verstuurd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan kan de feedbackdienst niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan kon het e-mailconcept niet voorbereiden.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Geen mail-app kon het concept openen. Stel een mail-app in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Start Kestovan opnieuw om van taal te wisselen</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan stopt en opent meteen opnieuw. Je meldingen en instellingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Start nu opnieuw</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Geen mail-app kon %1 openen. Stel een mail-app in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Geen webbrowser kon %1 openen. Stel een webbrowser in en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>Op zijn plek staat iets dat geen bestand van jou is.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Op zijn plek staat een map.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>Het bestand daar is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>Op de plek van een van de mappen staat een bestand.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>Het bestand daar is alleen-lezen.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan kan zijn eigen programmabestand niet vinden.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>Het daar geschreven item opent Kestovan niet.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Er staat nog een item dat Kestovan opent.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>Zijkolom gevormd rond de kaarten</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Klassiek paneel</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Eenvoudige afgeronde zijkolom</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Zwevend</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Gestapelde kaarten op een donkere vervaging</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Eenvoudig zwevend</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Alleen de kaarten</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>Er wordt niets afgespeeld</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Songtekst laden…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>Geen songtekst voor dit nummer</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumentaal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Speel af</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker of afbeelding</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Toon songtekst</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>Verberg audio-uitvoer</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Kies audio-uitvoer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Speel af</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Verberg songtekst</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>Er wordt niets afgespeeld</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Kies een app om te beginnen met luisteren.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>Schrijf iets op…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Nog geen notities</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Voeg een notitie toe</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verberg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Geen inhoud</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%1–%2 van %3</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Voeg notitie toe</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Geen notities</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Gebruik + om er een toe te voegen</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Verwijder notitie</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Selecteer een notitie of voeg er een toe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>Begin met schrijven…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Volgende deel</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>Vorige deel</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>Kan antwoorden</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Klap in</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Klap uit</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Toon activiteitgegevens</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Verberg activiteitnotities</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Toon activiteitnotities</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeer</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Apple-standaard</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle apps</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>Apple-standaard speelt het standaard meldingsgeluid van macOS af voor apps die er zelf geen sturen. Apps met een eigen geluid, zoals Berichten, houden alleen dat van zichzelf. Elk ander gekozen geluid klinkt samen met dat van de app, tenzij je &apos;Speel geluid af voor meldingen&apos; voor die app uitzet in Systeeminstellingen › Berichtgeving.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>Specifieke apps</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Geef sommige apps een ander geluid dan de rest.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Voeg apps toe…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Open meldingsinstellingen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Geluidsbestanden (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiobestanden (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Kies bestand…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Kies een geluid voor alle meldingen</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Kies een geluid voor meldingen van %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Dat bestand kan niet als geluid worden afgespeeld.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Kies een geluid korter dan 30 seconden.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>Dat geluid kon niet worden bewaard. Probeer een ander bestand.</translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>📷 Photo</source>
        <translation>📷 Foto</translation>
    </message>
    <message>
        <source>🎥 Video</source>
        <translation>🎥 Video</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 Spraakbericht</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Bijlage</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Contact</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Locatie</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 Document</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsPage</name>
    <message>
        <source>Banners</source>
        <translation>Banners</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Kestovan-banners</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Toon nieuwe meldingen als Kestovan-banners in plaats van die van Apple, voor elke app. Focus en de meldingsinstellingen van elke app bepalen nog steeds welke meldingen een banner krijgen. Vereist Toegankelijkheid.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Meldingen voor komende activiteiten</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Toon een melding voordat elke agenda-activiteit begint, met een knop Doe mee voor videogesprekken. Activiteiten van een hele dag en afgewezen activiteiten worden overgeslagen.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Tijdstip van melding</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Hoe lang voor het begin van de activiteit de melding verschijnt.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Agendatoegang</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan heeft volledige toegang tot je agenda&apos;s nodig om komende activiteiten te zien.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Open Systeeminstellingen…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Groeperen</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Groepeer per app</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Vouw meldingen van dezelfde app samen onder een app-kop.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Eén groep tegelijk</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Een groep uitklappen klapt de andere in.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Filterbalk</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Apps waarop je kunt antwoorden en apps met de meeste meldingen staan vooraan. De rest gaat onder Meer.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Gespreksthreads</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Toon recente chats uit Berichten, WhatsApp en Slack als bubbels in het antwoordpaneel. Chats blijven in het paneel tot je ze negeert of wist. Als dit uit staat, wist antwoorden de melding.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>Wachten…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Voeg nog een toe</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbind</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Kies elk onderdeel links om te zien waarom het belangrijk is en hoe je het aanzet. Je kunt elke machtiging overslaan en later inschakelen.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Sla nu over</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Ga door</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Machtiging vereist</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Dit is eerder geweigerd. Zet het aan in Systeeminstellingen om deze functie te gebruiken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Open Systeeminstellingen</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>INSTALLATIE</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Machtigingen</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Blijft op je Mac</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>Machtigingen worden alleen gevraagd voor de functies die je gebruikt. Wijzig ze altijd in Systeeminstellingen.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Kestovan instellen</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Klaar. Terug naar Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS heeft een beperkte machtiging voor Kestovan bewaard. Selecteer Kestovan in de lijst, klik op de minknop eronder en voeg Kestovan opnieuw toe met de stappen hieronder.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Sleep mij naar het venster</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>Het rode venster zegt dat je Mac je gegevens niet tegen Kestovan kan beschermen en noemt je berichten, foto&apos;s en apps. Zo beschrijft macOS deze machtiging voor elke app. Kestovan gebruikt haar alleen om je meldingen te lezen en erop te reageren, en niets verlaat je Mac.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Open Systeeminstellingen → Privacy en beveiliging → Volledige schijftoegang. Klik op +, voeg Kestovan toe en kies &apos;Omzeil systeembeveiliging&apos;. &apos;Kies map&apos; is niet genoeg voor Kestovan. Als macOS erom vraagt, stop je Kestovan en open je het opnieuw.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Open Systeeminstellingen → Privacy en beveiliging → Volledige schijftoegang. Klik op +, voeg Kestovan toe en kom hier terug. Mogelijk moet je Kestovan één keer stoppen en opnieuw openen.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Open Systeeminstellingen → Privacy en beveiliging → Systeem- en appbeveiliging opheffen. Klik op +, voeg Kestovan toe en kies &apos;Hef systeembeveiliging op&apos;. &apos;Kies apps&apos; is niet genoeg voor Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Open Systeeminstellingen → Privacy en beveiliging → Toegankelijkheid en zet Kestovan aan. Staat het er al, zet het dan uit en weer aan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Systeem- en appbeveiliging opheffen</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Toegankelijkheid</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Volledige schijftoegang</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Waarom Kestovan dit nodig heeft</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Hiermee kan Kestovan je meldingen uit Berichten, Slack, WhatsApp, Mail en je andere apps tonen. Zonder blijft Kestovan leeg.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Waar je het vindt</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Volledige schijftoegang</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Hiermee neemt Kestovan de meldingen van Apple over: open het vanaf de klok in de menubalk, beantwoord en negeer meldingen, en houd de pop-ups van Apple uit de weg.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Trackpadgebaar</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Waarom dit belangrijk is</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>Kestovan opent wanneer je met twee vingers naar links veegt vanaf de rechterrand van het trackpad. Zet het berichtencentrumgebaar van Apple uit zodat alleen Kestovan opent.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Open Systeeminstellingen → Trackpad → Meer gebaren en zet &apos;Berichtencentrum&apos; uit. Kom hier terug als je klaar bent.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Systeeminstellingen → Trackpad → Meer gebaren → Berichtencentrum</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Hiermee stuurt Kestovan je antwoorden via de Berichten-app, zodat je iMessage-antwoorden betrouwbaar aankomen.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>Zo zet je het aan</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Klik op Verleen en kies Sta toe wanneer macOS vraagt of Kestovan Berichten mag bedienen. Kestovan verschijnt pas in Systeeminstellingen nadat je hebt geantwoord. Koos je Sta niet toe, open dan Systeeminstellingen → Privacy en beveiliging → Automatisering en zet Berichten aan onder Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Automatisering</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Neem gesproken antwoorden op en dicteer je antwoorden.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Tik op Verleen wanneer macOS erom vraagt. Heb je het eerder geweigerd, open dan Systeeminstellingen en zet microfoontoegang aan voor Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Microfoon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spraakherkenning</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Dicteer je antwoorden in plaats van ze te typen.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Tik op Verleen wanneer macOS erom vraagt. Heb je het eerder geweigerd, open dan Systeeminstellingen en zet spraakherkenning aan voor Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Spraakherkenning</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Klik op Verbind naast een app: je browser opent de login.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Kies je account of workspace.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Klik op Sta toe, en je browser brengt je hier terug.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan leest nooit je berichtengeschiedenis en je login blijft veilig op je Mac. Op het werk moet een beheerder Kestovan misschien eerst goedkeuren.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Wat je krijgt</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Verbind de apps die je gebruikt, zodat Kestovan kan antwoorden, reageren en berichten als gelezen kan markeren, ook bij oudere meldingen. Alles wordt namens jou verstuurd, rechtstreeks vanaf je Mac.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Zo werkt het</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Voeg later accounts toe of verwijder ze via Kestovan-instellingen → Apps</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Waarom de widgets dit nodig hebben</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Toont je volgende activiteiten in de Agenda-widget. Meldingen voor komende activiteiten gebruiken dezelfde toegang.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Klik op Verleen en kies Sta volledige toegang toe wanneer macOS erom vraagt. Heb je het eerder geweigerd, open dan Systeeminstellingen en zet Agenda&apos;s aan voor Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Agenda&apos;s</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Toont je Bluetooth-apparaten met hun batterijniveau in de widgets Bluetooth en Batterijen, en laat je ze met één klik verbinden of loskoppelen.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Klik op Verleen en kies Sta toe wanneer macOS erom vraagt. Heb je het eerder geweigerd, open dan Systeeminstellingen en zet Bluetooth aan voor Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Systeeminstellingen → Privacy en beveiliging → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDGETS</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>MACHTIGINGEN</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Noodzakelijk</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Het gebaar van Apple staat uit</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Het gebaar van Apple staat aan</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Beperkt tot gekozen apps. Kies in plaats daarvan &apos;Hef systeembeveiliging op&apos;.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbonden: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Een app heeft Kestovan afgemeld. Verbind hem hieronder opnieuw.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Optioneel · Geen apps verbonden</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Verleend</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Nog niet ingeschakeld</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Open trackpadinstellingen</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Verleen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Instellingen</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS heeft een beperkte machtiging bewaard. Klik op de knop: de gids laat zien hoe je die verwijdert en Kestovan opnieuw toevoegt.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Laat Kestovan je meldingen lezen</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Laat Kestovan je meldingen afhandelen</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Zet Toegankelijkheid aan voor Kestovan</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Klik op + onder de lijst en sleep Kestovan van onderen naar het venster dat opent.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>Klik in het rode venster op **OK** naast elk onderdeel en bevestig met Touch ID of je wachtwoord.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Als macOS vraagt Kestovan te stoppen en opnieuw te openen, is elke keuze goed: Kestovan pakt de machtiging meteen op.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Zet de schakelaar naast Kestovan aan.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Klik op **Volledige schijftoegang** in de lijst rechts.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Klik op **Omzeil systeembeveiliging**. Niet &apos;Kies map&apos;: dat is niet genoeg voor Kestovan.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Klik op **Hef systeembeveiliging op**. Niet &apos;Kies apps&apos;: dat is niet genoeg voor Kestovan.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%1 van %2 ingesteld</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Verbonden · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>Afgemeld. Maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>Volledige schijftoegang, Toegankelijkheid en het trackpadgebaar zijn nodig voor Kestovan. Wat je overslaat, kun je later afmaken via Instellingen.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>Er is niets geopend: deze desktop heeft hiervoor geen instellingenpaneel.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>Er is niets geopend: deze desktop heeft geen instellingenpaneel voor %1.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Toetscombinatie</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Toon of verberg het paneel vanaf elke plek. Klikken op de klok in de menubalk opent het ook.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Schermrand</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Greep aan de schermrand</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Toon een kleine greep aan de rechterrand van het scherm. Beweeg erover en klik om Kestovan te openen. Zet uit om hem te verbergen.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Positie van de greep</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Trackpadveeg</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Veeg met twee vingers naar links vanaf de rechterrand van het trackpad om Kestovan te openen. Veeg naar rechts om te sluiten. Te gebruiken met de greep of los.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Veeg met twee vingers naar links vanaf de rechterrand om Kestovan te openen</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Het berichtencentrumgebaar van Apple staat ook aan, dus het paneel daarvan verschijnt eerst even. Zet &apos;Berichtencentrum&apos; uit in Trackpad › Meer gebaren.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Het berichtencentrumgebaar van Apple staat uit, dus de veeg opent alleen Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Open trackpadinstellingen…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>Open Instellingen</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>%1 is geopend zodat je daar verder kunt.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>Kestovan heeft hiervoor &apos;Hef systeembeveiliging op&apos; nodig.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>Kestovan heeft hiervoor toegang tot Toegankelijkheid nodig.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>Er is geen berichtencentrum bereikbaar op deze computer.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wis alles</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>Er is geen berichtencentrum bereikbaar op deze computer, dus de meldingen zijn alleen hier verborgen.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan heeft toegang tot Toegankelijkheid nodig om meldingen uit het berichtencentrum te verwijderen, dus ze zijn alleen hier verborgen.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>De knop &apos;Wis alles&apos; van het berichtencentrum is niet gevonden of kon niet worden ingedrukt, dus de meldingen zijn alleen hier verborgen.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>Het berichtencentrum toonde sommige van deze meldingen niet om te sluiten, dus ze zijn alleen hier verborgen.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Berichtencentrum</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Kestovan instellen</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>Machtigingen instellen</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Bekijk waarom elke machtiging nodig is en zet de overgeslagen machtigingen aan.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Open installatie…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 is nog niet klaar</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 is nog niet klaar</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Speel af</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Verzadiging en helderheid</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Nieuwe timer</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Wijzig timer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Naam van de timer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbool</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>Verhoog</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verlaag</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Aangepaste timer</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 voltooid!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>Klaar om weer te focussen?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>Tijd voor een lange pauze</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>Tijd voor een korte pauze</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>Met pauze</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Loopt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Klaar voor een pauze</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Klaar om te focussen</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 vandaag</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n sessie vandaag</numerusform>
            <numerusform>%n sessies vandaag</numerusform>
        </translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Focusdoel</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Koppel deze timer aan de planning van vandaag.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Toon de activiteiten van vandaag om te kiezen waar je aan werkt.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kan je agenda niet zien.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>Geen activiteiten meer vandaag.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Toon activiteiten</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deselecteer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteer</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Timerlijst</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Timers herschikken of verbergen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Toon timer</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Verberg timer</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 min · aangepast</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelView</name>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>Voeg aangepaste timer toe</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Instellingen van de timerlijst</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Sleep de ring om de tijd in te stellen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stel opnieuw in</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sla over</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhaal</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeer</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>Geen focusdoel</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Kies hieronder een van de activiteiten van vandaag</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>Pauzeer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Korte pauze</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Lange pauze</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Snelle timer</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Wijzig…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijder</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>Toon Pomodoro</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>Vorige timer</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Volgende timer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stel opnieuw in</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sla over</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhaal</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Negeer</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>het voorkeurenbestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>het voorkeurenbestand kan niet worden gelezen en blijft ongewijzigd</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>Je instellingen konden niet worden gelezen, dus Kestovan is gestart met de standaardinstellingen. Het onleesbare bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>Instellingen kunnen niet worden bewaard: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>Microfoontoegang is nodig om spraakberichten op te nemen.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Donkere modus</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Schakelt je Mac tussen de lichte en donkere modus.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Past de kleuren van je scherm aan het omgevingslicht aan. Alleen op Macs met True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Houd wakker</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Houdt je Mac en zijn scherm wakker zolang dit aan staat. Gaat uit wanneer Kestovan stopt.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Verberg bureaublad</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Verbergt de bestanden en mappen op je bureaublad, voor schermdeling of een schone schermafbeelding. Finder start even opnieuw.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Verborgen bestanden</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Toont verborgen bestanden en mappen in Finder. Finder start even opnieuw.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Schermbeveiliging</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Start je schermbeveiliging meteen.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Vergrendel scherm</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Vergrendelt je Mac meteen. Je hebt je wachtwoord of Touch ID nodig om terug te komen.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Leeg prullenmand</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Verwijdert alles in de prullenmand definitief. Klik twee keer om te bevestigen.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Klik nogmaals</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>Niet beschikbaar op dit bureaublad</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>Wat de snelschakelaars doen</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Snelschakelaars</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Sommige schakelaars vragen de eerste keer om je toestemming.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Snelschakelaars</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>Reageerde met </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Sluimer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooi</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>De herinnering kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Over 15 minuten</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Over 1 uur</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Vanavond</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Morgenochtend</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Volgende week</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Gesluimerd tot %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Lage prioriteit</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Gemiddelde prioriteit</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Hoge prioriteit</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Markeer als voltooid</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>Open Instellingen</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>Dicteer in het %1</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 is niet beschikbaar</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Spraakbericht</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>Antwoord…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop opname</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dicteer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verstuur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Spraakbericht</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Neem opnieuw op</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Voeg een bericht toe (optioneel)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Instellingen</translation>
    </message>
</context>
<context>
    <name>ReplyEmojiButton</name>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
</context>
<context>
    <name>ScreenTime</name>
    <message>
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Browsen</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communicatie</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Sociaal</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Ontwikkeling</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Creativiteit</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productiviteit</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Hulpprogramma&apos;s</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n wissel</numerusform>
            <numerusform>%n wissels</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <translation>&lt;1 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 u %2 min</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>Schermtijd vandaag: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Schermtijd</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Vandaag nog geen gebruik</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Je apps verschijnen hier zodra je ze gebruikt.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Per categorie</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Blijft op je Mac.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Schermtijd</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Vandaag nog geen gebruik</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Afspeelpositie</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Algemene feedback</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Functieverzoek</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Bugmelding</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Wat moet Kestovan hierna kunnen, en hoe zou je het gebruiken?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>Wat deed je, wat verwachtte je en wat gebeurde er in plaats daarvan?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>Wat vind je goed? Wat kan beter?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Helpt ons bugs na te bootsen: %1. Verder wordt niets over jou of je meldingen verstuurd.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Kies een foto voor je profiel</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Je profiel en waar Kestovan op je Mac woont.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Kies hoe het meldingenpaneel eruitziet.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Hoe meldingen worden gegroepeerd, gefilterd en in threads geordend.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Kestovan openen</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>De manieren om het paneel op te roepen.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Een paneel met widgets aan de linkerrand van je scherm, met een eigen indeling.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Verbind apps zodat Kestovan er direct op kan antwoorden en reageren.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Machtigingen</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Waar Kestovan bij kan. Alles blijft op je Mac.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Meld een bug, stel een functie voor of word lid van de community.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>Info en updates</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Jouw versie van Kestovan, software-updates en handige links.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>Wanneer de activiteit begint</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuut van tevoren</numerusform>
            <numerusform>%n minuten van tevoren</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>Getoonde apps in filter: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Verbonden · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Versie %1 (build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Nog niet gecontroleerd</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>zojuist</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Laatst gecontroleerd: %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>Community-Discord</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>Chat met het team en test bètaversies.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Support per e-mail</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Gebruiksvoorwaarden</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Kestovan-instellingen</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Deze computer ondersteunt geen multitouch-trackpad, dus het vegen blijft uit.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Herstel de standaardwaarde van deze instelling</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>INSTELLINGEN</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Machtigingen instellen</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Bekijk of verleen waar Kestovan bij kan.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Stel dit tabblad opnieuw in</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Zet elke instelling op deze pagina terug naar de standaard.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Herstel standaardwaarden</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Gevraagd wanneer nodig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Voeg een snelle reactie toe</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Volledige schijftoegang</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Trackpadgebaar</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spraakherkenning</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Antwoord, reageer en markeer berichten als gelezen, ook nadat ze uit het berichtencentrum zijn verdwenen.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Verbind een workspace</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Voeg nog een workspace toe</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan kon de Slack-login niet in je sleutelhanger bewaren (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>Verbinden met Slack is niet gelukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Slack is niet bereikbaar. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack heeft de verbinding geweigerd (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>Toegang tot Slack is niet toegestaan.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimer</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Voeg apps toe</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Kies de apps waarvan de meldingen een eigen geluid krijgen. Elke app begint met het geluid van Alle apps; kies een ander in de bijbehorende rij.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Zoek apps…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Apps laden…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Recente meldingen</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle apps</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 geselecteerd</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Spraakherkenning staat uit voor Kestovan. Zet het aan in Systeeminstellingen → Privacy en beveiliging → Spraakherkenning.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>De microfoon staat uit voor Kestovan. Zet hem aan in Systeeminstellingen → Privacy en beveiliging → Microfoon.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Spraakherkenning is nodig om te dicteren. Zet het aan in Systeeminstellingen → Privacy en beveiliging → Spraakherkenning.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Microfoontoegang is nodig om te dicteren. Zet het aan in Systeeminstellingen → Privacy en beveiliging → Microfoon.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>Spraakherkenning is niet beschikbaar voor %1. Zet dicteren voor deze taal aan in Systeeminstellingen.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Geen microfoon gevonden.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Toon meldingen</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>Toon widgets</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Machtigingen instellen…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Stuur feedback…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Over Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Zoek naar updates…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Stop Kestovan</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Belasting %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 vrij</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Geheugendruk</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Geheugendruk normaal</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Geheugendruk hoog</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Geheugendruk kritiek</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>Conditie %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cyclus</numerusform>
            <numerusform>%n cycli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>%1 gebruiker · %2 systeem</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafisch</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Niet gemeld</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>van %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>Apps %1 · vast %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>%1 gecomprimeerd</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Schijfactiviteit</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>%1 schrijven</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Lezen / schrijven</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laadt op</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Op batterij</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Heet</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Zeer heet</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kernen</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Actief sinds start</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Nul KB</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>Belasting per kern</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Meeste CPU-gebruik</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Blijft op je Mac.</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verberg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker of afbeelding</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Toont de afbeelding groter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>Speel video af</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Toon in Finder</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Terug naar gesprek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeer</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Speel video af</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>Spraakbericht</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>Spraakbericht kan niet worden afgespeeld</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>Kan niet worden afgespeeld</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Helder</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Gedeeltelijk bewolkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewolkt</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mist</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Motregen</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Sneeuw</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Onweer</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Sta toegang tot je locatie toe om het lokale weer te zien.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan kan je locatie niet zien.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>Je locatie is niet beschikbaar.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>Stad niet gevonden.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Geen internetverbinding.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>Het weer kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>Door de wind voelt het kouder.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>Door de luchtvochtigheid voelt het warmer.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Vergelijkbaar met de werkelijke temperatuur.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Matig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extreem</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Uit het noorden</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Uit het noordoosten</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>Uit het oosten</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Uit het zuidoosten</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Uit het zuiden</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Uit het zuidwesten</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>Uit het westen</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Uit het noordwesten</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Probeer opnieuw</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Open Systeeminstellingen…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>H: %1  L: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Voelt als</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV-index</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luchtdruk</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>De zon gaat niet onder</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>De zon komt niet op</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>Geen stad met de naam ‘%1’ gevonden. Controleer de spelling of probeer een grotere stad in de buurt.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Kies stad…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Huidige locatie</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Gebruik huidige locatie</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Kies stad…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Stad, bijv. Lissabon</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>WeatherPanelView</name>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuw</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Vernieuw. Het weer wordt bijgewerkt bij het openen van het paneel als het 10 minuten oud is.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Verwachting per uur</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Verwachting per uur niet beschikbaar</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>7-daagse verwachting</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Dagverwachting niet beschikbaar</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Weergegevens van %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Kies een stad</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Toon Weer</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Voeg widgets toe</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Alle widgets staan in het paneel.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Batterijen</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Batterijniveaus van je Mac en verbonden apparaten.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Verbind en ontkoppel je Bluetooth-apparaten.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>De datum van vandaag, je volgende activiteiten en de herinneringen voor vandaag.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Wereldklok</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>De tijd in maximaal vier steden.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>CPU-belasting, geheugen en vrije schijfruimte.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Snelle notities, altijd één veeg verwijderd.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Schermtijd</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Hoe lang je elke app vandaag hebt gebruikt. Blijft op je Mac.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>Wat er in een app speelt, met afspeelknoppen.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Dagvoortgang</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Hoeveel er van je werkdag over is, met een live aftelling.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Huidige omstandigheden met de verwachting per uur en voor 7 dagen.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Een focustimer met korte en lange pauzes, gekoppeld aan de activiteiten van vandaag.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Snelschakelaars</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Donkere modus, Houd wakker, Vergrendel scherm en meer, één klik verwijderd.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>Songtekst</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Audio-uitvoer</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Zwevend</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Elke widget als eigen kaart op het bureaublad</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Kaarten op een vervaagde achtergrond die om ze heen is gevormd</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Verleend</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Open Systeeminstellingen…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Sta toegang toe</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Widgetpaneel</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widgets aan de linkerrand</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Agenda, weer, batterijen, Bluetooth, wereldklokken, systeemgegevens, Schermtijd en een snelle notitie, één veeg verwijderd. Meldingen blijven rechts.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Voeg widgets toe, verwijder ze en herschik ze in het paneel.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Wijzig widgets…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Voorinstelling voor indeling</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Zwevend is de standaard. Het meldingenpaneel houdt zijn eigen indeling.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>De widgets openen</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Toetscombinatie</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Toon of verberg de widgets vanaf elke plek.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Greep aan de schermrand</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Toon een kleine greep aan de linkerrand van het scherm. Beweeg erover en klik om de widgets te openen. Zet uit om hem te verbergen.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Positie van de greep</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Trackpadveeg</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Veeg met twee vingers naar rechts vanaf de linkerrand van het trackpad. Veeg naar links om te sluiten. Te gebruiken met de greep of los.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Aanwijzer aan de schermrand</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Open de widgets wanneer de aanwijzer tegen de linkerrand van het scherm rust.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Machtigingen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Komende activiteiten in de Agenda-widget.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Apparaten en hun batterijen in de widgets Bluetooth en Batterijen.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Lokaal weer in de Weer-widget. Niet nodig als je een stad kiest.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Geweigerd · hier geen instellingenpaneel</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Voeg klok toe</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Verwijder klok</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
</context>
</TS>
