import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A tinted note of the permission guide: a symbol beside wrapped text.
Rectangle {
    id: note

    required property SetupPalette kit
    property string symbol
    property color tint
    property color textColor
    property int weight: Font.Normal
    property string text

    height: noteText.height + 20
    radius: 10
    color: kit.faded(tint, 0.1)

    SymbolImage {
        x: 10
        y: 12
        width: 12
        height: 12
        name: note.symbol
        color: note.tint
    }
    Text {
        id: noteText
        x: 30
        y: 10
        width: note.width - 40
        wrapMode: Text.WordWrap
        text: note.text
        font.pixelSize: 15
        font.weight: note.weight
        color: note.textColor
    }
}
