import QtQuick
import Kestovan.DesignSystem

// A centred large symbol and title, an optional description and optional actions below,
// taking all the height it is given.
Item {
    id: placeholder
    property string symbol
    property string title
    property string description: ""
    property int colorScheme: Appearance.colorScheme
    default property alias actions: actionsRow.data

    implicitWidth: 396
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 8

        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: placeholder.symbol
            color: KestovanColor.metaLabel(placeholder.colorScheme)
            width: 36
            height: 36
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.title
            font.pixelSize: TextStyle.title3
            font.weight: Font.Bold
            color: KestovanColor.primary(placeholder.colorScheme)
        }
        MetaText {
            width: parent.width
            visible: placeholder.description !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: placeholder.description
            font.pixelSize: TextStyle.callout
            colorScheme: placeholder.colorScheme
        }
        Row {
            id: actionsRow
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 6
        }
    }
}
