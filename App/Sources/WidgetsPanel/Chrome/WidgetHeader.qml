import QtQuick
import Kestovan.DesignSystem

// A widget's title row: its symbol in its tint, the title, room, and an optional accessory,
// in the system font at 13 pt semibold.
Row {
    id: header

    property string title
    property string symbol
    property color tint
    property int colorScheme: Appearance.colorScheme
    default property alias accessory: trailing.data

    width: parent ? parent.width : implicitWidth
    spacing: 6

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 15
        height: 15
        name: header.symbol
        color: header.tint
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: KestovanColor.primary(header.colorScheme)
    }
    Item {
        width: Math.max(0, header.width - 15 - label.width - trailing.width - 3 * header.spacing)
        height: 1
    }
    Item {
        id: trailing
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
