import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Music"

// One LyricsPanelView per store, in a row, light above dark.
Column {
    id: scene
    required property var stores
    property int settleMilliseconds: 600

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Row {
            id: schemeRow
            required property int modelData
            Repeater {
                model: scene.stores
                delegate: Rectangle {
                    required property QtObject modelData
                    width: 460 + 20
                    height: 560 + 20
                    color: schemeRow.modelData === ColorScheme.Light ? "#e6e6ee" : "#1c1c22"
                    LyricsPanelView {
                        x: 10
                        y: 10
                        width: 460
                        height: 560
                        store: parent.modelData
                        content: "lyrics"
                        colorScheme: schemeRow.modelData
                    }
                }
            }
        }
    }
}
