import QtQuick

// Keeps the item with the keyboard, its focus ring included, inside a flickable's viewport:
// whenever the keyboard moves onto an item within `flickable`'s content (Tab, Shift+Tab, a
// field that opens and takes it), the flickable scrolls the least that shows the item wholly,
// or to its top edge when it is taller than the viewport; so it does when the content is laid
// out anew under the keyboard (a new reading), the viewport changes size or the view shows
// again. Nothing runs while neither the focus nor those sizes change.
QtObject {
    id: keeper

    required property Flickable flickable
    // Room kept round the item: the ring is drawn just outside it.
    property real margin: 6
    readonly property Item focused: flickable && flickable.Window.window ? flickable.Window.activeFocusItem : null

    // The viewport's size and the content's: a change of either may move the item away.
    readonly property rect sizes: flickable ? Qt.rect(flickable.width, flickable.height, flickable.contentWidth, flickable.contentHeight)
                                            : Qt.rect(0, 0, 0, 0)
    readonly property bool shown: flickable ? flickable.visible : false

    onFocusedChanged: reveal()
    onSizesChanged: reveal()
    onShownChanged: reveal()

    function contains(item) {
        for (let at = item ? item.parent : null; at; at = at.parent) {
            if (at === flickable.contentItem)
                return true
        }
        return false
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
    // The scroll position along one axis that shows [start, start + length], moved as little
    // as it can, within the view's bounds and margins.
    function scrolled(position, start, length, viewport, lowest, highest) {
        let to = position
        if (length > viewport || start < position)
            to = start
        else if (start + length > position + viewport)
            to = start + length - viewport
        return Math.max(lowest, Math.min(Math.max(lowest, highest), to))
    }
    function reveal() {
        const item = focused
        if (!item || !flickable.visible || !contains(item))
            return
        settle(item)
        const frame = item.mapToItem(flickable.contentItem, -margin, -margin, item.width + 2 * margin, item.height + 2 * margin)
        const view = flickable
        if (view.contentHeight + view.topMargin + view.bottomMargin > view.height)
            view.contentY = scrolled(view.contentY, frame.y, frame.height, view.height, view.originY - view.topMargin,
                                     view.originY + view.contentHeight + view.bottomMargin - view.height)
        if (view.contentWidth + view.leftMargin + view.rightMargin > view.width)
            view.contentX = scrolled(view.contentX, frame.x, frame.width, view.width, view.originX - view.leftMargin,
                                     view.originX + view.contentWidth + view.rightMargin - view.width)
    }
}
