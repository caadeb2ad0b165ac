import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// The system-style tooltip of a chip or a row, after the usual hover delay, in the colours of
// the current scheme (the style's own stay light). Its text often carries app and sender
// names: foreign text, shown as written on one line.
Controls.ToolTip {
    id: tip
    property bool shown: false
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    visible: shown && text !== ""
    delay: 700
    font.pixelSize: 11
    palette.toolTipBase: isDark ? "#2A2A2D" : "#F6F6F7"
    palette.toolTipText: KestovanColor.primary(colorScheme)
    palette.dark: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), isDark ? 0.22 : 0.14)

    contentItem: PlainText {
        objectName: "toolTipText"
        text: TextStyle.singleLine(tip.text)
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
