import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// Edit mode: badges on the cards, the gallery of the kinds not placed, "Done".
Row {
    id: scene
    required property QtObject store
    required property QtObject settings
    required property QtObject controller

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            required property int modelData
            width: 400
            height: 2000
            color: modelData === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            WidgetsPanelRootView {
                anchors.fill: parent
                store: scene.store
                settings: scene.settings
                controller: scene.controller
                colorScheme: parent.modelData
            }
        }
    }
}
