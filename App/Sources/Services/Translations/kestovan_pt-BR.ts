<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Responda a tudo a partir da borda da tela.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando atualizações…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 está disponível</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan está atualizado</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Esta versão do Kestovan não busca atualizações.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Atualizar para %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar atualizações</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>O Kestovan procura novas versões em segundo plano e pergunta antes de instalar.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Frequência de busca</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Com que frequência o Kestovan procura uma nova versão.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>A cada 2 horas</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Baixar e instalar automaticamente</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Novas versões são baixadas em silêncio e instaladas na próxima vez que o Kestovan for encerrado.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Feito para o seu Mac.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Negar</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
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
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como lida</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Abrir Atualização de Software</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Abrir Itens de Início</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerenciar</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Abre o painel de notificações do Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Abre o painel de widgets do Kestovan</translation>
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
        <translation>Pode responder</translation>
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
        <translation>Mais</translation>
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
        <translation>Configurar permissões…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Encerrar o Kestovan</translation>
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
        <translation>Predefinição de layout</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Flutuante com fundo moldado é o padrão.</translation>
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
        <translation>Usar o visual Liquid Glass do sistema. Desative para os materiais desfocados clássicos.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Escurecimento do vidro</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>O quão escuro o Liquid Glass aparece no Modo Escuro.</translation>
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
        <translation>%1 desconectou o Kestovan. Conecte novamente para continuar respondendo.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Reconectar…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Conectar…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Responder em uma conversa</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Respostas a mensagens de canal iniciam uma conversa. Mensagens diretas e respostas em conversas ficam onde estão.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Reações rápidas</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emojis exibidos nas notificações do Slack para reagir com um toque. Use + em uma notificação para outros.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>O Kestovan entra pelo seu navegador e guarda cada login nas Chaves do seu Mac. As mensagens vão do seu Mac direto para o app, nunca pelos servidores do Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Esta cópia do Kestovan foi criada sem um app do Slack para entrar, então o Slack não pode ser conectado aqui.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Saída de áudio</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Escolha onde o som toca</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>Nenhum dispositivo de saída encontrado</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Não selecionado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por cento</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>Ainda salvando a última gravação.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>Não foi possível iniciar a gravação.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>A gravação falhou.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Saída de áudio</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>Não é possível ler o banco de dados da Central de Notificações agora, então o painel mostra uma cópia de segurança que pode estar desatualizada.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>Estojo</translation>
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
        <translation>Baterias</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Sem baterias</translation>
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
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>O Kestovan não consegue ver seus dispositivos Bluetooth.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>O Bluetooth está desligado.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Procurando dispositivos…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Nenhum dispositivo conectado</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Esta área de trabalho não tem ajustes de Bluetooth que o Kestovan possa abrir.</translation>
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
        <translation>Ocultar dispositivos de exemplo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>O texto colado foi cortado: este campo aceita no máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceito</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>o arquivo do calendário é somente leitura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>o arquivo do calendário não é seu, então você não pode alterá-lo</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>o evento tem linhas que não podem ser alteradas com segurança</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>o arquivo do calendário não pode ser lido</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>o calendário não guardou a resposta</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>Não foi possível atualizar o convite.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>Não foi possível atualizar o convite: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>o evento não está mais no calendário</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>o calendário não indica qual participante é você</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>você não está entre os participantes do evento</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>há uma pasta onde estava o arquivo do calendário</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>outro programa continuou alterando o arquivo do calendário</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>Entrar em %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Nenhum app conseguiu abrir o link da reunião. Configure um navegador e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Aceito</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Começa agora</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Começa em %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>O Kestovan não consegue ver seu calendário.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Abrir Calendário</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Abrir Lembretes</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nenhum painel de ajustes desta área de trabalho concede isso.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Nenhum app de calendário</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Nenhum app de lembretes</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Começa em %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar Calendário</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>Nada mais para hoje</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>O Kestovan não consegue ver seu calendário.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>Atrasado · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Atrasado · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Lembrete · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Lembrete · Hoje</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Hoje · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Amanhã · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nenhum painel de ajustes desta área de trabalho concede isso.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Nenhum app conseguiu abrir o Calendário. Configure um app de calendário e tente novamente.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Nenhum app conseguiu abrir o Lembretes. Configure um app de calendário e tente novamente.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Pode ser depois do fim da série</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>Repetições posteriores não mostradas</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Conecte %1 para responder, reagir e marcar mensagens como lidas diretamente.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Conectar…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>Não sugerir novamente</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Reagir com %1</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Marcada como lida</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como lida</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Marcar a conversa como lida em %1</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 não aceitou. Tente novamente ou abra em %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Reagir com outro emoji</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Limpar conversa</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Limpar notificação</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>Nenhum evento</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Começa às %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Termina às %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Descanse, você merece.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Começa às %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Concluído por hoje</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n item hoje</numerusform>
            <numerusform>%n itens hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Próximo em %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Progresso do dia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Dia de trabalho</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>Nesta linha do tempo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horário de trabalho</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Mais cedo</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Uma pausa rápida de %1.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Faltam %1 para começar.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Um trecho longo: %1 de possibilidades!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>O Kestovan não consegue ver seu calendário.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>Seu dia está livre</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Abrir Calendário</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Nenhum app de calendário</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nenhum painel de ajustes desta área de trabalho concede isso.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Mostrar Progresso do dia</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Progresso do dia</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>do dia</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Começa em</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restante</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Concluído por hoje</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>O Kestovan não consegue ver seus lembretes.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Nenhum painel de ajustes desta área de trabalho concede isso.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>Não é possível salvar as notas: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Mais</translation>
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
        <translation>OK</translation>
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
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Remover widget</translation>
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
        <translation>Buscar um emoji</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>Nenhum emoji encontrado</translation>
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
        <translation>Limpar busca</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>Nenhuma notificação</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Kestovan no Discord</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Converse com a equipe e outros usuários, teste versões beta e saiba das novidades primeiro.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Entrar no Discord</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>E-mail para resposta</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Opcional. Adicione se quiser que entremos em contato.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Incluir detalhes do Mac</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>Escrever e-mail…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Fechar prévia</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Carregando conversa…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Você já pode digitar; Enviar fica disponível em um instante.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>Nenhuma mensagem recente</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Guia de configuração do Kestovan</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Acesso Total ao Disco necessário</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>O Kestovan precisa de Acesso Total ao Disco para mostrar suas notificações. Ative nos Ajustes do Sistema e volte aqui.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes do Sistema</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Clique ou solte uma imagem para mudar sua foto</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Foto de perfil</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Esse arquivo não pode ser usado como foto.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Exibida ao lado das suas mensagens nas conversas.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Idioma do app</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>Sistema segue o idioma do seu Mac.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Reabra o Kestovan para usar o novo idioma.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reabrir agora</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Abrir o Kestovan automaticamente quando você iniciar sessão no Mac.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Permitir o Kestovan em Itens de Início</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>O macOS precisa da sua aprovação para que o Kestovan abra ao iniciar sessão.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Abrir Itens de Início…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>Mostrar na barra de menus</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Ajustes e Encerrar estão sempre disponíveis: clique com o botão direito na lista ou em qualquer notificação.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>Não foi possível alterar “Abrir ao iniciar sessão”.</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Experimente os gestos</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>O Kestovan abre com um gesto no trackpad, igual à Central de Notificações da Apple. Experimente.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>Você também pode clicar no relógio da barra de menus ou pressionar ⌃⌥N para abrir suas notificações.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Abra suas notificações</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Feche suas notificações</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Abra seus widgets</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Feche seus widgets</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Com dois dedos, deslize para a esquerda a partir da borda direita do trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Com dois dedos, deslize para a direita em qualquer lugar do trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Com dois dedos, deslize para a direita a partir da borda esquerda do trackpad.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Com dois dedos, deslize para a esquerda em qualquer lugar do trackpad.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 concluídos</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Experimente os gestos</translation>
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
        <translation>Descartar todas</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n notificação</numerusform>
            <numerusform>%n notificações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Voltar à conversa</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Não foi possível abrir a imagem.</translation>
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
        <translation>Mover o Kestovan para a pasta Aplicativos?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>O Kestovan funciona melhor na pasta Aplicativos. Ele se move para lá e abre novamente.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Mover para Aplicativos</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>O Kestovan não conseguiu se mover</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Arraste o Kestovan para a pasta Aplicativos e abra-o de lá.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Não foi possível enviar seu feedback. Tente novamente.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>O Kestovan não conseguiu acessar o serviço de feedback. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>O Kestovan não conseguiu preparar o rascunho de e-mail.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Nenhum app de e-mail conseguiu abrir o rascunho. Configure um app de e-mail e tente novamente.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Reabra o Kestovan para trocar de idioma</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>O Kestovan será encerrado e abrirá novamente em seguida. Suas notificações e ajustes continuam iguais.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reabrir agora</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Nenhum app de e-mail conseguiu abrir %1. Configure um app de e-mail e tente novamente.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Nenhum navegador conseguiu abrir %1. Configure um navegador e tente novamente.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>No lugar dele há algo que não é um arquivo seu.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>No lugar dele há uma pasta.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>O arquivo ali pertence a outro usuário.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>Há um arquivo no lugar de uma das pastas dele.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>O arquivo ali é somente leitura.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>O disco é somente leitura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>A permissão foi negada.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>O Kestovan não consegue encontrar o próprio arquivo de programa.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>A entrada gravada ali não abre o Kestovan.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Ainda existe uma entrada que abre o Kestovan.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>Coluna lateral moldada em volta dos cartões</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Painel clássico</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Coluna lateral arredondada simples</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Flutuante</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Cartões empilhados sobre um desfoque escuro</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Flutuante simples</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Só os cartões</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Carregando letra…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>Sem letra para esta música</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Figurinha ou imagem</translation>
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
        <translation>Ocultar saída de áudio</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Escolher saída de áudio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Ocultar letra</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Escolha um app para começar a ouvir.</translation>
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
        <translation>Anote algo…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Nenhuma nota ainda</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Sem conteúdo</translation>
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
        <translation>Adicionar nota</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Nenhuma nota</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Use + para adicionar uma</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Apagar nota</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Selecione uma nota ou adicione uma</translation>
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
        <translation>Comece a escrever…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Próxima parte</translation>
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
        <translation>Pode responder</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Mostrar detalhes do evento</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Ocultar notas do evento</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Mostrar notas do evento</translation>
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
        <translation>Padrão da Apple</translation>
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
        <translation>Todos os apps</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>Padrão da Apple toca o som de notificação padrão do macOS para apps que não enviam nenhum. Apps com som próprio, como Mensagens, mantêm só o deles. Qualquer outro som escolhido toca junto com o do app, a menos que você desative “Reproduzir som para notificações” para ele em Ajustes do Sistema › Notificações.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>Apps específicos</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Dê a alguns apps um som diferente dos demais.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Adicionar apps…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Abrir ajustes de notificações…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Arquivos de som (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Arquivos de áudio (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Escolha um som para todas as notificações</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Escolha um som para as notificações de %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Esse arquivo não pode ser reproduzido como som.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Escolha um som com menos de 30 segundos.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>Não foi possível salvar esse som. Tente outro arquivo.</translation>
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
        <translation>🎤 Mensagem de voz</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Figurinha</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Anexo</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Contato</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Localização</translation>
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
        <translation>Banners</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Banners do Kestovan</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Mostrar novas notificações como banners do Kestovan em vez dos da Apple, para todos os apps. O Foco e os ajustes de notificação de cada app continuam decidindo quais notificações recebem banner. Requer Acessibilidade.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Alertas de próximos eventos</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Mostrar um alerta antes de cada evento do calendário começar, com um botão Entrar para videochamadas. Eventos de dia inteiro e recusados são ignorados.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Horário do alerta</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Quanto tempo antes do início do evento o alerta aparece.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Acesso ao calendário</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>O Kestovan precisa de acesso total aos seus calendários para ver os próximos eventos.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Abrir Ajustes do Sistema…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Agrupamento</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Agrupar por app</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Agrupar notificações do mesmo app sob um cabeçalho.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Um grupo por vez</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Expandir um grupo recolhe os outros.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Barra de filtros</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Apps que aceitam resposta e apps com mais notificações aparecem primeiro. O restante vai para Mais.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Conversas em sequência</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Mostrar conversas recentes do Mensagens, WhatsApp e Slack como balões no painel de resposta. As conversas ficam no painel até você descartá-las ou limpá-las. Desativado, responder limpa a notificação.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Adicionar outro</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Escolha cada item à esquerda para ver por que ele importa e como ativá-lo. Você pode pular qualquer permissão e ativá-la depois.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pular por enquanto</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Permissão necessária</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Isso foi negado antes. Ative nos Ajustes do Sistema para usar este recurso.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes do Sistema</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>CONFIGURAÇÃO</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Fica no seu Mac</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>As permissões só são solicitadas para os recursos que você usa. Altere-as quando quiser nos Ajustes do Sistema.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Configuração do Kestovan</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Pronto. Voltando ao Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>O macOS salvou uma permissão limitada para o Kestovan. Selecione o Kestovan na lista, clique no botão de menos abaixo dela e adicione o Kestovan novamente com os passos abaixo.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Arraste-me para a janela</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>A folha vermelha diz que o seu Mac não pode proteger seus dados do Kestovan e lista suas mensagens, fotos e apps. É assim que o macOS descreve essa permissão para qualquer app. O Kestovan só a usa para ler suas notificações e agir sobre elas, e nada sai do seu Mac.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Abra Ajustes do Sistema → Privacidade e Segurança → Acesso Total ao Disco. Clique em +, adicione o Kestovan e escolha Ignorar Proteções do Sistema. “Escolher Pasta” não basta para o Kestovan. Se o macOS pedir, encerre e abra o Kestovan novamente.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Abra Ajustes do Sistema → Privacidade e Segurança → Acesso Total ao Disco. Clique em +, adicione o Kestovan e volte aqui. Talvez seja preciso encerrar e abrir o Kestovan novamente uma vez.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Abra Ajustes do Sistema → Privacidade e Segurança → Substituição de Proteção do Sistema e de Apps. Clique em +, adicione o Kestovan e escolha Substituir Proteções do Sistema. “Escolher Apps” não basta para o Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Abra Ajustes do Sistema → Privacidade e Segurança → Acessibilidade e ative o Kestovan. Se ele já estiver na lista, desative e ative de novo.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Substituição de Proteção do Sistema e de Apps</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Acessibilidade</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Por que o Kestovan precisa disto</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Permite que o Kestovan mostre suas notificações do Mensagens, Slack, WhatsApp, Mail e outros apps. Sem isso, o Kestovan fica vazio.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Onde encontrar</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Permite que o Kestovan assuma as notificações da Apple: abra-o pelo relógio da barra de menus, responda e descarte notificações e mantenha os pop-ups da Apple fora do caminho.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gesto do trackpad</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Por que isso importa</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>O Kestovan abre quando você desliza dois dedos para a esquerda a partir da borda direita do trackpad. Desative o gesto da Central de Notificações da Apple para que só o Kestovan abra.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Abra Ajustes do Sistema → Trackpad → Mais Gestos e desative “Central de Notificações”. Volte aqui quando terminar.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Ajustes do Sistema → Trackpad → Mais Gestos → Central de Notificações</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Permite que o Kestovan envie suas respostas pelo app Mensagens, para que suas respostas do iMessage cheguem com confiabilidade.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>Como ativar</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Clique em Conceder e escolha Permitir quando o macOS perguntar se o Kestovan pode controlar o Mensagens. O Kestovan só aparece nos Ajustes do Sistema depois que você responde. Se escolheu Não Permitir, abra Ajustes do Sistema → Privacidade e Segurança → Automação e ative Mensagens sob Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Automação</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Grave respostas de voz e dite suas respostas.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Toque em Conceder quando o macOS pedir. Se negou antes, abra os Ajustes do Sistema e ative o acesso ao microfone para o Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Microfone</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconhecimento de Fala</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Dite suas respostas em vez de digitá-las.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Toque em Conceder quando o macOS pedir. Se negou antes, abra os Ajustes do Sistema e ative o Reconhecimento de Fala para o Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Reconhecimento de Fala</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Clique em Conectar ao lado de um app: o navegador abre o login dele.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Escolha sua conta ou workspace.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Clique em Permitir, e o navegador traz você de volta.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>O Kestovan nunca lê seu histórico de mensagens, e seu login fica seguro no seu Mac. No trabalho, talvez um administrador precise aprovar o Kestovan antes.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>O que você ganha</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Conecte os apps que você usa para que o Kestovan possa responder, reagir e marcar mensagens como lidas, mesmo em notificações antigas. Tudo é enviado como você, direto do seu Mac.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Como funciona</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Adicione ou remova contas depois em Ajustes do Kestovan → Apps</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Por que os widgets precisam disto</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Mostra seus próximos eventos no widget Calendário. Os alertas de próximos eventos usam o mesmo acesso.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Clique em Conceder e escolha Permitir Acesso Total quando o macOS pedir. Se negou antes, abra os Ajustes do Sistema e ative Calendários para o Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Calendários</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Lista seus dispositivos Bluetooth com o nível de bateria nos widgets Bluetooth e Baterias, e permite conectá-los ou desconectá-los com um clique.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Clique em Conceder e escolha Permitir quando o macOS pedir. Se negou antes, abra os Ajustes do Sistema e ative o Bluetooth para o Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Ajustes do Sistema → Privacidade e Segurança → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDGETS</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>PERMISSÕES</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Necessária</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendada</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>O gesto da Apple está desativado</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>O gesto da Apple está ativado</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Limitado a apps escolhidos. Escolha Substituir Proteções do Sistema.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Um app desconectou o Kestovan. Conecte-o novamente abaixo.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Opcional · Nenhum app conectado</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedida</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Ainda não ativada</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Abrir ajustes do trackpad</translation>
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
        <translation>O macOS salvou uma permissão limitada. Clique no botão: o guia mostra como removê-la e adicionar o Kestovan novamente.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Deixe o Kestovan ler suas notificações</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Deixe o Kestovan cuidar das suas notificações</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Ative a Acessibilidade para o Kestovan</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Clique em + abaixo da lista e arraste o Kestovan de baixo para a janela que se abre.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>Na folha vermelha, clique em **OK** ao lado de cada item e confirme com Touch ID ou sua senha.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Se o macOS pedir para encerrar e reabrir o Kestovan, qualquer opção serve: o Kestovan passa a usar a permissão na hora.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Ative a chave ao lado do Kestovan.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Clique em **Acesso Total ao Disco** na lista à direita.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Clique em **Ignorar Proteções do Sistema**. Não em “Escolher Pasta”: isso não basta para o Kestovan.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Clique em **Substituir Proteções do Sistema**. Não em “Escolher Apps”: isso não basta para o Kestovan.</translation>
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
        <translation>Desconectado. Conecte novamente.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>O Acesso Total ao Disco, a Acessibilidade e o Gesto do trackpad são necessários para o Kestovan. O que você pular poderá concluir depois nos Ajustes.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>Nada foi aberto: esta área de trabalho não tem um painel de ajustes para isso.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>Nada foi aberto: esta área de trabalho não tem um painel de ajustes para %1.</translation>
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
        <translation>Atalho de teclado</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Mostre ou oculte o painel de qualquer lugar. Clicar no relógio da barra de menus também o abre.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Borda da tela</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Alça na borda da tela</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Mostrar uma pequena alça na borda direita da tela. Passe o ponteiro sobre ela e clique para abrir o Kestovan. Desative para ocultá-la.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Posição da alça</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>No meio</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Gesto no trackpad</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Deslize dois dedos para a esquerda a partir da borda direita do trackpad para abrir o Kestovan. Deslize para a direita para fechar. Use com a alça ou sozinho.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Deslize dois dedos para a esquerda a partir da borda direita para abrir o Kestovan</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>O gesto da Central de Notificações da Apple também está ativado, então o painel dela aparece rapidamente primeiro. Desative “Central de Notificações” em Trackpad › Mais Gestos.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>O gesto da Central de Notificações da Apple está desativado, então o gesto abre só o Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Abrir ajustes do trackpad…</translation>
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
        <translation>%1 foi aberto para você continuar lá.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>O Kestovan precisa de Substituir Proteções do Sistema para isso.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>O Kestovan precisa de acesso à Acessibilidade para isso.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>Nenhuma Central de Notificações está acessível neste computador.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>Nenhuma Central de Notificações está acessível neste computador, então as notificações foram apenas ocultadas aqui.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>O Kestovan precisa de acesso à Acessibilidade para remover notificações da Central de Notificações, então elas foram apenas ocultadas aqui.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>O botão “Limpar tudo” da Central de Notificações não foi encontrado ou não pôde ser pressionado, então as notificações foram apenas ocultadas aqui.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>A Central de Notificações não mostrou algumas destas notificações para fechar, então elas foram apenas ocultadas aqui.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Configuração do Kestovan</translation>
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
        <translation>Configuração de permissões</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Veja por que cada permissão é necessária e ative as que você pulou.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Abrir configuração…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 ainda não está pronto</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 ainda não está pronto</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Saturação e brilho</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Novo timer</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Editar timer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Nome do timer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Timer personalizado</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 concluído!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>Pronto para se concentrar de novo?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>Hora de uma pausa longa</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>Hora de uma pausa curta</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Pronto para uma pausa</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Pronto para se concentrar</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoje</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n sessão hoje</numerusform>
            <numerusform>%n sessões hoje</numerusform>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Foco da sessão</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Associe este timer à agenda de hoje.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Mostre os eventos de hoje para escolher no que você está trabalhando.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>O Kestovan não consegue ver seu calendário.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>Não há mais eventos hoje.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Mostrar eventos</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Lista de timers</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Reordenar ou ocultar timers</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Mostrar timer</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Ocultar timer</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <translation>Adicionar timer personalizado</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Ajustes da lista de timers</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Arraste o anel para definir o tempo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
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
        <translation>Nenhum foco definido</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Escolha um dos eventos de hoje abaixo</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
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
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Pausa curta</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Pausa longa</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Timer rápido</translation>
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
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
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
        <translation>Timer anterior</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Próximo timer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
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
        <translation>o arquivo de preferências é somente leitura</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>o arquivo de preferências não pode ser lido e foi mantido como está</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>Não foi possível ler seus ajustes, então o Kestovan iniciou com os padrões. O arquivo ilegível foi guardado como %1.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>Não é possível salvar os ajustes: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>É necessário acesso ao microfone para gravar mensagens de voz.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Modo Escuro</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Alterna o Mac entre os modos Claro e Escuro.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Adapta as cores da tela à luz ambiente. Somente em Macs com True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter ativo</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Mantém o Mac e a tela ativos enquanto estiver ligado. Desliga quando o Kestovan é encerrado.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Ocultar mesa</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Oculta os arquivos e pastas da mesa, para compartilhar a tela ou fazer uma captura limpa. O Finder reinicia rapidamente.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Arquivos ocultos</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Mostra arquivos e pastas ocultos no Finder. O Finder reinicia rapidamente.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Protetor de tela</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Inicia o protetor de tela na hora.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Bloqueia o Mac na hora. Você precisa da senha ou do Touch ID para voltar.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Esvaziar Lixo</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Apaga tudo no Lixo de vez. Clique duas vezes para confirmar.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Clique de novo</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>Indisponível nesta área de trabalho</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>O que os atalhos rápidos fazem</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Atalhos rápidos</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Algumas chaves pedem sua permissão na primeira vez que você as usa.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Atalhos rápidos</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>Reagiu com </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>Não foi possível alterar o lembrete.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizar…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Em 15 minutos</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Em 1 hora</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Hoje à noite</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Amanhã de manhã</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana que vem</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Adiado até %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Prioridade baixa</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Prioridade média</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Prioridade alta</translation>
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
        <translation>Marcar como concluído</translation>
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
        <translation>Ditar em %1</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 não está disponível</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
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
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Gravar de novo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Adicionar uma mensagem (opcional)</translation>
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
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Redes sociais</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Criatividade</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimento</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produtividade</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n troca</numerusform>
            <numerusform>%n trocas</numerusform>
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
        <translation>Tempo de uso hoje: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Tempo de Uso</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Nenhum uso hoje ainda</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Seus apps aparecerão aqui conforme você os usar.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Por categoria</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Fica no seu Mac.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Tempo de Uso</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Nenhum uso hoje ainda</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Posição de reprodução</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Feedback geral</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Pedido de recurso</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>O que o Kestovan deveria fazer a seguir, e como você usaria?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>O que você fez, o que esperava e o que aconteceu em vez disso?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>Do que você gosta? O que poderia ser melhor?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Ajuda a reproduzir erros: %1. Nada mais sobre você ou suas notificações é enviado.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Escolha uma foto para seu perfil</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Seu perfil e onde o Kestovan fica no seu Mac.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Escolha a aparência do painel de notificações.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Como as notificações são agrupadas, filtradas e organizadas em conversas.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Abrir o Kestovan</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>As formas de trazer o painel.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Um painel de widgets na borda esquerda da tela, com layout próprio.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Conecte apps para que o Kestovan possa responder e agir neles diretamente.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>O que o Kestovan pode acessar. Tudo fica no seu Mac.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Relate um erro, sugira um recurso ou participe da comunidade.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>Sobre e atualizações</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Sua versão do Kestovan, atualizações de software e links úteis.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>Quando o evento começar</translation>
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
        <translation>Apps exibidos no filtro: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Conectado · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Versão %1 (build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ainda não verificado</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>Discord da comunidade</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>Converse com a equipe e teste versões beta.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Suporte por e-mail</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Ajustes do Kestovan</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Este computador não tem suporte a trackpad multitoque, então o gesto continua desativado.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Restaurar o valor padrão deste ajuste</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Configuração de permissões</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Revise ou conceda o que o Kestovan pode acessar.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Redefinir esta aba</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Restaurar todos os ajustes desta página ao padrão.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Solicitada quando necessário</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Adicionar uma reação rápida</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gesto do trackpad</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconhecimento de Fala</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Responda, reaja e marque mensagens como lidas, mesmo depois que saírem da Central de Notificações.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Conectar um workspace</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Adicionar outro workspace</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>O Kestovan não conseguiu salvar o login do Slack nas Chaves (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>A conexão com o Slack não funcionou. Tente novamente.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Não foi possível acessar o Slack. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>O Slack recusou a conexão (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>O acesso ao Slack não foi permitido.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Adicionar apps</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Escolha os apps cujas notificações têm som próprio. Cada um começa com o som de Todos os apps; escolha outro na linha dele.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Buscar apps…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Carregando apps…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Notificações recentes</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todos os apps</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selecionados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>O Reconhecimento de Fala está desativado para o Kestovan. Ative em Ajustes do Sistema → Privacidade e Segurança → Reconhecimento de Fala.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>O microfone está desativado para o Kestovan. Ative em Ajustes do Sistema → Privacidade e Segurança → Microfone.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>É necessário o Reconhecimento de Fala para ditar. Ative em Ajustes do Sistema → Privacidade e Segurança → Reconhecimento de Fala.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>É necessário acesso ao microfone para ditar. Ative em Ajustes do Sistema → Privacidade e Segurança → Microfone.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>O reconhecimento de fala não está disponível para %1. Ative o Ditado para este idioma nos Ajustes do Sistema.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Nenhum microfone encontrado.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Mostrar notificações</translation>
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
        <translation>Configurar permissões…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar feedback…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Sobre o Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Encerrar o Kestovan</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Pressão de memória</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Pressão de memória normal</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Pressão de memória alta</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Pressão de memória crítica</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>Saúde %1%</translation>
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
        <translation>%1 usuário · %2 sistema</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>Apps %1 · fixa %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>%1 comprimida</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Atividade do disco</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>%1 gravação</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Leitura / gravação</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Morno</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Quente</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Muito quente</translation>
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
        <translation>Tempo ativo</translation>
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
        <translation>Carga por núcleo</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Maior uso de CPU</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Fica no seu Mac.</translation>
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
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Figurinha ou imagem</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Mostra a imagem maior</translation>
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
        <translation>Reproduzir vídeo</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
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
        <translation>Mostrar no Finder</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Voltar à conversa</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posição de reprodução</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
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
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>Não é possível reproduzir a mensagem de voz</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>Não é possível reproduzir</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Céu limpo</translation>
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
        <translation>Neblina</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Garoa</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Tempestade</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Permita o acesso à localização para ver o clima local.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>O Kestovan não consegue ver sua localização.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>Sua localização não está disponível.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>Cidade não encontrada.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Sem conexão com a internet.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>Não foi possível carregar o clima.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>O vento faz parecer mais frio.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>A umidade faz parecer mais quente.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Parecida com a temperatura real.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Do norte</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Do nordeste</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>Do leste</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Do sudeste</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Do sul</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Do sudoeste</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>Do oeste</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Do noroeste</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Abrir Ajustes do Sistema…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>Máx.: %1  Mín.: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Sensação térmica</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>O sol não se põe</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>O sol não nasce</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>Nenhuma cidade chamada “%1” foi encontrada. Verifique a grafia ou tente uma cidade maior próxima.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Escolher cidade…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Localização atual</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Usar localização atual</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Escolher cidade…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Cidade, ex.: Lisboa</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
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
        <translation>Clima</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Atualizar. O clima é atualizado ao abrir o painel se tiver 10 minutos.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsão por hora</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Previsão por hora indisponível</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>Previsão de 7 dias</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Previsão diária indisponível</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Dados do clima por %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Escolher uma cidade</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Mostrar Clima</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Adicionar widgets</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Todos os widgets estão no painel.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Baterias</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Nível de bateria do Mac e dos dispositivos conectados.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Conecte e desconecte seus dispositivos Bluetooth.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>A data de hoje, seus próximos eventos e os lembretes de hoje.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Relógio mundial</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>A hora em até quatro cidades.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>Carga da CPU, memória e espaço livre em disco.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Notas rápidas, sempre a um gesto de distância.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Tempo de Uso</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Quanto tempo você usou cada app hoje. Fica no seu Mac.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>O que está tocando em qualquer app, com controles de reprodução.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Progresso do dia</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Quanto falta do seu dia de trabalho, com contagem regressiva ao vivo.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Condições atuais com previsão por hora e de 7 dias.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Um timer de foco com pausas curtas e longas, ligado aos eventos de hoje.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Atalhos rápidos</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Modo Escuro, Manter ativo, Bloquear tela e mais, a um clique.</translation>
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
        <translation>Saída de áudio</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Flutuante</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Cada widget como um cartão próprio na mesa</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Cartões sobre um fundo desfocado moldado em volta deles</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Concedida</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Abrir Ajustes do Sistema…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Painel de widgets</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widgets na borda esquerda</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Calendário, clima, baterias, Bluetooth, relógios mundiais, dados do sistema, Tempo de Uso e uma nota rápida, a um gesto de distância. As notificações ficam à direita.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Adicione, remova e reordene os widgets do painel.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Editar widgets…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Predefinição de layout</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Flutuante é o padrão. O painel de notificações mantém seu próprio layout.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>Abrir os widgets</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Atalho de teclado</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Mostre ou oculte os widgets de qualquer lugar.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Alça na borda da tela</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Mostrar uma pequena alça na borda esquerda da tela. Passe o ponteiro sobre ela e clique para abrir os widgets. Desative para ocultá-la.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Posição da alça</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>No meio</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Gesto no trackpad</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Deslize dois dedos para a direita a partir da borda esquerda do trackpad. Deslize para a esquerda para fechar. Use com a alça ou sozinho.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Ponteiro na borda da tela</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Abrir os widgets quando o ponteiro parar na borda esquerda da tela.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Próximos eventos no widget Calendário.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Dispositivos e suas baterias nos widgets Bluetooth e Baterias.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Clima local no widget Clima. Não é necessário se você escolher uma cidade.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Negado · nenhum painel de ajustes aqui</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Adicionar relógio</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Remover relógio</translation>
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
