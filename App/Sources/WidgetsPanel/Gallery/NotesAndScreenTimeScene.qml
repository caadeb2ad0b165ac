import QtQuick
import Kestovan.DesignSystem
import "../Notes"
import "../ScreenTime"

// Rows: the notes card with a note, without one; the screen-time card with a day of use,
// without; light on the left and dark on the right.
Grid {
    id: scene
    required property var stores
    columns: 2
    spacing: 0

    Repeater {
        model: 8
        delegate: Rectangle {
            id: cell
            required property int index
            readonly property int scheme: index % 2 === 0 ? ColorScheme.Light : ColorScheme.Dark
            readonly property int row: Math.floor(index / 2)
            width: 392
            height: 178
            color: scheme === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            Loader {
                x: 20
                y: 10
                width: 352
                sourceComponent: cell.row < 2 ? noteCard : screenTimeCard
            }
            Component {
                id: noteCard
                NoteWidget {
                    store: scene.stores[cell.row % 2]
                    kind: "note"
                    colorScheme: cell.scheme
                }
            }
            Component {
                id: screenTimeCard
                ScreenTimeWidget {
                    store: scene.stores[cell.row % 2]
                    kind: "screenTime"
                    colorScheme: cell.scheme
                }
            }
        }
    }
}
