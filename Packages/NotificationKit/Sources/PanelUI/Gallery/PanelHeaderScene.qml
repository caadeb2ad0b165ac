import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The docked header over seven apps (two of them under "More", whose popover is open) and,
// below, the floating toolbar with its filter bar.
Rectangle {
    id: scene
    required property AppFilterModel filter
    property int settleMilliseconds: 600

    width: 420
    height: 460
    color: KestovanColor.windowBackground(Appearance.colorScheme)

    Column {
        y: 16
        width: parent.width
        spacing: 24
        PanelHeader {
            id: header
            width: parent.width
            filter: scene.filter
            count: 1260
            isFiltered: false
        }
        FloatingToolbar {
            x: 10
            width: parent.width - 20
            filter: scene.filter
            count: 1260
            isFiltered: false
        }
    }
    // Opened once the scene stands in its window, where the popover is shown.
    Timer { interval: 50; running: true; onTriggered: header.openMoreMenu() }
}
