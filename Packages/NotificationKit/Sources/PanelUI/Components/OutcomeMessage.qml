import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// What became of an action that did not simply succeed; the accessibility case offers the
// permission guide. Shows nothing for no outcome and for success.
Row {
    id: message
    objectName: "outcomeMessage"
    property string outcome: ""
    property string appName: ""
    property int colorScheme: Appearance.colorScheme
    readonly property var content: PanelFormat.outcomeMessage(outcome, appName)

    visible: content.text !== undefined
    spacing: 6

    MetaText {
        colorScheme: message.colorScheme
        anchors.verticalCenter: parent.verticalCenter
        text: message.content.text ?? ""
        font.pixelSize: TextStyle.caption
    }
    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        visible: message.content.showsOpenSettingsLink === true
        text: qsTr("Open Settings")
        color: "#0A84FF"
        font.pixelSize: TextStyle.caption
        InWindowTapHandler { onTapped: PanelFormat.openAccessibilitySettings() }
    }
}
