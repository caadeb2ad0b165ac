import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One picture over the conversation, as large as fits without enlarging it, under a back
// button, its title and an open button. Escape, the back button or a click anywhere but
// the open button closes it; a file that cannot be read says so. Opened from the keyboard it
// takes it on its back button, and Escape closes the viewer alone.
Item {
    id: viewer
    property url url
    property int colorScheme: Appearance.colorScheme
    signal close()

    focus: true
    Keys.onEscapePressed: viewer.close()
    function takeKeyboard() { back.forceActiveFocus(Qt.TabFocusReason) }

    // Clicks on empty space, the title and the picture close the viewer.
    MouseArea { anchors.fill: parent; onClicked: viewer.close() }

    Item {
        id: toolbar
        x: 14
        y: 10
        width: viewer.width - 28
        height: 24
        ToolbarIconButton {
            id: back
            objectName: "imageBack"
            symbol: "chevron.left"
            toolTip: qsTr("Back to conversation")
            colorScheme: viewer.colorScheme
            onClicked: viewer.close()
        }
        Row {
            x: back.width + 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            SymbolImage { width: 12; height: 10; anchors.verticalCenter: parent.verticalCenter; name: "photo"; color: KestovanColor.metaLabel(viewer.colorScheme) }
            PlainText { text: qsTr("Image"); font.pixelSize: TextStyle.caption; font.weight: Font.Medium; color: KestovanColor.metaLabel(viewer.colorScheme) }
        }
        ToolbarIconButton {
            objectName: "imageOpen"
            anchors.right: parent.right
            symbol: "arrow.up.forward.app"
            toolTip: qsTr("Open Image")
            colorScheme: viewer.colorScheme
            onClicked: FileOpener.open(viewer.url)
        }
    }

    Item {
        id: area
        x: 14
        y: toolbar.y + toolbar.height + 10
        width: viewer.width - 28
        height: viewer.height - y - 14
        readonly property size shown: MediaLayout.imageDisplaySize(picture.naturalSize, Qt.size(width, height))

        LocalImageView {
            id: picture
            objectName: "viewerImage"
            anchors.centerIn: parent
            width: area.shown.width
            height: area.shown.height
            source: viewer.url
            cornerRadius: 14
            visible: status === LocalImageView.Ready
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "transparent"
                border.width: 1
                border.color: KestovanColor.withOpacity(KestovanColor.primary(viewer.colorScheme), 0.1)
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => mouse.button === Qt.RightButton ? menu.popup() : viewer.close()
            }
            ImageFileMenu { id: menu; url: viewer.url }
        }
        OnScreenSpinner {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: picture.status === LocalImageView.Loading
        }
        Column {
            objectName: "viewerFailure"
            anchors.centerIn: parent
            spacing: 6
            visible: picture.status === LocalImageView.Failed
            SymbolImage { width: 22; height: 18; anchors.horizontalCenter: parent.horizontalCenter; name: "photo"; color: KestovanColor.metaLabel(viewer.colorScheme) }
            PlainText {
                text: qsTr("The image could not be opened.")
                font.pixelSize: TextStyle.callout
                color: KestovanColor.metaLabel(viewer.colorScheme)
            }
        }
    }
}
