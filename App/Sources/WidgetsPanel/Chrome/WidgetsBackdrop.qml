import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The shaped sheet behind the column of cards, 4 pt outside them and pinched at each gap:
// `glow` (the panel layout) is a frosted sheet, `faint` (floating) only a light tint with a
// hairline. Islands are the cards' frames in this item's coordinates. It takes no clicks.
Item {
    id: backdrop

    property var islands: []
    property bool glow: false
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark

    enabled: false

    WidgetsBackdropOutline {
        id: outline
        islands: backdrop.islands
    }
    // Faint.
    ShapeFill {
        objectName: "faintBackdrop"
        anchors.fill: parent
        visible: !backdrop.glow && !outline.isEmpty
        shape: outline
        color: Qt.rgba(1, 1, 1, backdrop.isDark ? 0.03 : 0.08)
        strokeColor: Qt.rgba(1, 1, 1, backdrop.isDark ? 0.06 : 0.25)
        strokeWidth: 0.5
    }
    // Glow.
    VisualEffectFill {
        anchors.fill: parent
        visible: backdrop.glow && !outline.isEmpty
        shape: outline
        material: backdrop.isDark ? VisualEffectMaterial.HudWindow : VisualEffectMaterial.Popover
        colorScheme: backdrop.colorScheme
    }
    ShapeFill {
        objectName: "glowBackdrop"
        anchors.fill: parent
        visible: backdrop.glow && !outline.isEmpty
        shape: outline
        color: Qt.rgba(0, 0, 0, backdrop.isDark ? 0.5 : 0.06)
        strokeColor: backdrop.isDark ? "transparent" : Qt.rgba(0, 0, 0, 0.22)
        strokeWidth: backdrop.isDark ? 0 : 1
    }
}
