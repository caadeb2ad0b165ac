import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// In place of the actions row when the message's workspace is not connected: an invitation
// to connect it, and a way to stop suggesting it.
Rectangle {
    id: hint
    property string appName: ""
    property int colorScheme: Appearance.colorScheme
    signal connectRequested()
    signal dismissed()

    readonly property color hintColor: colorScheme === ColorScheme.Dark ? KestovanColor.withOpacity(KestovanColor.focusLight, 0.78)
                                                                        : Qt.rgba(0, 0, 0, 0.62)
    implicitHeight: Math.max(message.implicitHeight, connect.implicitHeight) + 14
    radius: 10
    color: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.06)

    Row {
        x: 10
        y: 7
        width: hint.width - 20
        spacing: 8
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 12; height: 12
            name: "link"
            color: hint.hintColor
        }
        PlainText {
            id: message
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 12 - connect.width - close.width - 3 * parent.spacing
            wrapMode: Text.Wrap
            text: qsTr("Connect %1 to reply, react and mark messages read directly.").arg(hint.appName)
            font.pixelSize: TextStyle.caption
            color: hint.hintColor
        }
        PlainText {
            id: connect
            objectName: "connectButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Connect…")
            font.pixelSize: TextStyle.caption
            font.weight: Font.DemiBold
            color: "#0A84FF"
            TapHandler { onTapped: hint.connectRequested() }
        }
        ReplyGlyphButton {
            id: close
            objectName: "dismissHintButton"
            anchors.verticalCenter: parent.verticalCenter
            frameSize: 14
            glyphSize: 9
            symbol: "xmark"
            color: KestovanColor.metaLabel(hint.colorScheme)
            help: qsTr("Don’t suggest this again")
            onClicked: hint.dismissed()
        }
    }
}
