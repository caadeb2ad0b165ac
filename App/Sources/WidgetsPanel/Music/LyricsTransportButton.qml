import QtQuick
import Kestovan.DesignSystem

// One round button of the lyrics panel's transport row: the symbol at 14 pt in 30 x 30 pt,
// over a faint circle while the pointer is over it.
// Tab reaches it, with the focus ring round it, and Space or Return presses it.
Item {
    id: button

    property string symbol
    property string label
    property int colorScheme: Appearance.colorScheme
    signal activated()

    width: 30
    height: 30
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.activated()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.activated()
    Keys.onReturnPressed: button.activated()
    Keys.onEnterPressed: button.activated()

    FocusRing { colorScheme: button.colorScheme; targetRadius: 15; spread: 2 }

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), pointer.containsMouse ? 0.1 : 0)
    }
    SymbolImage {
        anchors.centerIn: parent
        width: 14
        height: 14
        name: button.symbol
        color: KestovanColor.primary(button.colorScheme)
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
