import QtQuick
import Kestovan.DesignSystem

// A small label with a downward caret in the focus colours, casting one soft shadow.
// It never wraps: it grows as wide as its text, breaking only at its own line breaks.
Item {
    id: bubble

    property string text
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme !== ColorScheme.Light
    readonly property color fillColor: isDark ? KestovanColor.focusLight : KestovanColor.focusDark
    property HelpBubbleShape outline: HelpBubbleShape { }

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 12 + 6
    Accessible.ignored: true

    ShapeShadow {
        anchors.fill: parent
        anchors.margins: -margin
        margin: 24
        shape: bubble.outline
        color: Qt.rgba(0, 0, 0, bubble.isDark ? 0.35 : 0.16)
        radius: 10
        offsetY: 3
    }

    ShapeFill {
        anchors.fill: parent
        shape: bubble.outline
        color: bubble.fillColor
    }

    PlainText {
        id: label
        x: 10
        y: 6
        text: bubble.text
        wrapMode: Text.NoWrap
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: bubble.isDark ? KestovanColor.focusLightForeground : "white"
    }
}
