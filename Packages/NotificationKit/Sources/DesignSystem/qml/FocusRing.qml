import QtQuick
import Kestovan.DesignSystem

// The ring that shows which control has the keyboard: a band in the scheme's focus colour
// just outside its parent's bounds, its inner line in the scheme's halo colour, shown while
// `target` (the parent unless told) has the keyboard. A control of Qt Quick Controls shows it
// only for focus from the keyboard (`visualFocus`: Tab, Shift+Tab, a shortcut) and focus
// given back to it, not after a click; a plain item, which takes the focus from Tab alone,
// and a text field, whose caret shows it anyway, whenever they have the focus.
Rectangle {
    id: ring

    property Item target: parent
    property int colorScheme: Appearance.colorScheme
    // The corner radius of what the ring goes round; the ring's own grows by its spread.
    property real targetRadius: 4
    property real spread: 3
    // A control that had the keyboard keeps its ring when the keyboard comes back to it with
    // its window or as a menu over it closes (the control tells that by its focus reason).
    readonly property bool shown: target !== null
                                  && (target.visualFocus !== undefined
                                      ? target.visualFocus || (target.activeFocus && (target.focusReason === Qt.ActiveWindowFocusReason
                                                                                     || target.focusReason === Qt.PopupFocusReason))
                                      : target.activeFocus)

    objectName: "focusRing"
    visible: shown
    anchors.fill: parent
    anchors.margins: -spread
    z: 100
    radius: targetRadius + spread
    color: "transparent"
    border.width: spread
    border.color: KestovanColor.keyboardFocusIndicator(colorScheme)
    // Its inner line in the scheme's other end, so that the ring stands out on any background.
    Rectangle {
        anchors.fill: parent
        anchors.margins: Math.max(1, ring.spread - 1)
        radius: Math.max(0, ring.radius - anchors.margins)
        color: "transparent"
        border.width: 1
        border.color: KestovanColor.keyboardFocusHalo(ring.colorScheme)
    }
}
