<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>画面の端からすべてに返信。</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 が利用可能です</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan は最新です</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>このビルドの Kestovan はアップデートを確認しません。</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 にアップデート</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan はバックグラウンドで新しいバージョンを探し、インストール前に確認します。</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>確認の頻度</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Kestovan が新しいバージョンを確認する頻度。</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>1時間ごと</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2時間ごと</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6時間ごと</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>自動的にダウンロードしてインストール</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>新しいバージョンは目立たずにダウンロードされ、次に Kestovan を終了したときにインストールされます。</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Mac のために。</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>ソフトウェアアップデートを開く</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>ログイン項目を開く</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Kestovan の通知パネルを開きます</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Kestovan のウィジェットパネルを開きます</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>返信可能</translation>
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
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>アクセス権の設定…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Kestovan を終了</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>レイアウトのプリセット</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>形状に合わせた背景付きのフローティングが標準です。</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>システムの Liquid Glass の外観を使います。オフにすると従来のぼかしマテリアルになります。</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>ガラスの暗さ</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>ダークモードでの Liquid Glass の暗さ。</translation>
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
        <translation>%1 が Kestovan をサインアウトしました。返信を続けるには再接続してください。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>再接続…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>接続…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>スレッドで返信</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>チャンネルのメッセージへの返信はスレッドになります。ダイレクトメッセージとスレッド内の返信はそのままです。</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>クイックリアクション</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Slack の通知にワンタップでリアクションできる絵文字。ほかの絵文字は通知の + から。</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan はブラウザでサインインし、各サインインを Mac のキーチェーンに保存します。メッセージは Mac からアプリに直接送られ、Kestovan のサーバを経由しません。</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>この Kestovan にはサインインに使う Slack アプリが組み込まれていないため、ここでは Slack に接続できません。</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>オーディオ出力</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>サウンドの出力先を選択</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>出力装置が見つかりません</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 パーセント</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>前回の録音をまだ保存中です。</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>録音を開始できませんでした。</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>録音に失敗しました。</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>オーディオ出力</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>現在、通知センターのデータベースを読み取れないため、パネルには古い可能性のあるバックアップコピーを表示しています。</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>ケース</translation>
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
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>バッテリーなし</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Bluetooth デバイス</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan から Bluetooth デバイスが見えません。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Bluetooth はオフです。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>デバイスを検索中…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>接続中のデバイスはありません</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>このデスクトップには、Kestovan が開ける Bluetooth 設定がありません。</translation>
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
        <translation>Bluetooth 設定</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>サンプルデバイスを隠す</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>リストから削除</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>貼り付けたテキストは切り詰められました。このフィールドには最大%1文字まで入力できます。</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>承諾済み</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>辞退済み</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>カレンダーファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>カレンダーファイルは自分のファイルではないため変更できません</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>イベントに安全に変更できない行があります</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>カレンダーファイルを読み込めません</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>カレンダーに返答が反映されませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>出席依頼を更新できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>出席依頼を更新できませんでした: %1。</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>イベントがもうカレンダーにありません</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>カレンダーにどの出席者が自分なのか示されていません</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>あなたはこのイベントの出席者に含まれていません</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>カレンダーファイルがあった場所にフォルダがあります</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>別のプログラムがカレンダーファイルを変更し続けました</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>%1 に参加</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>ミーティングのリンクを開けるアプリがありません。ウェブブラウザを設定してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>承諾済み</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>辞退済み</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新規イベント</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>まもなく開始</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>%1 分後に開始</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan からカレンダーが見えません。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>カレンダーを開く</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>リマインダーを開く</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>このデスクトップにはこれを許可する設定パネルがありません。</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>カレンダーアプリがありません</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>リマインダーアプリがありません</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>%1分後に開始</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>今日の予定はもうありません</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan からカレンダーが見えません。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>期限切れ · %1、%2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>期限切れ · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>リマインダー · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>リマインダー · 今日</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>今日 · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>明日 · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>このデスクトップにはこれを許可する設定パネルがありません。</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>カレンダーを開けるアプリがありません。カレンダーアプリを設定してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>リマインダーを開けるアプリがありません。カレンダーアプリを設定してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>シリーズの終了後の可能性があります</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>以降の繰り返しは表示されていません</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>%1 を接続すると、返信、リアクション、既読を直接操作できます。</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>接続…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>今後このおすすめを表示しない</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>%1 でリアクション</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>既読にしました</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>%1 で会話を既読にする</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 に受け付けられませんでした。もう一度試すか、%2 で開いてください。</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>別の絵文字でリアクション</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>会話を消去</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>通知を消去</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>イベントなし</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>%1 に開始</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>%1 に終了</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>ゆっくり休みましょう。お疲れさまでした。</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>%1 に開始</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今日は終了</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>今日の項目 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>次は %1 後</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>一日の進み具合</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>勤務日</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>このタイムライン上</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>前</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>%1 の小休止。</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>開始まであと %1。</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>長い時間です。%1 の可能性！</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan からカレンダーが見えません。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>今日は予定がありません</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>カレンダーを開く</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>カレンダーアプリがありません</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>このデスクトップにはこれを許可する設定パネルがありません。</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>一日の進み具合を表示</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>一日の進み具合</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>（1日のうち）</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>開始まで</translation>
    </message>
    <message>
        <source>left</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今日は終了</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan からリマインダーが見えません。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>このデスクトップにはこれを許可する設定パネルがありません。</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>メモを保存できません: %1。</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>ウィジェットを削除</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>絵文字を検索</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>絵文字が見つかりません</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>絵文字を検索…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索を消去</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>通知はありません</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Discord の Kestovan</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>チームやほかのユーザとチャットし、ベータ版を試し、アップデートの情報をいち早く入手できます。</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord に参加</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>返信用メールアドレス</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>任意。返信を希望する場合は入力してください。</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Mac の詳細を含める</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>メールを作成…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>会話を読み込み中…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>入力を始めて大丈夫です。まもなく「送信」が使えるようになります。</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>最近のメッセージはありません</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Kestovan セットアップガイド</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>フルディスクアクセスが必要です</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>通知を表示するには、Kestovan にフルディスクアクセスが必要です。システム設定でオンにしてから、ここに戻ってください。</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>%1 を追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>クリックするか画像をドロップして写真を変更</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>プロフィール写真</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>このファイルは写真として使用できません。</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>会話で自分のメッセージの横に表示されます。</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>「システム」は Mac の言語に従います。</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>新しい言語を使うには Kestovan を再起動してください。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Mac にログインしたときに Kestovan を自動的に開きます。</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>ログイン項目で Kestovan を許可</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>Kestovan をログイン時に開くには、macOS であなたの許可が必要です。</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>ログイン項目を開く…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>メニューバーに表示</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>「設定」と「終了」はいつでも使えます。リストか通知を右クリックしてください。</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>「ログイン時に開く」を変更できませんでした。</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>ジェスチャを試す</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan は Apple の通知センターと同じように、トラックパッドのスワイプで開きます。試してみましょう。</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>準備ができました</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>メニューバーの時計をクリックするか、⌃⌥N を押しても通知を開けます。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>通知を開く</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>通知を閉じる</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>ウィジェットを開く</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>ウィジェットを閉じる</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>2本指で、トラックパッドの右端から左にスワイプします。</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>2本指で、トラックパッドのどこでも右にスワイプします。</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>2本指で、トラックパッドの左端から右にスワイプします。</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>2本指で、トラックパッドのどこでも左にスワイプします。</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2 件中 %1 件完了</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>ジェスチャを試す</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>すべて閉じる</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n 件の通知</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>イメージを開く</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder に表示</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>会話に戻る</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>イメージを開く</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>イメージを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Kestovan を「アプリケーション」フォルダに移動しますか？</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan は「アプリケーション」フォルダから使うのが最適です。自動的にそこへ移動して再び開きます。</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>「アプリケーション」に移動</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan を移動できませんでした</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Kestovan を「アプリケーション」フォルダにドラッグして、そこから開いてください。</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>フィードバックを送信できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan はフィードバックサービスに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan はメールの下書きを用意できませんでした。</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>下書きを開けるメールアプリがありません。メールアプリを設定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>言語を切り替えるには Kestovan を再起動してください</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan はいったん終了し、すぐに再び開きます。通知と設定はそのまま残ります。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>%1 を開けるメールアプリがありません。メールアプリを設定してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>%1 を開けるウェブブラウザがありません。ウェブブラウザを設定してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>その場所に、あなたのファイルではないものがあります。</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>その場所にフォルダがあります。</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>そこにあるファイルは別のユーザのものです。</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>フォルダの一つがあるべき場所にファイルがあります。</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>そこにあるファイルは読み出し専用です。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>ディスクは読み出し専用です。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>アクセス権がありません。</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan は自身のプログラムファイルの場所を特定できません。</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>そこに書き込まれた項目は Kestovan を起動しません。</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Kestovan を起動する項目がまだ残っています。</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>カードに沿った形のサイドカラム</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>クラシックパネル</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>シンプルな角丸のサイドカラム</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>フローティング</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>暗いぼかしの上に重なったカード</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>シンプルなフローティング</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>カードのみ</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>再生中の項目はありません</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>歌詞を読み込み中…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>この曲の歌詞はありません</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>インストゥルメンタル</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>ステッカーまたはイメージ</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>歌詞を表示</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>オーディオ出力を隠す</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>オーディオ出力を選択</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>歌詞を隠す</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>再生中の項目はありません</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>聴き始めるにはアプリを選んでください。</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>何か書き留めましょう…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>メモはまだありません</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>内容なし</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%3 中 %1–%2</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>メモなし</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>+ で追加できます</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>メモを削除</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>メモを選択するか追加してください</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>書き始めましょう…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>次の部分</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>前の部分</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>返信可能</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>イベントの詳細を表示</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>イベントのメモを隠す</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>イベントのメモを表示</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Apple デフォルト</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>「Apple デフォルト」は、サウンドを送らないアプリに macOS 標準の通知音を鳴らします。メッセージのように独自のサウンドを持つアプリは、そのサウンドだけが鳴ります。ほかに選んだサウンドは、システム設定 › 通知でそのアプリの「通知のサウンドを再生」をオフにしない限り、アプリのサウンドと一緒に鳴ります。</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>特定のアプリ</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>一部のアプリにほかと違うサウンドを設定します。</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>通知設定を開く…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>サウンドファイル（%1）</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>オーディオファイル（%1）</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>すべての通知のサウンドを選択</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>%1 の通知のサウンドを選択</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>このファイルはサウンドとして再生できません。</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>30秒より短いサウンドを選んでください。</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>このサウンドを保存できませんでした。別のファイルをお試しください。</translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>📷 Photo</source>
        <translation>📷 写真</translation>
    </message>
    <message>
        <source>🎥 Video</source>
        <translation>🎥 ビデオ</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 ボイスメッセージ</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 添付ファイル</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 連絡先</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 位置情報</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 書類</translation>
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
        <translation>バナー</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Kestovan バナー</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>すべてのアプリの新しい通知を、Apple のバナーではなく Kestovan のバナーで表示します。どの通知にバナーを出すかは、引き続き集中モードと各アプリの通知設定で決まります。アクセシビリティが必要です。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>予定の事前通知</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>カレンダーの各イベントの開始前に通知を表示し、ビデオ通話には「参加」ボタンを付けます。終日イベントと辞退したイベントは除外されます。</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>通知のタイミング</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>イベント開始の何分前に通知を表示するか。</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>カレンダーへのアクセス</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>今後のイベントを表示するには、Kestovan にカレンダーへのフルアクセスが必要です。</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>システム設定を開く…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>アプリごとにグループ化</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>同じアプリの通知をアプリ名の見出しの下にまとめます。</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>一度に1グループ</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>グループを展開するとほかのグループは折りたたまれます。</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>フィルタバー</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>返信できるアプリと通知の多いアプリが先に表示されます。残りは「その他」にまとまります。</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>会話スレッド</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>メッセージ、WhatsApp、Slack の最近のチャットを返信パネルに吹き出しで表示します。チャットは閉じるか消去するまでパネルに残ります。オフにすると、返信で通知が消去されます。</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>もう1つ追加</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>左の各項目を選ぶと、その重要性とオンにする方法が表示されます。どのアクセス権もスキップして後から有効にできます。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>アクセス権が必要です</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>以前に拒否されています。この機能を使うにはシステム設定でオンにしてください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Mac の中だけで処理</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>アクセス権は使う機能の分だけ求められます。システム設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Kestovan のセットアップ</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>完了しました。Kestovan に戻ります…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS に Kestovan の制限付きアクセス権が保存されています。リストで Kestovan を選択し、その下のマイナスボタンをクリックしてから、以下の手順で Kestovan を再度追加してください。</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>ウインドウにドラッグしてください</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>赤いシートには、Mac が Kestovan からデータを保護できないと表示され、メッセージ、写真、アプリが挙げられます。これは macOS がどのアプリにもこのアクセス権を説明する方法です。Kestovan は通知を読み取って操作するためだけに使い、Mac から外に出るものはありません。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>システム設定 → プライバシーとセキュリティ → フルディスクアクセスを開きます。+ をクリックして Kestovan を追加し、「システム保護を回避」を選びます。「フォルダを選択」では Kestovan には足りません。macOS に求められたら、Kestovan を終了して開き直してください。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>システム設定 → プライバシーとセキュリティ → フルディスクアクセスを開きます。+ をクリックして Kestovan を追加し、ここに戻ります。一度 Kestovan を終了して開き直す必要がある場合があります。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>システム設定 → プライバシーとセキュリティ → システムとアプリの保護の無効化を開きます。+ をクリックして Kestovan を追加し、「システム保護を無効化」を選びます。「アプリを選択」では Kestovan には足りません。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>システム設定 → プライバシーとセキュリティ → アクセシビリティを開き、Kestovan をオンにします。すでに表示されている場合は、一度オフにしてから再びオンにしてください。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>システム設定 → プライバシーとセキュリティ → システムとアプリの保護の無効化</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>システム設定 → プライバシーとセキュリティ → アクセシビリティ</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Kestovan に必要な理由</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>メッセージ、Slack、WhatsApp、メールなどのアプリの通知を Kestovan で表示できるようにします。これがないと Kestovan は空のままです。</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>システム設定 → プライバシーとセキュリティ → フルディスクアクセス</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Kestovan が Apple の通知の代わりを務められるようにします。メニューバーの時計から開き、通知に返信したり閉じたりでき、Apple のポップアップを邪魔にならないようにします。</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>トラックパッドのジェスチャ</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>重要な理由</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>トラックパッドの右端から2本指で左にスワイプすると Kestovan が開きます。Kestovan だけが開くように、Apple の通知センターのスワイプをオフにしてください。</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>システム設定 → トラックパッド → その他のジェスチャを開き、「通知センター」をオフにします。終わったらここに戻ってください。</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>システム設定 → トラックパッド → その他のジェスチャ → 通知センター</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>オートメーション</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Kestovan がメッセージアプリ経由で返信を送れるようにし、iMessage の返信が確実に届くようにします。</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>有効にする方法</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>「許可を与える」をクリックし、Kestovan がメッセージを制御してよいか macOS に尋ねられたら「許可」を選びます。Kestovan は応答後にのみシステム設定に表示されます。「許可しない」を選んだ場合は、システム設定 → プライバシーとセキュリティ → オートメーションを開き、Kestovan の下のメッセージをオンにしてください。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>システム設定 → プライバシーとセキュリティ → オートメーション</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>音声で返信を録音したり、返信を音声入力したりします。</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>macOS に尋ねられたら「許可を与える」をタップします。以前に拒否した場合は、システム設定を開いて Kestovan のマイクへのアクセスをオンにしてください。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>システム設定 → プライバシーとセキュリティ → マイク</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>返信を入力する代わりに音声で入力します。</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>macOS に尋ねられたら「許可を与える」をタップします。以前に拒否した場合は、システム設定を開いて Kestovan の音声認識をオンにしてください。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>システム設定 → プライバシーとセキュリティ → 音声認識</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. アプリの横の「接続」をクリックすると、ブラウザでサインイン画面が開きます。</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. アカウントまたはワークスペースを選びます。</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. 「許可」をクリックすると、ブラウザからここに戻ります。</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan がメッセージ履歴を読むことはなく、サインイン情報は Mac に安全に保管されます。職場では、先に管理者が Kestovan を承認する必要がある場合があります。</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>使っているアプリを接続すると、古い通知でも Kestovan から返信、リアクション、既読ができます。すべてあなたとして Mac から直接送信されます。</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>しくみ</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>アカウントの追加と削除は後から Kestovan の設定 → アプリで行えます</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>ウィジェットに必要な理由</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>カレンダーウィジェットに次のイベントを表示します。予定の事前通知も同じアクセスを使います。</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>macOS に尋ねられたら「許可を与える」をクリックし、「フルアクセスを許可」を選びます。以前に拒否した場合は、システム設定を開いて Kestovan のカレンダーをオンにしてください。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>システム設定 → プライバシーとセキュリティ → カレンダー</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Bluetooth デバイスとそのバッテリー残量を Bluetooth とバッテリーのウィジェットに表示し、クリックひとつで接続や接続解除ができるようにします。</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>macOS に尋ねられたら「許可を与える」をクリックし、「許可」を選びます。以前に拒否した場合は、システム設定を開いて Kestovan の Bluetooth をオンにしてください。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>システム設定 → プライバシーとセキュリティ → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Apple のジェスチャはオフです</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Apple のジェスチャはオンです</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>選択したアプリに制限されています。代わりに「システム保護を無効化」を選んでください。</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>接続済み：%1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>アプリが Kestovan をサインアウトしました。下で再接続してください。</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>任意 · 接続中のアプリはありません</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>まだ有効になっていません</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>トラックパッド設定を開く</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>許可を与える</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS に制限付きのアクセス権が保存されています。ボタンをクリックすると、それを削除して Kestovan を再度追加する方法をガイドが示します。</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Kestovan に通知の読み取りを許可</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Kestovan に通知の処理を許可</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Kestovan のアクセシビリティをオンにする</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>リストの下の + をクリックし、開いたウインドウに下から Kestovan をドラッグします。</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>赤いシートで各項目の横の **OK** をクリックし、Touch ID またはパスワードで確認します。</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>macOS に Kestovan の終了と再起動を求められても、どちらを選んでも大丈夫です。Kestovan はすぐにアクセス権を反映します。</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Kestovan の横のスイッチをオンにします。</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>右側のリストで **フルディスクアクセス** をクリックします。</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>**システム保護を回避** をクリックします。「フォルダを選択」ではありません。それでは Kestovan には足りません。</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>**システム保護を無効化** をクリックします。「アプリを選択」ではありません。それでは Kestovan には足りません。</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%2 件中 %1 件設定済み</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>接続済み · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>サインアウトされました。再接続してください。</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>Kestovan にはフルディスクアクセス、アクセシビリティ、トラックパッドのジェスチャが必要です。スキップした項目は後で設定から完了できます。</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>何も開きませんでした。このデスクトップにはこの設定パネルがありません。</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>何も開きませんでした。このデスクトップには「%1」の設定パネルがありません。</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>どこからでもパネルを表示・非表示にします。メニューバーの時計をクリックしても開きます。</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>画面の端</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>画面の端のハンドル</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>画面の右端に小さなハンドルを表示します。ポインタを合わせてクリックすると Kestovan が開きます。オフにすると非表示になります。</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>ハンドルの位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>トラックパッド</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>トラックパッドのスワイプ</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>トラックパッドの右端から2本指で左にスワイプすると Kestovan が開き、右にスワイプすると閉じます。ハンドルと併用することも単独で使うこともできます。</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>右端から2本指で左にスワイプして Kestovan を開く</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Apple の通知センターのジェスチャもオンのため、そのパネルが一瞬先に表示されます。トラックパッド › その他のジェスチャで「通知センター」をオフにしてください。</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Apple の通知センターのジェスチャはオフのため、スワイプで開くのは Kestovan だけです。</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>トラックパッド設定を開く…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>続きを操作できるように %1 を開きました。</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>これには Kestovan に「システム保護を無効化」が必要です。</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>これには Kestovan にアクセシビリティへのアクセスが必要です。</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>このコンピュータでは通知センターに接続できません。</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>このコンピュータでは通知センターに接続できないため、通知はここで非表示にしただけです。</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>通知センターから通知を削除するには Kestovan にアクセシビリティへのアクセスが必要なため、通知はここで非表示にしただけです。</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>通知センターの「すべて消去」ボタンが見つからないか押せなかったため、通知はここで非表示にしただけです。</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>通知センターがこれらの通知の一部を閉じられる状態で表示しなかったため、通知はここで非表示にしただけです。</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>通知センター</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Kestovan のセットアップ</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>アクセス権の設定</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>各アクセス権が必要な理由を確認し、スキップしたものをオンにします。</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>セットアップを開く…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 はまだ準備中です</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 はまだ準備中です</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>彩度と明るさ</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>新規タイマー</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>タイマーを編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>タイマー名</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>カスタムタイマー</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 完了！</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>また集中しますか？</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>長い休憩の時間です</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>短い休憩の時間です</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 を開始</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>休憩中</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>休憩の準備完了</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>集中の準備完了</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>今日 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>今日のセッション %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>集中の対象</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>このタイマーを今日の予定に関連付けます。</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>今日のイベントを表示して、取り組む内容を選びます。</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan からカレンダーが見えません。</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>今日のイベントはもうありません。</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>イベントを表示</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>タイマーリスト</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>タイマーの並べ替えと非表示</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>タイマーを表示</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>タイマーを隠す</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1分 · カスタム</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelView</name>
    <message>
        <source>Pomodoro</source>
        <translation>ポモドーロ</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>カスタムタイマーを追加</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>タイマーリストの設定</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>リングをドラッグして時間を設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>集中の対象なし</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>下から今日のイベントを1つ選んでください</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>短い休憩</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>長い休憩</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>クイックタイマー</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>ポモドーロを表示</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>ポモドーロ</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>前のタイマー</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>次のタイマー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>設定ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>設定ファイルを読み込めないため、そのままにしてあります</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>設定を読み込めなかったため、Kestovan は既定の設定で起動しました。読み込めなかったファイルは %1 として保存されています。</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>設定を保存できません: %1。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>ボイスメッセージを録音するにはマイクへのアクセスが必要です。</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Mac のライトモードとダークモードを切り替えます。</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>周囲の光に合わせてディスプレイの色を調整します。True Tone 搭載の Mac のみ。</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープさせない</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>オンのあいだ Mac とディスプレイをスリープさせません。Kestovan を終了するとオフになります。</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>デスクトップを隠す</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>画面共有やきれいなスクリーンショットのために、デスクトップのファイルとフォルダを隠します。Finder が一瞬再起動します。</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>非表示ファイル</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Finder で非表示のファイルとフォルダを表示します。Finder が一瞬再起動します。</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>スクリーンセーバ</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>すぐにスクリーンセーバを開始します。</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>すぐに Mac をロックします。戻るにはパスワードか Touch ID が必要です。</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>ゴミ箱の中身をすべて完全に削除します。2回クリックして確定します。</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>もう一度クリック</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>このデスクトップでは利用できません</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>クイック切り替えの機能</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>クイック切り替え</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>一部のスイッチは初回使用時に許可を求めます。</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>クイック切り替え</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>リアクション：</translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>今</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>リマインダーを変更できませんでした。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了済み</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>15分後</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>1時間後</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>今晩</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>明日の朝</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>来週</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>%1 までスヌーズ</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>優先度：低</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>優先度：中</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>優先度：高</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>完了にする</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>%1 で音声入力</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 は利用できません</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>返信…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>録音し直す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>メッセージを追加（任意）</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>ReplyEmojiButton</name>
    <message>
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
</context>
<context>
    <name>ScreenTime</name>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>ブラウズ</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>コミュニケーション</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>ソーシャル</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>開発</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>クリエイティブ</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>エンターテインメント</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>仕事効率化</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>切り替え %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <translation>1分未満</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1時間%2分</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>今日のスクリーンタイム：</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>スクリーンタイム</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>今日はまだ使用していません</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>アプリを使うとここに表示されます。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>カテゴリ別</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Mac の中だけで処理されます。</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>スクリーンタイム</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>今日はまだ使用していません</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>一般的なフィードバック</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>機能のリクエスト</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>バグの報告</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Kestovan に次に何をしてほしいですか？ どのように使いますか？</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>何をして、何を期待し、代わりに何が起きましたか？</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>気に入っている点は？ 改善できる点は？</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>バグの再現に役立ちます：%1。あなたや通知に関するそれ以外の情報は送信されません。</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>プロフィール写真を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>イメージ（*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic）</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>プロフィールと、Mac での Kestovan の設定。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>通知パネルの見た目を選びます。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>通知のグループ化、フィルタ、スレッド表示の方法。</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Kestovan を開く</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>パネルを表示する方法。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>独自のレイアウトを持つ、画面の左端のウィジェットパネル。</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>アプリを接続すると、Kestovan から直接返信や操作ができます。</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Kestovan がアクセスできるもの。すべて Mac の中で処理されます。</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>バグを報告したり、機能を提案したり、コミュニティに参加したりできます。</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>情報とアップデート</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Kestovan のバージョン、ソフトウェアアップデート、便利なリンク。</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>イベントの開始時</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>フィルタに表示するアプリ：%1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>接続済み · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>バージョン %1（ビルド %2）</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>まだ確認していません</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>最終確認：%1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>コミュニティの Discord</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>チームとチャットしてベータ版を試せます。</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>メールサポート</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Kestovan 設定</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>このコンピュータはマルチタッチトラックパッドに対応していないため、スワイプはオフのままです。</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>この設定をデフォルト値に戻す</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>アクセス権の設定</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Kestovan がアクセスできるものを確認または許可します。</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>このタブをリセット</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>このページのすべての設定をデフォルトに戻します。</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>必要なときに確認</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>クイックリアクションを追加</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>トラックパッドのジェスチャ</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>オートメーション</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>音声認識</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>通知センターから消えた後でも、返信、リアクション、既読ができます。</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>ワークスペースを接続</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>別のワークスペースを追加</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan は Slack のサインイン情報をキーチェーンに保存できませんでした（%1）。</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>Slack に接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Slack に接続できません。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack が接続を拒否しました（%1）。</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>Slack へのアクセスが許可されませんでした。</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>独自のサウンドを鳴らすアプリを選びます。各アプリは最初「すべてのアプリ」のサウンドになります。行ごとに別のサウンドを選んでください。</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>アプリを検索…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>アプリを読み込み中…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>最近の通知</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Kestovan の音声認識がオフになっています。システム設定 → プライバシーとセキュリティ → 音声認識でオンにしてください。</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Kestovan のマイクがオフになっています。システム設定 → プライバシーとセキュリティ → マイクでオンにしてください。</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>音声入力には音声認識が必要です。システム設定 → プライバシーとセキュリティ → 音声認識でオンにしてください。</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>音声入力にはマイクへのアクセスが必要です。システム設定 → プライバシーとセキュリティ → マイクでオンにしてください。</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>%1 では音声認識を利用できません。システム設定でこの言語の音声入力をオンにしてください。</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>マイクが見つかりません。</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>通知を表示</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>ウィジェットを表示</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>アクセス権の設定…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Kestovan について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Kestovan を終了</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>負荷 %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>空き %1</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>メモリプレッシャー</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>メモリプレッシャー：正常</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>メモリプレッシャー：高</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>メモリプレッシャー：危険</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>状態 %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>充放電回数 %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>ユーザ %1 · システム %2</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィックス</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>報告なし</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>アプリ %1 · 確保 %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>圧縮 %1</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>ディスクの動作状況</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>書き込み %1</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>読み込み / 書き込み</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>やや高温</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>高温</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>非常に高温</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>コアごとの負荷</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>CPU 使用率の高いもの</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Mac の中だけで処理されます。</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>ステッカーまたはイメージ</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>イメージを大きく表示します</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>ビデオを再生</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>自分</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>ビデオを開く</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder に表示</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>会話に戻る</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>ビデオを開く</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>ビデオを再生</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>消音を解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>音声メッセージを再生できません</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>再生できません</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>晴れ</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>晴れ時々曇り</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>曇り</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>霧雨</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>雷雨</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>地域の天気を表示するには、位置情報へのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan から位置情報が見えません。</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>位置情報を利用できません。</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>都市が見つかりません。</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>インターネットに接続されていません。</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>天気を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>風のため実際より寒く感じます。</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>湿度のため実際より暑く感じます。</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>実際の気温に近い体感です。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中程度</translation>
    </message>
    <message>
        <source>High</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>非常に強い</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>極端に強い</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>北から</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>北東から</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>東から</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>南東から</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>南から</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>南西から</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>西から</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>北西から</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>システム設定を開く…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>最高：%1  最低：%2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>体感温度</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>UV 指数</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>風</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>気圧</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>太陽は沈みません</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>太陽は昇りません</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>「%1」という都市は見つかりませんでした。綴りを確認するか、近くの大きな都市を試してください。</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>都市を選択…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>現在地を使用</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>都市を選択…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>都市（例：リスボン）</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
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
        <translation>天気</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>更新。パネルを開いたときに10分経っていれば天気が更新されます。</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>1時間ごとの予報</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>1時間ごとの予報はありません</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>7日間の予報</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>毎日の予報はありません</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>気象データ：%1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>都市を選択</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>天気を表示</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>ウィジェットを追加</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>すべてのウィジェットがパネルにあります。</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Mac と接続中のデバイスのバッテリー残量。</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Bluetooth デバイスを接続・接続解除します。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>今日の日付、次のイベント、今日が期限のリマインダー。</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>世界時計</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>最大4都市の時刻。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>CPU 負荷、メモリ、ディスクの空き容量。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>スワイプひとつで開けるクイックメモ。</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>スクリーンタイム</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>今日各アプリを使った時間。Mac の中だけで処理されます。</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>どのアプリで再生中の曲も、再生コントロール付きで。</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>一日の進み具合</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>勤務時間の残りをライブのカウントダウンで表示。</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>現在の天気と、1時間ごと・7日間の予報。</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>ポモドーロ</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>短い休憩と長い休憩のある集中タイマー。今日のイベントと連動します。</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>クイック切り替え</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>ダークモード、スリープさせない、画面をロックなどをワンクリックで。</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>オーディオ出力</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>フローティング</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>デスクトップ上で各ウィジェットを個別のカードに</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>カードに沿ったぼかしの背景の上のカード</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>システム設定を開く…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>ウィジェットパネル</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>左端のウィジェット</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>カレンダー、天気、バッテリー、Bluetooth、世界時計、システム情報、スクリーンタイム、クイックメモをスワイプひとつで。通知は右側に残ります。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>パネルのウィジェットを追加、削除、並べ替えます。</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>ウィジェットを編集…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>レイアウトのプリセット</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>フローティングが標準です。通知パネルは独自のレイアウトを保ちます。</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>ウィジェットを開く</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>どこからでもウィジェットを表示・非表示にします。</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>画面の端のハンドル</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>画面の左端に小さなハンドルを表示します。ポインタを合わせてクリックするとウィジェットが開きます。オフにすると非表示になります。</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>ハンドルの位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>トラックパッドのスワイプ</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>トラックパッドの左端から2本指で右にスワイプします。左にスワイプすると閉じます。ハンドルと併用することも単独で使うこともできます。</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>画面の端にポインタを置く</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>ポインタが画面の左端に留まったときにウィジェットを開きます。</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>カレンダーウィジェットの今後のイベント。</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Bluetooth とバッテリーのウィジェットのデバイスとそのバッテリー。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>天気ウィジェットの地域の天気。都市を選ぶ場合は不要です。</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>拒否 · ここには設定パネルがありません</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>時計を追加</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>時計を削除</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>現地</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1時間</translation>
    </message>
</context>
</TS>
