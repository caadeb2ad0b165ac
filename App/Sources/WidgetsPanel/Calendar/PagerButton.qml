import QtQuick
import Kestovan.DesignSystem

// A round symbol button of the detail panels' headers (previous and next month).
// Tab reaches it, with the focus ring round it, and Space or Return presses it.
Item {
    id: button

    property string symbol
    property string label
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    width: 26
    height: 26
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.width / 2; spread: 2 }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), hover.containsMouse ? 0.12 : 0.06)
    }
    SymbolImage {
        anchors.centerIn: parent
        width: 11
        height: 11
        name: button.symbol
        color: KestovanColor.primary(button.colorScheme)
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
