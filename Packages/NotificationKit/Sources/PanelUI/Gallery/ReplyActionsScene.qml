import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Under a Slack message: the actions row with one reaction sent, the row with its picker
// open, the connect hint, and the user's avatar with and without a picture; light and dark.
Rectangle {
    id: scene
    required property QtObject actionService
    required property var slackItem
    property int settleMilliseconds: 400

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
                implicitHeight: stack.implicitHeight + 40
                height: scene.height
                color: KestovanColor.windowBackground(modelData)

                Column {
                    id: stack
                    x: 20
                    y: 20
                    width: 400
                    spacing: 22

                    ConnectedMessageActionsRow {
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.slackItem
                        actionService: scene.actionService
                        sentReactions: ["eyes"]
                    }
                    ConnectedMessageActionsRow {
                        id: picking
                        width: parent.width
                        colorScheme: panel.modelData
                        item: scene.slackItem
                        actionService: scene.actionService
                        Component.onCompleted: {
                            model.togglePicker()
                            pickerQuery.start()
                        }
                        Timer {
                            id: pickerQuery
                            interval: 50
                            onTriggered: {
                                const picker = picking.children[1].item
                                if (picker)
                                    picker.search.query = "party"
                            }
                        }
                    }
                    ConnectAccountHint {
                        width: parent.width
                        colorScheme: panel.modelData
                        appName: "Slack"
                    }
                    Row {
                        spacing: 16
                        UserAvatarView { size: 26; colorScheme: panel.modelData }
                        UserAvatarView { size: 56; colorScheme: panel.modelData }
                    }
                }
            }
        }
    }
}
