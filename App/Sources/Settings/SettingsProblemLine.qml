import QtQuick
import Kestovan.DesignSystem

// Why something the user asked for did not happen: a warning sign and the reason in red,
// wrapped over as many lines as it needs. Shown only while there is a reason.
Row {
    id: line
    property string text: ""
    visible: text !== ""
    spacing: 6
    SymbolImage { width: 13; height: 13; name: "exclamationmark.triangle.fill"; color: "#FF3B30" }
    Text {
        objectName: "problemText"
        width: line.width - 19
        text: line.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: "#FF3B30"
    }
}
