import QtQuick
import Kestovan.DesignSystem

// A footer link that opens another application: its title and an "open app" symbol.
Item {
    id: link

    property string text
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: link.clicked()

    Row {
        id: row
        spacing: 4
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            name: "arrow.up.forward.app"
            color: KestovanColor.metaLabel(link.colorScheme)
        }
        MetaText {
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: link.colorScheme
            text: link.text
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: link.clicked()
    }
}
