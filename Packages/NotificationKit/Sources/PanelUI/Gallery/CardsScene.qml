import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Single cards of each kind, in the light and the dark scheme.
Rectangle {
    id: scene
    required property date now
    required property QtObject actionService
    required property var replyable
    required property var linkOnly
    required property var actionOnly
    required property var failing
    required property var calendar
    property int settleMilliseconds: 300

    width: 2 * 440
    height: Math.max(columns.children[0].implicitHeight, 200)
    color: "transparent"

    Row {
        id: columns
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: panel
                required property int modelData
                width: 440
                implicitHeight: cards.implicitHeight + 40
                height: scene.height
                color: KestovanColor.windowBackground(modelData)

                Column {
                    id: cards
                    x: 22; y: 20
                    spacing: 10
                    NotificationCard { width: 396; itemData: scene.replyable; now: scene.now; actionService: scene.actionService; isSelected: true; colorScheme: panel.modelData; showsCenteredCalendarJoin: true }
                    NotificationCard { width: 396; itemData: scene.linkOnly; now: scene.now; actionService: scene.actionService; colorScheme: panel.modelData; showsCenteredCalendarJoin: true }
                    NotificationCard { width: 396; itemData: scene.actionOnly; now: scene.now; actionService: scene.actionService; colorScheme: panel.modelData; showsCenteredCalendarJoin: true }
                    NotificationCard {
                        width: 396; itemData: scene.failing; now: scene.now; actionService: scene.actionService; colorScheme: panel.modelData
                        Component.onCompleted: openInApp()
                    }
                    NotificationCard { width: 396; itemData: scene.calendar; now: scene.now; actionService: scene.actionService; colorScheme: panel.modelData; showsCenteredCalendarJoin: true }
                }
            }
        }
    }
}
