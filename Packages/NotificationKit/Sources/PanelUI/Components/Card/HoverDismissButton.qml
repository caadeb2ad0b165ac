import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The dismiss button at the corner of a card or a group header while the pointer is over
// it: made when `shown` turns on and grown in from 0.6 while it fades in; let go once it
// has shrunk and faded out again, so a card at rest holds no button. It shows too while the
// keyboard is on a control of `keyboardScope` (the card or header it dismisses). It is a stop
// both ways: Tab goes on to it from that control, and Shift+Tab from the stop after it comes
// to it before that control.
Item {
    id: slot
    property bool shown: false
    property Item keyboardScope: null
    readonly property bool keyboardWithin: {
        if (!keyboardScope)
            return false
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === keyboardScope)
                return true
        }
        return false
    }
    readonly property bool showsButton: shown || keyboardWithin
    property bool usesFloatingCardChrome: false
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    // Whether the made button is still drawn: it stays until it has faded out. Set by the
    // button itself, not bound to it, as letting the button go changes its visibility too.
    property bool isDrawn: false
    // Set for the moment the stand-in hands the keyboard on, so the button is made for it.
    property bool isArriving: false

    readonly property point offset: PanelFormat.dismissButtonOffset(usesFloatingCardChrome)
    x: offset.x
    y: offset.y
    width: 18
    height: 18

    // The button's place in the order of stops while it is not made (Shift+Tab comes to a
    // button at rest from the stop after it): a bare item the pointer passes through, which
    // makes the button as it takes the keyboard and hands the keyboard on to it at once.
    Item {
        id: standIn
        width: slot.width
        height: slot.height
        // Kept while it hands the keyboard on: Qt Quick keeps an item with it a stop anyway.
        activeFocusOnTab: !slot.showsButton || activeFocus
        onActiveFocusChanged: {
            if (!activeFocus)
                return
            slot.isArriving = true
            if (button.item)
                button.item.forceActiveFocus(Qt.TabFocusReason)
            slot.isArriving = false
        }
    }

    Loader {
        id: button
        active: slot.showsButton || slot.isDrawn || slot.isArriving
        sourceComponent: DismissButton {
            objectName: "dismissButton"
            colorScheme: slot.colorScheme
            // Off while the button is made, so the first change to `shown` animates. Shown at
            // once as it grows, so Tab can reach it straight away.
            property bool grows: false
            visible: grows || scale > 0.6
            // Fading out, Tab passes it over (the stand-in is the stop then).
            focusPolicy: slot.showsButton ? Qt.TabFocus : Qt.NoFocus
            scale: grows ? 1 : 0.6
            opacity: grows ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
            Component.onCompleted: grows = Qt.binding(() => slot.showsButton)
            onVisibleChanged: slot.isDrawn = visible
            onClicked: slot.clicked()
        }
    }
}
