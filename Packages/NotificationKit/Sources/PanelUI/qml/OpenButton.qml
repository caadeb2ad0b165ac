import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// The "Open" capsule; while the app is being opened a spinner takes the label's place at
// the same size, and clicks are ignored.
CompactAllowCapsuleButtonStyle {
    id: button
    objectName: "openButton"
    property bool isRunning: false

    enabled: !isRunning
    symbol: "arrow.up.right"
    text: qsTr("Open")
    contentItem.opacity: isRunning ? 0 : 1

    Loader {
        anchors.centerIn: parent
        active: button.isRunning
        sourceComponent: Controls.BusyIndicator {
            objectName: "openSpinner"
            width: 14
            height: 14
            // Made stopped, so the spinner fades in on starting as it always has.
            running: false
            Component.onCompleted: running = true
        }
    }
}
