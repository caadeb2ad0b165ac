import QtQuick
import Kestovan.DesignSystem

// The quick toggles card's "i": opens and closes the detail that explains every toggle.
// Tab reaches it, with the focus ring round it, and Space or Return presses it.
Item {
    id: button

    property bool isShowing: false
    property int colorScheme: Appearance.colorScheme
    readonly property bool isHovered: pointer.containsMouse
    signal clicked()

    objectName: "quickTogglesInfo"
    width: 22
    height: 22
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("What the Quick Toggles do")
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.width / 2; spread: 2 }

    SymbolImage {
        id: symbol
        anchors.centerIn: parent
        width: 13
        height: 13
        name: button.isShowing ? "info.circle.fill" : "info.circle"
        color: KestovanColor.metaLabel(button.colorScheme)
        opacity: button.isHovered || button.isShowing ? 1 : 0.7
        // A new image grows in where the old one was.
        onNameChanged: replaced.restart()
        NumberAnimation {
            id: replaced
            target: symbol
            property: "scale"
            from: 0.6
            to: 1
            duration: 200
            easing.type: Easing.OutQuad
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        // A round hit area: the corners of the square are not the button's.
        containmentMask: QtObject {
            function contains(point: point): bool {
                const dx = point.x - button.width / 2
                const dy = point.y - button.height / 2
                return dx * dx + dy * dy <= (button.width / 2) * (button.width / 2)
            }
        }
        onClicked: button.clicked()
    }
}
