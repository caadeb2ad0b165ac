import QtQuick
import Kestovan.DesignSystem

// One round button of the Music card's control row: the symbol (its filled form and pink
// while its panel shows) over a faint circle while on or hovered; shrinks while pressed.
Item {
    id: button

    property string symbol
    property double symbolSize: 15
    property string label
    property bool isOn: false
    property int colorScheme: Appearance.colorScheme
    readonly property bool isHovered: pointer.containsMouse
    signal activated()

    width: 34
    height: 28
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.activated()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.activated()
    Keys.onReturnPressed: button.activated()
    Keys.onEnterPressed: button.activated()
    FocusRing { colorScheme: button.colorScheme; targetRadius: parent.width / 2; spread: 2 }

    Rectangle {
        anchors.centerIn: parent
        width: 32
        height: 32
        radius: 16
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme),
                                         button.isOn || button.isHovered ? 0.1 : 0)
    }
    SymbolImage {
        anchors.centerIn: parent
        width: button.symbolSize
        height: button.symbolSize
        name: button.isOn && isKnownFill.isKnown ? isKnownFill.name : button.symbol
        color: button.isOn ? "#ff2d55" : KestovanColor.primary(button.colorScheme)
        scale: pointer.pressed ? 0.88 : 1
        Behavior on scale { SpringAnimation { spring: 6; damping: 0.6 } }
        SymbolImage {
            id: isKnownFill
            visible: false
            name: button.symbol + ".fill"
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
