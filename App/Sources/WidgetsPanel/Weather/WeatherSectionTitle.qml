import QtQuick
import Kestovan.DesignSystem

// The heading of a section of the weather page: a symbol and the title in capitals, white 60 %.
Row {
    property string title
    property string symbol

    spacing: 5
    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 11
        height: 11
        name: parent.symbol
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.title.toUpperCase()
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.6)
    }
}
