<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Responde a todo desde el borde de la pantalla.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 está disponible</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan está actualizado</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Esta versión de Kestovan no busca actualizaciones.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Actualizar a %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan busca nuevas versiones en segundo plano y pregunta antes de instalarlas.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Frecuencia de búsqueda</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Con qué frecuencia Kestovan busca una nueva versión.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Cada 2 horas</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Descargar e instalar automáticamente</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Las nuevas versiones se descargan en silencio y se instalan la próxima vez que cierres Kestovan.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Hecho para tu Mac.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Abrir Actualización de software</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Abrir Ítems de inicio</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Abre el panel de notificaciones de Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Abre el panel de widgets de Kestovan</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>Se puede responder</translation>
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
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Configurar permisos…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Salir de Kestovan</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Diseño predefinido</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Flotante con un fondo adaptado es el diseño predeterminado.</translation>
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
        <translation>Usar el aspecto Liquid Glass del sistema. Desactívalo para usar los materiales desenfocados clásicos.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Oscuridad del cristal</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Lo oscuro que se ve Liquid Glass en el modo oscuro.</translation>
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
        <translation>%1 cerró la sesión de Kestovan. Vuelve a conectarte para seguir respondiendo.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Volver a conectar…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Conectar…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Responder en un hilo</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Las respuestas a mensajes de un canal inician un hilo. Los mensajes directos y las respuestas en hilos se quedan donde están.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Reacciones rápidas</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emoji que se muestran en las notificaciones de Slack para reaccionar con un toque. Usa + en una notificación para otros.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan inicia sesión a través de tu navegador y guarda cada sesión en el llavero de tu Mac. Los mensajes van directamente de tu Mac a la app, nunca a través de los servidores de Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Esta copia de Kestovan no incluye una app de Slack con la que iniciar sesión, así que aquí no se puede conectar Slack.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Salida de audio</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Elige dónde suena el audio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>No se encontraron dispositivos de salida</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>Todavía se está guardando la última grabación.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>No se pudo iniciar la grabación.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>La grabación falló.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Salida de audio</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>No se puede leer la base de datos del Centro de notificaciones ahora mismo, así que el panel muestra una copia de seguridad que puede estar desactualizada.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>Estuche</translation>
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
        <translation>Baterías</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Sin baterías</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan no puede ver tus dispositivos Bluetooth.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>El Bluetooth está desactivado.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Buscando dispositivos…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>No hay dispositivos conectados</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Este escritorio no tiene ajustes de Bluetooth que Kestovan pueda abrir.</translation>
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
        <translation>Ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>Ocultar dispositivos de ejemplo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>Se recortó el texto pegado: este campo admite como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Quizás</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Quizás</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>el archivo del calendario es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>el archivo del calendario no es tuyo y no puedes cambiarlo</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>el evento tiene líneas que no se pueden cambiar de forma segura</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>el archivo del calendario no se puede leer</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>el calendario no conservó la respuesta</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>No se pudo actualizar la invitación.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>No se pudo actualizar la invitación: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>el evento ya no está en su calendario</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>el calendario no indica qué asistente eres tú</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>no estás entre los asistentes del evento</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>hay una carpeta donde estaba el archivo del calendario</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>otro programa no dejaba de cambiar el archivo del calendario</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>Unirse a %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Ninguna app pudo abrir el enlace de la reunión. Configura un navegador web e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Quizás</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Empieza ahora</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Empieza en %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan no puede ver tu calendario.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Abrir Calendario</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Abrir Recordatorios</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Ningún panel de ajustes de este escritorio lo concede.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Sin app de calendario</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Sin app de recordatorios</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Empieza en %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar Calendario</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>No hay nada más hoy</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan no puede ver tu calendario.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>Vencido · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Vencido · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Recordatorio · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Recordatorio · Hoy</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Hoy · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Mañana · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Ningún panel de ajustes de este escritorio lo concede.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Ninguna app pudo abrir Calendario. Configura una app de calendario e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Ninguna app pudo abrir Recordatorios. Configura una app de calendario e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Puede ser posterior al final de la serie</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>No se muestran las repeticiones posteriores</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Conecta %1 para responder, reaccionar y marcar mensajes como leídos directamente.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Conectar…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>No volver a sugerirlo</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Reaccionar con %1</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Marcado como leído</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Marcar la conversación como leída en %1</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 no lo aceptó. Inténtalo de nuevo o ábrelo en %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Reaccionar con otro emoji</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Borrar conversación</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Borrar notificación</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>No hay eventos</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Empieza a las %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Termina a las %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Descansa, te lo has ganado.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Empieza a las %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminado por hoy</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n elemento hoy</numerusform>
            <numerusform>%n elementos hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Siguiente en %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Progreso del día</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Jornada laboral</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>En esta línea de tiempo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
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
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Un respiro rápido de %1.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Te quedan %1 para el inicio.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Un tramo largo: ¡%1 de posibilidades!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan no puede ver tu calendario.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>Tu día está libre</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Abrir Calendario</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Sin app de calendario</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Ningún panel de ajustes de este escritorio lo concede.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Mostrar Progreso del día</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Progreso del día</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>del día</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Empieza en</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restante</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminado por hoy</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan no puede ver tus recordatorios.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Ningún panel de ajustes de este escritorio lo concede.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>No se pueden guardar las notas: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Quitar widget</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>Buscar un emoji</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>No se encontró ningún emoji</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>Buscar emoji…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>No hay notificaciones</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Kestovan en Discord</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Chatea con el equipo y otros usuarios, prueba versiones beta y entérate antes que nadie de las novedades.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Unirse a Discord</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>Correo de respuesta</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Opcional. Añádelo si quieres que te respondamos.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Incluir detalles del Mac</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>Escribir correo…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Cargando conversación…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Puedes empezar a escribir; Enviar se activa en un momento.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>No hay mensajes recientes</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Guía de configuración de Kestovan</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Se necesita acceso total al disco</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan necesita acceso total al disco para mostrar tus notificaciones. Actívalo en Ajustes del Sistema y vuelve aquí.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes del Sistema</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>Haz clic o suelta una imagen para cambiar tu foto</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Foto de perfil</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Ese archivo no se puede usar como foto.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Se muestra junto a tus mensajes en las conversaciones.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Idioma de la app</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>Sistema sigue el idioma de tu Mac.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Reinicia Kestovan para usar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Abrir Kestovan automáticamente al iniciar sesión en tu Mac.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Permitir Kestovan en Ítems de inicio</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>macOS necesita tu aprobación antes de que Kestovan pueda abrirse al iniciar sesión.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Abrir Ítems de inicio…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>Mostrar en la barra de menús</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Ajustes y Salir están siempre disponibles: haz clic con el botón derecho en la lista o en cualquier notificación.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión».</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Prueba los gestos</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan se abre deslizando en el trackpad, igual que el Centro de notificaciones de Apple. Pruébalo.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>También puedes hacer clic en el reloj de la barra de menús o pulsar ⌃⌥N para abrir tus notificaciones.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Abre tus notificaciones</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Cierra tus notificaciones</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Abre tus widgets</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Cierra tus widgets</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Con dos dedos, desliza hacia la izquierda desde el borde derecho del trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Con dos dedos, desliza hacia la derecha en cualquier parte del trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Con dos dedos, desliza hacia la derecha desde el borde izquierdo del trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Con dos dedos, desliza hacia la izquierda en cualquier parte del trackpad.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 hechos</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Prueba los gestos</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>Descartar todo</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n notificación</numerusform>
            <numerusform>%n notificaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Volver a la conversación</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>No se pudo abrir la imagen.</translation>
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
        <translation>¿Mover Kestovan a la carpeta Aplicaciones?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan funciona mejor desde la carpeta Aplicaciones. Se mueve allí y se vuelve a abrir.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Mover a Aplicaciones</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan no pudo moverse</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Arrastra Kestovan a la carpeta Aplicaciones y ábrelo desde allí.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>No se pudieron enviar tus comentarios. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan no pudo contactar con el servicio de comentarios. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan no pudo preparar el borrador de correo.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Ninguna app de correo pudo abrir el borrador. Configura una app de correo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Reinicia Kestovan para cambiar de idioma</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan se cerrará y se abrirá de nuevo enseguida. Tus notificaciones y ajustes se mantienen.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Ninguna app de correo pudo abrir %1. Configura una app de correo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Ningún navegador pudo abrir %1. Configura un navegador web e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>En su lugar hay algo que no es un archivo tuyo.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>En su lugar hay una carpeta.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>El archivo que hay ahí pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>Hay un archivo en el lugar de una de sus carpetas.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>El archivo que hay ahí es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>Se denegó el permiso.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan no encuentra su propio archivo de programa.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>La entrada escrita ahí no abre Kestovan.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Todavía hay una entrada que abre Kestovan.</translation>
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
        <translation>Columna lateral adaptada a las tarjetas</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Panel clásico</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Columna lateral redondeada simple</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Tarjetas apiladas sobre un desenfoque oscuro</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Flotante simple</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Solo las tarjetas</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>No se está reproduciendo nada</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Cargando letra…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>No hay letra para esta canción</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker o imagen</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Mostrar letra</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>Ocultar salida de audio</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Elegir salida de audio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Ocultar letra</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>No se está reproduciendo nada</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Elige una app para empezar a escuchar.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>Apunta algo…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aún no hay notas</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Sin contenido</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%1–%2 de %3</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>No hay notas</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Usa + para añadir una</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Selecciona una nota o añade una</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>Empieza a escribir…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Parte siguiente</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>Parte anterior</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>Se puede responder</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Mostrar detalles del evento</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Ocultar notas del evento</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Mostrar notas del evento</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Predeterminado de Apple</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>Predeterminado de Apple reproduce el sonido de notificación estándar de macOS para las apps que no envían ninguno. Las apps con sonido propio, como Mensajes, mantienen solo el suyo. Cualquier otro sonido que elijas suena junto al de la app, salvo que desactives «Reproducir sonido para las notificaciones» para ella en Ajustes del Sistema › Notificaciones.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>Apps concretas</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Da a algunas apps un sonido distinto del resto.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Añadir apps…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Abrir ajustes de notificaciones…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Archivos de sonido (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Archivos de audio (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Elige un sonido para todas las notificaciones</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Elige un sonido para las notificaciones de %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Ese archivo no se puede reproducir como sonido.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Elige un sonido de menos de 30 segundos.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>No se pudo guardar ese sonido. Prueba con otro archivo.</translation>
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
        <translation>🎥 Vídeo</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 Mensaje de voz</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Archivo adjunto</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Contacto</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Ubicación</translation>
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
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Avisos de Kestovan</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Mostrar las nuevas notificaciones como avisos de Kestovan en lugar de los de Apple, para todas las apps. Los modos de concentración y los ajustes de notificación de cada app siguen decidiendo qué notificaciones muestran un aviso. Requiere Accesibilidad.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Alertas de próximos eventos</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Mostrar una alerta antes de que empiece cada evento del calendario, con un botón Unirse para las videollamadas. Se omiten los eventos de todo el día y los rechazados.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Hora de la alerta</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Con cuánta antelación al inicio del evento aparece la alerta.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Acceso al calendario</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan necesita acceso total a tus calendarios para ver los próximos eventos.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Abrir Ajustes del Sistema…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Agrupación</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Agrupar por app</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Agrupar las notificaciones de una misma app bajo un encabezado.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Un grupo cada vez</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Expandir un grupo contrae los demás.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Barra de filtros</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Las apps a las que se puede responder y las que tienen más notificaciones aparecen primero. El resto pasa a Más.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Hilos de conversación</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Mostrar los chats recientes de Mensajes, WhatsApp y Slack como burbujas en el panel de respuesta. Los chats se quedan en el panel hasta que los descartes o borres. Si está desactivado, responder borra la notificación.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Añadir otra</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Elige cada elemento de la izquierda para ver por qué importa y cómo activarlo. Puedes omitir cualquier permiso y activarlo más tarde.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Permiso necesario</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Se denegó anteriormente. Actívalo en Ajustes del Sistema para usar esta función.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes del Sistema</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Se queda en tu Mac</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>Los permisos solo se solicitan para las funciones que usas. Cámbialos cuando quieras en Ajustes del Sistema.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Configuración de Kestovan</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Listo. Volviendo a Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS guardó un permiso limitado para Kestovan. Selecciona Kestovan en la lista, haz clic en el botón de menos que hay debajo y vuelve a añadir Kestovan con los pasos de abajo.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Arrástrame a la ventana</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>La hoja roja dice que tu Mac no puede proteger tus datos de Kestovan y enumera tus mensajes, fotos y apps. Así describe macOS este permiso para cualquier app. Kestovan solo lo usa para leer tus notificaciones y actuar sobre ellas, y nada sale de tu Mac.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Abre Ajustes del Sistema → Privacidad y seguridad → Acceso total al disco. Haz clic en +, añade Kestovan y elige Omitir protecciones del sistema. «Elegir carpeta» no basta para Kestovan. Si macOS lo pide, cierra y vuelve a abrir Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Abre Ajustes del Sistema → Privacidad y seguridad → Acceso total al disco. Haz clic en +, añade Kestovan y vuelve aquí. Puede que tengas que cerrar y volver a abrir Kestovan una vez.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Abre Ajustes del Sistema → Privacidad y seguridad → Anulación de la protección del sistema y las apps. Haz clic en +, añade Kestovan y elige Anular protecciones del sistema. «Elegir apps» no basta para Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Abre Ajustes del Sistema → Privacidad y seguridad → Accesibilidad y activa Kestovan. Si ya aparece, desactívalo y vuelve a activarlo.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Anulación de la protección del sistema y las apps</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Accesibilidad</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Por qué lo necesita Kestovan</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Permite que Kestovan muestre tus notificaciones de Mensajes, Slack, WhatsApp, Mail y tus otras apps. Sin él, Kestovan se queda vacío.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Dónde encontrarlo</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Acceso total al disco</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Permite que Kestovan sustituya las notificaciones de Apple: ábrelo desde el reloj de la barra de menús, responde y descarta notificaciones, y aparta las ventanas emergentes de Apple.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gesto del trackpad</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Por qué importa</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>Kestovan se abre cuando deslizas dos dedos hacia la izquierda desde el borde derecho del trackpad. Desactiva el gesto del Centro de notificaciones de Apple para que solo se abra Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Abre Ajustes del Sistema → Trackpad → Más gestos y desactiva «Centro de notificaciones». Vuelve aquí cuando termines.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Ajustes del Sistema → Trackpad → Más gestos → Centro de notificaciones</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Permite que Kestovan envíe tus respuestas a través de la app Mensajes, para que tus respuestas de iMessage lleguen de forma fiable.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>Cómo activarlo</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Haz clic en Conceder y elige Permitir cuando macOS pregunte si Kestovan puede controlar Mensajes. Kestovan solo aparece en Ajustes del Sistema después de que respondas. Si elegiste No permitir, abre Ajustes del Sistema → Privacidad y seguridad → Automatización y activa Mensajes bajo Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Automatización</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Graba respuestas de voz y dicta tus respuestas.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Toca Conceder cuando macOS lo pida. Si lo denegaste antes, abre Ajustes del Sistema y activa el acceso al micrófono para Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Micrófono</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconocimiento de voz</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Dicta tus respuestas en lugar de escribirlas.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Toca Conceder cuando macOS lo pida. Si lo denegaste antes, abre Ajustes del Sistema y activa el reconocimiento de voz para Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Reconocimiento de voz</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Haz clic en Conectar junto a una app: tu navegador abre su inicio de sesión.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Elige tu cuenta o espacio de trabajo.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Haz clic en Permitir y tu navegador te traerá de vuelta aquí.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan nunca lee tu historial de mensajes y tu sesión se queda segura en tu Mac. En el trabajo, puede que un administrador tenga que aprobar Kestovan primero.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Qué obtienes</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Conecta las apps que usas para que Kestovan pueda responder, reaccionar y marcar mensajes como leídos, incluso en notificaciones antiguas. Todo se envía en tu nombre, directamente desde tu Mac.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Añade o quita cuentas más tarde en Ajustes de Kestovan → Apps</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Por qué lo necesitan los widgets</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Muestra tus próximos eventos en el widget Calendario. Las alertas de próximos eventos usan el mismo acceso.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Haz clic en Conceder y elige Permitir acceso total cuando macOS lo pida. Si lo denegaste antes, abre Ajustes del Sistema y activa Calendarios para Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Calendarios</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Muestra tus dispositivos Bluetooth con su nivel de batería en los widgets Bluetooth y Baterías, y te permite conectarlos o desconectarlos con un clic.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Haz clic en Conceder y elige Permitir cuando macOS lo pida. Si lo denegaste antes, abre Ajustes del Sistema y activa Bluetooth para Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Ajustes del Sistema → Privacidad y seguridad → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDGETS</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>PERMISOS</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>El gesto de Apple está desactivado</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>El gesto de Apple está activado</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Limitado a apps elegidas. Elige Anular protecciones del sistema en su lugar.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Una app cerró la sesión de Kestovan. Vuelve a conectarla abajo.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Opcional · No hay apps conectadas</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Aún no activado</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Abrir ajustes del trackpad</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Conceder</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS guardó un permiso limitado. Haz clic en el botón: la guía muestra cómo quitarlo y volver a añadir Kestovan.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Deja que Kestovan lea tus notificaciones</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Deja que Kestovan gestione tus notificaciones</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Activa Accesibilidad para Kestovan</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Haz clic en + debajo de la lista y arrastra Kestovan desde abajo a la ventana que se abre.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>En la hoja roja, haz clic en **OK** junto a cada elemento y confirma con Touch ID o tu contraseña.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Si macOS pide cerrar y volver a abrir Kestovan, cualquier opción sirve: Kestovan aplica el permiso al momento.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Activa el interruptor junto a Kestovan.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Haz clic en **Acceso total al disco** en la lista de la derecha.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Haz clic en **Omitir protecciones del sistema**. No en «Elegir carpeta»: no basta para Kestovan.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Haz clic en **Anular protecciones del sistema**. No en «Elegir apps»: no basta para Kestovan.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%1 de %2 configurados</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Conectado · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>Sesión cerrada. Vuelve a conectar.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>El acceso total al disco, la accesibilidad y el gesto del trackpad son necesarios para Kestovan. Lo que omitas podrás terminarlo más tarde en Ajustes.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>No se abrió nada: este escritorio no tiene un panel de ajustes para ello.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>No se abrió nada: este escritorio no tiene un panel de ajustes para %1.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Muestra u oculta el panel desde cualquier lugar. Hacer clic en el reloj de la barra de menús también lo abre.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Borde de la pantalla</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Asa en el borde de la pantalla</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Mostrar una pequeña asa en el borde derecho de la pantalla. Pasa el puntero por encima y haz clic para abrir Kestovan. Desactívalo para ocultarla.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Posición del asa</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>En medio</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Deslizar en el trackpad</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Desliza dos dedos hacia la izquierda desde el borde derecho del trackpad para abrir Kestovan. Desliza hacia la derecha para cerrar. Úsalo con el asa o por sí solo.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Desliza dos dedos hacia la izquierda desde el borde derecho para abrir Kestovan</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>El gesto del Centro de notificaciones de Apple también está activado, así que su panel aparece brevemente primero. Desactiva «Centro de notificaciones» en Trackpad › Más gestos.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>El gesto del Centro de notificaciones de Apple está desactivado, así que el deslizamiento solo abre Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Abrir ajustes del trackpad…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>Se abrió %1 para que puedas continuar allí.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>Kestovan necesita Anular protecciones del sistema para esto.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>Kestovan necesita acceso de Accesibilidad para esto.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>No hay ningún Centro de notificaciones accesible en este ordenador.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>No hay ningún Centro de notificaciones accesible en este ordenador, así que las notificaciones solo se ocultaron aquí.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan necesita acceso de Accesibilidad para quitar notificaciones del Centro de notificaciones, así que solo se ocultaron aquí.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>No se encontró o no se pudo pulsar el botón «Borrar todo» del Centro de notificaciones, así que las notificaciones solo se ocultaron aquí.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>El Centro de notificaciones no mostró algunas de estas notificaciones para cerrarlas, así que solo se ocultaron aquí.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Configuración de Kestovan</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>Configuración de permisos</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Revisa para qué se necesita cada permiso y activa los que omitiste.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Abrir configuración…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 aún no está disponible</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 aún no está disponible</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Saturación y brillo</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Nuevo temporizador</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Editar temporizador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Nombre del temporizador</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Temporizador personalizado</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>¡%1 completado!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>¿Listo para concentrarte otra vez?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>Hora de un descanso largo</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>Hora de un descanso corto</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>En descanso</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Listo para un descanso</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Listo para concentrarte</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoy</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n sesión hoy</numerusform>
            <numerusform>%n sesiones hoy</numerusform>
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
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Objetivo de concentración</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Vincula este temporizador a la agenda de hoy.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Muestra los eventos de hoy para elegir en qué estás trabajando.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan no puede ver tu calendario.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>No hay más eventos hoy.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Mostrar eventos</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Lista de temporizadores</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Reordenar u ocultar temporizadores</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Mostrar temporizador</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Ocultar temporizador</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 min · personalizado</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>Añadir temporizador personalizado</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Ajustes de la lista de temporizadores</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Arrastra el anillo para ajustar el tiempo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>Sin objetivo de concentración</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Elige uno de los eventos de hoy de abajo</translation>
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
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Descanso corto</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Descanso largo</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Temporizador rápido</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>Mostrar Pomodoro</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>Temporizador anterior</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Temporizador siguiente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>el archivo de preferencias es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>el archivo de preferencias no se puede leer y se deja como está</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>No se pudieron leer tus ajustes, así que Kestovan se inició con los valores predeterminados. El archivo ilegible se guardó como %1.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>No se pueden guardar los ajustes: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>Se necesita acceso al micrófono para grabar mensajes de voz.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Cambia tu Mac entre el modo claro y el oscuro.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Adapta los colores de la pantalla a la luz ambiente. Solo en Mac con True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Mantiene tu Mac y su pantalla activos mientras esté encendido. Se apaga al cerrar Kestovan.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Ocultar escritorio</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Oculta los archivos y carpetas del escritorio, para compartir pantalla o hacer una captura limpia. El Finder se reinicia un momento.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Archivos ocultos</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Muestra los archivos y carpetas ocultos en el Finder. El Finder se reinicia un momento.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Salvapantallas</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Inicia el salvapantallas al instante.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Bloquea tu Mac al instante. Necesitarás tu contraseña o Touch ID para volver a entrar.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vaciar papelera</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Elimina definitivamente todo lo que hay en la papelera. Haz clic dos veces para confirmar.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Haz clic otra vez</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>No disponible en este escritorio</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>Qué hacen los interruptores rápidos</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruptores rápidos</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Algunos interruptores piden tu permiso la primera vez que los usas.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruptores rápidos</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>Reaccionó con </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>No se pudo cambiar el recordatorio.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>En 15 minutos</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>En 1 hora</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Esta tarde</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Mañana por la mañana</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>La semana que viene</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Pospuesto hasta %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Prioridad baja</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Prioridad media</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Prioridad alta</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como completado</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>Dictar en %1</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 no está disponible</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>Responder…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Volver a grabar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Añadir un mensaje (opcional)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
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
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Creatividad</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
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
        <translation>Tiempo de uso hoy: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Aún no hay uso hoy</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Tus apps aparecerán aquí a medida que las uses.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Por categoría</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Se queda en tu Mac.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Aún no hay uso hoy</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Comentarios generales</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Solicitud de función</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>¿Qué debería hacer Kestovan a continuación y cómo lo usarías?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>¿Qué hiciste, qué esperabas y qué pasó en su lugar?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>¿Qué te gusta? ¿Qué podría mejorar?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Nos ayuda a reproducir errores: %1. No se envía nada más sobre ti ni tus notificaciones.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Elige una foto para tu perfil</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Tu perfil y dónde vive Kestovan en tu Mac.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Elige el aspecto del panel de notificaciones.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Cómo se agrupan, filtran y organizan en hilos las notificaciones.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Abrir Kestovan</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>Las formas de mostrar el panel.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Un panel de widgets en el borde izquierdo de la pantalla, con su propio diseño.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Conecta apps para que Kestovan pueda responder y actuar en ellas directamente.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>A qué puede acceder Kestovan. Todo se queda en tu Mac.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Informa de un error, sugiere una función o únete a la comunidad.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>Acerca de y actualizaciones</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Tu versión de Kestovan, actualizaciones de software y enlaces útiles.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>Cuando empieza el evento</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto antes</numerusform>
            <numerusform>%n minutos antes</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>Apps mostradas en el filtro: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Conectado · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Versión %1 (compilación %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Aún no comprobado</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>justo ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>Discord de la comunidad</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>Chatea con el equipo y prueba versiones beta.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Soporte por correo</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Ajustes de Kestovan</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Este ordenador no admite trackpads multitáctiles, así que el gesto sigue desactivado.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Restaurar el valor predeterminado de este ajuste</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Configuración de permisos</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Revisa o concede aquello a lo que Kestovan puede acceder.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Restablecer esta pestaña</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Restaurar todos los ajustes de esta página a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Se pide cuando hace falta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Añadir una reacción rápida</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gesto del trackpad</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconocimiento de voz</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Responde, reacciona y marca mensajes como leídos, incluso después de que salgan del Centro de notificaciones.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Conectar un espacio de trabajo</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Añadir otro espacio de trabajo</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan no pudo guardar la sesión de Slack en tu llavero (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>La conexión con Slack no funcionó. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>No se pudo contactar con Slack. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack rechazó la conexión (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>No se permitió el acceso a Slack.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Añadir apps</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Elige las apps cuyas notificaciones tienen un sonido propio. Cada una empieza con el sonido de Todas las apps; elige otro en su fila.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Buscar apps…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Cargando apps…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Notificaciones recientes</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionadas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>El reconocimiento de voz está desactivado para Kestovan. Actívalo en Ajustes del Sistema → Privacidad y seguridad → Reconocimiento de voz.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>El micrófono está desactivado para Kestovan. Actívalo en Ajustes del Sistema → Privacidad y seguridad → Micrófono.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Se necesita reconocimiento de voz para dictar. Actívalo en Ajustes del Sistema → Privacidad y seguridad → Reconocimiento de voz.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Se necesita acceso al micrófono para dictar. Actívalo en Ajustes del Sistema → Privacidad y seguridad → Micrófono.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>El reconocimiento de voz no está disponible en %1. Activa el dictado para este idioma en Ajustes del Sistema.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Mostrar notificaciones</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>Mostrar widgets</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Configurar permisos…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Acerca de Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Salir de Kestovan</translation>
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
        <translation>Carga %1</translation>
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
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Presión de memoria</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Presión de memoria normal</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Presión de memoria alta</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Presión de memoria crítica</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>Estado %1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n ciclos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>%1 usuario · %2 sistema</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>No informado</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>Apps %1 · fija %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>%1 comprimida</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Actividad del disco</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>%1 escritura</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Lectura / escritura</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Templado</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Caliente</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Muy caliente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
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
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tiempo activo</translation>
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
        <translation>Cero KB</translation>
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
        <translation>Carga por núcleo</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Mayor uso de CPU</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Se queda en tu Mac.</translation>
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
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Sticker o imagen</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Muestra la imagen más grande</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Volver a la conversación</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>El mensaje de voz no se puede reproducir</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>No se puede reproducir</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Despejado</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Llovizna</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Tormenta</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Permite el acceso a la ubicación para ver el tiempo local.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan no puede ver tu ubicación.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>Tu ubicación no está disponible.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>No se encontró la ciudad.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>No hay conexión a internet.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>No se pudo cargar el tiempo.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>El viento hace que se sienta más frío.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>La humedad hace que se sienta más calor.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Parecida a la temperatura real.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Del norte</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Del noreste</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>Del este</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Del sureste</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Del sur</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Del suroeste</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>Del oeste</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Del noroeste</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Abrir Ajustes del Sistema…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>Máx.: %1  Mín.: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>El sol no se pone</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>El sol no sale</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>No se encontró ninguna ciudad llamada «%1». Revisa la ortografía o prueba con una ciudad más grande cercana.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Elegir ciudad…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Ubicación actual</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Usar ubicación actual</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Elegir ciudad…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Ciudad, p. ej. Lisboa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Actualizar. El tiempo se actualiza al abrir el panel si tiene 10 minutos.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsión por horas</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Previsión por horas no disponible</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>Previsión de 7 días</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Previsión diaria no disponible</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Datos meteorológicos de %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Elegir una ciudad</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Mostrar Tiempo</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Añadir widgets</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Todos los widgets están en el panel.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Baterías</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Niveles de batería de tu Mac y de los dispositivos conectados.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Conecta y desconecta tus dispositivos Bluetooth.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>La fecha de hoy, tus próximos eventos y los recordatorios de hoy.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Reloj mundial</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>La hora en hasta cuatro ciudades.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>Carga de CPU, memoria y espacio libre en disco.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Notas rápidas, siempre a un gesto de distancia.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Cuánto tiempo has usado cada app hoy. Se queda en tu Mac.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>Lo que suena en cualquier app, con controles de reproducción.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Progreso del día</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Cuánto queda de tu jornada laboral, con una cuenta atrás en directo.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Condiciones actuales con la previsión por horas y de 7 días.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Un temporizador de concentración con descansos cortos y largos, vinculado a los eventos de hoy.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Interruptores rápidos</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Modo oscuro, Mantener activo, Bloquear pantalla y más, a un clic.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Salida de audio</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Cada widget como su propia tarjeta en el escritorio</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Tarjetas sobre un fondo desenfocado adaptado a ellas</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Abrir Ajustes del Sistema…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Panel de widgets</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widgets en el borde izquierdo</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Calendario, tiempo, baterías, Bluetooth, relojes mundiales, estadísticas del sistema, Tiempo de uso y una nota rápida, a un gesto de distancia. Las notificaciones se quedan a la derecha.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Añade, quita y reordena los widgets del panel.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Editar widgets…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Diseño predefinido</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Flotante es el diseño predeterminado. El panel de notificaciones mantiene su propio diseño.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>Abrir los widgets</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Muestra u oculta los widgets desde cualquier lugar.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Asa en el borde de la pantalla</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Mostrar una pequeña asa en el borde izquierdo de la pantalla. Pasa el puntero por encima y haz clic para abrir los widgets. Desactívalo para ocultarla.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Posición del asa</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>En medio</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Deslizar en el trackpad</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Desliza dos dedos hacia la derecha desde el borde izquierdo del trackpad. Desliza hacia la izquierda para cerrar. Úsalo con el asa o por sí solo.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Puntero en el borde de la pantalla</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Abrir los widgets cuando el puntero se detiene en el borde izquierdo de la pantalla.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Próximos eventos en el widget Calendario.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Dispositivos y sus baterías en los widgets Bluetooth y Baterías.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Tiempo local en el widget Tiempo. No hace falta si eliges una ciudad.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Denegado · no hay panel de ajustes aquí</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Añadir reloj</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Quitar reloj</translation>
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
