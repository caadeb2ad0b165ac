import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Music"

// One MusicWidget per store, in a row, light above dark.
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
                    width: 352 + 20
                    height: 158 + 20
                    color: schemeRow.modelData === ColorScheme.Light ? "#e6e6ee" : "#1c1c22"
                    MusicWidget {
                        x: 10
                        y: 10
                        width: 352
                        height: 158
                        store: parent.modelData
                        kind: "music"
                        colorScheme: schemeRow.modelData
                    }
                }
            }
        }
    }
}
