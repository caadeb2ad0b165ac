import QtQuick
import Kestovan.DesignSystem

// Why something the user asked for did not happen: a warning sign and the reason in red,
// wrapped over as many lines as it needs. Shown only while there is a reason.
Row {
    id: line
    property string text: ""
    // The reason's own name, for a page whose tests look it up by another.
    property string textName: "problemText"
    visible: text !== ""
    spacing: 6
    SymbolImage { width: 13; height: 13; name: "exclamationmark.triangle.fill"; color: "#FF3B30" }
    Text {
        objectName: line.textName
        width: line.width - 19
        text: line.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: "#FF3B30"
    }
}
