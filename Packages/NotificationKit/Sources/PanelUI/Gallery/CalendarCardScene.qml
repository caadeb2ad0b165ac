import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Calendar cards in the light and the dark scheme: the answer row idle, working, failed,
// answered (Accepted, Declined, Maybe), the notification's own actions, and Join.
Rectangle {
    id: scene
    required property date now
    required property QtObject actionService
    required property var items
    property int settleMilliseconds: 300

    // Fixed: the cards grow once their models load, after the window took its size.
    width: 2 * 440
    height: 1390
    color: "transparent"

    Row {
        id: columns
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: panel
                required property int modelData
                width: 440
                height: scene.height
                color: KestovanColor.windowBackground(modelData)
                Column {
                    id: cards
                    x: 22
                    y: 20
                    spacing: 10
                    Repeater {
                        model: scene.items
                        NotificationCard {
                            required property var modelData
                            width: 396
                            itemData: modelData
                            now: scene.now
                            actionService: scene.actionService
                            colorScheme: panel.modelData
                            showsCenteredCalendarJoin: true
                        }
                    }
                }
            }
        }
    }
}
