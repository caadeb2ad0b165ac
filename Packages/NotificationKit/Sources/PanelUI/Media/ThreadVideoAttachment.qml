import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A video in a thread bubble: its still frame in the clip's own shape, a play badge and its
// length; a click hands the clip to the player, a right click offers open and reveal. From
// the keyboard Space or Return plays it and the menu key (or Shift+F10) offers the same menu.
KeyPressable {
    id: attachment
    property url url
    property real maxWidth: 200
    property real maxHeight: 220
    property real cornerRadius: 12
    readonly property VideoAttachmentModel model: facts
    signal play(var video)

    ringRadius: cornerRadius
    onActivated: attachment.play(facts.playingVideo())
    // The menu key or Shift+F10 (ContextMenuShortcut).
    function openContextMenuFromKeyboard(opener) {
        menu.createObject(attachment).openFromKeyboard(opener)
    }

    implicitWidth: facts.boxSize.width
    implicitHeight: facts.boxSize.height
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Play video")

    VideoAttachmentModel {
        id: facts
        url: attachment.url
        maxWidth: attachment.maxWidth
        maxHeight: attachment.maxHeight
    }
    Rectangle {
        anchors.fill: parent
        radius: attachment.cornerRadius
        color: KestovanColor.withOpacity(KestovanColor.primary(attachment.colorScheme), 0.08)
        visible: !frame.visible
    }
    LocalImageView {
        id: frame
        anchors.fill: parent
        image: facts.thumbnail
        fills: true
        cornerRadius: attachment.cornerRadius
        visible: status === LocalImageView.Ready
    }
    OnScreenSpinner {
        anchors.centerIn: parent
        width: 18
        height: 18
        visible: facts.isLoading
    }
    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.45)
        SymbolImage {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 2
            width: 16
            height: 16
            name: "play.fill"
            color: "white"
        }
    }
    Rectangle {
        visible: facts.hasDuration
        x: 6
        y: parent.height - height - 6
        width: badge.implicitWidth + 12
        height: badge.implicitHeight + 6
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.45)
        Row {
            id: badge
            anchors.centerIn: parent
            spacing: 3
            SymbolImage { width: 11; height: 8; anchors.verticalCenter: parent.verticalCenter; name: "video.fill"; color: "white" }
            PlainText {
                objectName: "videoDuration"
                text: facts.durationText
                font.pixelSize: TextStyle.caption2
                font.weight: Font.Medium
                color: "white"
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => mouse.button === Qt.RightButton ? menu.createObject(attachment).popup() : attachment.activate()
    }
    // Made on the secondary click and let go once closed, like every bubble's menu.
    Component {
        id: menu
        VideoFileMenu { url: attachment.url; onClosed: destroy() }
    }
}
