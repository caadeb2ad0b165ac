import QtQuick

// Keeps the keyboard on a stop of `scope` when an action takes its stop away: when the item
// with the keyboard is let go or hidden (a dismissed card, a button that is done, a row that
// closed), the keyboard goes to the nearest stop left, the next one first (the next card, the
// chip that follows), else the one before, with its ring. A stop the user or a view gives the
// keyboard to is left alone; so is a keyboard that leaves `scope`, and one taken while the
// window is hidden or without the keyboard (a window that starts it afresh as it opens): the
// stop is forgotten then. Work is done only when the keyboard moves.
QtObject {
    id: keeper

    property Item scope: null
    // How many stops on each side are kept in mind as the place to go.
    property int reach: 8

    readonly property Item focusedItem: scope && scope.Window.window ? scope.Window.activeFocusItem : null
    // The stops around the last one that had the keyboard, nearest first; an entry becomes
    // null once its item is let go.
    property var following: []
    property var preceding: []
    property Item lastStop: null

    onFocusedItemChanged: {
        if (!scope || !scope.Window.window || !scope.Window.window.visible || !scope.Window.active) {
            forget()
            return
        }
        if (isStop(focusedItem)) {
            remember(focusedItem)
            return
        }
        // Checked once the change that let the stop go has run its course.
        Qt.callLater(keeper.recover)
    }

    function isInside(item) {
        for (let at = item; at; at = at.parent) {
            if (at === scope)
                return true
        }
        return false
    }
    function isStop(item) {
        return item !== null && item !== undefined && item.activeFocusOnTab && isInside(item)
    }
    function usable(item) {
        return item !== null && item !== undefined && item.visible && item.enabled && item.activeFocusOnTab && isInside(item)
    }

    // The stops after (or before) `item` in the window's order, up to where the order comes
    // round (the last card's next stop is the window's first, which is no neighbour).
    function neighbours(item, forward) {
        const window = scope.Window.window
        const round = window ? window.contentItem.nextItemInFocusChain(forward) : null
        const found = []
        let at = item
        for (let steps = 0; steps < 4 * reach && found.length < reach; ++steps) {
            at = at.nextItemInFocusChain(forward)
            if (!at || at === item || at === round)
                break
            if (isInside(at))
                found.push(at)
        }
        return found
    }

    function forget() {
        lastStop = null
        following = []
        preceding = []
    }

    function remember(item) {
        lastStop = item
        following = neighbours(item, true)
        preceding = neighbours(item, false)
    }

    function recover() {
        if (!scope || isStop(focusedItem) || usable(lastStop))
            return
        // A keyboard that went to a stop elsewhere (another view, a popup) is not ours to place.
        if (focusedItem && focusedItem.activeFocusOnTab)
            return
        for (const candidate of following.concat(preceding)) {
            if (usable(candidate)) {
                candidate.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }
}
