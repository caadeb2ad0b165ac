import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// While the feed reads a backup copy because Notification Center's database cannot be read,
// says so under the title: what the panel lists may be behind.
PanelNotice {
    id: line
    // The panel's NotificationFeed.
    required property QtObject feed

    text: feed.readsBackupCopy ? qsTr("Notification Center's database cannot be read right now, so the panel shows a backup copy that may be out of date.") : ""
    symbol: "exclamationmark.triangle.fill"
    backgroundName: "backupCopyNotice"
    textName: "backupCopyNoticeText"
}
