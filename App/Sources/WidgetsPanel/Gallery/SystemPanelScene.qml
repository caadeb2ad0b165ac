import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../System"

// The System detail panel over this machine, 460 x 560 as the detail window lays it out,
// light and dark.
Row {
    id: scene
    required property QtObject samples
    required property QtObject computerOnly
    required property QtObject refused
    required property QtObject switchedOff

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            id: cell
            required property int modelData
            width: 460
            height: 560
            color: modelData === ColorScheme.Light ? "#F2F2F5" : "#2A2A2E"
            SystemPanelView {
                anchors.fill: parent
                store: scene.samples
                content: "system"
                colorScheme: cell.modelData
            }
        }
    }
}
