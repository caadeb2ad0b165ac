<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Répondez à tout depuis le bord de l’écran.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 est disponible</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan est à jour</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Cette version de Kestovan ne recherche pas de mises à jour.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Mettre à jour vers %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan recherche les nouvelles versions en arrière-plan et demande avant de les installer.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Fréquence de recherche</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>À quelle fréquence Kestovan recherche une nouvelle version.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Toutes les 2 heures</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Télécharger et installer automatiquement</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Les nouvelles versions se téléchargent discrètement et s’installent à la prochaine fermeture de Kestovan.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Conçu pour votre Mac.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Ouvrir Mise à jour de logiciels</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Ouvrir les éléments d’ouverture</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Ouvre le panneau de notifications de Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Ouvre le panneau de widgets de Kestovan</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>Réponse possible</translation>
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
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Configurer les autorisations…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Quitter Kestovan</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Modèle de disposition</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Flottant avec un fond façonné est la disposition par défaut.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>Utiliser l’apparence Liquid Glass du système. Désactivez pour les matériaux flous classiques.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Assombrissement du verre</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Degré d’assombrissement de Liquid Glass en mode sombre.</translation>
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
        <translation>%1 a déconnecté Kestovan. Reconnectez-vous pour continuer à répondre.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Reconnecter…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Connecter…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Répondre dans un fil</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Les réponses aux messages d’un canal ouvrent un fil. Les messages directs et les réponses dans un fil restent où ils sont.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Réactions rapides</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emoji affichés sur les notifications Slack pour réagir d’un geste. Utilisez + sur une notification pour les autres.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan se connecte via votre navigateur et conserve chaque connexion dans le trousseau de votre Mac. Les messages vont directement de votre Mac à l’app, jamais par les serveurs de Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Cette copie de Kestovan n’intègre pas d’app Slack pour se connecter : Slack ne peut donc pas être connecté ici.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Sortie audio</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Choisissez où le son est diffusé</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>Aucun périphérique de sortie trouvé</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>Le dernier enregistrement est encore en cours d’enregistrement.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>Impossible de démarrer l’enregistrement.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>L’enregistrement a échoué.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Sortie audio</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>La base de données du Centre de notifications ne peut pas être lue pour le moment : le panneau affiche une copie de sauvegarde qui n’est peut-être pas à jour.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>Boîtier</translation>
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
        <translation>Batteries</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Aucune batterie</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Appareil Bluetooth</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan ne voit pas vos appareils Bluetooth.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Le Bluetooth est désactivé.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Recherche d’appareils…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Ce bureau n’a pas de réglages Bluetooth que Kestovan puisse ouvrir.</translation>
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
        <translation>Réglages Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>Masquer les appareils d’exemple</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>Le texte collé a été tronqué : ce champ contient au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>le fichier du calendrier est en lecture seule</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>autorisation refusée</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>le fichier du calendrier ne vous appartient pas, vous ne pouvez pas le modifier</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>l’événement contient des lignes qui ne peuvent pas être modifiées sans risque</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>le fichier du calendrier est illisible</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>le calendrier n’a pas conservé la réponse</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>Impossible de mettre à jour l’invitation.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>Impossible de mettre à jour l’invitation : %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>l’événement ne figure plus dans son calendrier</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>le calendrier n’indique pas quel participant vous êtes</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>vous ne faites pas partie des participants de l’événement</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>un dossier se trouve à la place du fichier du calendrier</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>un autre programme n’a cessé de modifier le fichier du calendrier</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>Rejoindre %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Aucune app n’a pu ouvrir le lien de la réunion. Configurez un navigateur web et réessayez.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Commence maintenant</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Commence dans %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan ne voit pas votre calendrier.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Ouvrir Calendrier</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Ouvrir Rappels</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Aucun panneau de réglages de ce bureau ne l&apos;accorde.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Aucune app Calendrier</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Aucune app Rappels</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Commence dans %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher Calendrier</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>Plus rien pour aujourd’hui</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan ne voit pas votre calendrier.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>En retard · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>En retard · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Rappel · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Rappel · Aujourd’hui</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Aujourd’hui · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Demain · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Aucun panneau de réglages de ce bureau ne l&apos;accorde.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Aucune app n’a pu ouvrir Calendrier. Configurez une app de calendrier et réessayez.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Aucune app n’a pu ouvrir Rappels. Configurez une app de calendrier et réessayez.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Peut-être après la fin de la série</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>Répétitions suivantes non affichées</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Connectez %1 pour répondre, réagir et marquer les messages comme lus directement.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Connecter…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>Ne plus le suggérer</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Réagir avec %1</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Marqué comme lu</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Marquer la conversation comme lue dans %1</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 n’a pas accepté. Réessayez ou ouvrez-le dans %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Réagir avec un autre emoji</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Effacer la conversation</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Effacer la notification</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Commence à %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Se termine à %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Reposez-vous, vous l’avez bien mérité.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Commence à %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Encore %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminé pour aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n élément aujourd’hui</numerusform>
            <numerusform>%n éléments aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Prochain dans %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Avancement de la journée</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Journée de travail</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>Sur cette chronologie</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Courte pause de %1.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Encore %1 avant le début.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Longue plage : %1 de possibilités !</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan ne voit pas votre calendrier.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>Votre journée est libre</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Ouvrir Calendrier</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Aucune app Calendrier</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Aucun panneau de réglages de ce bureau ne l&apos;accorde.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Afficher Avancement de la journée</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Avancement de la journée</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>de la journée</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Commence dans</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restant</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminé pour aujourd’hui</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan ne voit pas vos rappels.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Aucun panneau de réglages de ce bureau ne l&apos;accorde.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>Impossible d&apos;enregistrer les notes : %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Retirer le widget</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>Rechercher un emoji</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>Aucun emoji trouvé</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>Rechercher un emoji…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>Aucune notification</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Kestovan sur Discord</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Discutez avec l’équipe et d’autres utilisateurs, testez les versions bêta et soyez les premiers informés des mises à jour.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Rejoindre Discord</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>E-mail de réponse</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Facultatif. Ajoutez-le si vous souhaitez que nous vous répondions.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Inclure les détails du Mac</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>Écrire un e-mail…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Fermer l’aperçu</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Chargement de la conversation…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Vous pouvez commencer à écrire ; Envoyer s’active dans un instant.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>Aucun message récent</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Guide de configuration de Kestovan</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Accès complet au disque requis</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan a besoin de l’accès complet au disque pour afficher vos notifications. Activez-le dans Réglages Système, puis revenez ici.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir Réglages Système</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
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
        <translation>Cliquez ou déposez une image pour changer votre photo</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Photo de profil</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Ce fichier ne peut pas être utilisé comme photo.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Affichée à côté de vos messages dans les conversations.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Langue de l’app</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>Système suit la langue de votre Mac.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Relancez Kestovan pour utiliser la nouvelle langue.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Ouvrir Kestovan automatiquement lorsque vous vous connectez à votre Mac.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Autoriser Kestovan dans les éléments d’ouverture</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>macOS a besoin de votre accord pour que Kestovan s’ouvre à la connexion.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Ouvrir les éléments d’ouverture…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre des menus</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>Afficher dans la barre des menus</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Réglages et Quitter restent toujours accessibles : cliquez avec le bouton droit sur la liste ou sur une notification.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>Impossible de modifier « Ouvrir à la connexion ».</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Essayez les gestes</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan s’ouvre d’un balayage sur votre trackpad, comme le Centre de notifications d’Apple. Essayez.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>Vous pouvez aussi cliquer sur l’horloge de la barre des menus ou appuyer sur ⌃⌥N pour ouvrir vos notifications.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Ouvrez vos notifications</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Fermez vos notifications</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Ouvrez vos widgets</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Fermez vos widgets</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Avec deux doigts, balayez vers la gauche depuis le bord droit de votre trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Avec deux doigts, balayez vers la droite n’importe où sur votre trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Avec deux doigts, balayez vers la droite depuis le bord gauche de votre trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Avec deux doigts, balayez vers la gauche n’importe où sur votre trackpad.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 sur %2 terminés</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Essayez les gestes</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>Tout ignorer</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n notification</numerusform>
            <numerusform>%n notifications</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir l’image</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Retour à la conversation</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir l’image</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Impossible d’ouvrir l’image.</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Déplacer Kestovan dans votre dossier Applications ?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan fonctionne mieux depuis le dossier Applications. Il s’y déplace et se rouvre.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Déplacer dans Applications</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan n’a pas pu se déplacer</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Faites glisser Kestovan dans le dossier Applications, puis ouvrez-le depuis là.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Votre avis n’a pas pu être envoyé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan n’a pas pu joindre le service d’avis. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan n’a pas pu préparer le brouillon d’e-mail.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Aucune app de messagerie n’a pu ouvrir le brouillon. Configurez une app de messagerie et réessayez.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Relancer Kestovan pour changer de langue</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan va se fermer et se rouvrir aussitôt. Vos notifications et vos réglages restent tels quels.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Aucune app de messagerie n’a pu ouvrir %1. Configurez une app de messagerie et réessayez.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Aucun navigateur n’a pu ouvrir %1. Configurez un navigateur web et réessayez.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>Quelque chose qui n’est pas un de vos fichiers occupe sa place.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Un dossier occupe sa place.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>Le fichier à cet endroit appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>Un fichier occupe la place de l’un de ses dossiers.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>Le fichier à cet endroit est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan ne parvient pas à trouver son propre fichier programme.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>L’entrée écrite à cet endroit ne lance pas Kestovan.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Une entrée qui lance Kestovan est toujours présente.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>Colonne latérale façonnée autour des cartes</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Panneau classique</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Colonne latérale arrondie simple</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Flottant</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Cartes empilées sur un flou sombre</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Flottant simple</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Seulement les cartes</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Chargement des paroles…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>Aucune parole pour ce morceau</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Autocollant ou image</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Afficher les paroles</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>Masquer la sortie audio</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Choisir la sortie audio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Masquer les paroles</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Choisissez une app pour commencer l’écoute.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>Notez quelque chose…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aucune note pour l’instant</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Aucun contenu</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%1–%2 sur %3</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Utilisez + pour en ajouter une</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Sélectionnez une note ou ajoutez-en une</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>Commencez à écrire…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Partie suivante</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>Partie précédente</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>Réponse possible</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Afficher les détails de l’événement</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Masquer les notes de l’événement</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Afficher les notes de l’événement</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Son par défaut d’Apple</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Toutes les apps</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>Le son par défaut d’Apple joue le son de notification standard de macOS pour les apps qui n’en envoient pas. Les apps qui ont leur propre son, comme Messages, ne gardent que le leur. Tout autre son choisi est joué en plus de celui de l’app, sauf si vous désactivez « Émettre un son pour les notifications » pour elle dans Réglages Système › Notifications.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>Apps spécifiques</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Donnez à certaines apps un son différent des autres.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Ajouter des apps…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Ouvrir les réglages de notifications…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Fichiers son (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Fichiers audio (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Choisissez un son pour toutes les notifications</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Choisissez un son pour les notifications de %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Ce fichier ne peut pas être lu comme son.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Choisissez un son de moins de 30 secondes.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>Ce son n’a pas pu être enregistré. Essayez un autre fichier.</translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>📷 Photo</source>
        <translation>📷 Photo</translation>
    </message>
    <message>
        <source>🎥 Video</source>
        <translation>🎥 Vidéo</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 Message vocal</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Pièce jointe</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Contact</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Position</translation>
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
        <translation>Bannières</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Bannières Kestovan</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Afficher les nouvelles notifications sous forme de bannières Kestovan au lieu de celles d’Apple, pour toutes les apps. Les modes de concentration et les réglages de notification de chaque app décident toujours quelles notifications ont une bannière. Nécessite l’accessibilité.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Alertes d’événements à venir</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Afficher une alerte avant le début de chaque événement du calendrier, avec un bouton Rejoindre pour les appels vidéo. Les événements sur toute la journée et refusés sont ignorés.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Heure de l’alerte</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Combien de temps avant le début de l’événement l’alerte apparaît.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Accès au calendrier</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan a besoin d’un accès complet à vos calendriers pour voir les événements à venir.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Ouvrir Réglages Système…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Regrouper par app</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Regrouper les notifications d’une même app sous un en-tête d’app.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Un groupe à la fois</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Développer un groupe réduit les autres.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Barre de filtres</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Les apps auxquelles on peut répondre et celles qui ont le plus de notifications apparaissent en premier. Les autres passent sous Plus.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Fils de conversation</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Afficher les discussions récentes de Messages, WhatsApp et Slack sous forme de bulles dans le panneau de réponse. Les discussions restent dans le panneau jusqu’à ce que vous les ignoriez ou les effaciez. Si désactivé, répondre efface la notification.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Ajouter un autre</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Choisissez chaque élément à gauche pour voir pourquoi il compte et comment l’activer. Vous pouvez passer n’importe quelle autorisation et l’activer plus tard.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Passer pour l’instant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Autorisation requise</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Cela a été refusé auparavant. Activez-le dans Réglages Système pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir Réglages Système</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Reste sur votre Mac</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>Les autorisations ne sont demandées que pour les fonctions que vous utilisez. Modifiez-les à tout moment dans Réglages Système.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Configuration de Kestovan</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Terminé. Retour à Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS a enregistré une autorisation limitée pour Kestovan. Sélectionnez Kestovan dans la liste, cliquez sur le bouton moins en dessous, puis ajoutez à nouveau Kestovan en suivant les étapes ci-dessous.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Faites-moi glisser dans la fenêtre</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>La feuille rouge indique que votre Mac ne peut pas protéger vos données contre Kestovan et liste vos messages, photos et apps. C’est ainsi que macOS décrit cette autorisation pour toutes les apps. Kestovan l’utilise uniquement pour lire vos notifications et agir dessus, et rien ne quitte votre Mac.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Ouvrez Réglages Système → Confidentialité et sécurité → Accès complet au disque. Cliquez sur +, ajoutez Kestovan et choisissez Contourner les protections du système. « Choisir un dossier » ne suffit pas pour Kestovan. Si macOS le demande, quittez et rouvrez Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Ouvrez Réglages Système → Confidentialité et sécurité → Accès complet au disque. Cliquez sur +, ajoutez Kestovan, puis revenez ici. Il faudra peut-être quitter et rouvrir Kestovan une fois.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Ouvrez Réglages Système → Confidentialité et sécurité → Dérogation à la protection du système et des apps. Cliquez sur +, ajoutez Kestovan et choisissez Passer outre les protections du système. « Choisir des apps » ne suffit pas pour Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Ouvrez Réglages Système → Confidentialité et sécurité → Accessibilité, puis activez Kestovan. S’il figure déjà dans la liste, désactivez-le puis réactivez-le.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Réglages Système → Confidentialité et sécurité → Dérogation à la protection du système et des apps</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Réglages Système → Confidentialité et sécurité → Accessibilité</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Pourquoi Kestovan en a besoin</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Permet à Kestovan d’afficher vos notifications de Messages, Slack, WhatsApp, Mail et de vos autres apps. Sans cela, Kestovan reste vide.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Où le trouver</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Réglages Système → Confidentialité et sécurité → Accès complet au disque</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Permet à Kestovan de prendre le relais des notifications d’Apple : l’ouvrir depuis l’horloge de la barre des menus, répondre aux notifications et les ignorer, et écarter les fenêtres surgissantes d’Apple.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Geste du trackpad</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Pourquoi c’est important</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>Kestovan s’ouvre lorsque vous balayez vers la gauche depuis le bord droit du trackpad avec deux doigts. Désactivez le geste du Centre de notifications d’Apple pour que seul Kestovan s’ouvre.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Ouvrez Réglages Système → Trackpad → Autres gestes, puis désactivez « Centre de notifications ». Revenez ici une fois terminé.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Réglages Système → Trackpad → Autres gestes → Centre de notifications</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Permet à Kestovan d’envoyer vos réponses via l’app Messages, pour que vos réponses iMessage arrivent de façon fiable.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>Comment l’activer</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Cliquez sur Accorder et choisissez Autoriser lorsque macOS demande si Kestovan peut contrôler Messages. Kestovan n’apparaît dans Réglages Système qu’après votre réponse. Si vous avez choisi Ne pas autoriser, ouvrez Réglages Système → Confidentialité et sécurité → Automatisation et activez Messages sous Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Réglages Système → Confidentialité et sécurité → Automatisation</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Enregistrez des réponses vocales et dictez vos réponses.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Touchez Accorder lorsque macOS le demande. Si vous l’avez refusé auparavant, ouvrez Réglages Système et activez l’accès au micro pour Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Réglages Système → Confidentialité et sécurité → Micro</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Dictez vos réponses au lieu de les taper.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Touchez Accorder lorsque macOS le demande. Si vous l’avez refusé auparavant, ouvrez Réglages Système et activez la reconnaissance vocale pour Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Réglages Système → Confidentialité et sécurité → Reconnaissance vocale</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Cliquez sur Connecter à côté d’une app : votre navigateur ouvre sa page de connexion.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Choisissez votre compte ou votre espace de travail.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Cliquez sur Autoriser, et votre navigateur vous ramène ici.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan ne lit jamais l’historique de vos messages, et votre connexion reste en sécurité sur votre Mac. Au travail, un administrateur devra peut-être d’abord approuver Kestovan.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Ce que vous obtenez</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Connectez les apps que vous utilisez pour que Kestovan puisse répondre, réagir et marquer les messages comme lus, même pour les anciennes notifications. Tout est envoyé en votre nom, directement depuis votre Mac.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Comment ça marche</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Ajoutez ou supprimez des comptes plus tard dans Réglages de Kestovan → Apps</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Pourquoi les widgets en ont besoin</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Affiche vos prochains événements dans le widget Calendrier. Les alertes d’événements à venir utilisent le même accès.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Cliquez sur Accorder et choisissez Autoriser l’accès complet lorsque macOS le demande. Si vous l’avez refusé auparavant, ouvrez Réglages Système et activez Calendriers pour Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Réglages Système → Confidentialité et sécurité → Calendriers</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Liste vos appareils Bluetooth avec leur niveau de batterie dans les widgets Bluetooth et Batteries, et vous permet de les connecter ou déconnecter d’un clic.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Cliquez sur Accorder et choisissez Autoriser lorsque macOS le demande. Si vous l’avez refusé auparavant, ouvrez Réglages Système et activez Bluetooth pour Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Réglages Système → Confidentialité et sécurité → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDGETS</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>AUTORISATIONS</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Nécessaire</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Le geste d’Apple est désactivé</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Le geste d’Apple est activé</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Limité aux apps choisies. Choisissez plutôt Passer outre les protections du système.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Une app a déconnecté Kestovan. Reconnectez-la ci-dessous.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Facultatif · Aucune app connectée</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Pas encore activé</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Ouvrir les réglages du trackpad</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Accorder</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS a enregistré une autorisation limitée. Cliquez sur le bouton : le guide montre comment la supprimer et ajouter à nouveau Kestovan.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Laisser Kestovan lire vos notifications</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Laisser Kestovan gérer vos notifications</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Activer l’accessibilité pour Kestovan</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Cliquez sur + sous la liste, puis faites glisser Kestovan depuis le bas dans la fenêtre qui s’ouvre.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>Dans la feuille rouge, cliquez sur **OK** à côté de chaque élément, puis confirmez avec Touch ID ou votre mot de passe.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Si macOS propose de quitter et rouvrir Kestovan, les deux choix conviennent : Kestovan prend l’autorisation en compte immédiatement.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Activez l’interrupteur à côté de Kestovan.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Cliquez sur **Accès complet au disque** dans la liste à droite.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Cliquez sur **Contourner les protections du système**. Pas « Choisir un dossier » : cela ne suffit pas pour Kestovan.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Cliquez sur **Passer outre les protections du système**. Pas « Choisir des apps » : cela ne suffit pas pour Kestovan.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%1 sur %2 configurés</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Connecté · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>Déconnecté. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>L&apos;accès complet au disque, l&apos;accessibilité et le geste du trackpad sont nécessaires à Kestovan. Vous pourrez terminer plus tard dans les Réglages ce que vous passez.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>Rien ne s’est ouvert : ce bureau n’a pas de panneau de réglages pour cela.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>Rien ne s’est ouvert : ce bureau n’a pas de panneau de réglages pour %1.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Affichez ou masquez le panneau de n’importe où. Un clic sur l’horloge de la barre des menus l’ouvre aussi.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Bord de l’écran</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Poignée au bord de l’écran</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Afficher une petite poignée sur le bord droit de l’écran. Survolez-la, puis cliquez pour ouvrir Kestovan. Désactivez pour la masquer.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Position de la poignée</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Balayage du trackpad</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Balayez vers la gauche depuis le bord droit du trackpad avec deux doigts pour ouvrir Kestovan. Balayez vers la droite pour fermer. À utiliser avec la poignée ou seul.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Balayez vers la gauche depuis le bord droit avec deux doigts pour ouvrir Kestovan</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Le geste du Centre de notifications d’Apple est aussi activé : son panneau apparaît donc brièvement d’abord. Désactivez « Centre de notifications » dans Trackpad › Autres gestes.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Le geste du Centre de notifications d’Apple est désactivé : le balayage n’ouvre que Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Ouvrir les réglages du trackpad…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>%1 a été ouvert pour que vous puissiez continuer.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>Kestovan a besoin de Passer outre les protections du système pour cela.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>Kestovan a besoin de l’accès à l’accessibilité pour cela.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>Aucun Centre de notifications n’est accessible sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>Aucun Centre de notifications n’est accessible sur cet ordinateur : les notifications ont seulement été masquées ici.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan a besoin de l’accès à l’accessibilité pour retirer des notifications du Centre de notifications : elles ont seulement été masquées ici.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>Le bouton « Tout effacer » du Centre de notifications est introuvable ou n’a pas pu être pressé : les notifications ont seulement été masquées ici.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>Le Centre de notifications n’a pas affiché certaines de ces notifications pour les fermer : elles ont seulement été masquées ici.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Configuration de Kestovan</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>Configuration des autorisations</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Voyez pourquoi chaque autorisation est nécessaire et activez celles que vous avez passées.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Ouvrir la configuration…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 n’est pas encore disponible</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 n’est pas encore disponible</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Saturation et luminosité</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Nouveau minuteur</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Modifier le minuteur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Nom du minuteur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Minuteur personnalisé</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 terminé !</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>Prêt à vous concentrer à nouveau ?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>C’est l’heure d’une longue pause</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>C’est l’heure d’une courte pause</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Démarrer %1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Prêt pour une pause</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Prêt à vous concentrer</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n session aujourd’hui</numerusform>
            <numerusform>%n sessions aujourd’hui</numerusform>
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
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Objectif de concentration</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Associez ce minuteur au programme du jour.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Affichez les événements du jour pour choisir sur quoi vous travaillez.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan ne voit pas votre calendrier.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>Plus d’événements aujourd’hui.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Afficher les événements</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Liste des minuteurs</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Réorganiser ou masquer les minuteurs</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Afficher le minuteur</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Masquer le minuteur</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 min · personnalisé</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>Ajouter un minuteur personnalisé</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Réglages de la liste des minuteurs</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Faites glisser l’anneau pour régler la durée</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>Aucun objectif de concentration</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Choisissez un des événements du jour ci-dessous</translation>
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
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Courte pause</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Longue pause</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Minuteur rapide</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>Afficher Pomodoro</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>Minuteur précédent</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Minuteur suivant</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>le fichier de préférences est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>autorisation refusée</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>le fichier de préférences est illisible et reste tel quel</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>Vos réglages n&apos;ont pas pu être lus : Kestovan a démarré avec ses valeurs par défaut. Le fichier illisible a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>Impossible d&apos;enregistrer les réglages : %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>L’accès au micro est nécessaire pour enregistrer des messages vocaux.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Fait basculer votre Mac entre le mode clair et le mode sombre.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Adapte les couleurs de votre écran à la lumière ambiante. Uniquement sur les Mac dotés de True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Garde votre Mac et son écran éveillés tant que c’est activé. Se désactive quand Kestovan se ferme.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Masquer le bureau</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Masque les fichiers et dossiers de votre bureau, pour un partage d’écran ou une capture d’écran nette. Le Finder redémarre brièvement.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Fichiers masqués</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Affiche les fichiers et dossiers masqués dans le Finder. Le Finder redémarre brièvement.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Économiseur d’écran</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Lance immédiatement votre économiseur d’écran.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouiller l’écran</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Verrouille votre Mac immédiatement. Il vous faudra votre mot de passe ou Touch ID pour revenir.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Supprime définitivement tout le contenu de la corbeille. Cliquez deux fois pour confirmer.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Cliquez à nouveau</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>Indisponible sur ce bureau</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>Ce que font les raccourcis rapides</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Raccourcis rapides</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Certains interrupteurs demandent votre autorisation la première fois que vous les utilisez.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Raccourcis rapides</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>A réagi avec </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>Impossible de modifier le rappel.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Dans 15 minutes</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Dans 1 heure</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Ce soir</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Demain matin</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>La semaine prochaine</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Reporté jusqu’à %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Priorité basse</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Priorité moyenne</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Priorité haute</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Marquer comme terminé</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>Dicter en %1</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 n’est pas disponible</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>Répondre…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Ajouter un message (facultatif)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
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
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Créativité</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivité</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n changement</numerusform>
            <numerusform>%n changements</numerusform>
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
        <translation>Temps d’écran aujourd’hui : </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Aucune utilisation aujourd’hui</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Vos apps apparaîtront ici à mesure que vous les utilisez.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Par catégorie</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Reste sur votre Mac.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Aucune utilisation aujourd’hui</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Avis général</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Suggestion de fonction</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Signalement de bug</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Que devrait faire Kestovan ensuite, et comment l’utiliseriez-vous ?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>Qu’avez-vous fait, qu’attendiez-vous et que s’est-il passé à la place ?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>Qu’est-ce qui vous plaît ? Qu’est-ce qui pourrait être mieux ?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Nous aide à reproduire les bugs : %1. Rien d’autre sur vous ou vos notifications n’est envoyé.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Choisissez une photo pour votre profil</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Votre profil et la place de Kestovan sur votre Mac.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Choisissez l’apparence du panneau de notifications.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Comment les notifications sont regroupées, filtrées et organisées en fils.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Ouverture de Kestovan</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>Les façons d’afficher le panneau.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Un panneau de widgets sur le bord gauche de votre écran, avec sa propre disposition.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Connectez des apps pour que Kestovan puisse y répondre et agir directement.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Ce à quoi Kestovan peut accéder. Tout reste sur votre Mac.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Signalez un bug, suggérez une fonction ou rejoignez la communauté.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>À propos et mises à jour</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Votre version de Kestovan, les mises à jour logicielles et des liens utiles.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>Au début de l’événement</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minute avant</numerusform>
            <numerusform>%n minutes avant</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>Apps affichées dans le filtre : %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Connecté · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Dernière vérification : %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>Discord de la communauté</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>Discutez avec l’équipe et testez les versions bêta.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Assistance par e-mail</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Réglages de Kestovan</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Cet ordinateur ne prend pas en charge les trackpads multitouch, le balayage reste donc désactivé.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Rétablir la valeur par défaut de ce réglage</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Configuration des autorisations</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Vérifiez ou accordez ce à quoi Kestovan peut accéder.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Réinitialiser cet onglet</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Rétablir chaque réglage de cette page à sa valeur par défaut.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Demandé si nécessaire</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Ajouter une réaction rapide</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Geste du trackpad</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Répondez, réagissez et marquez les messages comme lus, même après leur départ du Centre de notifications.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Connecter un espace de travail</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Ajouter un autre espace de travail</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan n’a pas pu enregistrer la connexion Slack dans votre trousseau (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>La connexion à Slack n’a pas fonctionné. Réessayez.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Slack est injoignable. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack a refusé la connexion (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>L’accès à Slack n’a pas été autorisé.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Ajouter des apps</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Choisissez les apps dont les notifications ont leur propre son. Chacune commence avec le son de Toutes les apps ; choisissez-en un autre sur sa ligne.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Rechercher des apps…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Chargement des apps…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Notifications récentes</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Toutes les apps</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnées</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>La reconnaissance vocale est désactivée pour Kestovan. Activez-la dans Réglages Système → Confidentialité et sécurité → Reconnaissance vocale.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Le micro est désactivé pour Kestovan. Activez-le dans Réglages Système → Confidentialité et sécurité → Micro.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>La reconnaissance vocale est nécessaire pour dicter. Activez-la dans Réglages Système → Confidentialité et sécurité → Reconnaissance vocale.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>L’accès au micro est nécessaire pour dicter. Activez-le dans Réglages Système → Confidentialité et sécurité → Micro.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>La reconnaissance vocale n’est pas disponible en %1. Activez la dictée pour cette langue dans Réglages Système.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Aucun micro trouvé.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Afficher les notifications</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>Afficher les widgets</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Configurer les autorisations…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Envoyer un avis…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>À propos de Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher les mises à jour…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Quitter Kestovan</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Charge %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Pression mémoire</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Pression mémoire normale</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Pression mémoire élevée</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Pression mémoire critique</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>État %1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cycle</numerusform>
            <numerusform>%n cycles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>%1 utilisateur · %2 système</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Non communiqué</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>Apps %1 · résidente %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>%1 compressée</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Activité du disque</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>%1 en écriture</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Lecture / écriture</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Très chaud</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Brûlant</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 j</translation>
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
        <translation>Puce</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>Charge par cœur</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Plus gros consommateurs de CPU</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Reste sur votre Mac.</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Autocollant ou image</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Affiche l’image en plus grand</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Retour à la conversation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir la vidéo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>Le message vocal ne peut pas être lu</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>Lecture impossible</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Partiellement nuageux</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Bruine</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Autorisez l’accès à la position pour voir la météo locale.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan ne voit pas votre position.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>Votre position n’est pas disponible.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>Ville introuvable.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Pas de connexion Internet.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>Impossible de charger la météo.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>Le vent rend la sensation plus froide.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>L’humidité rend la sensation plus chaude.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Proche de la température réelle.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Du nord</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Du nord-est</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>De l’est</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Du sud-est</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Du sud</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Du sud-ouest</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>De l’ouest</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Du nord-ouest</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Ouvrir Réglages Système…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>Max. : %1  Min. : %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Ressenti</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>Le soleil ne se couche pas</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>Le soleil ne se lève pas</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>Aucune ville nommée « %1 » n’a été trouvée. Vérifiez l’orthographe ou essayez une ville plus grande à proximité.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Choisir une ville…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Position actuelle</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Utiliser la position actuelle</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Choisir une ville…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Ville, par ex. Lisbonne</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Météo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Actualiser. La météo se met à jour à l’ouverture du panneau si elle date de 10 minutes.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prévisions horaires</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Prévisions horaires indisponibles</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>Prévisions sur 7 jours</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Prévisions quotidiennes indisponibles</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Données météo : %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Choisir une ville</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Afficher la météo</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Ajouter des widgets</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Tous les widgets sont dans le panneau.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Niveaux de batterie de votre Mac et des appareils connectés.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Connectez et déconnectez vos appareils Bluetooth.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>La date du jour, vos prochains événements et les rappels du jour.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Horloge universelle</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>L’heure dans jusqu’à quatre villes.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>Charge CPU, mémoire et espace disque libre.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Des notes rapides, toujours à un balayage.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Combien de temps vous avez utilisé chaque app aujourd’hui. Reste sur votre Mac.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>Ce qui est en lecture dans n’importe quelle app, avec les commandes de lecture.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Avancement de la journée</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Ce qui reste de votre journée de travail, avec un compte à rebours en direct.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Conditions actuelles avec les prévisions horaires et sur 7 jours.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Un minuteur de concentration avec pauses courtes et longues, lié aux événements du jour.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Raccourcis rapides</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Mode sombre, Maintenir éveillé, Verrouiller l’écran et plus, à un clic.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Sortie audio</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Flottant</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Chaque widget comme sa propre carte sur le bureau</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Cartes sur un fond flou façonné autour d’elles</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Ouvrir Réglages Système…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Panneau de widgets</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widgets sur le bord gauche</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Calendrier, météo, batteries, Bluetooth, horloges, statistiques système, Temps d’écran et une note rapide, à un balayage. Les notifications restent à droite.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Ajoutez, retirez et réorganisez les widgets du panneau.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Modifier les widgets…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Modèle de disposition</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Flottant est la disposition par défaut. Le panneau de notifications garde sa propre disposition.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>Ouverture des widgets</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Affichez ou masquez les widgets de n’importe où.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Poignée au bord de l’écran</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Afficher une petite poignée sur le bord gauche de l’écran. Survolez-la, puis cliquez pour ouvrir les widgets. Désactivez pour la masquer.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Position de la poignée</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Balayage du trackpad</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Balayez vers la droite depuis le bord gauche du trackpad avec deux doigts. Balayez vers la gauche pour fermer. À utiliser avec la poignée ou seul.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Survol du bord de l’écran</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Ouvrir les widgets lorsque le pointeur reste contre le bord gauche de l’écran.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Événements à venir dans le widget Calendrier.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Appareils et leurs batteries dans les widgets Bluetooth et Batteries.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Météo locale dans le widget Météo. Inutile si vous choisissez une ville.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Refusé · aucun panneau de réglages ici</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Ajouter une horloge</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Retirer l’horloge</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
</context>
</TS>
