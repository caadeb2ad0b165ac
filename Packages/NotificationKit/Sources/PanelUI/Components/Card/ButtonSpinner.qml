import QtQuick
import QtQuick.Controls.Basic as Controls

// The spinner that takes a capsule's label place while its request runs: made only while
// `shown`, and let go when it ends.
Loader {
    id: slot
    property bool shown: false
    property string spinnerName: ""

    active: shown
    sourceComponent: Controls.BusyIndicator {
        objectName: slot.spinnerName
        width: 14
        height: 14
        // The style's padding would leave the ring 2 px across at this size.
        padding: 0
        // Made stopped, so the spinner fades in on starting as it always has.
        running: false
        Component.onCompleted: running = true
    }
}
