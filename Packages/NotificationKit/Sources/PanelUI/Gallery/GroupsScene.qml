import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The grouped list, collapsed and with its first group expanded inside the pinched outline.
Rectangle {
    id: scene
    required property QtObject actionService
    required property NotificationListModel collapsedList
    required property NotificationListModel expandedList
    property int settleMilliseconds: 600

    width: 2 * 420
    height: 900
    color: KestovanColor.windowBackground(Appearance.colorScheme)

    Row {
        NotificationListView { width: 420; height: scene.height; model: scene.collapsedList; actionService: scene.actionService; usesCardShapedOutlines: true; showsCenteredCalendarJoin: true }
        NotificationListView { width: 420; height: scene.height; model: scene.expandedList; actionService: scene.actionService; usesCardShapedOutlines: true; showsCenteredCalendarJoin: true }
    }
}
