import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// The spinner that takes a capsule's label place while its request runs: made only while
// `shown`, and let go when it ends. Drawn in the label's colour when it stands in a capsule
// (`color`), else in the secondary label colour of the card's scheme.
Loader {
    id: slot
    property bool shown: false
    property string spinnerName: ""
    property int colorScheme: Appearance.colorScheme
    property color color: KestovanColor.secondary(colorScheme)

    active: shown
    sourceComponent: Controls.BusyIndicator {
        objectName: slot.spinnerName
        width: 14
        height: 14
        // The style's padding would leave the ring 2 px across at this size.
        padding: 0
        // The style's own dark grey is lost on a dark card.
        palette.dark: slot.color
        // Made stopped, so the spinner fades in on starting as it always has.
        running: false
        Component.onCompleted: running = true
    }
}
