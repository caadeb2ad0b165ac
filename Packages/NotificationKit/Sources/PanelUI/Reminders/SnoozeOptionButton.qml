import QtQuick
import Kestovan.DesignSystem

// One row of the snooze list: the title, then the target time in the secondary colour; a
// faint rounded fill while the pointer is over it. The whole row takes the click.
Item {
    id: option

    property string title: ""
    property string detail: ""
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    implicitWidth: titleText.implicitWidth + 12 + detailText.implicitWidth + 16
    implicitHeight: Math.max(titleText.implicitHeight, detailText.implicitHeight) + 10

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: KestovanColor.withOpacity(KestovanColor.primary(option.colorScheme), area.containsMouse ? 0.08 : 0)
    }
    PlainText {
        id: titleText
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        text: option.title
        font.pixelSize: TextStyle.callout
        color: KestovanColor.primary(option.colorScheme)
    }
    MetaText {
        id: detailText
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        colorScheme: option.colorScheme
        text: option.detail
        font.pixelSize: TextStyle.callout
    }
    // Takes the press, so nothing under the popover sees it.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: option.clicked()
    }
}
