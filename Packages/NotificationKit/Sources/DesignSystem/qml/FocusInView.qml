import QtQuick

// Keeps the item with the keyboard wholly in `flickable`'s viewport: whenever the keyboard
// moves to an item inside it (Tab, Shift+Tab, a shortcut, a field that opens and takes it),
// the view scrolls just far enough that the item, its focus ring and `margin` around it show;
// so it does when the content is laid out anew under the keyboard (a new reading), the
// viewport changes size or the view shows again. The view stays where it is for an item
// already in view and for anything outside it, and when the keyboard comes back with its
// window to the item it left (a window over it closed): the view is where the user left it,
// scrolled by the pointer meanwhile or not. Nothing runs while neither the focus nor those
// sizes change. `leadingInset` and `trailingInset` are room at the viewport's ends that
// something is drawn over (a row's edge arrows).
QtObject {
    id: keeper

    property Flickable flickable: null
    property real margin: 8
    property real leadingInset: 0
    property real trailingInset: 0
    // Whether the whole row holding the item (the view's child it lies in: a list's card)
    // comes into view with it when the row fits, so the control is seen with what it acts on.
    property bool showsWholeRow: false
    // True while the keeper moves the view: a view that eases its own scrolling turns its
    // easing off then, so the item is in view as soon as it has the keyboard.
    property bool isRevealing: false
    // Off where the owner decides first where the keyboard goes, then calls `reveal` itself.
    property bool followsKeyboard: true

    // Not an item, so it takes no place in a positioner it is declared in.
    readonly property Item focusedItem: flickable && flickable.Window.window ? flickable.Window.activeFocusItem : null
    onFocusedItemChanged: {
        const windowRoot = flickable && flickable.Window.window ? flickable.Window.contentItem : null
        const returned = focusedItem !== null && focusedItem === leftItem && (lastItem === null || lastItem === windowRoot)
        if (focusedItem !== null && focusedItem !== windowRoot)
            leftItem = focusedItem
        lastItem = focusedItem
        if (followsKeyboard && !returned)
            reveal(focusedItem)
    }
    // The item that had the keyboard last, and where the keyboard was before the present item;
    // a window shown anew starts afresh.
    property Item leftItem: null
    property Item lastItem: null
    readonly property bool windowShown: flickable && flickable.Window.window ? flickable.Window.window.visible : false
    onWindowShownChanged: leftItem = null
    // The viewport's size and the content's: a change of either may move the item away.
    readonly property rect sizes: flickable ? Qt.rect(flickable.width, flickable.height, flickable.contentWidth, flickable.contentHeight)
                                            : Qt.rect(0, 0, 0, 0)
    readonly property bool shown: flickable ? flickable.visible : false
    onSizesChanged: if (followsKeyboard) reveal(focusedItem)
    onShownChanged: if (followsKeyboard) reveal(focusedItem)

    function isInside(item) {
        if (!flickable)
            return false
        for (let walked = item; walked; walked = walked.parent) {
            if (walked === flickable.contentItem)
                return true
        }
        return false
    }

    // The scroll position along one axis that shows [start, end], moved as little as it can.
    function placed(position, viewportLength, start, end, lowest, highest) {
        let next = position
        if (end - start > viewportLength || start < position)
            next = start
        else if (end > position + viewportLength)
            next = end - viewportLength
        return Math.max(lowest, Math.min(highest, next))
    }

    // Lays out the positioners and views between the item and the content first: an item that
    // has just been shown may not have its place yet.
    function settle(item) {
        const chain = []
        for (let at = item.parent; at && at !== flickable.contentItem; at = at.parent)
            chain.push(at)
        for (const at of chain) {
            if (typeof at.forceLayout === "function")
                at.forceLayout()
        }
    }

    function reveal(item) {
        if (!item || !flickable || !flickable.visible || !isInside(item))
            return
        settle(item)
        isRevealing = true
        move(item)
        isRevealing = false
    }

    function move(item) {
        const view = flickable
        const frame = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
        if (view.contentHeight + view.topMargin + view.bottomMargin > view.height) {
            let row = item
            while (showsWholeRow && row.parent && row.parent !== view.contentItem)
                row = row.parent
            const rowFrame = row.mapToItem(view.contentItem, 0, 0, row.width, row.height)
            const span = showsWholeRow && rowFrame.height + 2 * margin <= view.height ? rowFrame : frame
            const lowest = view.originY - view.topMargin
            const highest = Math.max(lowest, view.originY + view.contentHeight + view.bottomMargin - view.height)
            const y = placed(view.contentY, view.height, span.y - margin, span.y + span.height + margin, lowest, highest)
            if (y !== view.contentY)
                view.contentY = y
        }
        if (view.contentWidth + view.leftMargin + view.rightMargin > view.width) {
            const lowest = view.originX - view.leftMargin
            const highest = Math.max(lowest, view.originX + view.contentWidth + view.rightMargin - view.width)
            const x = placed(view.contentX + leadingInset, view.width - leadingInset - trailingInset,
                             frame.x - margin, frame.x + frame.width + margin, lowest + leadingInset, highest + leadingInset) - leadingInset
            if (x !== view.contentX)
                view.contentX = x
        }
    }
}
