import QtQuick
import Kestovan.DesignSystem

// The round close button every widget detail panel ends its header with: "xmark" at 11 pt
// bold in the meta colour, centred in 24 x 24 pt over a circle of the primary colour at
// 8 % (14 % while the pointer is over it). A click emits `clicked`; so do Space and Return
// once Tab has brought the keyboard to it, with the focus ring round it.
Item {
    id: button

    property int colorScheme: Appearance.colorScheme
    readonly property bool isHovered: pointer.containsMouse
    readonly property real fillOpacity: isHovered ? 0.14 : 0.08
    signal clicked()

    objectName: "closeDetail"
    width: 24
    height: 24
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.width / 2; spread: 2 }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), button.fillOpacity)
    }
    SymbolImage {
        anchors.centerIn: parent
        width: 11
        height: 11
        name: "xmark"
        color: KestovanColor.metaLabel(button.colorScheme)
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
