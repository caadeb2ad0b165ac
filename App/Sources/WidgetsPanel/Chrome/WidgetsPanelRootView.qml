import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.WidgetsPanel

// The widgets panel: a scrolling column of the date card, one card per placed widget in the
// user's order, the gallery while editing and the edit bar, on the shaped backdrop. A click
// anywhere outside the cards (margins, gaps, beside the button) closes the panel.
Item {
    id: root

    required property QtObject store
    required property QtObject settings
    // Has close(): the panel's dismiss action.
    required property QtObject controller
    property int colorScheme: Appearance.colorScheme
    // Set while the hidden window is released (WindowMemoryRelease): what only the open
    // panel needs goes.
    property bool windowReleased: false
    // Cards' frames, in the column's coordinates, for the backdrop.
    property var islands: []

    width: 400
    height: 800

    // The placed widgets as a list that changes by removals, insertions and moves, so a card
    // that stays keeps its view (and its open detail) while the column reflows around it.
    ListModel {
        id: placed
        Component.onCompleted: root.syncPlaced()
    }
    // Whether the column has laid out the first cards.
    property bool cardsPlaced: false
    // A card that goes with the keyboard on it hands it to the card now in its place (the
    // one before it when it was the last; the edit bar's button when none is left).
    function syncPlaced() {
        const wanted = root.store.layout.widgets
        let keyboardAt = -1
        for (let i = placed.count - 1; i >= 0; --i) {
            if (wanted.indexOf(placed.get(i).kind) < 0) {
                if (root.holdsKeyboard(cards.itemAt(i)))
                    keyboardAt = i
                placed.remove(i)
            }
        }
        for (let i = 0; i < wanted.length; ++i) {
            let at = -1
            for (let j = i; j < placed.count; ++j) {
                if (placed.get(j).kind === wanted[i]) {
                    at = j
                    break
                }
            }
            if (at < 0)
                placed.insert(i, { kind: wanted[i] })
            else if (at !== i)
                placed.move(at, i, 1)
        }
        if (keyboardAt >= 0)
            Qt.callLater(root.keyboardToCard, keyboardAt)
    }
    // Whether the keyboard is on `item` or inside it, or on a menu opened on it by keys.
    function holdsKeyboard(item) {
        if (item && item.menuHasKeyboard === true)
            return true
        for (let at = root.Window.activeFocusItem; item && at; at = at.parent) {
            if (at === item)
                return true
        }
        return false
    }
    function keyboardToCard(index) {
        const card = cards.count > 0 ? cards.itemAt(Math.min(index, cards.count - 1)) : null
        if (!card || !card.takeKeyboard())
            editBar.takeKeyboard()
    }
    Connections {
        target: root.store.layout
        function onWidgetsChanged() { root.syncPlaced() }
    }

    function updateIslands() {
        const frames = []
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i]
            if (child.visible && child.width > 0 && child.height > 0 && child.isIsland !== false)
                frames.push(Qt.rect(child.x, child.y, child.width, child.height))
        }
        islands = frames
    }

    // Tab scrolls the column to the card or button it reaches; so does a slide of the column
    // that moves them (editing's gallery pushing the edit bar down, a card moved by keys).
    FocusInView { id: keeper; flickable: scroll; margin: 6 }
    function keepInSight(moved) {
        if (root.holdsKeyboard(moved))
            keeper.reveal(root.Window.activeFocusItem)
    }

    Flickable {
        id: scroll
        objectName: "widgetsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Item {
            id: page
            width: scroll.width
            height: Math.max(scroll.height, column.y + column.height + 46)

            // The click-to-close surface.
            MouseArea {
                objectName: "emptySpace"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                Accessible.ignored: true
                onClicked: root.controller.close()
            }

            WidgetsBackdrop {
                x: column.x
                y: column.y
                width: column.width
                height: column.height
                islands: root.islands
                glow: !root.settings.isFloating
                colorScheme: root.colorScheme
            }

            Column {
                id: column
                objectName: "widgetsColumn"
                x: 20
                y: 10
                width: page.width - 20 - 28
                spacing: 10
                onPositioningComplete: {
                    root.updateIslands()
                    if (placed.count === root.store.layout.widgets.length)
                        root.cardsPlaced = true
                }

                // The first cards are simply there, and so is the edit bar under them: sliding to
                // its place it would pass under the cards, and take a click aimed at one. Later
                // changes of the column slide and fade.
                move: Transition {
                    enabled: root.cardsPlaced
                    NumberAnimation { properties: "y"; duration: 400; easing.type: Easing.OutCubic }
                }
                add: Transition {
                    enabled: root.cardsPlaced
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
                }

                Item {
                    id: dateCard
                    objectName: "dateCard"
                    width: column.width
                    height: dateHeader.height + 24
                    WidgetCardSurface {
                        anchors.fill: parent
                        colorScheme: root.colorScheme
                    }
                    MouseArea { anchors.fill: parent }
                    DateHeader {
                        id: dateHeader
                        x: 16
                        y: 12
                        store: root.store
                        colorScheme: root.colorScheme
                        isShown: root.Window.window ? root.Window.visibility !== Window.Hidden : true
                    }
                }

                Repeater {
                    id: cards
                    model: placed
                    delegate: EditableWidget {
                        id: placedCard
                        store: root.store
                        scroller: scroll
                        colorScheme: root.colorScheme
                        width: column.width
                        onHeightChanged: root.updateIslands()
                        onYChanged: {
                            root.updateIslands() // the backdrop follows a card's slide
                            root.keepInSight(placedCard)
                        }
                    }
                }

                // Made while editing only: its rows of every other kind are held by nobody
                // the rest of the time.
                Loader {
                    id: galleryLoader
                    active: root.store.layout.isEditing && !root.windowReleased
                    visible: active
                    width: column.width
                    onVisibleChanged: root.updateIslands()
                    onHeightChanged: root.updateIslands()
                    onYChanged: {
                        root.updateIslands()
                        root.keepInSight(galleryLoader)
                    }
                    sourceComponent: WidgetGallery {
                        width: column.width
                        available: root.store.layout.available
                        colorScheme: root.colorScheme
                        onAdd: kind => root.store.add(kind)
                        onKeyboardLeft: editBar.takeKeyboard()
                    }
                }

                EditBar {
                    id: editBar
                    width: column.width
                    layout: root.store.layout
                    colorScheme: root.colorScheme
                    onYChanged: {
                        root.updateIslands()
                        root.keepInSight(editBar)
                    }
                }
            }
        }
    }

    // The panel's app menu ("Settings…", "Permissions Setup…", "Quit Kestovan"), opened by the
    // menu key or Shift+F10 that nothing in the panel took (the controller asks): over the
    // control with the keyboard, else over the column, with the keyboard on its first entry.
    PanelMenu {
        id: appMenu
        objectName: "widgetsAppMenu"
        colorScheme: root.colorScheme
        appMenuEntries: root.store.appMenuEntries
        dividesAppMenu: false
        onAppMenuEntryTriggered: index => root.store.runAppMenuEntry(index)
    }
    function openAppMenuFromKeyboard() {
        if (root.store.appMenuEntries.length === 0)
            return
        const focused = root.Window.activeFocusItem
        appMenu.openFromKeyboard(focused && focused !== root.Window.contentItem ? focused : column)
    }

    // The platform's settings shortcut (Command-comma on the Mac) while this window has the keyboard.
    Shortcut {
        objectName: "settingsShortcut"
        sequence: "Ctrl+,"
        onActivated: root.store.openSettings()
    }
}
