import QtQuick

// The menu key and Shift+F10 of a panel: the context menu of what has the keyboard (the
// nearest item around it that offers one through `openContextMenuFromKeyboard(opener)`: a
// card, a picture or a video of the conversation), else `fallback`'s (the panel's app menu),
// opened by the keyboard and closing back to it. So every command of the menus, Quit
// included, is at hand without the pointer.
Shortcut {
    id: shortcut
    // A PanelMenu shown when nothing around the keyboard has a menu of its own; none when null.
    property var fallback: null
    property Item scope: null

    sequences: ["Menu", "Shift+F10"]
    onActivated: {
        const window = scope ? scope.Window.window : null
        const focused = window ? window.activeFocusItem : null
        for (let at = focused; at; at = at.parent) {
            if (typeof at.openContextMenuFromKeyboard === "function") {
                at.openContextMenuFromKeyboard(focused)
                return
            }
        }
        if (fallback)
            fallback.openFromKeyboard(focused && focused !== window.contentItem ? focused : scope)
    }
}
