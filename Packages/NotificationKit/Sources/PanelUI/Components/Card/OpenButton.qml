import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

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

    ButtonSpinner {
        anchors.centerIn: parent
        shown: button.isRunning
        spinnerName: "openSpinner"
        color: button.textColor
    }
}
