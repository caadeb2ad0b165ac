import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A context menu of the panel in the colours of the current scheme, ending with the app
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

    // Inserted after the menu's own items once they exist.
    Component.onCompleted: {
        if (appMenuEntries.length === 0)
            return
        if (dividesAppMenu)
            menu.addItem(separator.createObject(null))
        for (let i = 0; i < appMenuEntries.length; ++i) {
            const entry = appMenuEntries[i]
            menu.addItem(entry.isDivider ? separator.createObject(null)
                                         : entryItem.createObject(null, { text: entry.title, index: i }))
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
