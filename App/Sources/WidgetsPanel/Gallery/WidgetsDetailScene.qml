import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The detail bubble at reveal 0.5, its caret 180 pt down, light and dark.
Row {
    id: scene
    required property QtObject store
    required property QtObject settings
    required property QtObject controller
    spacing: 0

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            required property int modelData
            width: 474
            height: 560
            color: modelData === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            DetailPanelView {
                anchors.fill: parent
                store: scene.store
                colorScheme: parent.modelData
            }
        }
    }
}
