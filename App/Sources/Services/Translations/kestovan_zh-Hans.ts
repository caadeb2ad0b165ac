<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>在屏幕边缘回复一切。</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 现已推出</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan 已是最新版本</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>此版本的 Kestovan 不检查更新。</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>更新到 %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan 会在后台查找新版本，并在安装前询问你。</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>检查频率</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Kestovan 检查新版本的频率。</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>每 2 小时</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>每 6 小时</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>自动下载并安装</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>新版本会在后台静默下载，并在下次退出 Kestovan 时安装。</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan。为你的 Mac 打造。</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>谢绝</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>打开软件更新</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>打开登录项</translation>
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
        <translation>打开 Kestovan 通知面板</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>打开 Kestovan 小组件面板</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>可回复</translation>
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
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>权限设置…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>退出 Kestovan</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>布局预设</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>默认使用带有贴合背景的浮动布局。</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>使用系统的 Liquid Glass 外观。关闭后使用经典的模糊材质。</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>玻璃暗度</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Liquid Glass 在深色模式下的暗度。</translation>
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
        <translation>%1 已将 Kestovan 退出登录。请重新连接以继续回复。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>重新连接…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>正在等待…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>连接…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>在话题中回复</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>对频道消息的回复会开启话题。私信和话题内的回复保持原样。</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>快速回应</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>在 Slack 通知上显示的表情，一点即可回应。其他表情请使用通知上的 +。</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan 通过浏览器登录，并将每次登录保存在你 Mac 的钥匙串中。消息直接从你的 Mac 发送到应用，绝不经过 Kestovan 的服务器。</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>此 Kestovan 副本未内置用于登录的 Slack 应用，因此无法在此连接 Slack。</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>音频输出</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>选择声音播放的位置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>未找到输出设备</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>仍在存储上一段录音。</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>无法开始录音。</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>录音失败。</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>音频输出</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>目前无法读取通知中心的数据库，因此面板显示的是可能已过时的备份副本。</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>充电盒</translation>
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
        <translation>电池</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>无电池</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>蓝牙设备</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan 无法看到你的蓝牙设备。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>蓝牙已关闭。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>正在查找设备…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>此桌面没有 Kestovan 可以打开的蓝牙设置。</translation>
    </message>
