import QtQuick
import Kestovan.DesignSystem

// A coloured capsule with a white title (12 pt semibold), 85 % while hovered; pressed, it
// shrinks to 0.9 about its centre. Tab reaches it, with the focus ring round it, and Space or
// Return presses it.
Item {
    id: button

    property string title
    property color color: "gray"
    property int colorScheme: Appearance.colorScheme
    readonly property bool isHovered: area.containsMouse
    signal clicked()

    implicitWidth: Math.min(label.implicitWidth, maximumTitleWidth) + 24
    implicitHeight: label.implicitHeight + 14
    width: implicitWidth
    height: implicitHeight
    property real maximumTitleWidth: 200
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.height / 2; spread: 2 }

    Item {
        anchors.fill: parent
        scale: area.pressed ? 0.9 : 1
        Behavior on scale { SpringAnimation { spring: 6; damping: 0.35; epsilon: 0.005 } }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: KestovanColor.withOpacity(button.color, button.isHovered ? 0.85 : 1)
        }
        PlainText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, button.maximumTitleWidth)
            text: button.title
            color: "white"
            font.pixelSize: 12
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
