import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The permission guide in its four looks, light above dark.
Rectangle {
    id: scene
    required property var models
    width: 4 * 520
    height: 2 * 760
    color: "transparent"
    Column {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Row {
                id: line
                required property int modelData
                Repeater {
                    model: scene.models
                    delegate: Rectangle {
                        required property var modelData
                        width: 520
                        height: 760
                        color: KestovanColor.windowBackground(line.modelData)
                        PermissionGuideView {
                            x: 10
                            y: 10
                            model: parent.modelData
                            colorScheme: line.modelData
                        }
                    }
                }
            }
        }
    }
}
