import QtQuick
import Kestovan.DesignSystem

// A text button of the panel's pages: plain, or on a capsule of the primary colour at 85 %
// with the scheme's inverse text (`prominent`, the page's default action). Tab reaches it, it
// shows the focus ring while it has the keyboard, and Space or Return presses it.
Item {
    id: button

    property string text
    property bool prominent: false
    property color textColor: KestovanColor.metaLabel(colorScheme)
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    width: label.implicitWidth + (prominent ? 24 : 4)
    height: label.implicitHeight + (prominent ? 12 : 4)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.prominent ? button.height / 2 : 4 }

    Rectangle {
        anchors.fill: parent
        visible: button.prominent
        radius: height / 2
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), 0.85)
    }
    PlainText {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.pixelSize: 12
        font.weight: button.prominent ? Font.DemiBold : Font.Medium
        color: button.prominent ? (button.colorScheme === ColorScheme.Dark ? "black" : "white") : button.textColor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
