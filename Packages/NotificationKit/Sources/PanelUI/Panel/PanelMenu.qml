import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Every context menu of the panel, in the colours of the current scheme, ending with the app
// menu's entries (after a divider) when the host has an app menu.
Controls.Menu {
    id: menu
    property int colorScheme: Appearance.colorScheme
    // The host's app menu entries ({title, isDivider}); empty without an app menu.
    property var appMenuEntries: []
    // False when the app menu is the whole menu (the list column's).
    property bool dividesAppMenu: true
    signal appMenuEntryTriggered(int index)

    readonly property bool isDark: colorScheme === ColorScheme.Dark

    // Opened from the keyboard (the menu key, Shift+F10): over `opener`'s top-leading corner
    // with the keyboard on the first entry; closing gives the keyboard back to `opener`, with
    // its ring.
    property Item keyboardOpener: null
    function openFromKeyboard(opener) {
        keyboardOpener = opener
        popup(opener, Math.min(16, opener.width / 2), Math.min(16, opener.height / 2))
        highlightFirstEntry()
    }
    // Puts the keyboard on the first entry that can be chosen (not a divider, nor one hidden
    // or off), as a menu opened from the keyboard has it; for a menu its owner places itself.
    function highlightFirstEntry() {
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.enabled && entry.visible && entry.height > 0 && typeof entry.text === "string") {
                currentIndex = i
                break
            }
        }
    }
    onClosed: {
        if (keyboardOpener && keyboardOpener.visible)
            keyboardOpener.forceActiveFocus(Qt.TabFocusReason)
        keyboardOpener = null
    }

    palette.window: isDark ? "#2A2A2D" : "#F6F6F7"
    palette.windowText: KestovanColor.primary(colorScheme)
    palette.dark: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.18)
    palette.light: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.1)
    palette.midlight: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.16)
    palette.mid: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.18)
    font.pixelSize: TextStyle.body

    // The style's list binds its currentIndex to the menu's, while the menu writes the list's
    // as the arrow keys move: a binding loop on every key. This list leaves the index to the
    // menu and only keeps the current entry in view.
    contentItem: ListView {
        id: entries
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        Controls.ScrollIndicator.vertical: Controls.ScrollIndicator { }
    }
    onCurrentIndexChanged: if (currentIndex >= 0) entries.positionViewAtIndex(currentIndex, ListView.Contain)

    // Inserted after the menu's own items once they exist, and made again when the host's
    // app menu changes (a menu kept for the panel's life, the column's). Made in the menu's
    // list, which takes them as its entries and owns them: without an owner, a garbage
    // collection while the menu is closed (a hidden panel's release runs one) would take them,
    // and the menu would open empty; with the menu itself (not an item) as their parent, each
    // would be made outside the scene, which Qt reports.
    property var appMenuItems: []
    property bool isComplete: false
    Component.onCompleted: {
        isComplete = true
        placeAppMenu()
    }
    onAppMenuEntriesChanged: if (isComplete) placeAppMenu()
    function placeAppMenu() {
        for (const item of appMenuItems) {
            menu.removeItem(item)
            item.destroy()
        }
        const made = []
        if (appMenuEntries.length > 0 && dividesAppMenu)
            made.push(separator.createObject(entries))
        for (let i = 0; i < appMenuEntries.length; ++i) {
            const entry = appMenuEntries[i]
            made.push(entry.isDivider ? separator.createObject(entries)
                                      : entryItem.createObject(entries, { text: entry.title, index: i }))
        }
        for (const item of made)
            menu.addItem(item)
        appMenuItems = made
    }

    Component {
        id: separator
        Controls.MenuSeparator { }
    }
    Component {
        id: entryItem
        Controls.MenuItem {
            property int index: -1
            onTriggered: menu.appMenuEntryTriggered(index)
        }
    }
}
