<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Beantworte alles vom Bildschirmrand aus.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Dieser Build von Kestovan sucht nicht nach Updates.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Auf %1 aktualisieren</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Softwareupdates</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan sucht im Hintergrund nach neuen Versionen und fragt vor der Installation.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Suchintervall</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Wie oft Kestovan nach einer neuen Version sucht.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Alle 2 Stunden</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Automatisch laden und installieren</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Neue Versionen werden im Hintergrund geladen und beim nächsten Beenden von Kestovan installiert.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Gemacht für deinen Mac.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Verweigern</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Softwareupdate öffnen</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Anmeldeobjekte öffnen</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Öffnet das Mitteilungspanel von Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Öffnet das Widget-Panel von Kestovan</translation>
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
        <translation>Antwort möglich</translation>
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
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Berechtigungen einrichten …</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Kestovan beenden</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Layout-Vorlage</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Schwebend mit geformtem Hintergrund ist der Standard.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>Den Liquid-Glass-Look des Systems verwenden. Für klassische Unschärfe-Materialien ausschalten.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Glasabdunklung</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Wie dunkel Liquid Glass im Dunkelmodus erscheint.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>AppsSettingsPage</name>
    <message>
        <source>%1 signed Kestovan out. Connect again to keep replying.</source>
        <translation>%1 hat Kestovan abgemeldet. Verbinde dich erneut, um weiter zu antworten.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Erneut verbinden …</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Warten …</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Verbinden …</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Im Thread antworten</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Antworten auf Kanalnachrichten starten einen Thread. Direktnachrichten und Antworten in Threads bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Schnelle Reaktionen</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emoji auf Slack-Mitteilungen für Reaktionen mit einem Tipp. Für weitere nutze + an einer Mitteilung.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan meldet sich über deinen Browser an und bewahrt jede Anmeldung im Schlüsselbund deines Macs auf. Nachrichten gehen direkt von deinem Mac an die App, nie über Server von Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Diese Kestovan-Version enthält keine Slack-App zum Anmelden, daher kann Slack hier nicht verbunden werden.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgabe</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Wähle, wo der Ton abgespielt wird</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>Keine Ausgabegeräte gefunden</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>Die letzte Aufnahme wird noch gesichert.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>Aufnahme konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>Aufnahme fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgabe</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>Die Datenbank der Mitteilungszentrale kann gerade nicht gelesen werden, daher zeigt das Panel eine Sicherungskopie, die veraltet sein kann.</translation>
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
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>BatteriesWidget</name>
    <message>
        <source>Batteries</source>
        <translation>Batterien</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Keine Batterien</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Bluetooth-Gerät</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden …</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan kann deine Bluetooth-Geräte nicht sehen.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Bluetooth ist aus.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Suche nach Geräten …</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Keine Geräte verbunden</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Dieser Desktop hat keine Bluetooth-Einstellungen, die Kestovan öffnen kann.</translation>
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
        <translation>Bluetooth-Einstellungen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>Beispielgeräte ausblenden</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus Liste entfernen</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>Die Einfügung wurde gekürzt: Dieses Feld fasst höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>das Laufwerk ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>die Kalenderdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>die Kalenderdatei gehört nicht dir, du kannst sie nicht ändern</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>das Ereignis enthält Zeilen, die sich nicht sicher ändern lassen</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>die Kalenderdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>der Kalender hat die Antwort nicht übernommen</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>Die Einladung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>Die Einladung konnte nicht aktualisiert werden: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>das Ereignis ist nicht mehr in seinem Kalender</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>der Kalender gibt nicht an, welcher Teilnehmer du bist</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>du bist nicht unter den Teilnehmern des Ereignisses</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>an der Stelle der Kalenderdatei steht ein Ordner</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>ein anderes Programm hat die Kalenderdatei immer wieder geändert</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>%1 beitreten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Keine App konnte den Meeting-Link öffnen. Richte einen Webbrowser ein und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neues Ereignis</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Beginnt jetzt</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Beginnt in %1 Min.</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kann deinen Kalender nicht sehen.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Erinnerungen öffnen</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Keine Einstellungsseite dieses Desktops gewährt dies.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Keine Kalender-App</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Keine Erinnerungen-App</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Beginnt in %1 Min.</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>Heute steht nichts mehr an</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kann deinen Kalender nicht sehen.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>Überfällig · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Überfällig · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Erinnerung · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Erinnerung · Heute</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Heute · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Morgen · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Keine Einstellungsseite dieses Desktops gewährt dies.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Keine App konnte Kalender öffnen. Richte eine Kalender-App ein und versuche es erneut.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Keine App konnte Erinnerungen öffnen. Richte eine Kalender-App ein und versuche es erneut.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Liegt evtl. nach dem Ende der Serie</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>Spätere Wiederholungen nicht angezeigt</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Verbinde %1, um direkt zu antworten, zu reagieren und Nachrichten als gelesen zu markieren.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Verbinden …</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>Nicht mehr vorschlagen</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Mit %1 reagieren</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Als gelesen markiert</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Die Unterhaltung in %1 als gelesen markieren</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 hat das nicht angenommen. Versuche es erneut oder öffne es in %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Mit einem anderen Emoji reagieren</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Mitteilung</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Unterhaltung löschen</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Mitteilung löschen</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>Keine Ereignisse</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Beginnt um %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Endet um %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Ruh dich aus, du hast es dir verdient.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Beginnt um %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Für heute erledigt</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n Eintrag heute</numerusform>
            <numerusform>%n Einträge heute</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Nächstes in %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Tagesfortschritt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>Auf dieser Zeitleiste</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Kurze Verschnaufpause von %1.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Noch %1 bis zum Start.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Lange Strecke – %1 voller Möglichkeiten!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kann deinen Kalender nicht sehen.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>Dein Tag ist frei</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Keine Kalender-App</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Keine Einstellungsseite dieses Desktops gewährt dies.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Tagesfortschritt anzeigen</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Tagesfortschritt</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>des Tages</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Beginnt in</translation>
    </message>
    <message>
        <source>left</source>
        <translation>übrig</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Für heute erledigt</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan kann deine Erinnerungen nicht sehen.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Keine Einstellungsseite dieses Desktops gewährt dies.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>Notizen können nicht gesichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget entfernen</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>Nach einem Emoji suchen</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>Kein Emoji gefunden</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>Emoji suchen …</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>Keine Mitteilungen</translation>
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
        <translation>Kestovan auf Discord</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Chatte mit dem Team und anderen Nutzer:innen, teste Betaversionen und erfahre als Erstes von Updates.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord beitreten</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>E-Mail für Antworten</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Optional. Gib sie an, wenn wir uns bei dir melden sollen.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Mac-Details mitsenden</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Senden …</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>E-Mail schreiben …</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Unterhaltung wird geladen …</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Du kannst schon tippen; „Senden“ ist gleich verfügbar.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>Keine neuen Nachrichten</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Kestovan-Einrichtungshilfe</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Festplattenvollzugriff nötig</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan braucht Festplattenvollzugriff, um deine Mitteilungen anzuzeigen. Schalte ihn in den Systemeinstellungen ein und komm dann hierher zurück.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>Klicke oder lege ein Bild ab, um dein Bild zu ändern</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Diese Datei kann nicht als Bild verwendet werden.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Wird in Unterhaltungen neben deinen Nachrichten angezeigt.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App-Sprache</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>„System“ folgt der Sprache deines Macs.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Starte Kestovan neu, um die neue Sprache zu verwenden.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Kestovan automatisch öffnen, wenn du dich an deinem Mac anmeldest.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Kestovan in den Anmeldeobjekten erlauben</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>macOS braucht deine Zustimmung, bevor Kestovan beim Anmelden öffnen kann.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Anmeldeobjekte öffnen …</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>In der Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Einstellungen und Beenden sind immer erreichbar: Klicke mit der rechten Maustaste auf die Liste oder eine Mitteilung.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>„Beim Anmelden starten“ konnte nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Probiere die Gesten aus</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan öffnet sich mit einem Wisch auf deinem Trackpad, genau wie die Mitteilungszentrale von Apple. Probier es aus.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>Du kannst auch auf die Uhr in der Menüleiste klicken oder ⌃⌥N drücken, um deine Mitteilungen zu öffnen.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Öffne deine Mitteilungen</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Schließe deine Mitteilungen</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Öffne deine Widgets</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Schließe deine Widgets</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Streiche mit zwei Fingern vom rechten Rand deines Trackpads nach links.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Streiche mit zwei Fingern irgendwo auf deinem Trackpad nach rechts.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Streiche mit zwei Fingern vom linken Rand deines Trackpads nach rechts.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Streiche mit zwei Fingern irgendwo auf deinem Trackpad nach links.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Probiere die Gesten aus</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>Alle verwerfen</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n Mitteilung</numerusform>
            <numerusform>%n Mitteilungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Zurück zur Unterhaltung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Kestovan in den Ordner „Programme“ verschieben?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan funktioniert am besten aus dem Ordner „Programme“. Es verschiebt sich dorthin und öffnet sich erneut.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>In „Programme“ verschieben</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan konnte sich nicht verschieben</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Ziehe Kestovan in den Ordner „Programme“ und öffne es von dort.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Dein Feedback konnte nicht gesendet werden. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan konnte den Feedback-Dienst nicht erreichen. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan konnte den E-Mail-Entwurf nicht vorbereiten.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Keine Mail-App konnte den Entwurf öffnen. Richte eine Mail-App ein und versuche es erneut.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Kestovan neu starten, um die Sprache zu wechseln</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan wird beendet und sofort wieder geöffnet. Deine Mitteilungen und Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Keine Mail-App konnte %1 öffnen. Richte eine Mail-App ein und versuche es erneut.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Kein Webbrowser konnte %1 öffnen. Richte einen Webbrowser ein und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>An seiner Stelle steht etwas, das keine Datei von dir ist.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>An seiner Stelle steht ein Ordner.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>Die Datei dort gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>An der Stelle eines seiner Ordner steht eine Datei.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>Die Datei dort ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Das Volume ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Das Volume ist voll.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>Der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan kann seine eigene Programmdatei nicht finden.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>Der dort geschriebene Eintrag startet Kestovan nicht.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Ein Eintrag, der Kestovan startet, ist noch vorhanden.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>Seitenspalte, die sich um die Karten formt</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Klassisches Panel</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Schlichte abgerundete Seitenspalte</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Schwebend</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Gestapelte Karten auf dunkler Unschärfe</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Schlicht schwebend</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Nur die Karten</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>Es wird nichts abgespielt</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Songtext wird geladen …</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>Kein Songtext für diesen Titel</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker oder Bild</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Songtext anzeigen</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>Audioausgabe ausblenden</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Audioausgabe wählen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Songtext ausblenden</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>Es wird nichts abgespielt</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Wähle eine App, um mit dem Hören zu beginnen.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>Schreib etwas auf …</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Noch keine Notizen</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Kein Inhalt</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%1–%2 von %3</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Mit + fügst du eine hinzu</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Wähle eine Notiz aus oder füge eine hinzu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>Schreib los …</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Nächster Teil</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>Vorheriger Teil</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>Antwort möglich</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Ereignisdetails anzeigen</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Ereignisnotizen ausblenden</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Ereignisnotizen anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Apple-Standard</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>„Apple-Standard“ spielt den normalen Mitteilungston von macOS für Apps, die keinen eigenen senden. Apps mit eigenem Ton, wie Nachrichten, behalten nur ihren. Jeder andere gewählte Ton spielt zusätzlich zum Ton der App, außer du schaltest „Ton für Mitteilungen abspielen“ für sie unter Systemeinstellungen › Mitteilungen aus.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>Bestimmte Apps</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Gib einigen Apps einen anderen Ton als dem Rest.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Apps hinzufügen …</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Mitteilungseinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Tondateien (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei auswählen …</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Wähle einen Ton für alle Mitteilungen</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Wähle einen Ton für Mitteilungen von %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Diese Datei kann nicht als Ton abgespielt werden.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Wähle einen Ton, der kürzer als 30 Sekunden ist.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>Dieser Ton konnte nicht gesichert werden. Versuche eine andere Datei.</translation>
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
        <translation>🎤 Sprachnachricht</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Anhang</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Kontakt</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Standort</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 Dokument</translation>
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
        <translation>Banner</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Kestovan-Banner</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Neue Mitteilungen für jede App als Kestovan-Banner statt als Banner von Apple anzeigen. Fokus und die Mitteilungseinstellungen jeder App entscheiden weiterhin, welche Mitteilungen ein Banner bekommen. Benötigt Bedienungshilfen.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Hinweise zu anstehenden Ereignissen</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Vor jedem Kalenderereignis einen Hinweis anzeigen, bei Videoanrufen mit „Beitreten“-Taste. Ganztägige und abgelehnte Ereignisse werden übersprungen.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Hinweiszeit</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Wie lange vor Beginn des Ereignisses der Hinweis erscheint.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Kalenderzugriff</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan braucht Vollzugriff auf deine Kalender, um anstehende Ereignisse zu sehen.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Systemeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Nach App gruppieren</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Mitteilungen derselben App unter einer App-Überschrift zusammenfassen.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Jeweils eine Gruppe</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Das Aufklappen einer Gruppe klappt die anderen ein.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Filterleiste</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Apps, auf die du antworten kannst, und Apps mit den meisten Mitteilungen erscheinen zuerst. Der Rest kommt unter „Mehr“.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Unterhaltungsverläufe</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Neue Chats aus Nachrichten, WhatsApp und Slack als Sprechblasen im Antwortbereich anzeigen. Chats bleiben im Panel, bis du sie verwirfst oder löschst. Wenn aus, löscht eine Antwort die Mitteilung.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>Warten …</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Weitere hinzufügen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Wähle links jeden Punkt, um zu sehen, warum er wichtig ist und wie du ihn einschaltest. Du kannst jede Berechtigung überspringen und später aktivieren.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Dies wurde zuvor verweigert. Schalte es in den Systemeinstellungen ein, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>EINRICHTUNG</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Bleibt auf deinem Mac</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>Berechtigungen werden nur für die Funktionen angefragt, die du nutzt. Ändere sie jederzeit in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Kestovan einrichten</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Fertig. Zurück zu Kestovan …</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS hat eine eingeschränkte Berechtigung für Kestovan gespeichert. Wähle Kestovan in der Liste, klicke auf die Minustaste darunter und füge Kestovan mit den Schritten unten erneut hinzu.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Zieh mich ins Fenster</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>Das rote Fenster sagt, dass dein Mac deine Daten nicht vor Kestovan schützen kann, und nennt deine Nachrichten, Fotos und Apps. So beschreibt macOS diese Berechtigung für jede App. Kestovan nutzt sie nur, um deine Mitteilungen zu lesen und darauf zu reagieren, und nichts verlässt deinen Mac.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Öffne Systemeinstellungen → Datenschutz &amp; Sicherheit → Festplattenvollzugriff. Klicke auf +, füge Kestovan hinzu und wähle „Systemschutz umgehen“. „Ordner auswählen“ reicht für Kestovan nicht. Wenn macOS fragt, beende Kestovan und öffne es erneut.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Öffne Systemeinstellungen → Datenschutz &amp; Sicherheit → Festplattenvollzugriff. Klicke auf +, füge Kestovan hinzu und komm hierher zurück. Eventuell musst du Kestovan einmal beenden und erneut öffnen.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Öffne Systemeinstellungen → Datenschutz &amp; Sicherheit → System- &amp; App-Schutz aufheben. Klicke auf +, füge Kestovan hinzu und wähle „Systemschutz aufheben“. „Apps auswählen“ reicht für Kestovan nicht.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Öffne Systemeinstellungen → Datenschutz &amp; Sicherheit → Bedienungshilfen und schalte Kestovan ein. Wenn es schon aufgeführt ist, schalte es aus und wieder ein.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → System- &amp; App-Schutz aufheben</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Bedienungshilfen</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Warum Kestovan das braucht</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Damit kann Kestovan deine Mitteilungen aus Nachrichten, Slack, WhatsApp, Mail und deinen anderen Apps anzeigen. Ohne sie bleibt Kestovan leer.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Wo du es findest</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Damit übernimmt Kestovan die Mitteilungen von Apple: öffne es über die Uhr in der Menüleiste, beantworte und verwirf Mitteilungen und halte Apples eigene Hinweise fern.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Trackpad-Geste</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Warum das wichtig ist</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>Kestovan öffnet sich, wenn du mit zwei Fingern vom rechten Rand des Trackpads nach links streichst. Schalte die Mitteilungszentrale-Geste von Apple aus, damit nur Kestovan öffnet.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Öffne Systemeinstellungen → Trackpad → Weitere Gesten und schalte „Mitteilungszentrale“ aus. Komm danach hierher zurück.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Systemeinstellungen → Trackpad → Weitere Gesten → Mitteilungszentrale</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Damit sendet Kestovan deine Antworten über die App „Nachrichten“, sodass deine iMessage-Antworten zuverlässig ankommen.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>So aktivierst du es</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Klicke auf „Gewähren“ und wähle „Erlauben“, wenn macOS fragt, ob Kestovan Nachrichten steuern darf. Kestovan erscheint erst nach deiner Antwort in den Systemeinstellungen. Wenn du „Nicht erlauben“ gewählt hast, öffne Systemeinstellungen → Datenschutz &amp; Sicherheit → Automation und schalte „Nachrichten“ unter Kestovan ein.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Automation</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Sprachantworten aufnehmen und Antworten diktieren.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Tippe auf „Gewähren“, wenn macOS fragt. Wenn du es zuvor verweigert hast, öffne die Systemeinstellungen und schalte den Mikrofonzugriff für Kestovan ein.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Mikrofon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Diktiere deine Antworten, statt sie zu tippen.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Tippe auf „Gewähren“, wenn macOS fragt. Wenn du es zuvor verweigert hast, öffne die Systemeinstellungen und schalte die Spracherkennung für Kestovan ein.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Spracherkennung</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Klicke neben einer App auf „Verbinden“: Dein Browser öffnet die Anmeldung.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Wähle dein Konto oder deinen Workspace.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Klicke auf „Erlauben“, und dein Browser bringt dich hierher zurück.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan liest nie deinen Nachrichtenverlauf, und deine Anmeldung bleibt sicher auf deinem Mac. Bei der Arbeit muss eventuell zuerst ein Admin Kestovan genehmigen.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Was du bekommst</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Verbinde die Apps, die du nutzt, damit Kestovan antworten, reagieren und Nachrichten als gelesen markieren kann, auch bei älteren Mitteilungen. Alles wird in deinem Namen direkt von deinem Mac gesendet.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Konten kannst du später unter Kestovan-Einstellungen → Apps hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Warum die Widgets das brauchen</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Zeigt deine nächsten Ereignisse im Kalender-Widget. Hinweise zu anstehenden Ereignissen nutzen denselben Zugriff.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Klicke auf „Gewähren“ und wähle „Vollzugriff erlauben“, wenn macOS fragt. Wenn du es zuvor verweigert hast, öffne die Systemeinstellungen und schalte Kalender für Kestovan ein.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Kalender</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Listet deine Bluetooth-Geräte mit ihrem Ladestand in den Widgets „Bluetooth“ und „Batterien“ auf und lässt dich sie mit einem Klick verbinden oder trennen.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Klicke auf „Gewähren“ und wähle „Erlauben“, wenn macOS fragt. Wenn du es zuvor verweigert hast, öffne die Systemeinstellungen und schalte Bluetooth für Kestovan ein.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Systemeinstellungen → Datenschutz &amp; Sicherheit → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDGETS</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>BERECHTIGUNGEN</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Notwendig</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Apples Geste ist aus</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Apples Geste ist an</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Auf ausgewählte Apps beschränkt. Wähle stattdessen „Systemschutz aufheben“.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Eine App hat Kestovan abgemeldet. Verbinde sie unten erneut.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Optional · Keine Apps verbunden</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Gewährt</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Noch nicht aktiviert</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Trackpad-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Gewähren</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS hat eine eingeschränkte Berechtigung gespeichert. Klicke auf die Taste: Die Anleitung zeigt, wie du sie entfernst und Kestovan erneut hinzufügst.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Kestovan deine Mitteilungen lesen lassen</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Kestovan deine Mitteilungen verwalten lassen</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Bedienungshilfen für Kestovan einschalten</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Klicke auf + unter der Liste und ziehe Kestovan von unten in das Fenster, das sich öffnet.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>Klicke im roten Fenster neben jedem Eintrag auf **OK** und bestätige mit Touch ID oder deinem Passwort.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Wenn macOS anbietet, Kestovan zu beenden und neu zu öffnen, passt beides: Kestovan übernimmt die Berechtigung sofort.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Schalte den Schalter neben Kestovan ein.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Klicke rechts in der Liste auf **Festplattenvollzugriff**.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Klicke auf **Systemschutz umgehen**. Nicht „Ordner auswählen“: Das reicht für Kestovan nicht.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Klicke auf **Systemschutz aufheben**. Nicht „Apps auswählen“: Das reicht für Kestovan nicht.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%1 von %2 eingerichtet</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Verbunden · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>Abgemeldet. Verbinde dich erneut.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>Festplattenvollzugriff, Bedienungshilfen und Trackpad-Geste sind für Kestovan nötig. Was du überspringst, kannst du später in den Einstellungen nachholen.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>Nichts wurde geöffnet: Dieser Desktop hat dafür keine Einstellungsseite.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>Nichts wurde geöffnet: Dieser Desktop hat keine Einstellungsseite für %1.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Öffne und schließe das Panel von überall. Ein Klick auf die Uhr in der Menüleiste öffnet es auch.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Bildschirmrand</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Griff am Bildschirmrand</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Einen kleinen Griff am rechten Bildschirmrand anzeigen. Bewege den Zeiger darauf und klicke, um Kestovan zu öffnen. Zum Ausblenden ausschalten.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Position des Griffs</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Trackpad-Wischgeste</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Streiche mit zwei Fingern vom rechten Rand des Trackpads nach links, um Kestovan zu öffnen. Streiche nach rechts zum Schließen. Zusammen mit dem Griff oder allein nutzbar.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Mit zwei Fingern vom rechten Rand nach links streichen, um Kestovan zu öffnen</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Die Mitteilungszentrale-Geste von Apple ist auch an, daher erscheint deren Panel kurz zuerst. Schalte „Mitteilungszentrale“ unter Trackpad › Weitere Gesten aus.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Die Mitteilungszentrale-Geste von Apple ist aus, daher öffnet die Wischgeste nur Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Trackpad-Einstellungen öffnen …</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>%1 wurde geöffnet, damit du dort weitermachen kannst.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>Kestovan braucht dafür „Systemschutz aufheben“.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>Kestovan braucht dafür Zugriff auf die Bedienungshilfen.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>Auf diesem Computer ist keine Mitteilungszentrale erreichbar.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>Auf diesem Computer ist keine Mitteilungszentrale erreichbar, daher wurden die Mitteilungen nur hier ausgeblendet.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan braucht Zugriff auf die Bedienungshilfen, um Mitteilungen aus der Mitteilungszentrale zu entfernen, daher wurden sie nur hier ausgeblendet.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>Die Taste „Alle löschen“ der Mitteilungszentrale wurde nicht gefunden oder ließ sich nicht drücken, daher wurden die Mitteilungen nur hier ausgeblendet.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>Die Mitteilungszentrale hat einige dieser Mitteilungen nicht zum Schließen angezeigt, daher wurden sie nur hier ausgeblendet.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Mitteilungen</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Kestovan einrichten</translation>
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
        <translation>Berechtigungen einrichten</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Sieh nach, wofür jede Berechtigung gebraucht wird, und schalte die übersprungenen ein.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Einrichtung öffnen …</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 ist noch nicht fertig</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 ist noch nicht fertig</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Neuer Timer</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Timer bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Name des Timers</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>m</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Eigener Timer</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 abgeschlossen!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>Bereit für die nächste Fokusphase?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>Zeit für eine lange Pause</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>Zeit für eine kurze Pause</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>In der Pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Bereit für eine Pause</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Bereit zum Fokussieren</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 heute</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n Sitzung heute</numerusform>
            <numerusform>%n Sitzungen heute</numerusform>
        </translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Fokusziel</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Verknüpfe diesen Timer mit dem heutigen Tagesplan.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Zeige die heutigen Ereignisse, um auszuwählen, woran du arbeitest.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan kann deinen Kalender nicht sehen.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>Heute keine weiteren Ereignisse.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Ereignisse anzeigen</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Timerliste</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Timer neu anordnen oder ausblenden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Timer anzeigen</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Timer ausblenden</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 Min. · eigener</translation>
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
        <translation>Min.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>Eigenen Timer hinzufügen</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Einstellungen der Timerliste</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Ziehe am Ring, um die Zeit einzustellen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>Kein Fokusziel</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Wähle unten eines der heutigen Ereignisse</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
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
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Kurze Pause</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Lange Pause</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Kurztimer</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>Pomodoro anzeigen</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>Vorheriger Timer</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Nächster Timer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>die Einstellungsdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>das Laufwerk ist voll</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>die Einstellungsdatei kann nicht gelesen werden und bleibt unverändert</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>Deine Einstellungen konnten nicht gelesen werden, daher hat Kestovan mit den Standardwerten gestartet. Die unlesbare Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>Einstellungen können nicht gesichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>Für Sprachnachrichten ist Zugriff auf das Mikrofon nötig.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Schaltet deinen Mac zwischen hellem und dunklem Erscheinungsbild um.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Passt die Farben deines Displays an das Umgebungslicht an. Nur auf Macs mit True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Hält deinen Mac und sein Display wach, solange es an ist. Schaltet sich aus, wenn Kestovan beendet wird.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Desktop aus</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Blendet die Dateien und Ordner auf deinem Schreibtisch aus, für Bildschirmfreigaben oder ein sauberes Bildschirmfoto. Der Finder startet kurz neu.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Zeigt versteckte Dateien und Ordner im Finder. Der Finder startet kurz neu.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Screensaver</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Startet sofort deinen Bildschirmschoner.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Sperrt deinen Mac sofort. Zum Entsperren brauchst du dein Passwort oder Touch ID.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Löscht alles im Papierkorb endgültig. Zum Bestätigen zweimal klicken.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Erneut klicken</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>Auf diesem Desktop nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>Was die Schnellschalter tun</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Schnellschalter</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Manche Schalter fragen bei der ersten Nutzung nach deiner Erlaubnis.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Schnellschalter</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>Reagiert mit </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>Die Erinnerung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene …</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>In 15 Minuten</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>In 1 Stunde</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Heute Abend</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Morgen früh</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Schlummern bis %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Niedrige Priorität</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Mittlere Priorität</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Hohe Priorität</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>Auf %1 diktieren</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>Antworten …</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Nachricht hinzufügen (optional)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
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
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Surfen</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Soziale Netzwerke</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Kreativität</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Dienstprogramme</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n Wechsel</numerusform>
            <numerusform>%n Wechsel</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <translation>&lt;1 Min.</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>Bildschirmzeit heute: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Heute noch keine Nutzung</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Deine Apps erscheinen hier, sobald du sie nutzt.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Nach Kategorie</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Bleibt auf deinem Mac.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Heute noch keine Nutzung</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Allgemeines Feedback</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Was sollte Kestovan als Nächstes können, und wie würdest du es nutzen?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>Was hast du getan, was hast du erwartet und was ist stattdessen passiert?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>Was gefällt dir? Was könnte besser sein?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Hilft uns, Fehler nachzuvollziehen: %1. Sonst wird nichts über dich oder deine Mitteilungen gesendet.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Wähle ein Bild für dein Profil</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Dein Profil und wo Kestovan auf deinem Mac wohnt.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Wähle, wie das Mitteilungspanel aussieht.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Wie Mitteilungen gruppiert, gefiltert und als Verläufe gezeigt werden.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Kestovan öffnen</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>Die Wege, das Panel aufzurufen.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Ein Panel mit Widgets am linken Bildschirmrand, mit eigenem Layout.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Verbinde Apps, damit Kestovan direkt darauf antworten und reagieren kann.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Worauf Kestovan zugreifen kann. Alles bleibt auf deinem Mac.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Melde einen Fehler, schlage eine Funktion vor oder tritt der Community bei.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>Info &amp; Updates</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Deine Version von Kestovan, Softwareupdates und hilfreiche Links.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>Wenn das Ereignis beginnt</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n Minute vorher</numerusform>
            <numerusform>%n Minuten vorher</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>Angezeigte Apps filtern: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Verbunden · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Zuletzt geprüft: %1</translation>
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
        <translation>Chatte mit dem Team und teste Betaversionen.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>E-Mail-Support</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzrichtlinie</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Kestovan-Einstellungen</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Dieser Computer unterstützt kein Multitouch-Trackpad, daher bleibt das Wischen aus.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Den Standardwert dieser Einstellung wiederherstellen</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Berechtigungen einrichten</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Prüfe oder gewähre, worauf Kestovan zugreifen kann.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Diesen Tab zurücksetzen</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Jede Einstellung dieser Seite auf ihren Standard zurücksetzen.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Wird bei Bedarf gefragt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Schnelle Reaktion hinzufügen</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Festplattenvollzugriff</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Trackpad-Geste</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spracherkennung</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Antworten, reagieren und Nachrichten als gelesen markieren, auch nachdem sie die Mitteilungszentrale verlassen haben.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Workspace verbinden</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Weiteren Workspace hinzufügen</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan konnte die Slack-Anmeldung nicht im Schlüsselbund sichern (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>Die Verbindung mit Slack hat nicht geklappt. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Slack ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack hat die Verbindung abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>Der Zugriff auf Slack wurde nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Apps hinzufügen</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Wähle die Apps, deren Mitteilungen einen eigenen Ton bekommen. Jede beginnt mit dem Ton für alle Apps; wähle in ihrer Zeile einen anderen.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Apps suchen …</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Apps werden geladen …</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Neue Mitteilungen</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Spracherkennung ist für Kestovan aus. Aktiviere sie unter Systemeinstellungen → Datenschutz &amp; Sicherheit → Spracherkennung.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Das Mikrofon ist für Kestovan aus. Aktiviere es unter Systemeinstellungen → Datenschutz &amp; Sicherheit → Mikrofon.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Zum Diktieren ist Spracherkennung nötig. Aktiviere sie unter Systemeinstellungen → Datenschutz &amp; Sicherheit → Spracherkennung.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Zum Diktieren ist Zugriff auf das Mikrofon nötig. Aktiviere ihn unter Systemeinstellungen → Datenschutz &amp; Sicherheit → Mikrofon.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>Spracherkennung ist für %1 nicht verfügbar. Aktiviere das Diktieren für diese Sprache in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Kein Mikrofon gefunden.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Mitteilungen anzeigen</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>Widgets anzeigen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Berechtigungen einrichten …</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback senden …</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Über Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Kestovan beenden</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Last %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Speicherdruck</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Speicherdruck normal</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Speicherdruck hoch</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Speicherdruck kritisch</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>Zustand %1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n Ladezyklus</numerusform>
            <numerusform>%n Ladezyklen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>%1 Benutzer · %2 System</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nicht gemeldet</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>Apps %1 · fest belegt %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Auslagerung</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>%1 komprimiert</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Festplattenaktivität</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>%1 Schreiben</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Lesen / Schreiben</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Sehr heiß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>Last pro Kern</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Höchste CPU-Nutzung</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Bleibt auf deinem Mac.</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker oder Bild</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Zeigt das Bild größer an</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Zurück zur Unterhaltung</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>Sprachnachricht kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>Nicht abspielbar</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Teilweise bewölkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Nieselregen</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Erlaube den Zugriff auf deinen Standort, um dein lokales Wetter zu sehen.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan kann deinen Standort nicht sehen.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>Dein Standort ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>Stadt nicht gefunden.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Keine Internetverbindung.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>Das Wetter konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>Durch Wind fühlt es sich kälter an.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>Durch die Luftfeuchtigkeit fühlt es sich wärmer an.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Ähnlich wie die tatsächliche Temperatur.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Aus Norden</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Aus Nordosten</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>Aus Osten</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Aus Südosten</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Aus Süden</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Aus Südwesten</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>Aus Westen</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Aus Nordwesten</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Systemeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>H: %1  T: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Gefühlt</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV-Index</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>Die Sonne geht nicht unter</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>Die Sonne geht nicht auf</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>Keine Stadt namens „%1“ gefunden. Prüfe die Schreibweise oder versuche eine größere Stadt in der Nähe.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Stadt wählen …</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Aktueller Standort</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Aktuellen Standort verwenden</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Stadt wählen …</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Stadt, z. B. Lissabon</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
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
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Aktualisieren. Das Wetter wird beim Öffnen des Panels aktualisiert, wenn es 10 Minuten alt ist.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Stündliche Vorhersage</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Stündliche Vorhersage nicht verfügbar</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>7-Tage-Vorhersage</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Tägliche Vorhersage nicht verfügbar</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Wetterdaten von %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Stadt wählen</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Wetter anzeigen</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Widgets hinzufügen</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Alle Widgets sind im Panel.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Batterien</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Ladestand deines Macs und verbundener Geräte.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Verbinde und trenne deine Bluetooth-Geräte.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>Das heutige Datum, deine nächsten Ereignisse und die heute fälligen Erinnerungen.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Weltuhr</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>Die Uhrzeit in bis zu vier Städten.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>CPU-Last, Arbeitsspeicher und freier Speicherplatz.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Schnelle Notizen, immer nur einen Wisch entfernt.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Wie lange du jede App heute genutzt hast. Bleibt auf deinem Mac.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>Was in einer beliebigen App läuft, mit Wiedergabesteuerung.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Tagesfortschritt</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Wie viel von deinem Arbeitstag übrig ist, mit Live-Countdown.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Aktuelles Wetter mit stündlicher und 7-Tage-Vorhersage.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Ein Fokus-Timer mit kurzen und langen Pausen, verknüpft mit den heutigen Ereignissen.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Schnellschalter</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Dunkelmodus, Wach halten, Bildschirm sperren und mehr, nur einen Klick entfernt.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>Songtext</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgabe</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Schwebend</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Jedes Widget als eigene Karte auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Karten auf einem unscharfen Hintergrund, der sich um sie formt</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Gewährt</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Systemeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Widget-Panel</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widgets am linken Rand</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Kalender, Wetter, Batterien, Bluetooth, Weltuhren, Systemwerte, Bildschirmzeit und eine schnelle Notiz, nur einen Wisch entfernt. Mitteilungen bleiben rechts.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Widgets im Panel hinzufügen, entfernen und neu anordnen.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Widgets bearbeiten …</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Layout-Vorlage</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Schwebend ist der Standard. Das Mitteilungspanel behält sein eigenes Layout.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>Widgets öffnen</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Widgets von überall ein- und ausblenden.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Griff am Bildschirmrand</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Einen kleinen Griff am linken Bildschirmrand anzeigen. Bewege den Zeiger darauf und klicke, um die Widgets zu öffnen. Zum Ausblenden ausschalten.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Position des Griffs</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Trackpad-Wischgeste</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Streiche mit zwei Fingern vom linken Rand des Trackpads nach rechts. Streiche nach links zum Schließen. Zusammen mit dem Griff oder allein nutzbar.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Zeiger am Bildschirmrand</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Die Widgets öffnen, wenn der Zeiger am linken Bildschirmrand verweilt.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Anstehende Ereignisse im Kalender-Widget.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Geräte und ihre Batterien in den Widgets „Bluetooth“ und „Batterien“.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Lokales Wetter im Wetter-Widget. Nicht nötig, wenn du eine Stadt wählst.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Verweigert · hier keine Einstellungsseite</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Uhr hinzufügen</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Uhr entfernen</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
</context>
</TS>
