import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Says so when notifications the user removed are still in the system Notification Center
// (no Accessibility permission, or the automation failed), with the way to the permission.
Item {
    id: line
    required property PanelRemoval removal
    property int colorScheme: Appearance.colorScheme

    visible: removal.hasOutcome
    implicitWidth: 420
    implicitHeight: visible ? row.implicitHeight + 8 : 0

    Row {
        id: row
        x: 18
        width: parent.width - 36
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        MetaText {
            width: row.width - settings.width - close.width - 2 * row.spacing
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: line.colorScheme
            text: line.removal.outcomeText
            wrapMode: Text.Wrap
            font.pixelSize: TextStyle.caption
        }
        PlainText {
            id: settings
            anchors.verticalCenter: parent.verticalCenter
            visible: line.removal.showsOpenSettingsLink
            text: qsTr("Open Settings")
            color: "#0A84FF"
            font.pixelSize: TextStyle.caption
            TapHandler { onTapped: PanelFormat.openAccessibilitySettings() }
        }
        SymbolImage {
            id: close
            anchors.verticalCenter: parent.verticalCenter
            name: "xmark"
            width: 10
            height: 10
            color: KestovanColor.metaLabel(line.colorScheme)
            TapHandler { margin: 6; onTapped: line.removal.dismissOutcome() }
        }
    }
}
