import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.PanelUI

// Shown in place of the list while the notification database cannot be read; its button
// opens the permission guide at Full Disk Access.
ContentUnavailableView {
    symbol: "lock.shield"
    title: qsTr("Full Disk Access needed")
    description: qsTr("Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.")

    Controls.Button {
        text: qsTr("Open System Settings")
        font.pixelSize: 13
        onClicked: PanelFormat.openFullDiskAccessSettings()
    }
}
