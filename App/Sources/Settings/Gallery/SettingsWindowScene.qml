import QtQuick
import Kestovan.DesignSystem
import Kestovan.Settings

// The settings window's content at the chosen page, light beside dark.
Row {
    id: scene
    required property SettingsContent content
    property int settleMilliseconds: 600
    width: 2 * 900
    height: 660
    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            required property int modelData
            required property int index
            objectName: "side" + index
            width: 900
            height: 660
            color: KestovanColor.windowBackground(modelData)
            SettingsView {
                anchors.fill: parent
                content: scene.content
                colorScheme: parent.modelData
            }
        }
    }
}
