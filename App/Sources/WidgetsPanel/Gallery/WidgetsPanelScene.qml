import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// Floating (faint backdrop) and panel (glow) looks, each light and dark, over a desktop tint.
Row {
    id: scene
    required property QtObject store
    required property QtObject settings
    required property QtObject controller

    Repeater {
        model: [[true, ColorScheme.Light], [true, ColorScheme.Dark], [false, ColorScheme.Light], [false, ColorScheme.Dark]]
        delegate: Rectangle {
            id: cell
            required property var modelData
            width: 400
            height: 900
            color: modelData[1] === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            QtObject {
                id: look
                readonly property bool isFloating: cell.modelData[0]
            }
            WidgetsPanelRootView {
                anchors.fill: parent
                store: scene.store
                settings: look
                controller: scene.controller
                colorScheme: cell.modelData[1]
            }
        }
    }
}
