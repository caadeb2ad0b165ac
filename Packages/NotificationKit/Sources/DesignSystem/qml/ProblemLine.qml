import QtQuick
import Kestovan.DesignSystem

// Why something the user asked for did not happen: a warning sign and the reason in red,
// wrapped over as many lines as it needs. Shown only while there is a reason, so that a
// control that could not act never does nothing without a word.
Row {
    id: line
    property string text: ""
    // The reason's own name, for a view whose tests look it up by another.
    property string textName: "problemText"
    property real pixelSize: 13
    visible: text !== ""
    spacing: 6
    SymbolImage {
        y: Math.max(0, (reason.lineHeight - height) / 2)
        width: line.pixelSize
        height: line.pixelSize
        name: "exclamationmark.triangle.fill"
        color: "#FF3B30"
    }
    Text {
        id: reason
        // The height of the first line, which the sign sits beside.
        readonly property real lineHeight: fontMetrics.height
        objectName: line.textName
        width: line.width - line.pixelSize - line.spacing
        text: line.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: line.pixelSize
        color: "#FF3B30"
        FontMetrics { id: fontMetrics; font: reason.font }
    }
}
