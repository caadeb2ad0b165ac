<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Rispondi a tutto dal bordo dello schermo.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 è disponibile</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan è aggiornato</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Questa build di Kestovan non cerca aggiornamenti.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Aggiorna a %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan cerca nuove versioni in background e chiede prima di installarle.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Frequenza di controllo</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Ogni quanto Kestovan cerca una nuova versione.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Ogni 2 ore</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Scarica e installa automaticamente</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Le nuove versioni vengono scaricate in silenzio e installate alla prossima chiusura di Kestovan.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Fatto per il tuo Mac.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Nega</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Apri Aggiornamento software</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Apri Elementi login</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Apre il pannello delle notifiche di Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Apre il pannello dei widget di Kestovan</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>Si può rispondere</translation>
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
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Configura permessi…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Esci da Kestovan</translation>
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
        <translation>Layout predefinito</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Fluttuante con sfondo sagomato è il layout predefinito.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>Usa l’aspetto Liquid Glass del sistema. Disattiva per i classici materiali sfocati.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Oscuramento del vetro</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Quanto appare scuro Liquid Glass in modalità scura.</translation>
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
        <translation>%1 ha disconnesso Kestovan. Ricollegati per continuare a rispondere.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Ricollega…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Collega…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Rispondi in un thread</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Le risposte ai messaggi di un canale avviano un thread. I messaggi diretti e le risposte nei thread restano dove sono.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Reazioni rapide</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emoji mostrate sulle notifiche di Slack per reagire con un tocco. Usa + su una notifica per le altre.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan accede tramite il tuo browser e conserva ogni accesso nel portachiavi del tuo Mac. I messaggi vanno dal tuo Mac direttamente all’app, mai attraverso i server di Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Questa copia di Kestovan non include un’app Slack con cui accedere, quindi qui non è possibile collegare Slack.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Uscita audio</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Scegli dove riprodurre l’audio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>Nessun dispositivo di uscita trovato</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 percento</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>Salvataggio dell’ultima registrazione in corso.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>Impossibile avviare la registrazione.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>Registrazione non riuscita.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Uscita audio</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>Al momento non è possibile leggere il database di Centro Notifiche, quindi il pannello mostra una copia di backup che potrebbe non essere aggiornata.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>Custodia</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Nessuna batteria</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan non vede i tuoi dispositivi Bluetooth.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Il Bluetooth è disattivato.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Ricerca dispositivi…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Nessun dispositivo connesso</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Questo desktop non ha impostazioni Bluetooth che Kestovan possa aprire.</translation>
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
        <translation>Impostazioni Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>Nascondi dispositivi di esempio</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Rimuovi dall’elenco</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>Il testo incollato è stato troncato: questo campo contiene al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Da %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accettato</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>il file del calendario è di sola lettura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>il file del calendario non è tuo e non puoi modificarlo</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>l’evento contiene righe che non si possono modificare in modo sicuro</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>il file del calendario non può essere letto</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>il calendario non ha conservato la risposta</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>Impossibile aggiornare l’invito.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>Impossibile aggiornare l’invito: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>l’evento non è più nel suo calendario</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>il calendario non indica quale partecipante sei tu</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>non sei tra i partecipanti dell’evento</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>al posto del file del calendario c’è una cartella</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>un altro programma continuava a modificare il file del calendario</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>Partecipa a %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Nessuna app ha potuto aprire il link della riunione. Configura un browser web e riprova.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Accettato</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Inizia ora</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Inizia tra %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan non vede il tuo calendario.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Apri Calendario</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Apri Promemoria</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nessun pannello delle impostazioni di questo desktop lo concede.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Nessuna app Calendario</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Nessuna app Promemoria</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Inizia tra %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Mostra Calendario</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>Nient’altro per oggi</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan non vede il tuo calendario.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>Scaduto · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Scaduto · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Promemoria · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Promemoria · Oggi</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Oggi · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Domani · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nessun pannello delle impostazioni di questo desktop lo concede.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Nessuna app ha potuto aprire Calendario. Configura un’app per il calendario e riprova.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Nessuna app ha potuto aprire Promemoria. Configura un’app per il calendario e riprova.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Potrebbe essere oltre la fine della serie</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>Ripetizioni successive non mostrate</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Collega %1 per rispondere, reagire e segnare i messaggi come letti direttamente.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Collega…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>Non suggerirlo più</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Reagisci con %1</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Segnato come letto</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Segna la conversazione come letta in %1</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 non l’ha accettato. Riprova o aprilo in %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Reagisci con un’altra emoji</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Cancella conversazione</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Cancella notifica</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>Nessun evento</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Inizia alle %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Finisce alle %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Riposati, te lo sei meritato.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Inizia alle %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Mancano %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Finito per oggi</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n elemento oggi</numerusform>
            <numerusform>%n elementi oggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Prossimo tra %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Avanzamento della giornata</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Giornata lavorativa</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>Su questa timeline</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Orario di lavoro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Breve pausa di %1.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Mancano %1 all’inizio.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Tratto lungo: %1 di possibilità!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan non vede il tuo calendario.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>La tua giornata è libera</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Apri Calendario</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Nessuna app Calendario</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nessun pannello delle impostazioni di questo desktop lo concede.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Mostra Avanzamento della giornata</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Avanzamento della giornata</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>della giornata</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Inizia tra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>rimanente</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Finito per oggi</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan non vede i tuoi promemoria.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nessun pannello delle impostazioni di questo desktop lo concede.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>Impossibile salvare le note: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Rimuovi widget</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>Cerca un’emoji</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>Nessuna emoji trovata</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>Cerca emoji…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>Nessuna notifica</translation>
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
        <translation>Kestovan su Discord</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Chatta con il team e altri utenti, prova le versioni beta e scopri per primo gli aggiornamenti.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Unisciti a Discord</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>Email per la risposta</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Facoltativa. Aggiungila se vuoi che ti ricontattiamo.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Includi dettagli del Mac</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>Scrivi email…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Caricamento conversazione…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Puoi iniziare a scrivere; Invia si attiva tra un attimo.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>Nessun messaggio recente</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Guida alla configurazione di Kestovan</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Serve l’accesso completo al disco</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan ha bisogno dell’accesso completo al disco per mostrare le tue notifiche. Attivalo in Impostazioni di Sistema, poi torna qui.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Apri Impostazioni di Sistema</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>Fai clic o trascina un’immagine per cambiare la tua foto</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Foto del profilo</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Quel file non può essere usato come foto.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Mostrata accanto ai tuoi messaggi nelle conversazioni.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Lingua dell’app</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>Sistema segue la lingua del tuo Mac.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Riavvia Kestovan per usare la nuova lingua.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Apri al login</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Apri Kestovan automaticamente quando accedi al tuo Mac.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Consenti Kestovan in Elementi login</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>macOS ha bisogno del tuo consenso prima che Kestovan possa aprirsi al login.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Apri Elementi login…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>Mostra nella barra dei menu</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Impostazioni ed Esci sono sempre disponibili: fai clic con il tasto destro sull’elenco o su una notifica.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>Impossibile modificare «Apri al login».</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Prova i gesti</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan si apre con uno scorrimento sul trackpad, proprio come il Centro Notifiche di Apple. Provalo.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tutto pronto</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>Puoi anche fare clic sull’orologio nella barra dei menu o premere ⌃⌥N per aprire le notifiche.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Apri le notifiche</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Chiudi le notifiche</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Apri i widget</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Chiudi i widget</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Con due dita, scorri verso sinistra dal bordo destro del trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Con due dita, scorri verso destra in qualsiasi punto del trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Con due dita, scorri verso destra dal bordo sinistro del trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Con due dita, scorri verso sinistra in qualsiasi punto del trackpad.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 di %2 completati</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Prova i gesti</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>Ignora tutto</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n notifica</numerusform>
            <numerusform>%n notifiche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Torna alla conversazione</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Impossibile aprire l’immagine.</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Spostare Kestovan nella cartella Applicazioni?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan funziona al meglio dalla cartella Applicazioni. Si sposta lì e si riapre.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Sposta in Applicazioni</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan non è riuscito a spostarsi</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Trascina Kestovan nella cartella Applicazioni, poi aprilo da lì.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Impossibile inviare il tuo feedback. Riprova.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan non riesce a raggiungere il servizio di feedback. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan non è riuscito a preparare la bozza email.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Nessuna app di posta è riuscita ad aprire la bozza. Configura un’app di posta e riprova.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Riavvia Kestovan per cambiare lingua</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan si chiuderà e si riaprirà subito. Notifiche e impostazioni restano come sono.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Nessuna app di posta ha potuto aprire %1. Configura un’app di posta e riprova.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Nessun browser ha potuto aprire %1. Configura un browser web e riprova.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>Al suo posto c’è qualcosa che non è un tuo file.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Al suo posto c’è una cartella.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>Il file in quella posizione appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>Al posto di una delle sue cartelle c’è un file.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>Il file in quella posizione è di sola lettura.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan non riesce a trovare il proprio file di programma.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>La voce scritta lì non apre Kestovan.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>C’è ancora una voce che apre Kestovan.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>Colonna laterale sagomata intorno alle schede</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Pannello classico</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Colonna laterale arrotondata semplice</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Fluttuante</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Schede impilate su una sfocatura scura</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Fluttuante semplice</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Solo le schede</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>Nessuna riproduzione</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Caricamento testo…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>Nessun testo per questo brano</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Strumentale</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker o immagine</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>Nascondi uscita audio</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Scegli uscita audio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Nascondi testo</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>Nessuna riproduzione</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Scegli un’app per iniziare ad ascoltare.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>Annota qualcosa…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Ancora nessuna nota</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%1–%2 di %3</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Usa + per aggiungerne una</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Elimina nota</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Seleziona una nota o aggiungine una</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>Inizia a scrivere…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Parte successiva</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>Parte precedente</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>Si può rispondere</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Mostra dettagli evento</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Nascondi note evento</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Mostra note evento</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Predefinito Apple</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Tutte le app</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>Predefinito Apple riproduce il suono di notifica standard di macOS per le app che non ne inviano uno. Le app con un suono proprio, come Messaggi, mantengono solo il loro. Qualsiasi altro suono scelto viene riprodotto insieme a quello dell’app, a meno che tu non disattivi «Riproduci suono per le notifiche» per quell’app in Impostazioni di Sistema › Notifiche.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>App specifiche</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Dai ad alcune app un suono diverso dal resto.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Aggiungi app…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Apri impostazioni notifiche…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>File audio (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>File audio (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Scegli un suono per tutte le notifiche</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Scegli un suono per le notifiche di %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Quel file non può essere riprodotto come suono.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Scegli un suono più breve di 30 secondi.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>Impossibile salvare quel suono. Prova un altro file.</translation>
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
        <translation>🎤 Messaggio vocale</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Allegato</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Contatto</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Posizione</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 Documento</translation>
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
        <translation>Banner di Kestovan</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Mostra le nuove notifiche come banner di Kestovan invece di quelli di Apple, per tutte le app. Full immersion e le impostazioni di notifica di ogni app decidono ancora quali notifiche ricevono un banner. Richiede Accessibilità.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Avvisi per eventi imminenti</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Mostra un avviso prima dell’inizio di ogni evento del calendario, con un pulsante Partecipa per le videochiamate. Gli eventi di tutto il giorno e quelli rifiutati vengono saltati.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Orario dell’avviso</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Quanto prima dell’inizio dell’evento compare l’avviso.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Accesso al calendario</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan ha bisogno dell’accesso completo ai calendari per vedere gli eventi imminenti.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Apri Impostazioni di Sistema…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Raggruppamento</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Raggruppa per app</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Raggruppa le notifiche della stessa app sotto un’intestazione.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Un gruppo alla volta</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Espandere un gruppo comprime gli altri.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Barra dei filtri</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Le app a cui si può rispondere e quelle con più notifiche compaiono per prime. Le altre finiscono sotto Altro.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversazioni</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Thread delle conversazioni</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Mostra le chat recenti di Messaggi, WhatsApp e Slack come fumetti nel pannello di risposta. Le chat restano nel pannello finché non le ignori o cancelli. Se disattivato, rispondere cancella la notifica.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Aggiungi un altro</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Scegli ogni elemento a sinistra per vedere perché è importante e come attivarlo. Puoi saltare qualsiasi permesso e attivarlo in seguito.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Permesso richiesto</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Era stato negato. Attivalo in Impostazioni di Sistema per usare questa funzione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Apri Impostazioni di Sistema</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>CONFIGURAZIONE</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Resta sul tuo Mac</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>I permessi vengono chiesti solo per le funzioni che usi. Modificali quando vuoi in Impostazioni di Sistema.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Configurazione di Kestovan</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Fatto. Ritorno a Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS ha salvato un permesso limitato per Kestovan. Seleziona Kestovan nell’elenco, fai clic sul pulsante meno sotto, poi aggiungi di nuovo Kestovan con i passaggi qui sotto.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Trascinami nella finestra</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>Il foglio rosso dice che il tuo Mac non può proteggere i tuoi dati da Kestovan ed elenca messaggi, foto e app. È così che macOS descrive questo permesso per ogni app. Kestovan lo usa solo per leggere le notifiche e agire su di esse, e niente lascia il tuo Mac.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Apri Impostazioni di Sistema → Privacy e sicurezza → Accesso completo al disco. Fai clic su +, aggiungi Kestovan e scegli Ignora protezioni di sistema. «Scegli cartella» non basta per Kestovan. Se macOS lo chiede, chiudi e riapri Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Apri Impostazioni di Sistema → Privacy e sicurezza → Accesso completo al disco. Fai clic su +, aggiungi Kestovan, poi torna qui. Potrebbe essere necessario chiudere e riaprire Kestovan una volta.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Apri Impostazioni di Sistema → Privacy e sicurezza → Esclusione protezione di sistema e app. Fai clic su +, aggiungi Kestovan e scegli Escludi protezioni di sistema. «Scegli app» non basta per Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Apri Impostazioni di Sistema → Privacy e sicurezza → Accessibilità, poi attiva Kestovan. Se è già nell’elenco, disattivalo e riattivalo.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Esclusione protezione di sistema e app</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Accessibilità</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accesso completo al disco</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Perché serve a Kestovan</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Permette a Kestovan di mostrare le notifiche di Messaggi, Slack, WhatsApp, Mail e delle altre app. Senza, Kestovan resta vuoto.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Dove trovarlo</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Accesso completo al disco</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Permette a Kestovan di sostituire le notifiche di Apple: aprilo dall’orologio nella barra dei menu, rispondi alle notifiche e ignorale, e tieni lontani i pop-up di Apple.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gesto del trackpad</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Perché è importante</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>Kestovan si apre quando scorri con due dita verso sinistra dal bordo destro del trackpad. Disattiva il gesto del Centro Notifiche di Apple così si apre solo Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Apri Impostazioni di Sistema → Trackpad → Altri gesti, poi disattiva «Centro Notifiche». Torna qui quando hai finito.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Impostazioni di Sistema → Trackpad → Altri gesti → Centro Notifiche</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Permette a Kestovan di inviare le risposte tramite l’app Messaggi, così le risposte iMessage arrivano in modo affidabile.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>Come attivarlo</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Fai clic su Concedi e scegli Consenti quando macOS chiede se Kestovan può controllare Messaggi. Kestovan compare in Impostazioni di Sistema solo dopo la tua risposta. Se hai scelto Non consentire, apri Impostazioni di Sistema → Privacy e sicurezza → Automazione e attiva Messaggi sotto Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Automazione</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Registra risposte vocali e detta le tue risposte.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Tocca Concedi quando macOS lo chiede. Se l’hai negato in precedenza, apri Impostazioni di Sistema e attiva l’accesso al microfono per Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Microfono</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Riconoscimento vocale</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Detta le risposte invece di scriverle.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Tocca Concedi quando macOS lo chiede. Se l’hai negato in precedenza, apri Impostazioni di Sistema e attiva il riconoscimento vocale per Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Riconoscimento vocale</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Fai clic su Collega accanto a un’app: il browser apre il suo accesso.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Scegli il tuo account o workspace.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Fai clic su Consenti e il browser ti riporta qui.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan non legge mai la cronologia dei messaggi e il tuo accesso resta al sicuro sul tuo Mac. Al lavoro potrebbe essere necessario che un amministratore approvi prima Kestovan.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Cosa ottieni</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Collega le app che usi così Kestovan può rispondere, reagire e segnare i messaggi come letti, anche per le notifiche più vecchie. Tutto viene inviato a tuo nome, direttamente dal tuo Mac.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Come funziona</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Aggiungi o rimuovi account più tardi in Impostazioni di Kestovan → App</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Perché ai widget serve</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Mostra i prossimi eventi nel widget Calendario. Gli avvisi per eventi imminenti usano lo stesso accesso.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Fai clic su Concedi e scegli Consenti accesso completo quando macOS lo chiede. Se l’hai negato in precedenza, apri Impostazioni di Sistema e attiva Calendari per Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Calendari</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Elenca i tuoi dispositivi Bluetooth con il livello della batteria nei widget Bluetooth e Batterie, e ti permette di collegarli o scollegarli con un clic.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Fai clic su Concedi e scegli Consenti quando macOS lo chiede. Se l’hai negato in precedenza, apri Impostazioni di Sistema e attiva Bluetooth per Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Impostazioni di Sistema → Privacy e sicurezza → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDGET</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>PERMESSI</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Necessario</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Il gesto di Apple è disattivato</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Il gesto di Apple è attivo</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Limitato alle app scelte. Scegli invece Escludi protezioni di sistema.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connesso: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Un’app ha disconnesso Kestovan. Ricollegala qui sotto.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Facoltativo · Nessuna app collegata</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concesso</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Non ancora attivo</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Apri impostazioni trackpad</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Concedi</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS ha salvato un permesso limitato. Fai clic sul pulsante: la guida mostra come rimuoverlo e aggiungere di nuovo Kestovan.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Consenti a Kestovan di leggere le notifiche</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Consenti a Kestovan di gestire le notifiche</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Attiva Accessibilità per Kestovan</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Fai clic su + sotto l’elenco, poi trascina Kestovan dal basso nella finestra che si apre.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>Nel foglio rosso, fai clic su **OK** accanto a ogni elemento, poi conferma con Touch ID o la password.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Se macOS chiede di chiudere e riaprire Kestovan, va bene qualsiasi scelta: Kestovan applica subito il permesso.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Attiva l’interruttore accanto a Kestovan.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Fai clic su **Accesso completo al disco** nell’elenco a destra.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Fai clic su **Ignora protezioni di sistema**. Non «Scegli cartella»: non basta per Kestovan.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Fai clic su **Escludi protezioni di sistema**. Non «Scegli app»: non basta per Kestovan.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%1 di %2 configurati</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Connesso · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>Disconnesso. Ricollegati.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>L&apos;accesso completo al disco, l&apos;accessibilità e il gesto del trackpad sono necessari a Kestovan. Quello che salti potrai completarlo più tardi dalle Impostazioni.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>Non si è aperto nulla: questo desktop non ha un pannello di impostazioni per questo.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>Non si è aperto nulla: questo desktop non ha un pannello di impostazioni per %1.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Mostra o nascondi il pannello da qualsiasi punto. Anche un clic sull’orologio della barra dei menu lo apre.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Bordo dello schermo</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Maniglia sul bordo dello schermo</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Mostra una piccola maniglia sul bordo destro dello schermo. Passaci sopra, poi fai clic per aprire Kestovan. Disattiva per nasconderla.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Posizione della maniglia</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Scorrimento sul trackpad</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Scorri con due dita verso sinistra dal bordo destro del trackpad per aprire Kestovan. Scorri verso destra per chiudere. Da usare con la maniglia o da solo.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Scorri con due dita verso sinistra dal bordo destro per aprire Kestovan</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Anche il gesto del Centro Notifiche di Apple è attivo, quindi il suo pannello compare prima per un attimo. Disattiva «Centro Notifiche» in Trackpad › Altri gesti.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Il gesto del Centro Notifiche di Apple è disattivato, quindi lo scorrimento apre solo Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Apri impostazioni trackpad…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>%1 è stato aperto così puoi continuare lì.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>Per questo Kestovan ha bisogno di Escludi protezioni di sistema.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>Per questo Kestovan ha bisogno dell’accesso ad Accessibilità.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>Nessun Centro Notifiche è raggiungibile su questo computer.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>Nessun Centro Notifiche è raggiungibile su questo computer, quindi le notifiche sono state solo nascoste qui.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan ha bisogno dell’accesso ad Accessibilità per rimuovere le notifiche da Centro Notifiche, quindi sono state solo nascoste qui.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>Il pulsante «Cancella tutto» di Centro Notifiche non è stato trovato o non è stato possibile premerlo, quindi le notifiche sono state solo nascoste qui.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>Centro Notifiche non ha mostrato alcune di queste notifiche da chiudere, quindi sono state solo nascoste qui.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Centro Notifiche</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Configurazione di Kestovan</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>Configurazione permessi</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Scopri perché serve ogni permesso e attiva quelli che hai saltato.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Apri configurazione…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 non è ancora disponibile</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 non è ancora disponibile</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Saturazione e luminosità</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Nuovo timer</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Modifica timer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Nome del timer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Timer personalizzato</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 completato!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>Pronto a concentrarti di nuovo?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>È ora di una pausa lunga</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>È ora di una pausa breve</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Avvia %1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Pronto per una pausa</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Pronto a concentrarti</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 oggi</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n sessione oggi</numerusform>
            <numerusform>%n sessioni oggi</numerusform>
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
        <translation>Terminato</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Obiettivo di concentrazione</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Collega questo timer al programma di oggi.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Mostra gli eventi di oggi per scegliere su cosa stai lavorando.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan non vede il tuo calendario.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>Nessun altro evento oggi.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Mostra eventi</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Elenco timer</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Riordina o nascondi i timer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Mostra timer</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Nascondi timer</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 min · personalizzato</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>Aggiungi timer personalizzato</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Impostazioni elenco timer</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Trascina l’anello per impostare il tempo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>Nessun obiettivo</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Scegli uno degli eventi di oggi qui sotto</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Pausa breve</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Pausa lunga</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Timer rapido</translation>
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
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>Mostra Pomodoro</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>Timer precedente</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Timer successivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>il file delle preferenze è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>il file delle preferenze non può essere letto e viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>Non è stato possibile leggere le tue impostazioni, quindi Kestovan è partito con quelle predefinite. Il file illeggibile è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>Impossibile salvare le impostazioni: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>Per registrare messaggi vocali serve l’accesso al microfono.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Passa il Mac dalla modalità chiara a quella scura e viceversa.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Adatta i colori dello schermo alla luce circostante. Solo sui Mac con True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Mantiene attivi il Mac e lo schermo finché è acceso. Si spegne quando Kestovan si chiude.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Nascondi scrivania</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Nasconde file e cartelle sulla scrivania, per la condivisione dello schermo o un’istantanea pulita. Il Finder si riavvia per un attimo.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>File nascosti</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Mostra file e cartelle nascosti nel Finder. Il Finder si riavvia per un attimo.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Salvaschermo</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Avvia subito il salvaschermo.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Blocca schermo</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Blocca subito il Mac. Per rientrare ti servono la password o Touch ID.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Svuota il cestino</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Elimina definitivamente tutto nel cestino. Fai clic due volte per confermare.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Fai di nuovo clic</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>Non disponibile su questo desktop</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>Cosa fanno gli interruttori rapidi</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruttori rapidi</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Alcuni interruttori chiedono il tuo permesso al primo utilizzo.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruttori rapidi</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>Ha reagito con </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>Impossibile modificare il promemoria.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizza…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Tra 15 minuti</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Tra 1 ora</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Stasera</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Domani mattina</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>La prossima settimana</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Posticipato fino a %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Priorità bassa</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Priorità media</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Priorità alta</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Segna come completato</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>Detta in %1</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 non è disponibile</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Messaggio vocale</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>Rispondi…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Registra di nuovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Aggiungi un messaggio (facoltativo)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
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
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Creatività</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Intrattenimento</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utility</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambi</numerusform>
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
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>Tempo di utilizzo oggi: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Tempo di utilizzo</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Ancora nessun utilizzo oggi</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Le tue app compariranno qui man mano che le usi.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Per categoria</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Resta sul tuo Mac.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Tempo di utilizzo</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Ancora nessun utilizzo oggi</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Feedback generale</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Richiesta di funzione</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Segnalazione di bug</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Cosa dovrebbe fare Kestovan in futuro e come lo useresti?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>Cosa hai fatto, cosa ti aspettavi e cosa è successo invece?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>Cosa ti piace? Cosa potrebbe essere migliore?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Ci aiuta a riprodurre i bug: %1. Non viene inviato nient’altro su di te o sulle tue notifiche.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Scegli una foto per il tuo profilo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Il tuo profilo e dove vive Kestovan sul tuo Mac.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Scegli l’aspetto del pannello delle notifiche.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Come le notifiche vengono raggruppate, filtrate e organizzate in thread.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Apertura di Kestovan</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>I modi per mostrare il pannello.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Un pannello di widget sul bordo sinistro dello schermo, con il suo layout.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Collega le app così Kestovan può rispondere e agire direttamente.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>A cosa può accedere Kestovan. Tutto resta sul tuo Mac.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Segnala un bug, suggerisci una funzione o unisciti alla community.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>Info e aggiornamenti</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>La tua versione di Kestovan, gli aggiornamenti software e link utili.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>All’inizio dell’evento</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto prima</numerusform>
            <numerusform>%n minuti prima</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>App mostrate nel filtro: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Connesso · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Versione %1 (build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Non ancora controllato</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>Discord della community</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>Chatta con il team e prova le versioni beta.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Supporto via email</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Impostazioni di Kestovan</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Questo computer non supporta i trackpad multitouch, quindi lo scorrimento resta disattivato.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Ripristina il valore predefinito di questa impostazione</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Configurazione permessi</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Controlla o concedi ciò a cui Kestovan può accedere.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Reimposta questa scheda</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Ripristina ogni impostazione di questa pagina al valore predefinito.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Richiesto quando serve</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Aggiungi una reazione rapida</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accesso completo al disco</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gesto del trackpad</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Riconoscimento vocale</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Rispondi, reagisci e segna i messaggi come letti, anche dopo che hanno lasciato il Centro Notifiche.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Collega un workspace</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Aggiungi un altro workspace</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan non è riuscito a salvare l’accesso a Slack nel portachiavi (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>La connessione a Slack non è riuscita. Riprova.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Impossibile raggiungere Slack. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack ha rifiutato la connessione (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>L’accesso a Slack non è stato consentito.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Scegli le app le cui notifiche hanno un suono proprio. Ognuna parte con il suono di Tutte le app; scegline un altro nella sua riga.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Cerca app…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Caricamento app…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Notifiche recenti</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Tutte le app</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionate</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Il riconoscimento vocale è disattivato per Kestovan. Attivalo in Impostazioni di Sistema → Privacy e sicurezza → Riconoscimento vocale.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Il microfono è disattivato per Kestovan. Attivalo in Impostazioni di Sistema → Privacy e sicurezza → Microfono.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Per dettare serve il riconoscimento vocale. Attivalo in Impostazioni di Sistema → Privacy e sicurezza → Riconoscimento vocale.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Per dettare serve l’accesso al microfono. Attivalo in Impostazioni di Sistema → Privacy e sicurezza → Microfono.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>Il riconoscimento vocale non è disponibile per %1. Attiva la dettatura per questa lingua in Impostazioni di Sistema.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Nessun microfono trovato.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Mostra notifiche</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>Mostra widget</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Configura permessi…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Invia feedback…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Informazioni su Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Esci da Kestovan</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Carico %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 liberi</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Pressione memoria</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Pressione memoria normale</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Pressione memoria alta</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Pressione memoria critica</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>Condizione %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n cicli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>%1 utente · %2 sistema</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Non rilevato</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>di %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>App %1 · wired %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>%1 compressa</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Attività del disco</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>%1 scrittura</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Lettura / scrittura</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Tiepido</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Caldo</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Molto caldo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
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
        <translation>Core</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>Carico per core</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Maggior uso della CPU</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Resta sul tuo Mac.</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker o immagine</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Mostra l’immagine più grande</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Torna alla conversazione</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>Il messaggio vocale non può essere riprodotto</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>Non riproducibile</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Sereno</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Parzialmente nuvoloso</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Pioggerella</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Temporale</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Consenti l’accesso alla posizione per vedere il meteo locale.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan non vede la tua posizione.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>La tua posizione non è disponibile.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>Città non trovata.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Nessuna connessione a internet.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>Impossibile caricare il meteo.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>Il vento fa percepire più freddo.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>L’umidità fa percepire più caldo.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Simile alla temperatura reale.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderato</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Estremo</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Da nord</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Da nord-est</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>Da est</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Da sud-est</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Da sud</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Da sud-ovest</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>Da ovest</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Da nord-ovest</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Apri Impostazioni di Sistema…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>Max: %1  Min: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Percepita</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>Il sole non tramonta</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>Il sole non sorge</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>Nessuna città chiamata “%1” trovata. Controlla l’ortografia o prova una città più grande nelle vicinanze.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Scegli città…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Posizione attuale</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Usa posizione attuale</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Scegli città…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Città, ad es. Lisbona</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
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
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Aggiorna. Il meteo si aggiorna all’apertura del pannello se ha 10 minuti.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsioni orarie</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Previsioni orarie non disponibili</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>Previsioni a 7 giorni</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Previsioni giornaliere non disponibili</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Dati meteo di %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Scegli una città</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Mostra Meteo</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Aggiungi widget</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Tutti i widget sono nel pannello.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Livelli di batteria del Mac e dei dispositivi collegati.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Collega e scollega i tuoi dispositivi Bluetooth.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>La data di oggi, i prossimi eventi e i promemoria in scadenza oggi.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Orologio mondiale</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>L’ora in un massimo di quattro città.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>Carico della CPU, memoria e spazio libero su disco.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Note rapide, sempre a portata di scorrimento.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Tempo di utilizzo</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Quanto hai usato ogni app oggi. Resta sul tuo Mac.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>Cosa è in riproduzione in qualsiasi app, con i controlli di riproduzione.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Avanzamento della giornata</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Quanto manca alla fine della giornata lavorativa, con un conto alla rovescia in tempo reale.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Condizioni attuali con le previsioni orarie e a 7 giorni.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Un timer di concentrazione con pause brevi e lunghe, legato agli eventi di oggi.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruttori rapidi</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Modalità scura, Mantieni attivo, Blocca schermo e altro, a un clic.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Uscita audio</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Fluttuante</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Ogni widget come scheda a sé sulla scrivania</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Schede su uno sfondo sfocato sagomato intorno a loro</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Concesso</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Apri Impostazioni di Sistema…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Consenti accesso</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Pannello widget</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widget sul bordo sinistro</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Calendario, meteo, batterie, Bluetooth, orologi mondiali, statistiche di sistema, Tempo di utilizzo e una nota rapida, a portata di scorrimento. Le notifiche restano a destra.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Aggiungi, rimuovi e riordina i widget nel pannello.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Modifica widget…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Layout predefinito</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Fluttuante è il layout predefinito. Il pannello delle notifiche mantiene il suo layout.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>Apertura dei widget</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Mostra o nascondi i widget da qualsiasi punto.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Maniglia sul bordo dello schermo</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Mostra una piccola maniglia sul bordo sinistro dello schermo. Passaci sopra, poi fai clic per aprire i widget. Disattiva per nasconderla.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Posizione della maniglia</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Scorrimento sul trackpad</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Scorri con due dita verso destra dal bordo sinistro del trackpad. Scorri verso sinistra per chiudere. Da usare con la maniglia o da solo.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Puntatore sul bordo dello schermo</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Apri i widget quando il puntatore si ferma sul bordo sinistro dello schermo.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Eventi imminenti nel widget Calendario.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Dispositivi e loro batterie nei widget Bluetooth e Batterie.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Meteo locale nel widget Meteo. Non serve se scegli una città.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Negato · nessun pannello delle impostazioni qui</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Aggiungi orologio</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Rimuovi orologio</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
</context>
</TS>
