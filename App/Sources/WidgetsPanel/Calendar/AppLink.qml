import QtQuick
import Kestovan.DesignSystem

// A footer link that opens another application: its title and an "open app" symbol.
// Tab reaches it, with the focus ring round it, and Space or Return presses it.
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
    activeFocusOnTab: true
    Keys.onSpacePressed: link.clicked()
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()

    FocusRing { colorScheme: link.colorScheme; targetRadius: 4; spread: 2 }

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
