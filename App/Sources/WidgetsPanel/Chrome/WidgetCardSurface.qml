import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The widgets panel's card surface (date card, widget cards, gallery): the glass look where
// the system offers it, else the popover (light) or heads-up (dark) material with a black
// tint and a hairline; a soft shadow under both. The whole rounded rectangle takes clicks.
Item {
    id: surface

    property real cornerRadius: 24
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    readonly property bool usesGlass: Appearance.glassEffectAvailable

    ShapeShadow {
        anchors.fill: parent
        anchors.margins: -margin
        margin: 16
        cornerRadius: surface.cornerRadius
        color: Qt.rgba(0, 0, 0, surface.isDark ? 0.22 : 0.12)
        radius: 10
        offsetY: 4
    }
    // Glass: a clear sheet, tinted. With nothing blurring what lies behind, it is mostly
    // opaque: at half strength a dark desktop turned a light card grey and its tinted labels
    // (a timer's brown, a list's grey circle) all but vanished.
    ShapeFill {
        anchors.fill: parent
        visible: surface.usesGlass
        cornerRadius: surface.cornerRadius
        color: surface.isDark ? Qt.rgba(0.16, 0.16, 0.18, 0.82) : Qt.rgba(1, 1, 1, 0.82)
    }
    VisualEffectFill {
        anchors.fill: parent
        visible: !surface.usesGlass
        cornerRadius: surface.cornerRadius
        material: surface.isDark ? VisualEffectMaterial.HudWindow : VisualEffectMaterial.Popover
        colorScheme: surface.colorScheme
    }
    ShapeFill {
        objectName: "cardTint"
        anchors.fill: parent
        cornerRadius: surface.cornerRadius
        color: Qt.rgba(0, 0, 0, surface.usesGlass ? (surface.isDark ? 0.18 : 0.05) : (surface.isDark ? 0.12 : 0.03))
        strokeColor: surface.usesGlass ? "transparent" : Qt.rgba(1, 1, 1, surface.isDark ? 0.12 : 0.5)
        strokeWidth: surface.usesGlass ? 0 : 0.5
    }
}
