import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// The "Open" capsule; while the app is being opened a spinner takes the label's place at
// the same size, and clicks are ignored.
CompactAllowCapsuleButtonStyle {
    id: button
    property bool isRunning: false

    enabled: !isRunning
    symbol: "arrow.up.right"
    text: qsTr("Open")
    contentItem.opacity: isRunning ? 0 : 1

    Controls.BusyIndicator {
        anchors.centerIn: parent
        width: 14
        height: 14
        running: button.isRunning
        visible: button.isRunning
    }
}
