import QtQuick

// Scrolls `flickable` from the keyboard as a scroll view does with the keys no control took:
// Up and Down by a line, Page Up and Page Down by a page less a line, Home and End to the
// ends. Its owner hands it the presses that reach it (`Keys.onPressed`); any other press,
// or one with modifiers, is left for others.
QtObject {
    id: scrolling

    property Flickable flickable: null
    property real lineStep: 40

    function handle(event) {
        const view = flickable
        if (!view || !view.visible || (event.modifiers & ~Qt.KeypadModifier) !== 0)
            return
        const lowest = view.originY - view.topMargin
        const highest = Math.max(lowest, view.originY + view.contentHeight + view.bottomMargin - view.height)
        const page = Math.max(lineStep, view.height - lineStep)
        let y
        switch (event.key) {
        case Qt.Key_Up: y = view.contentY - lineStep; break
        case Qt.Key_Down: y = view.contentY + lineStep; break
        case Qt.Key_PageUp: y = view.contentY - page; break
        case Qt.Key_PageDown: y = view.contentY + page; break
        case Qt.Key_Home: y = lowest; break
        case Qt.Key_End: y = highest; break
        default: return
        }
        view.contentY = Math.max(lowest, Math.min(highest, y))
        event.accepted = true
    }
}
