import QtQuick
import Kestovan.DesignSystem

// A round pomodoro control: the symbol bold at `iconSize` in white on a `fill` circle (85 %
// while hovered), or without a fill in the secondary colour on the primary colour at 8 %
// (14 % hovered). Pressed, it shrinks to 0.9 about its centre. Tab reaches it, with the focus
// ring round it, and Space or Return presses it.
Item {
    id: button

    property string symbol
    property real size: 30
    property real iconSize: 12
    property string label
    property color fill: "transparent"
    property int colorScheme: Appearance.colorScheme
    readonly property bool filled: fill.a > 0
    readonly property bool isHovered: area.containsMouse
    signal clicked()

    width: size
    height: size
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.width / 2; spread: 2 }

    Item {
        anchors.fill: parent
        scale: area.pressed ? 0.9 : 1
        Behavior on scale { SpringAnimation { spring: 6; damping: 0.35; epsilon: 0.005 } }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.filled ? KestovanColor.withOpacity(button.fill, button.isHovered ? 0.85 : 1)
                                 : KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), button.isHovered ? 0.14 : 0.08)
        }
        SymbolImage {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            name: button.symbol
            color: button.filled ? "white" : KestovanColor.metaLabel(button.colorScheme)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        // Only the circle takes the press.
        onPressed: mouse => mouse.accepted = Math.hypot(mouse.x - width / 2, mouse.y - height / 2) <= width / 2
        onClicked: button.clicked()
    }
}
