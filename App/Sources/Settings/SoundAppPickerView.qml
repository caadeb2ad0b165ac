import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// The "Add apps" sheet: a search field, the recently notifying apps and all other installed
// apps as tiles; a click gives an app its own sound or takes it away at once. "Done", the
// close button and Return only close it. From the keyboard the search field has it first;
// Tab goes to the close button, the field, each section of tiles and "Done"; in a section
// the arrows move among the tiles (Down and Up on from one section to the next) and Space
// or Return gives the app its sound or takes it away.
Rectangle {
    id: sheet

    property int colorScheme: Appearance.colorScheme
    // The installed apps offered, when not the process's own list (the gallery).
    property QtObject installedApps: null
    readonly property SoundAppPickerModel model: SoundAppPickerModel { }
    signal dismissed()

    SetupPalette { id: kit; colorScheme: sheet.colorScheme }

    width: 500
    height: 600
    radius: 12
    color: kit.isLight ? "#F2F2F4" : "#28282B"
    border.color: kit.border
    border.width: 0.5
    focus: true
    Keys.onReturnPressed: sheet.dismissed()
    Keys.onEnterPressed: sheet.dismissed()
    Component.onCompleted: {
        if (installedApps)
            model.installedApps = installedApps
        model.load()
        search.forceActiveFocus(Qt.TabFocusReason)
    }
    // Keeps the stop with the keyboard (a tile of the recent apps rides in the grid's header)
    // in the grid's viewport.
    FocusInView { id: tilesInView; flickable: allApps }

    // Tab goes round the stops in the order they are seen, top to bottom: the recent apps
    // ride in the header of the grid of all apps, which the window's own order would put first.
    readonly property Item recentTiles: allApps.headerItem ? allApps.headerItem.recentTiles : null
    function stops() {
        return [close, search, recentTiles, allApps, done].filter(stop => stop && stop.visible && stop.activeFocusOnTab)
    }
    function holds(stop, item) {
        for (let at = item; at; at = at.parent) {
            if (at === stop)
                return true
        }
        return false
    }
    function tab(forward) {
        const list = stops()
        if (list.length === 0)
            return
        const focused = sheet.Window.activeFocusItem
        // The innermost stop that holds it: the recent apps lie inside the grid of all apps.
        let at = -1
        for (let i = 0; i < list.length; ++i) {
            if (holds(list[i], focused) && (at < 0 || holds(list[at], list[i])))
                at = i
        }
        const next = at < 0 ? (forward ? 0 : list.length - 1) : (at + (forward ? 1 : list.length - 1)) % list.length
        // A grid gives the keyboard to its current tile (the grid of all apps would give it
        // back to the recent apps in its header, where it last was).
        const stop = list[next]
        if (stop.currentIndex !== undefined && stop.currentIndex < 0 && stop.count > 0)
            stop.currentIndex = 0
        const target = stop.currentItem ? stop.currentItem : stop
        target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    TabRoute {
        window: sheet.Window.window
        enabled: sheet.visible
        onPressed: forward => {
            sheet.tab(forward)
            accept()
        }
    }

    Column {
        anchors.fill: parent

        // Header.
        Item {
            width: parent.width
            height: header.height + 48
            Column {
                id: header
                x: 24
                y: 24
                width: parent.width - 48 - 34
                spacing: 4
                Text {
                    text: qsTr("Add apps")
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: kit.textPrimary
                }
                Text {
                    width: parent.width
                    text: qsTr("Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.")
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: KestovanColor.metaLabel(sheet.colorScheme)
                }
            }
            KeyPressable {
                id: close
                objectName: "pickerClose"
                x: parent.width - 24 - 24
                y: 24
                width: 24
                height: 24
                colorScheme: sheet.colorScheme
                ringRadius: 12
                ringSpread: 2
                onActivated: sheet.dismissed()
                SymbolImage {
                    anchors.fill: parent
                    name: "xmark.circle.fill"
                    color: KestovanColor.quietLabel(sheet.colorScheme)
                }
                TapHandler { onTapped: close.activate() }
            }
        }

        // Search field.
        Item {
            width: parent.width
            height: field.height + 16
            Rectangle {
                id: field
                x: 24
                width: parent.width - 48
                height: 34
                radius: 12
                color: kit.faded(kit.isLight ? "#FFFFFF" : "#1E1E1E", kit.pick(0.8, 0.5))
                FocusRing { target: search; colorScheme: sheet.colorScheme; targetRadius: 12 }
                SymbolImage {
                    id: glass
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    name: "magnifyingglass"
                    color: KestovanColor.quietLabel(sheet.colorScheme)
                }
                TextInput {
                    id: search
                    objectName: "pickerSearch"
                    x: glass.x + glass.width + 8
                    width: parent.width - x - 34
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: kit.textPrimary
                    clip: true
                    activeFocusOnTab: true
                    onTextChanged: sheet.model.searchText = text
                    Keys.onReturnPressed: sheet.dismissed()
                    Text {
                        visible: search.text === ""
                        text: qsTr("Search apps…")
                        font: search.font
                        color: KestovanColor.quietLabel(sheet.colorScheme)
                    }
                }
                Item {
                    visible: search.text !== ""
                    x: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    SymbolImage {
                        anchors.fill: parent
                        name: "xmark.circle.fill"
                        color: KestovanColor.quietLabel(sheet.colorScheme)
                    }
                    TapHandler { onTapped: search.text = "" }
                }
            }
        }

        // The tiles: the installed apps are the grid that scrolls, so only the tiles in view
        // are made; the recent apps and the section titles ride above them as its header.
        Item {
            id: scrollArea
            width: parent.width
            height: sheet.height - y - footer.height

            Column {
                id: loading
                objectName: "pickerLoading"
                visible: sheet.model.showsLoading
                y: 40
                width: parent.width
                spacing: 8
                OnScreenSpinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Loading apps…")
                    font.pixelSize: 13
                    color: KestovanColor.metaLabel(sheet.colorScheme)
                }
            }

            SoundAppGridMetrics { id: allAppsLayout; width: scrollArea.width - 48 }

            GridView {
                id: allApps
                objectName: "allAppsSection"
                visible: !sheet.model.showsLoading
                x: 24
                width: allAppsLayout.gridWidth
                height: parent.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
                cellWidth: allAppsLayout.cellWidth
                cellHeight: allAppsLayout.cellHeight
                model: sheet.model.otherApps
                activeFocusOnTab: count > 0
                Keys.onSpacePressed: event => allApps.toggleByKey(event)
                Keys.onReturnPressed: event => allApps.toggleByKey(event)
                Keys.onEnterPressed: event => allApps.toggleByKey(event)
                function toggleByKey(event) {
                    if (!event.isAutoRepeat && allApps.currentItem)
                        allApps.currentItem.toggle()
                }
                // The arrows move among the tiles here rather than by the grid's own keys, which
                // scroll a move along the first row back up to the top, out from under the tile
                // with the keyboard. Up from the first row goes on to the recent apps.
                Keys.onLeftPressed: event => allApps.moveByKey(event, () => allApps.moveCurrentIndexLeft())
                Keys.onRightPressed: event => allApps.moveByKey(event, () => allApps.moveCurrentIndexRight())
                Keys.onDownPressed: event => allApps.moveByKey(event, () => allApps.moveCurrentIndexDown())
                Keys.onUpPressed: event => {
                    const recentSection = allApps.headerItem ? allApps.headerItem.recentSection : null
                    if (allApps.currentIndex >= allAppsLayout.columns || recentSection === null || !recentSection.visible)
                        allApps.moveByKey(event, () => allApps.moveCurrentIndexUp())
                    else if (!allApps.ownsKeyboard() || !recentSection.enterFromBelow(allApps.currentIndex % allAppsLayout.columns))
                        event.accepted = false
                }
                // Whether one of its own tiles has the keyboard (the recent apps ride in its header).
                function ownsKeyboard() {
                    return allApps.currentItem !== null && allApps.currentItem.activeFocus
                }
                function moveByKey(event, move) {
                    if (!ownsKeyboard()) {
                        event.accepted = false
                        return
                    }
                    move()
                    tilesInView.reveal(allApps.currentItem)
                }
                function enterFromAbove(column) {
                    if (allApps.count === 0)
                        return
                    allApps.currentIndex = Math.min(column, allApps.count - 1)
                    allApps.currentItem.forceActiveFocus(Qt.TabFocusReason)
                }
                header: Column {
                    readonly property Item recentTiles: recent.tiles
                    readonly property Item recentSection: recent
                    width: allAppsLayout.width
                    Item { width: 1; height: 24 }
                    SoundAppSection {
                        id: recent
                        objectName: "recentSection"
                        visible: sheet.model.recentApps.count > 0
                        width: parent.width
                        colorScheme: sheet.colorScheme
                        title: qsTr("Recent notifications")
                        apps: sheet.model.recentApps
                        onToggled: (bundleID, name) => sheet.model.toggle(bundleID, name)
                        onLeftBelow: column => allApps.enterFromAbove(column)
                    }
                    Item { width: 1; height: sheet.model.recentApps.count > 0 ? 12 : 0 }
                    Text {
                        text: qsTr("All apps").toUpperCase()
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        font.letterSpacing: 0.8
                        color: KestovanColor.quietLabel(sheet.colorScheme)
                    }
                    Item { width: 1; height: 14 }
                }
                delegate: SoundAppTile {
                    width: allAppsLayout.tileWidth
                    colorScheme: sheet.colorScheme
                    onToggled: (bundleID, name) => sheet.model.toggle(bundleID, name)
                }
            }
        }

        // Footer.
        Column {
            id: footer
            width: parent.width
            Rectangle { width: parent.width; height: 0.5; color: kit.border }
            Item {
                width: parent.width
                height: done.height + 40
                Text {
                    objectName: "selectedCount"
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1 selected").arg(sheet.model.selectedCount)
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: KestovanColor.metaLabel(sheet.colorScheme)
                }
                KeyPressable {
                    id: done
                    objectName: "pickerDone"
                    x: parent.width - 20 - width
                    anchors.verticalCenter: parent.verticalCenter
                    width: doneText.implicitWidth + 48
                    height: doneText.implicitHeight + 16
                    colorScheme: sheet.colorScheme
                    ringRadius: height / 2
                    onActivated: sheet.dismissed()
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: "#0A84FF"
                    }
                    Text {
                        id: doneText
                        anchors.centerIn: parent
                        text: qsTr("Done")
                        font.pixelSize: 13
                        font.weight: Font.Bold
                        color: "white"
                    }
                    TapHandler { onTapped: done.activate() }
                }
            }
        }
    }
}
