import QtQuick
import Kestovan.DesignSystem

// "More ›" while a card's details are closed, "‹ Hide" while they show; on a faint capsule.
// Tab reaches it, with the focus ring round it, and Space or Return presses it.
Item {
    id: pill

    property bool isOpen: false
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 10
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: pill.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: pill.clicked()
    Keys.onReturnPressed: pill.clicked()
    Keys.onEnterPressed: pill.clicked()

    FocusRing { colorScheme: pill.colorScheme; targetRadius: pill.height / 2; spread: 2 }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: KestovanColor.withOpacity(KestovanColor.primary(pill.colorScheme), 0.08)
    }
    Row {
        id: label
        property string text: pill.isOpen ? qsTr("Hide") : qsTr("More")
        anchors.centerIn: parent
        spacing: 3
        layoutDirection: pill.isOpen ? Qt.RightToLeft : Qt.LeftToRight
        opacity: 1
        MetaText {
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: pill.colorScheme
            text: label.text
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
            name: pill.isOpen ? "chevron.left" : "chevron.right"
            color: KestovanColor.metaLabel(pill.colorScheme)
        }
        Behavior on text {
            SequentialAnimation {
                NumberAnimation { target: label; property: "opacity"; to: 0; duration: 75; easing.type: Easing.OutQuad }
                PropertyAction {}
                NumberAnimation { target: label; property: "opacity"; to: 1; duration: 75; easing.type: Easing.OutQuad }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: pill.clicked()
    }
}
