import QtQuick
import Kestovan.DesignSystem

// A plain item that acts as a button for the keyboard as for the pointer: Tab reaches it
// (a click leaves the keyboard where it was), it shows the focus ring while it has the
// keyboard, and Space, Return or Enter sends `activated`, as a tap does when the item
// forwards its tap handler to `activate()`. Disabled, it is passed over and keys do nothing.
Item {
    id: pressable

    property int colorScheme: Appearance.colorScheme
    // The corner radius of what the ring goes round (half the height for a capsule).
    property real ringRadius: 4
    property real ringSpread: 3
    // Off where Return belongs to the default button of the form around it.
    property bool returnPresses: true
    signal activated()

    function activate() {
        if (pressable.enabled)
            pressable.activated()
    }

    // Tab passes over it while it is hidden or disabled.
    activeFocusOnTab: true
    Keys.onSpacePressed: (event) => {
        if (event.isAutoRepeat)
            return
        pressable.activate()
    }
    Keys.onReturnPressed: (event) => pressByReturn(event)
    Keys.onEnterPressed: (event) => pressByReturn(event)
    function pressByReturn(event) {
        if (!pressable.returnPresses || !pressable.enabled) {
            event.accepted = false
            return
        }
        // A held Return is one press, as a held Space is.
        if (event.isAutoRepeat)
            return
        pressable.activate()
    }

    FocusRing {
        colorScheme: pressable.colorScheme
        targetRadius: pressable.ringRadius
        spread: pressable.ringSpread
    }
}
