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
        // Made stopped, so the spinner fades in on starting as it always has.
        running: false
        Component.onCompleted: running = true
    }
}