</context>
<context>
    <name>BluetoothWidget</name>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>蓝牙设置</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>隐藏示例设备</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>从列表中移除</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>粘贴的内容已被截断：此字段最多可容纳 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>谢绝</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已谢绝</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>日历文件为只读</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>日历文件不属于你，无法更改</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>该日程包含无法安全更改的行</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>无法读取日历文件</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>日历未保留你的回复</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>无法更新邀请。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>无法更新邀请：%1。</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>该日程已不在其日历中</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>日历未指明哪位参与者是你</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>你不在该活动的参与者之中</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>日历文件原来的位置上有一个文件夹</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>另一个程序不断更改日历文件</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>加入 %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>没有应用能打开会议链接。请设置网页浏览器后重试。</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已谢绝</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新建日程</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>%1 分钟后开始</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan 无法看到你的日历。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>打开日历</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>打开提醒事项</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>此桌面没有可授予此权限的设置面板。</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>没有日历应用</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>没有提醒事项应用</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>%1 分钟后开始</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>显示日历</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>今天没有其他安排了</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan 无法看到你的日历。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>已过期 · %1，%2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>已过期 · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>提醒事项 · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>提醒事项 · 今天</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>今天 · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>明天 · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>此桌面没有可授予此权限的设置面板。</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>没有应用能打开“日历”。请设置一个日历应用后重试。</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>没有应用能打开“提醒事项”。请设置一个日历应用后重试。</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>可能已超出该系列的结束</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>未显示之后的重复</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>连接 %1 即可直接回复、回应并将消息标记为已读。</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>连接…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>不再建议</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>用 %1 回应</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>已标记为已读</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>在 %1 中将对话标记为已读</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 未接受此操作。请重试，或在 %2 中打开。</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>用其他表情回应</translation>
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
        <translation>清除对话</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>清除通知</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>没有日程</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>%1 开始</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>%1 结束</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>好好休息，这是你应得的。</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>%1 开始</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>还剩 %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今天已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>今天 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>%1 后开始下一项</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>今日进度</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>在此时间线上</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>喘口气，休息 %1。</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>距离开始还有 %1。</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>一大段时间：%1 的无限可能！</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan 无法看到你的日历。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>你今天没有安排</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>打开日历</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>没有日历应用</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>此桌面没有可授予此权限的设置面板。</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>显示今日进度</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>今日进度</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>（全天）</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>开始于</translation>
    </message>
    <message>
        <source>left</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今天已完成</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan 无法看到你的提醒事项。</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>此桌面没有可授予此权限的设置面板。</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>无法保存备忘录：%1。</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>移除小组件</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>搜索表情</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>未找到表情</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>搜索表情…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>没有通知</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Discord 上的 Kestovan</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>与团队和其他用户聊天，测试 Beta 版本，第一时间了解更新。</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>加入 Discord</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>回复邮箱</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>可选。如果希望我们回复你，请填写。</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>包含 Mac 详细信息</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>撰写邮件…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>正在载入对话…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>你可以开始输入了；“发送”稍后即可使用。</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>没有最近的消息</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Kestovan 设置指南</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>需要完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan 需要完全磁盘访问权限才能显示你的通知。请在系统设置中打开它，然后回到这里。</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>点按或拖入图像以更改照片</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>个人资料照片</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>该文件无法用作照片。</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>在对话中显示在你的消息旁边。</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选取…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>“系统”跟随你 Mac 的语言。</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>重新启动 Kestovan 以使用新语言。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>登录 Mac 时自动打开 Kestovan。</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>在登录项中允许 Kestovan</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>Kestovan 需要你在 macOS 中同意后才能在登录时打开。</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>打开登录项…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>在菜单栏中显示</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>“设置”和“退出”始终可用：右键点按列表或任一通知即可。</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>无法更改“登录时打开”。</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>试试手势</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>像 Apple 通知中心一样，在触控板上轻扫即可打开 Kestovan。试一试吧。</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>你也可以点按菜单栏中的时钟或按下 ⌃⌥N 来打开通知。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>打开你的通知</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>关闭你的通知</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>打开你的小组件</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>关闭你的小组件</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>用两个手指从触控板右边缘向左轻扫。</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>用两个手指在触控板任意位置向右轻扫。</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>用两个手指从触控板左边缘向右轻扫。</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>用两个手指在触控板任意位置向左轻扫。</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>已完成 %1/%2</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>试试手势</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>全部忽略</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n 条通知</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在访达中显示</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>返回对话</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>无法打开该图像。</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>要将 Kestovan 移到“应用程序”文件夹吗？</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan 在“应用程序”文件夹中运行效果最佳。它会将自己移到那里并重新打开。</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>移到“应用程序”</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan 无法移动自身</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>请将 Kestovan 拖到“应用程序”文件夹，然后从那里打开。</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>无法发送你的反馈。请重试。</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan 无法连接反馈服务。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan 无法准备邮件草稿。</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>没有邮件应用能打开草稿。请设置邮件应用后重试。</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>重新启动 Kestovan 以切换语言</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan 将退出并立即重新打开。你的通知和设置保持不变。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>没有邮件应用能打开 %1。请设置邮件应用后重试。</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>没有网页浏览器能打开 %1。请设置网页浏览器后重试。</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>其位置上有一个不属于你的文件的项目。</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>其位置上有一个文件夹。</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>那里的文件属于另一位用户。</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>其某个文件夹的位置上有一个文件。</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>那里的文件是只读的。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁盘是只读的。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>权限被拒绝。</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan 无法确定自己的程序文件在哪里。</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>写在那里的项目不会启动 Kestovan。</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>仍有一个会启动 Kestovan 的项目。</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>贴合卡片的侧栏</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>经典面板</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>简洁的圆角侧栏</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>深色模糊背景上的堆叠卡片</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>简洁浮动</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>仅卡片</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>正在载入歌词…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>这首歌没有歌词</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>纯音乐</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>贴纸或图像</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>显示歌词</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>隐藏音频输出</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>选取音频输出</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>隐藏歌词</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>选取一个应用开始收听。</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>记点什么…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>还没有备忘录</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>添加备忘录</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>无内容</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>第 %1–%2 个，共 %3 个</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>添加备忘录</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>没有备忘录</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>使用 + 添加一条</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>删除备忘录</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>选择或添加一条备忘录</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>开始书写…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>下一部分</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>上一部分</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>可回复</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>显示日程详细信息</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>隐藏日程备注</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>显示日程备注</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Apple 默认</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>所有应用</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>“Apple 默认”会为不发送声音的应用播放 macOS 的标准通知声音。有自带声音的应用（例如“信息”）只播放自己的声音。你选取的其他声音会与应用自己的声音一起播放，除非你在“系统设置 › 通知”中为该应用关闭“为通知播放声音”。</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>特定应用</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>为部分应用设置与其他应用不同的声音。</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>打开通知设置…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>声音文件（%1）</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>音频文件（%1）</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>选取文件…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>为所有通知选取声音</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>为 %1 的通知选取声音</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>该文件无法作为声音播放。</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>请选取短于 30 秒的声音。</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>无法存储该声音。请尝试其他文件。</translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>📷 Photo</source>
        <translation>📷 照片</translation>
    </message>
    <message>
        <source>🎥 Video</source>
        <translation>🎥 视频</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 语音消息</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 附件</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 联系人</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 位置</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 文稿</translation>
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
        <translation>横幅</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Kestovan 横幅</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>为所有应用将新通知显示为 Kestovan 横幅，而非 Apple 的横幅。哪些通知显示横幅仍由专注模式和各应用的通知设置决定。需要辅助功能权限。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>即将开始的日程提醒</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>在每个日历日程开始前显示提醒，视频通话附带“加入”按钮。全天日程和已谢绝的日程会被跳过。</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>提醒时间</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>在日程开始前多久显示提醒。</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>日历访问权限</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan 需要完全访问你的日历才能看到即将开始的日程。</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>打开系统设置…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>按应用分组</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>将同一应用的通知收起到应用标题下。</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>一次一个分组</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>展开一个分组会折叠其他分组。</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>过滤栏</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>可回复的应用和通知最多的应用排在前面，其余的归入“更多”。</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>对话线程</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>在回复面板中以气泡显示最近的“信息”、WhatsApp 和 Slack 聊天。聊天会留在面板中，直到你忽略或清除它们。关闭时，回复会清除该通知。</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>正在等待…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>再添加一个</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>选择左侧每一项，了解其重要性以及如何打开。你可以跳过任何权限，稍后再启用。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>此权限之前被拒绝。请在系统设置中打开以使用此功能。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>仅保存在你的 Mac 上</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>仅在你使用相应功能时才会请求权限。你可以随时在系统设置中更改。</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Kestovan 设置</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>完成。正在返回 Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS 为 Kestovan 存储了受限的权限。请在列表中选择 Kestovan，点按下方的减号按钮，然后按照下面的步骤重新添加 Kestovan。</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>把我拖到窗口中</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>红色表单会说你的 Mac 无法保护你的数据免受 Kestovan 访问，并列出你的信息、照片和应用。macOS 对所有应用都是这样描述此权限的。Kestovan 仅用它读取并处理你的通知，任何数据都不会离开你的 Mac。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>打开“系统设置”→“隐私与安全性”→“完全磁盘访问权限”。点按 +，添加 Kestovan 并选择“绕过系统保护”。“选择文件夹”对 Kestovan 来说不够。如果 macOS 要求，请退出并重新打开 Kestovan。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>打开“系统设置”→“隐私与安全性”→“完全磁盘访问权限”。点按 +，添加 Kestovan，然后回到这里。你可能需要退出并重新打开 Kestovan 一次。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>打开“系统设置”→“隐私与安全性”→“系统与应用保护覆盖”。点按 +，添加 Kestovan 并选择“覆盖系统保护”。“选择应用”对 Kestovan 来说不够。</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>打开“系统设置”→“隐私与安全性”→“辅助功能”，然后打开 Kestovan。如果它已在列表中，请将其关闭后再打开。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>系统设置 → 隐私与安全性 → 系统与应用保护覆盖</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>系统设置 → 隐私与安全性 → 辅助功能</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Kestovan 为何需要此权限</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>让 Kestovan 显示来自“信息”、Slack、WhatsApp、“邮件”和其他应用的通知。没有它，Kestovan 将空空如也。</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>在哪里找到</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>系统设置 → 隐私与安全性 → 完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>让 Kestovan 接管 Apple 的通知：从菜单栏时钟打开它，回复和忽略通知，并让 Apple 自己的弹窗不再碍事。</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>触控板手势</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>为何重要</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>用两个手指从触控板右边缘向左轻扫即可打开 Kestovan。请关闭 Apple 通知中心的轻扫手势，以便只打开 Kestovan。</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>打开“系统设置”→“触控板”→“更多手势”，然后关闭“通知中心”。完成后回到这里。</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>系统设置 → 触控板 → 更多手势 → 通知中心</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>让 Kestovan 通过“信息”应用发送回复，使你的 iMessage 回复可靠送达。</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>如何启用</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>点按“授权”，当 macOS 询问 Kestovan 是否可以控制“信息”时选择“允许”。只有在你回答后，Kestovan 才会出现在系统设置中。如果你选择了“不允许”，请打开“系统设置”→“隐私与安全性”→“自动化”，并打开 Kestovan 下的“信息”。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>系统设置 → 隐私与安全性 → 自动化</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>录制语音回复，听写你的回答。</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>macOS 询问时轻点“授权”。如果你之前拒绝过，请打开系统设置并为 Kestovan 打开麦克风访问权限。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>系统设置 → 隐私与安全性 → 麦克风</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>用听写代替键入回复。</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>macOS 询问时轻点“授权”。如果你之前拒绝过，请打开系统设置并为 Kestovan 打开语音识别。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>系统设置 → 隐私与安全性 → 语音识别</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. 点按应用旁边的“连接”：浏览器会打开其登录页面。</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. 选择你的账户或工作区。</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. 点按“允许”，浏览器会带你回到这里。</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan 从不读取你的消息历史，你的登录信息安全地保存在你的 Mac 上。在公司中，可能需要管理员先批准 Kestovan。</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>你将获得</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>连接你使用的应用，让 Kestovan 能够回复、回应并将消息标记为已读，即使是较早的通知也可以。所有内容都以你的身份直接从你的 Mac 发送。</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>工作原理</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>稍后可在“Kestovan 设置”→“应用”中添加或移除账户</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>小组件为何需要此权限</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>在日历小组件中显示你接下来的日程。即将开始的日程提醒使用相同的访问权限。</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>点按“授权”，并在 macOS 询问时选择“允许完全访问”。如果你之前拒绝过，请打开系统设置并为 Kestovan 打开“日历”。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>系统设置 → 隐私与安全性 → 日历</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>在蓝牙和电池小组件中列出你的蓝牙设备及其电量，并让你一点即可连接或断开。</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>点按“授权”，并在 macOS 询问时选择“允许”。如果你之前拒绝过，请打开系统设置并为 Kestovan 打开蓝牙。</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>系统设置 → 隐私与安全性 → 蓝牙</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Apple 的手势已关闭</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Apple 的手势已打开</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>仅限所选应用。请改为选择“覆盖系统保护”。</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>已连接：%1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>某个应用已将 Kestovan 退出登录。请在下方重新连接。</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>可选 · 未连接任何应用</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>尚未启用</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>打开触控板设置</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS 存储了受限的权限。点按按钮：指南会演示如何移除它并重新添加 Kestovan。</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>让 Kestovan 读取你的通知</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>让 Kestovan 处理你的通知</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>为 Kestovan 打开辅助功能</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>点按列表下方的 +，然后将 Kestovan 从下方拖入打开的窗口。</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>在红色表单中，点按每一项旁边的 **好**，然后用触控 ID 或密码确认。</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>如果 macOS 要求退出并重新打开 Kestovan，两种选择都可以：Kestovan 会立即获得该权限。</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>打开 Kestovan 旁边的开关。</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>点按右侧列表中的 **完全磁盘访问权限**。</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>点按 **绕过系统保护**。不是“选择文件夹”：那对 Kestovan 来说不够。</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>点按 **覆盖系统保护**。不是“选择应用”：那对 Kestovan 来说不够。</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>已设置 %1/%2</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>已连接 · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>已退出登录。请重新连接。</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>Kestovan 需要完全磁盘访问权限、辅助功能和触控板手势。跳过的项目可以稍后在设置中完成。</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>未打开任何内容：此桌面没有对应的设置面板。</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>未打开任何内容：此桌面没有“%1”的设置面板。</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>在任何地方显示或隐藏面板。点按菜单栏时钟也可以打开它。</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>屏幕边缘</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>屏幕边缘手柄</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>在屏幕右边缘显示一个小手柄。将指针悬停在其上，然后点按即可打开 Kestovan。关闭可将其隐藏。</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>手柄位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>触控板</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>触控板轻扫</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>用两个手指从触控板右边缘向左轻扫以打开 Kestovan，向右轻扫以关闭。可与手柄搭配使用，也可单独使用。</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>用两个手指从右边缘向左轻扫以打开 Kestovan</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Apple 通知中心的手势也已打开，因此它的面板会先短暂出现。请在“触控板 › 更多手势”中关闭“通知中心”。</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Apple 通知中心的手势已关闭，因此轻扫只会打开 Kestovan。</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>打开触控板设置…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>已打开 %1，你可以在那里继续。</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>此操作需要为 Kestovan 启用“覆盖系统保护”。</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>此操作需要 Kestovan 拥有辅助功能权限。</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>此电脑上无法访问通知中心。</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>此电脑上无法访问通知中心，因此通知仅在这里被隐藏。</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan 需要辅助功能权限才能从通知中心移除通知，因此这些通知仅在这里被隐藏。</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>找不到或无法按下通知中心的“全部清除”按钮，因此通知仅在这里被隐藏。</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>通知中心没有显示其中一些可关闭的通知，因此这些通知仅在这里被隐藏。</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>通知中心</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Kestovan 设置</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>权限设置</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>查看每项权限的用途，并打开你跳过的权限。</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>打开设置向导…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 尚未完成</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 尚未完成</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>饱和度和亮度</translation>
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
        <translation>新建计时器</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>编辑计时器</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>计时器名称</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>自定计时器</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 已完成！</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>准备好再次专注了吗？</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>该长休息了</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>该短休息了</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>开始%1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>休息中</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>准备休息</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>准备专注</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>今天 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>今天 %n 个时段</numerusform>
        </translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>专注目标</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>将此计时器关联到今天的日程。</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>显示今天的日程，选择你正在处理的事项。</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan 无法看到你的日历。</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>今天没有更多日程了。</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>显示日程</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>计时器列表</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>重新排序或隐藏计时器</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>显示计时器</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>隐藏计时器</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 分钟 · 自定</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelView</name>
    <message>
        <source>Pomodoro</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>添加自定计时器</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>计时器列表设置</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>拖移圆环以设置时间</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>无专注目标</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>从下方今天的日程中选择一个</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>短休息</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>长休息</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>快速计时器</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>显示番茄钟</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>上一个计时器</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>下一个计时器</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>偏好设置文件为只读</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>无法读取偏好设置文件，已保持原样</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>无法读取你的设置，因此 Kestovan 已使用默认设置启动。无法读取的文件已保留为 %1。</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>无法保存设置：%1。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>录制语音消息需要麦克风访问权限。</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>在浅色和深色模式之间切换你的 Mac。</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>原彩显示</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>根据周围光线调整显示器的颜色。仅限配备原彩显示的 Mac。</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>打开时让你的 Mac 和显示器保持唤醒。Kestovan 退出时自动关闭。</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>隐藏桌面</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>隐藏桌面上的文件和文件夹，方便屏幕共享或干净地截屏。访达会短暂重新启动。</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>在访达中显示隐藏的文件和文件夹。访达会短暂重新启动。</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>屏幕保护程序</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>立即启动屏幕保护程序。</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>立即锁定你的 Mac。需要密码或触控 ID 才能回来。</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清倒废纸篓</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>永久删除废纸篓中的所有内容。点按两次以确认。</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>再次点按</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>此桌面不可用</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>快捷开关的作用</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>快捷开关</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>部分开关在首次使用时会请求你的许可。</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>快捷开关</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>回应了 </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>无法更改提醒事项。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>15 分钟后</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>今晚</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>明天上午</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>下周</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>已延后至 %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>低优先级</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>中优先级</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>高优先级</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>备忘录</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>标记为已完成</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>用%1听写</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 不可用</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>语音消息</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>回复…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>语音消息</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>添加消息（可选）</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>ReplyEmojiButton</name>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
