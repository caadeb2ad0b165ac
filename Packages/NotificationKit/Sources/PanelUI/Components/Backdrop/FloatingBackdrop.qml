import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The frosted surface of the floating layouts, shaped around the reported islands and
// pinched at the narrow gaps between them. It takes no clicks.
Item {
    id: backdrop
    required property BackdropIslandRegistry registry
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark

    enabled: false

    ShapeFill {
        visible: backdrop.registry.hasBounds
        x: backdrop.registry.bounds.x
        y: backdrop.registry.bounds.y
        width: backdrop.registry.bounds.width
        height: backdrop.registry.bounds.height
        color: backdrop.isDark ? Qt.rgba(0.11, 0.11, 0.12, 0.92) : Qt.rgba(0.93, 0.93, 0.94, 0.96)
        strokeWidth: backdrop.isDark ? 0 : 1
        strokeColor: Qt.rgba(0, 0, 0, 0.22)
        shape: PinchedRoundedRect {
            seams: backdrop.registry.seams
            cornerRadius: 20
            cardCornerRadius: 16
            outset: 4
            fillet: 5
        }
    }
}
