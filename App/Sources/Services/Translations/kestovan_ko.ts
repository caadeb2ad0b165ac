<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>화면 가장자리에서 모든 알림에 답하세요.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 사용 가능</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan이 최신 상태입니다</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>이 빌드의 Kestovan은 업데이트를 확인하지 않습니다.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1(으)로 업데이트</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan은 백그라운드에서 새 버전을 찾고 설치 전에 묻습니다.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>확인 주기</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Kestovan이 새 버전을 확인하는 주기입니다.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>매시간</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2시간마다</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6시간마다</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>자동으로 다운로드 및 설치</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>새 버전은 조용히 다운로드되어 다음에 Kestovan을 종료할 때 설치됩니다.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Mac을 위해 만들었습니다.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>승인</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>다시 알림</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>읽음으로 표시</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>소프트웨어 업데이트 열기</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>로그인 항목 열기</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Kestovan 알림 패널을 엽니다</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Kestovan 위젯 패널을 엽니다</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>답장 가능</translation>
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
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>권한 설정…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Kestovan 종료</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>레이아웃 프리셋</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>모양에 맞춘 배경의 플로팅이 기본값입니다.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재질</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>시스템의 Liquid Glass 모양을 사용합니다. 끄면 기존의 흐림 재질을 사용합니다.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>유리 어둡기</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>다크 모드에서 Liquid Glass가 얼마나 어둡게 보일지 정합니다.</translation>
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
        <translation>%1에서 Kestovan이 로그아웃되었습니다. 계속 답장하려면 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>다시 연결…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>대기 중…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>연결…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>스레드로 답장</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>채널 메시지에 대한 답장은 스레드를 시작합니다. 다이렉트 메시지와 스레드 답장은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>빠른 반응</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Slack 알림에 한 번에 반응할 수 있도록 표시되는 이모지입니다. 다른 이모지는 알림의 +를 사용하세요.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan은 브라우저로 로그인하고 각 로그인 정보를 Mac의 키체인에 보관합니다. 메시지는 Kestovan 서버를 거치지 않고 Mac에서 앱으로 바로 전송됩니다.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>이 Kestovan에는 로그인에 쓸 Slack 앱이 포함되어 있지 않아 여기에서는 Slack을 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>오디오 출력</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>소리가 재생될 곳 선택</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>출력 기기를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1퍼센트</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>마지막 녹음을 아직 저장하는 중입니다.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>녹음을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>녹음에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>오디오 출력</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>지금은 알림 센터의 데이터베이스를 읽을 수 없어 패널에 최신이 아닐 수 있는 백업 사본을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>케이스</translation>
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
        <translation>배터리</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>배터리 없음</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Bluetooth 기기</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan에서 Bluetooth 기기를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Bluetooth가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>기기 찾는 중…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>연결된 기기 없음</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>이 데스크톱에는 Kestovan이 열 수 있는 Bluetooth 설정이 없습니다.</translation>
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
        <translation>Bluetooth 설정</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>샘플 기기 숨기기</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>목록에서 제거</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>붙여넣은 텍스트가 잘렸습니다. 이 필드에는 최대 %1자까지 입력할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>하루 종일</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1 보냄</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>수락함</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>거절함</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>캘린더 파일이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>캘린더 파일이 본인 소유가 아니어서 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>이벤트에 안전하게 변경할 수 없는 줄이 있습니다</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>캘린더 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>캘린더에 응답이 반영되지 않았습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>초대에 응답할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>초대에 응답할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>이벤트가 더 이상 캘린더에 없습니다</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>캘린더에 어느 참석자가 본인인지 나와 있지 않습니다</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>이벤트 참석자 중에 본인이 없습니다</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>캘린더 파일이 있던 자리에 폴더가 있습니다</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>다른 프로그램이 캘린더 파일을 계속 변경했습니다</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>%1 참여</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>회의 링크를 열 수 있는 앱이 없습니다. 웹 브라우저를 설정한 뒤 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>수락함</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>거절함</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새로운 이벤트</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>%1분 후 시작</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan에서 캘린더를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>캘린더 열기</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>미리 알림 열기</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>이 데스크톱에는 이를 허용하는 설정 패널이 없습니다.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>캘린더 앱 없음</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>미리 알림 앱 없음</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>%1분 후 시작</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>캘린더 보기</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>오늘은 더 이상 일정이 없습니다</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan에서 캘린더를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>하루 종일</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>기한 지남 · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>기한 지남 · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>미리 알림 · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>미리 알림 · 오늘</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>오늘 · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>내일 · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>이 데스크톱에는 이를 허용하는 설정 패널이 없습니다.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>캘린더를 열 수 있는 앱이 없습니다. 캘린더 앱을 설정한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>미리 알림을 열 수 있는 앱이 없습니다. 캘린더 앱을 설정한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>반복 종료 이후일 수 있음</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>이후 반복은 표시되지 않음</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>%1을(를) 연결하면 답장, 반응, 읽음 표시를 바로 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>연결…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>다시 제안하지 않기</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>%1(으)로 반응</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>읽음으로 표시됨</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>읽음으로 표시</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>%1에서 대화를 읽음으로 표시</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1에서 받아들이지 않았습니다. 다시 시도하거나 %2에서 여세요.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>다른 이모지로 반응</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>대화 지우기</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>알림 지우기</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>이벤트 없음</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>%1에 시작</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>%1에 종료</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>푹 쉬세요. 그럴 자격이 있어요.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>%1에 시작</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>오늘은 끝</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>오늘 항목 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>다음까지 %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>하루 진행률</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>근무일</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>이 타임라인에서</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>근무 시간</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>잠깐 %1 쉬어 가세요.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>시작까지 %1 남았어요.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>긴 구간이에요. %1의 가능성!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan에서 캘린더를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>오늘은 일정이 비어 있습니다</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>캘린더 열기</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>하루 종일</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>캘린더 앱 없음</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>이 데스크톱에는 이를 허용하는 설정 패널이 없습니다.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>하루 진행률 보기</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>하루 진행률</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>하루 중</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>시작까지</translation>
    </message>
    <message>
        <source>left</source>
        <translation>남음</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>오늘은 끝</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan에서 미리 알림을 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>이 데스크톱에는 이를 허용하는 설정 패널이 없습니다.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>메모를 저장할 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>위젯 제거</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>이모지 검색</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>이모지를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>이모지 검색…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>알림 없음</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Discord의 Kestovan</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>팀과 다른 사용자와 채팅하고, 베타 버전을 테스트하고, 업데이트 소식을 가장 먼저 들으세요.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord 참여</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>답장 받을 이메일</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>선택 사항입니다. 답장을 원하면 입력하세요.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Mac 세부 정보 포함</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>이메일 작성…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>미리보기 닫기</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>대화 불러오는 중…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>지금 입력해도 됩니다. 잠시 후 보내기가 활성화됩니다.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>최근 메시지 없음</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Kestovan 설정 가이드</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>하루 종일</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>전체 디스크 접근 권한 필요</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>알림을 표시하려면 Kestovan에 전체 디스크 접근 권한이 필요합니다. 시스템 설정에서 켠 다음 여기로 돌아오세요.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>클릭하거나 이미지를 놓아 사진 변경</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>프로필 사진</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>이 파일은 사진으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>대화에서 내 메시지 옆에 표시됩니다.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>&apos;시스템&apos;은 Mac의 언어를 따릅니다.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>새 언어를 사용하려면 Kestovan을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Mac에 로그인할 때 Kestovan을 자동으로 엽니다.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>로그인 항목에서 Kestovan 허용</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>Kestovan이 로그인 시 열리려면 macOS에서 승인이 필요합니다.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>로그인 항목 열기…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>메뉴 막대</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>메뉴 막대에 표시</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>설정과 종료는 언제든 사용할 수 있습니다. 목록이나 알림을 오른쪽 클릭하세요.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>‘로그인 시 열기’를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>제스처 사용해 보기</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan은 Apple 알림 센터처럼 트랙패드를 쓸어 넘겨 엽니다. 한번 해 보세요.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>모든 준비가 끝났습니다</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>메뉴 막대의 시계를 클릭하거나 ⌃⌥N을 눌러도 알림을 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>알림 열기</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>알림 닫기</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>위젯 열기</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>위젯 닫기</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>두 손가락으로 트랙패드 오른쪽 가장자리에서 왼쪽으로 쓸어 넘기세요.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>두 손가락으로 트랙패드 아무 곳에서나 오른쪽으로 쓸어 넘기세요.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>두 손가락으로 트랙패드 왼쪽 가장자리에서 오른쪽으로 쓸어 넘기세요.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>두 손가락으로 트랙패드 아무 곳에서나 왼쪽으로 쓸어 넘기세요.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2개 중 %1개 완료</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>제스처 사용해 보기</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>모두 닫기</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>알림 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>대화로 돌아가기</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>이미지를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Kestovan을 응용 프로그램 폴더로 이동하겠습니까?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan은 응용 프로그램 폴더에서 가장 잘 작동합니다. 그곳으로 이동한 다음 다시 열립니다.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>응용 프로그램으로 이동</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>다시 묻지 않기</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan을 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Kestovan을 응용 프로그램 폴더로 드래그한 다음 그곳에서 여세요.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>피드백을 보낼 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan이 피드백 서비스에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan이 이메일 초안을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>초안을 열 수 있는 메일 앱이 없습니다. 메일 앱을 설정하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>언어를 바꾸려면 Kestovan을 다시 시작하세요</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan이 종료된 후 바로 다시 열립니다. 알림과 설정은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>%1을(를) 열 수 있는 메일 앱이 없습니다. 메일 앱을 설정한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>%1을(를) 열 수 있는 웹 브라우저가 없습니다. 웹 브라우저를 설정한 뒤 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>그 자리에 사용자의 파일이 아닌 것이 있습니다.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>그 자리에 폴더가 있습니다.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>그곳의 파일은 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>폴더 중 하나가 있어야 할 자리에 파일이 있습니다.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>그곳의 파일은 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>디스크가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan이 자신의 프로그램 파일 위치를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>그곳에 쓴 항목이 Kestovan을 열지 않습니다.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Kestovan을 여는 항목이 아직 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>카드에 맞춘 모양의 사이드 열</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>클래식 패널</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>단순한 둥근 사이드 열</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>플로팅</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>어두운 흐림 위에 쌓인 카드</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>단순 플로팅</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>카드만</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>가사 불러오는 중…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>이 노래의 가사가 없습니다</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>연주곡</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>스티커 또는 이미지</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>가사 보기</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>오디오 출력 숨기기</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>오디오 출력 선택</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>가사 숨기기</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>듣기를 시작하려면 앱을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>무언가 적어 두세요…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>아직 메모가 없습니다</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>내용 없음</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%3 중 %1–%2</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>메모 없음</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>+로 추가하세요</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>메모 삭제</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>메모를 선택하거나 추가하세요</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>작성 시작…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>다음 부분</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>이전 부분</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>답장 가능</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>답장</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>이벤트 세부 사항 보기</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>이벤트 메모 숨기기</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>이벤트 메모 보기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Apple 기본값</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>모든 앱</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>&apos;Apple 기본값&apos;은 사운드를 보내지 않는 앱에 macOS 표준 알림음을 재생합니다. 메시지처럼 자체 사운드가 있는 앱은 그 사운드만 재생합니다. 직접 고른 다른 사운드는 시스템 설정 › 알림에서 해당 앱의 &apos;알림 사운드 재생&apos;을 끄지 않는 한 앱 사운드와 함께 재생됩니다.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>특정 앱</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>일부 앱에 다른 앱과 다른 사운드를 지정합니다.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>알림 설정 열기…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>사운드 파일(%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>오디오 파일(%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>모든 알림의 사운드 선택</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>%1 알림의 사운드 선택</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>이 파일은 사운드로 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>30초보다 짧은 사운드를 선택하세요.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>이 사운드를 저장할 수 없습니다. 다른 파일을 사용해 보세요.</translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>📷 Photo</source>
        <translation>📷 사진</translation>
    </message>
    <message>
        <source>🎥 Video</source>
        <translation>🎥 비디오</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 음성 메시지</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>스티커</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 첨부 파일</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 연락처</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 위치</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 문서</translation>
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
        <translation>배너</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Kestovan 배너</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>모든 앱의 새 알림을 Apple 배너 대신 Kestovan 배너로 표시합니다. 어떤 알림에 배너를 띄울지는 계속 집중 모드와 각 앱의 알림 설정이 결정합니다. 손쉬운 사용 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>다가오는 이벤트 알림</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>각 캘린더 이벤트가 시작되기 전에 알림을 표시하고, 화상 통화에는 참여 버튼을 함께 표시합니다. 하루 종일 이벤트와 거절한 이벤트는 건너뜁니다.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>알림 시간</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>이벤트 시작 얼마 전에 알림이 표시될지 정합니다.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>캘린더 접근</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>다가오는 이벤트를 보려면 Kestovan에 캘린더 전체 접근 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>시스템 설정 열기…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>앱별로 그룹화</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>같은 앱의 알림을 앱 머리글 아래에 모읍니다.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>한 번에 한 그룹</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>그룹을 펼치면 다른 그룹이 접힙니다.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>필터 막대</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>답장할 수 있는 앱과 알림이 가장 많은 앱이 먼저 표시됩니다. 나머지는 더 보기로 이동합니다.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>대화</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>대화 스레드</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>메시지, WhatsApp, Slack의 최근 채팅을 답장 패널에 말풍선으로 표시합니다. 채팅은 닫거나 지울 때까지 패널에 남습니다. 끄면 답장할 때 알림이 지워집니다.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>대기 중…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>하나 더 추가</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>왼쪽의 각 항목을 선택하여 왜 중요한지, 어떻게 켜는지 확인하세요. 어떤 권한이든 건너뛰고 나중에 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>지금은 건너뛰기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>권한 필요</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>이전에 거부되었습니다. 이 기능을 사용하려면 시스템 설정에서 켜세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Mac에만 저장</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>권한은 사용하는 기능에 대해서만 요청됩니다. 시스템 설정에서 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Kestovan 설정</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>완료되었습니다. Kestovan으로 돌아갑니다…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS에 Kestovan의 제한된 권한이 저장되어 있습니다. 목록에서 Kestovan을 선택하고 그 아래의 빼기 버튼을 클릭한 다음, 아래 단계에 따라 Kestovan을 다시 추가하세요.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>나를 창으로 드래그하세요</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>빨간 시트에는 Mac이 Kestovan으로부터 데이터를 보호할 수 없다고 표시되고 메시지, 사진, 앱이 나열됩니다. macOS는 모든 앱에 대해 이 권한을 이렇게 설명합니다. Kestovan은 알림을 읽고 처리하는 데만 사용하며, 어떤 것도 Mac 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 전체 디스크 접근 권한을 여세요. +를 클릭하고 Kestovan을 추가한 다음 &apos;시스템 보호 우회&apos;를 선택하세요. &apos;폴더 선택&apos;으로는 Kestovan에 충분하지 않습니다. macOS가 요청하면 Kestovan을 종료했다가 다시 여세요.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 전체 디스크 접근 권한을 여세요. +를 클릭하고 Kestovan을 추가한 다음 여기로 돌아오세요. Kestovan을 한 번 종료했다가 다시 열어야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 시스템 및 앱 보호 무시를 여세요. +를 클릭하고 Kestovan을 추가한 다음 &apos;시스템 보호 무시&apos;를 선택하세요. &apos;앱 선택&apos;으로는 Kestovan에 충분하지 않습니다.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 손쉬운 사용을 열고 Kestovan을 켜세요. 이미 목록에 있으면 껐다가 다시 켜세요.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 시스템 및 앱 보호 무시</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 손쉬운 사용</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Kestovan에 필요한 이유</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Kestovan이 메시지, Slack, WhatsApp, Mail 및 다른 앱의 알림을 표시할 수 있게 합니다. 이 권한이 없으면 Kestovan은 비어 있습니다.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>찾는 위치</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 전체 디스크 접근 권한</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Kestovan이 Apple 알림을 대신할 수 있게 합니다. 메뉴 막대의 시계로 열고, 알림에 답장하거나 닫고, Apple의 팝업이 방해하지 않게 합니다.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>트랙패드 제스처</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>중요한 이유</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>두 손가락으로 트랙패드 오른쪽 가장자리에서 왼쪽으로 쓸어 넘기면 Kestovan이 열립니다. Kestovan만 열리도록 Apple 알림 센터 제스처를 끄세요.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>시스템 설정 → 트랙패드 → 추가 제스처를 열고 &apos;알림 센터&apos;를 끄세요. 끝나면 여기로 돌아오세요.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>시스템 설정 → 트랙패드 → 추가 제스처 → 알림 센터</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Kestovan이 메시지 앱을 통해 답장을 보내도록 하여 iMessage 답장이 확실히 전달되게 합니다.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>켜는 방법</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>macOS가 Kestovan이 메시지를 제어해도 되는지 물으면 &apos;권한 부여&apos;를 클릭하고 &apos;허용&apos;을 선택하세요. Kestovan은 응답한 후에만 시스템 설정에 나타납니다. &apos;허용 안 함&apos;을 선택했다면 시스템 설정 → 개인정보 보호 및 보안 → 자동화를 열고 Kestovan 아래의 메시지를 켜세요.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 자동화</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>음성 답장을 녹음하고 답장을 받아쓰기로 입력합니다.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>macOS가 물으면 &apos;권한 부여&apos;를 탭하세요. 이전에 거부했다면 시스템 설정을 열어 Kestovan의 마이크 접근을 켜세요.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 마이크</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>답장을 입력하는 대신 받아쓰기로 입력합니다.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>macOS가 물으면 &apos;권한 부여&apos;를 탭하세요. 이전에 거부했다면 시스템 설정을 열어 Kestovan의 음성 인식을 켜세요.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 음성 인식</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. 앱 옆의 연결을 클릭하면 브라우저에서 로그인 화면이 열립니다.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. 계정이나 워크스페이스를 선택하세요.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. 허용을 클릭하면 브라우저가 여기로 다시 데려옵니다.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan은 메시지 기록을 읽지 않으며, 로그인 정보는 Mac에 안전하게 보관됩니다. 회사에서는 관리자가 먼저 Kestovan을 승인해야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>제공 기능</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>사용하는 앱을 연결하면 오래된 알림에서도 Kestovan으로 답장, 반응, 읽음 표시를 할 수 있습니다. 모든 내용은 Mac에서 사용자 이름으로 바로 전송됩니다.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>작동 방식</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>나중에 Kestovan 설정 → 앱에서 계정을 추가하거나 제거하세요</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>위젯에 필요한 이유</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>캘린더 위젯에 다음 이벤트를 표시합니다. 다가오는 이벤트 알림도 같은 접근 권한을 사용합니다.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>macOS가 물으면 &apos;권한 부여&apos;를 클릭하고 &apos;전체 접근 허용&apos;을 선택하세요. 이전에 거부했다면 시스템 설정을 열어 Kestovan의 캘린더를 켜세요.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → 캘린더</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Bluetooth 및 배터리 위젯에 Bluetooth 기기와 배터리 잔량을 표시하고, 클릭 한 번으로 연결하거나 연결 해제할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>macOS가 물으면 &apos;권한 부여&apos;를 클릭하고 &apos;허용&apos;을 선택하세요. 이전에 거부했다면 시스템 설정을 열어 Kestovan의 Bluetooth를 켜세요.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>시스템 설정 → 개인정보 보호 및 보안 → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Apple 제스처가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Apple 제스처가 켜져 있습니다</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>선택한 앱으로 제한됩니다. 대신 &apos;시스템 보호 무시&apos;를 선택하세요.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>연결됨: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>앱에서 Kestovan이 로그아웃되었습니다. 아래에서 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>선택 · 연결된 앱 없음</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>접근 거부됨</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>아직 켜지 않음</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>트랙패드 설정 열기</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>권한 부여</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS에 제한된 권한이 저장되어 있습니다. 버튼을 클릭하면 가이드가 이를 제거하고 Kestovan을 다시 추가하는 방법을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Kestovan이 알림을 읽도록 허용</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Kestovan이 알림을 처리하도록 허용</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Kestovan의 손쉬운 사용 켜기</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>목록 아래의 +를 클릭한 다음, 열리는 창에 아래에서 Kestovan을 드래그하세요.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>빨간 시트에서 각 항목 옆의 **확인**을 클릭한 다음 Touch ID나 암호로 확인하세요.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>macOS가 Kestovan을 종료하고 다시 열라고 하면 어느 쪽을 선택해도 됩니다. Kestovan은 권한을 바로 적용합니다.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Kestovan 옆의 스위치를 켜세요.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>오른쪽 목록에서 **전체 디스크 접근 권한**을 클릭하세요.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>**시스템 보호 우회**를 클릭하세요. &apos;폴더 선택&apos;이 아닙니다. 그것으로는 Kestovan에 충분하지 않습니다.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>**시스템 보호 무시**를 클릭하세요. &apos;앱 선택&apos;이 아닙니다. 그것으로는 Kestovan에 충분하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>%2개 중 %1개 설정됨</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>연결됨 · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>로그아웃되었습니다. 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>Kestovan에는 전체 디스크 접근 권한, 손쉬운 사용, 트랙패드 제스처가 필요합니다. 건너뛴 항목은 나중에 설정에서 마칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>아무것도 열리지 않았습니다. 이 데스크톱에는 이에 대한 설정 패널이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>아무것도 열리지 않았습니다. 이 데스크톱에는 %1 설정 패널이 없습니다.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>어디서든 패널을 열고 닫습니다. 메뉴 막대의 시계를 클릭해도 열립니다.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>화면 가장자리</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>화면 가장자리 핸들</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>화면 오른쪽 가장자리에 작은 핸들을 표시합니다. 포인터를 올린 다음 클릭하면 Kestovan이 열립니다. 끄면 숨겨집니다.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>핸들 위치</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>트랙패드</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>트랙패드 쓸어 넘기기</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>두 손가락으로 트랙패드 오른쪽 가장자리에서 왼쪽으로 쓸어 넘겨 Kestovan을 엽니다. 오른쪽으로 쓸어 넘기면 닫힙니다. 핸들과 함께 또는 단독으로 사용하세요.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>두 손가락으로 오른쪽 가장자리에서 왼쪽으로 쓸어 넘겨 Kestovan 열기</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Apple 알림 센터 제스처도 켜져 있어 그 패널이 잠깐 먼저 나타납니다. 트랙패드 › 추가 제스처에서 &apos;알림 센터&apos;를 끄세요.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Apple 알림 센터 제스처가 꺼져 있어 쓸어 넘기면 Kestovan만 열립니다.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>트랙패드 설정 열기…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>계속할 수 있도록 %1을(를) 열었습니다.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>이 작업을 하려면 Kestovan에 &apos;시스템 보호 무시&apos;가 필요합니다.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>이 작업을 하려면 Kestovan에 손쉬운 사용 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>이 컴퓨터에서 알림 센터에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>이 컴퓨터에서 알림 센터에 연결할 수 없어 알림을 여기에서만 숨겼습니다.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>알림 센터에서 알림을 제거하려면 Kestovan에 손쉬운 사용 권한이 필요하므로 알림을 여기에서만 숨겼습니다.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>알림 센터의 &apos;모두 지우기&apos; 버튼을 찾거나 누를 수 없어 알림을 여기에서만 숨겼습니다.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>알림 센터가 이 알림 중 일부를 닫을 수 있게 표시하지 않아 여기에서만 숨겼습니다.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>알림 센터</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Kestovan 설정</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>권한 설정</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>각 권한이 필요한 이유를 확인하고 건너뛴 권한을 켜세요.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>설정 열기…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1은(는) 아직 준비되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1은(는) 아직 준비되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>채도 및 밝기</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>새로운 타이머</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>타이머 편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>타이머 이름</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>m</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>사용자 지정 타이머</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 완료!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>다시 집중할 준비가 되었나요?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>긴 휴식 시간입니다</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>짧은 휴식 시간입니다</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 시작</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>휴식 중</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>휴식 준비 완료</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>집중 준비 완료</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>오늘 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>오늘 세션 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <translation>%1분 %2초</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>집중 대상</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>이 타이머를 오늘 일정에 연결합니다.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>오늘의 이벤트를 표시하여 작업할 항목을 고르세요.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan에서 캘린더를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>오늘은 더 이상 이벤트가 없습니다.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>이벤트 보기</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>타이머 목록</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>타이머 순서 변경 또는 숨기기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>타이머 보기</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>타이머 숨기기</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1분 · 사용자 지정</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelView</name>
    <message>
        <source>Pomodoro</source>
        <translation>뽀모도로</translation>
    </message>
    <message>
        <source>m</source>
        <translation>분</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>사용자 지정 타이머 추가</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>타이머 목록 설정</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>링을 드래그하여 시간 설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>집중 대상 없음</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>아래에서 오늘의 이벤트 하나를 고르세요</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>짧은 휴식</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>긴 휴식</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>빠른 타이머</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>뽀모도로 보기</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>뽀모도로</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>이전 타이머</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>다음 타이머</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>환경설정 파일이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>환경설정 파일을 읽을 수 없어 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>설정을 읽을 수 없어 Kestovan이 기본 설정으로 시작했습니다. 읽을 수 없는 파일은 %1(으)로 보관되었습니다.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>설정을 저장할 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>음성 메시지를 녹음하려면 마이크 접근 권한이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>다크 모드</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Mac을 라이트 모드와 다크 모드 사이에서 전환합니다.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>주변 조명에 맞게 디스플레이 색상을 조정합니다. True Tone이 있는 Mac에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>켜져 있는 동안 Mac과 디스플레이가 잠자지 않게 합니다. Kestovan을 종료하면 꺼집니다.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>데스크탑 숨기기</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>화면 공유나 깔끔한 스크린샷을 위해 데스크탑의 파일과 폴더를 숨깁니다. Finder가 잠깐 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>숨김 파일</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Finder에서 숨김 파일과 폴더를 표시합니다. Finder가 잠깐 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>화면 보호기</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>화면 보호기를 바로 시작합니다.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Mac을 바로 잠급니다. 다시 들어오려면 암호나 Touch ID가 필요합니다.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>휴지통의 모든 항목을 영구적으로 삭제합니다. 확인하려면 두 번 클릭하세요.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>다시 클릭</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>이 데스크톱에서는 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>빠른 전환의 기능</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>빠른 전환</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>일부 스위치는 처음 사용할 때 권한을 요청합니다.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>빠른 전환</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>반응: </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>지금</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>다시 알림</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>미리 알림을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>15분 후</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>오늘 저녁</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>내일 아침</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>%1까지 다시 알림</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>낮은 우선순위</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>중간 우선순위</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>높은 우선순위</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>완료로 표시</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>%1(으)로 받아쓰기</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1을(를) 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>음성 메시지</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>답장…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>음성 메시지</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>다시 녹음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>메시지 추가(선택 사항)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
</context>
<context>
    <name>ReplyEmojiButton</name>
    <message>
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
</context>
<context>
    <name>ScreenTime</name>
    <message>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>브라우징</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>커뮤니케이션</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>소셜</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>개발</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>크리에이티브</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>엔터테인먼트</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>생산성</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>전환 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <translation>1분 미만</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1시간 %2분</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>오늘 스크린 타임: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>스크린 타임</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>오늘은 아직 사용 기록이 없습니다</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>앱을 사용하면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>카테고리별</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Mac에만 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>스크린 타임</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>오늘은 아직 사용 기록이 없습니다</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>일반 피드백</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>버그 신고</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Kestovan이 다음에 무엇을 하면 좋을까요? 어떻게 사용하시겠어요?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>무엇을 했고, 무엇을 기대했으며, 대신 무슨 일이 일어났나요?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>어떤 점이 마음에 드나요? 무엇이 더 나아질 수 있을까요?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>버그 재현에 도움이 됩니다: %1. 사용자나 알림에 대한 다른 정보는 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>프로필 사진 선택</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>이미지(*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>프로필과 Mac에서 Kestovan이 있는 위치입니다.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>알림 패널의 모양을 선택하세요.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>알림을 그룹화하고 필터링하고 스레드로 정리하는 방법입니다.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Kestovan 열기</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>패널을 여는 방법입니다.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>화면 왼쪽 가장자리의 위젯 패널로, 자체 레이아웃을 가집니다.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>앱을 연결하면 Kestovan에서 바로 답장하고 처리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Kestovan이 접근할 수 있는 항목입니다. 모든 것이 Mac에만 저장됩니다.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>버그를 신고하거나 기능을 제안하거나 커뮤니티에 참여하세요.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>정보 및 업데이트</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Kestovan 버전, 소프트웨어 업데이트 및 유용한 링크입니다.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>이벤트가 시작될 때</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>필터에 표시할 앱: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>연결됨 · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>버전 %1(빌드 %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>아직 확인하지 않음</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹 사이트</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>커뮤니티 Discord</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>팀과 채팅하고 베타 버전을 테스트하세요.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>이메일 지원</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Kestovan 설정</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>이 컴퓨터는 멀티터치 트랙패드를 지원하지 않으므로 쓸어넘기기가 꺼진 상태로 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>이 설정을 기본값으로 복원</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>권한 설정</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Kestovan이 접근할 수 있는 항목을 검토하거나 허용하세요.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>이 탭 재설정</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>이 페이지의 모든 설정을 기본값으로 복원합니다.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>필요할 때 요청</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>빠른 반응 추가</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>전체 디스크 접근 권한</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>트랙패드 제스처</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>음성 인식</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>알림 센터에서 사라진 후에도 답장, 반응, 읽음 표시를 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>워크스페이스 연결</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>다른 워크스페이스 추가</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan이 Slack 로그인 정보를 키체인에 저장할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>Slack 연결에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Slack에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack에서 연결을 거부했습니다(%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>Slack 접근이 허용되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>다시 알림</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>알림에 고유한 사운드를 지정할 앱을 고르세요. 각 앱은 &apos;모든 앱&apos; 사운드로 시작하며, 해당 행에서 다른 사운드를 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>앱 검색…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>앱 불러오는 중…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>최근 알림</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>모든 앱</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1개 선택됨</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Kestovan의 음성 인식이 꺼져 있습니다. 시스템 설정 → 개인정보 보호 및 보안 → 음성 인식에서 켜세요.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Kestovan의 마이크가 꺼져 있습니다. 시스템 설정 → 개인정보 보호 및 보안 → 마이크에서 켜세요.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>받아쓰기에는 음성 인식이 필요합니다. 시스템 설정 → 개인정보 보호 및 보안 → 음성 인식에서 켜세요.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>받아쓰기에는 마이크 접근 권한이 필요합니다. 시스템 설정 → 개인정보 보호 및 보안 → 마이크에서 켜세요.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>%1에서는 음성 인식을 사용할 수 없습니다. 시스템 설정에서 이 언어의 받아쓰기를 켜세요.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>마이크를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>알림 보기</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>위젯 보기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>권한 설정…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Kestovan에 관하여</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Kestovan 종료</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>부하 %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 사용 가능</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>메모리 압박</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>메모리 압박 정상</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>메모리 압박 높음</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>메모리 압박 위험</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>상태 %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>충전 횟수 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>사용자 %1 · 시스템 %2</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>그래픽</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>보고되지 않음</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>앱 %1 · 고정 %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>스왑</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>압축 %1</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>디스크 활동</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>쓰기 %1</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>읽기 / 쓰기</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>배터리 사용 중</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>따뜻함</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>뜨거움</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>매우 뜨거움</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>칩</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0KB</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>코어별 부하</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>CPU 사용량 상위</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Mac에만 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>스티커 또는 이미지</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>이미지를 크게 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>비디오 재생</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>비디오 열기</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>대화로 돌아가기</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>비디오 열기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>비디오 재생</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>음성 메시지</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>음성 메시지를 재생할 수 없음</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>재생할 수 없음</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>맑음</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>부분적으로 흐림</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>안개</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>이슬비</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>비</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>뇌우</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>지역 날씨를 보려면 위치 접근을 허용하세요.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan에서 위치를 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>위치를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>도시를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>인터넷 연결이 없습니다.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>날씨를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>바람 때문에 더 춥게 느껴집니다.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>습도 때문에 더 덥게 느껴집니다.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>실제 기온과 비슷합니다.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>북쪽에서</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>북동쪽에서</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>동쪽에서</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>남동쪽에서</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>남쪽에서</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>남서쪽에서</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>서쪽에서</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>북서쪽에서</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>시스템 설정 열기…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>최고: %1  최저: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>체감 온도</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>자외선 지수</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>바람</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>기압</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>해가 지지 않음</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>해가 뜨지 않음</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>‘%1’(이)라는 도시를 찾을 수 없습니다. 철자를 확인하거나 근처의 더 큰 도시를 입력해 보세요.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>도시 선택…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>현재 위치</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>현재 위치 사용</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>도시 선택…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>도시(예: 리스본)</translation>
    </message>
    <message>
        <source>City</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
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
        <translation>날씨</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>새로 고침. 패널을 열 때 10분이 지났으면 날씨가 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>시간별 예보</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>시간별 예보를 사용할 수 없음</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>7일 예보</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>일별 예보를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>날씨 데이터 제공: %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>도시 선택</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>날씨 보기</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>위젯 추가</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>모든 위젯이 패널에 있습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Mac과 연결된 기기의 배터리 잔량입니다.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Bluetooth 기기를 연결하고 연결 해제합니다.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>오늘 날짜, 다음 이벤트, 오늘 마감인 미리 알림입니다.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>세계 시계</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>최대 네 도시의 시간입니다.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>CPU 부하, 메모리, 디스크 여유 공간입니다.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>한 번만 쓸어 넘기면 되는 빠른 메모입니다.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>스크린 타임</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>오늘 각 앱을 사용한 시간입니다. Mac에만 저장됩니다.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>어떤 앱에서든 재생 중인 항목과 재생 컨트롤입니다.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>하루 진행률</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>근무일이 얼마나 남았는지 실시간 카운트다운으로 보여 줍니다.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>현재 날씨와 시간별 및 7일 예보입니다.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>뽀모도로</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>짧은 휴식과 긴 휴식이 있는 집중 타이머로, 오늘의 이벤트와 연결됩니다.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>빠른 전환</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>다크 모드, 잠자기 방지, 화면 잠금 등을 클릭 한 번으로.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>오디오 출력</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>플로팅</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>데스크탑에서 각 위젯을 개별 카드로</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>카드에 맞춘 흐린 배경 위의 카드</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>시스템 설정 열기…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>위젯 패널</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>왼쪽 가장자리의 위젯</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>캘린더, 날씨, 배터리, Bluetooth, 세계 시계, 시스템 정보, 스크린 타임, 빠른 메모를 한 번만 쓸어 넘겨서. 알림은 오른쪽에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>패널의 위젯을 추가, 제거하고 순서를 바꿉니다.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>위젯 편집…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>레이아웃 프리셋</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>플로팅이 기본값입니다. 알림 패널은 자체 레이아웃을 유지합니다.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>위젯 열기</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>어디서든 위젯을 열고 닫습니다.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>화면 가장자리 핸들</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>화면 왼쪽 가장자리에 작은 핸들을 표시합니다. 포인터를 올린 다음 클릭하면 위젯이 열립니다. 끄면 숨겨집니다.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>핸들 위치</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>트랙패드 쓸어 넘기기</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>두 손가락으로 트랙패드 왼쪽 가장자리에서 오른쪽으로 쓸어 넘기세요. 왼쪽으로 쓸어 넘기면 닫힙니다. 핸들과 함께 또는 단독으로 사용하세요.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>화면 가장자리에 포인터 두기</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>포인터가 화면 왼쪽 가장자리에 머무르면 위젯을 엽니다.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>캘린더 위젯의 다가오는 이벤트입니다.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Bluetooth 및 배터리 위젯의 기기와 배터리입니다.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>날씨 위젯의 지역 날씨입니다. 도시를 선택하면 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>거부됨 · 여기에는 설정 패널 없음</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>시계 추가</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>시계 제거</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>현지</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
</context>
</TS>
