import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// The system-style tooltip of a chip or a row, after the usual hover delay. Its text often
// carries app and sender names: foreign text, shown as written on one line.
Controls.ToolTip {
    id: tip
    property bool shown: false
    visible: shown && text !== ""
    delay: 700
    font.pixelSize: 11

    contentItem: PlainText {
        objectName: "toolTipText"
        text: TextStyle.singleLine(tip.text)
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
