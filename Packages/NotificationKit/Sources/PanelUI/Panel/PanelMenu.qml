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

    // Inserted after the menu's own items once they exist. Made in the menu's list, which
    // takes them as its entries and owns them: without an owner, a garbage collection while
    // the menu is closed (a hidden panel's release runs one) would take them, and the menu
    // would open empty; with the menu itself (not an item) as their parent, each would be
    // made outside the scene, which Qt reports.
    Component.onCompleted: {
        if (appMenuEntries.length === 0)
            return
        if (dividesAppMenu)
            menu.addItem(separator.createObject(entries))
        for (let i = 0; i < appMenuEntries.length; ++i) {
            const entry = appMenuEntries[i]
            menu.addItem(entry.isDivider ? separator.createObject(entries)
                                         : entryItem.createObject(entries, { text: entry.title, index: i }))
        }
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
