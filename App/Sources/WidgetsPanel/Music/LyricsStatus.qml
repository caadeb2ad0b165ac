import QtQuick
import Kestovan.DesignSystem

// A centred symbol over a line of text, in the meta colour: the lyrics panel's states
// without lyrics.
Item {
    id: status

    property string text
    property string symbol
    property int colorScheme: Appearance.colorScheme

    Column {
        anchors.centerIn: parent
        spacing: 10
        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            name: status.symbol
            color: KestovanColor.metaLabel(status.colorScheme)
        }
        MetaText {
            objectName: "lyricsStatusText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: status.text
            font.pixelSize: 14
            font.weight: Font.Medium
            colorScheme: status.colorScheme
        }
    }
}
