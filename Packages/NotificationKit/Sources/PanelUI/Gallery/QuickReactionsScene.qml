import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The quick reactions editor: the three default reactions with the picker open for "fi";
// a list of six known names plus an unknown and a repeated one (no add button); light and dark.
Rectangle {
    id: scene
    width: 2 * 460
    height: 300
    color: "transparent"
    property int settleMilliseconds: 400

    Row {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: side
                required property int modelData
                width: 460
                height: scene.height
                color: KestovanColor.windowBackground(modelData)
                Column {
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 20
                    SlackQuickReactionsEditor {
                        id: open
                        colorScheme: side.modelData
                        slackNames: ["white_check_mark", "+1", "eyes"]
                        onEdited: (names) => slackNames = names
                        Component.onCompleted: model.togglePicker()
                    }
                    SlackQuickReactionsEditor {
                        colorScheme: side.modelData
                        slackNames: ["no_such_reaction", "eyes", "eyes", "+1", "white_check_mark", "tada", "heart", "joy", "pray"]
                        onEdited: (names) => slackNames = names
                    }
                }
            }
        }
    }
}