</context>
<context>
    <name>ScreenTime</name>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>社交</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>开发</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>创意</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>娱乐</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>实用工具</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>切换 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <translation>不到 1 分钟</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>今日屏幕使用时间：</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>屏幕使用时间</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>今天尚无使用记录</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>你使用的应用会显示在这里。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>按类别</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>仅保存在你的 Mac 上。</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>屏幕使用时间</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>今天尚无使用记录</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>播放位置</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>一般反馈</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>功能请求</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>你希望 Kestovan 下一步做什么？你会怎么使用？</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>你做了什么，期望发生什么，实际又发生了什么？</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>你喜欢什么？哪些地方可以改进？</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>帮助我们重现错误：%1。不会发送关于你或你的通知的其他任何信息。</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>为个人资料选取照片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>图像（*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic）</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>你的个人资料以及 Kestovan 在 Mac 上的位置。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>选择通知面板的外观。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>通知如何分组、过滤和按线程组织。</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>打开 Kestovan</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>调出面板的方式。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>屏幕左边缘的小组件面板，拥有独立的布局。</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>连接应用，让 Kestovan 能直接回复和处理。</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Kestovan 可以访问的内容。一切都保存在你的 Mac 上。</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>报告错误、建议功能或加入社区。</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>关于与更新</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>你的 Kestovan 版本、软件更新和实用链接。</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>日程开始时</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>提前 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>过滤栏显示的应用：%1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>已连接 · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>版本 %1（版本号 %2）</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>社区 Discord</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>与团队聊天并测试 Beta 版本。</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>邮件支持</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Kestovan 设置</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>这台电脑不支持多点触控触控板，因此轻扫保持关闭。</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>将此设置恢复为默认值</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>权限设置</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>查看或授予 Kestovan 可以访问的内容。</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>重置此标签页</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>将此页面上的所有设置恢复为默认值。</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>需要时询问</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>添加快速回应</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>触控板手势</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>语音识别</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>即使消息已离开通知中心，也能回复、回应并标记为已读。</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>连接工作区</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>添加其他工作区</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan 无法将 Slack 登录信息存储到你的钥匙串（%1）。</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>连接 Slack 未成功。请重试。</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>无法连接到 Slack。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack 拒绝了连接（%1）。</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>未获准访问 Slack。</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>选取哪些应用的通知使用独立的声音。每个应用起初使用“所有应用”的声音；可在其所在行中选取其他声音。</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>搜索应用…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>正在载入应用…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>最近的通知</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>所有应用</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选择 %1 个</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Kestovan 的语音识别已关闭。请在“系统设置”→“隐私与安全性”→“语音识别”中启用。</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Kestovan 的麦克风已关闭。请在“系统设置”→“隐私与安全性”→“麦克风”中启用。</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>听写需要语音识别。请在“系统设置”→“隐私与安全性”→“语音识别”中启用。</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>听写需要麦克风访问权限。请在“系统设置”→“隐私与安全性”→“麦克风”中启用。</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>%1不支持语音识别。请在系统设置中为此语言启用听写。</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>未找到麦克风。</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>显示通知</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>显示小组件</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>权限设置…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>发送反馈…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>关于 Kestovan</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>退出 Kestovan</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>负载 %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>可用 %1</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>内存压力</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>内存压力正常</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>内存压力高</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>内存压力严重</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>健康度 %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>循环 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>用户 %1 · 系统 %2</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>未报告</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>应用 %1 · 联动 %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>已压缩 %1</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>储存空间</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>磁盘活动</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>写入 %1</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>读取 / 写入</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>使用电池</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>温热</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>热</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>非常热</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>芯片</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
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
        <translation>系统</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>每核心负载</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>CPU 占用最高</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>仅保存在你的 Mac 上。</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>贴纸或图像</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>以更大尺寸显示图像</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在访达中显示</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>返回对话</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>语音消息</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>无法播放语音信息</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>无法播放</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>局部多云</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>多云</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>雾</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>毛毛雨</translation>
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
        <translation>雷暴</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>允许访问位置以查看当地天气。</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan 无法看到你的位置。</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>你的位置不可用。</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>未找到城市。</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>没有互联网连接。</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>无法载入天气。</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>风让体感更冷。</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>湿度让体感更热。</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>与实际温度相近。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>极高</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>来自北方</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>来自东北方</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>来自东方</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>来自东南方</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>来自南方</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>来自西南方</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>来自西方</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>来自西北方</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>打开系统设置…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>最高：%1  最低：%2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>体感温度</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>紫外线指数</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>风</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>太阳不落</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>太阳不升</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>未找到名为“%1”的城市。请检查拼写，或尝试附近较大的城市。</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>选取城市…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>使用当前位置</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>选取城市…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>城市，例如里斯本</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>天气</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>刷新。打开面板时，如果天气数据已有 10 分钟，会自动更新。</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>逐小时预报</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>逐小时预报不可用</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>7 天预报</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>每日预报不可用</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>天气数据来自 %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>选取城市</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>显示天气</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>添加小组件</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>所有小组件都已在面板中。</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>你的 Mac 和已连接设备的电量。</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>连接和断开你的蓝牙设备。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>今天的日期、接下来的日程以及今天到期的提醒事项。</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>最多四个城市的时间。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>CPU 负载、内存和磁盘可用空间。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>快速备忘录，轻扫即达。</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>屏幕使用时间</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>你今天使用每个应用的时长。仅保存在你的 Mac 上。</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>任意应用中正在播放的内容，附带播放控制。</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>今日进度</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>你的工作日还剩多少，附带实时倒计时。</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>当前天气以及逐小时和 7 天预报。</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>带短休息和长休息的专注计时器，与今天的日程关联。</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>快捷开关</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>深色模式、保持唤醒、锁定屏幕等，一点即达。</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>音频输出</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>每个小组件在桌面上都是独立的卡片</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>卡片位于贴合其形状的模糊背景上</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>打开系统设置…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>小组件面板</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>左边缘的小组件</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>日历、天气、电池、蓝牙、世界时钟、系统状态、屏幕使用时间和快速备忘录，轻扫即达。通知保留在右侧。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>添加、移除和重新排序面板中的小组件。</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>编辑小组件…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>布局预设</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>默认使用浮动布局。通知面板保留自己的布局。</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>打开小组件</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>在任何地方显示或隐藏小组件。</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>屏幕边缘手柄</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>在屏幕左边缘显示一个小手柄。将指针悬停在其上，然后点按即可打开小组件。关闭可将其隐藏。</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>手柄位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>触控板轻扫</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>用两个手指从触控板左边缘向右轻扫，向左轻扫以关闭。可与手柄搭配使用，也可单独使用。</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>指针停靠屏幕边缘</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>当指针停靠在屏幕左边缘时打开小组件。</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>日历小组件中即将开始的日程。</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>蓝牙和电池小组件中的设备及其电池。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>天气小组件中的当地天气。如果你选取了城市，则不需要。</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>已拒绝 · 此处没有设置面板</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>添加时钟</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>移除时钟</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
</context>
</TS>
