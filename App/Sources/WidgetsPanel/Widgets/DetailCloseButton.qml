import QtQuick
import Kestovan.DesignSystem

// The close button of the calendar and day-progress detail panels: an "xmark" on a faint
// circle, fainter until hovered.
Item {
    id: button

    property int colorScheme: Appearance.colorScheme
    signal clicked()

    width: 24
    height: 24
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), hover.containsMouse ? 0.14 : 0.08)
    }
    SymbolImage {
        anchors.centerIn: parent
        width: 10
        height: 10
        name: "xmark"
        color: KestovanColor.metaLabel(button.colorScheme)
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
