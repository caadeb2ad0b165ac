import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The settings window's frame: a translucent backdrop, a 230-wide sidebar (icon, name,
// "SETTINGS", one row per page, the optional setup shortcut, the version line) and the
// scrolling detail area with the shown page under its large header. The caller owns the
// pages ({id, title, subtitle, icon}, texts translated), the selection and the page
// content: `detail` is a component made for the shown page with its `pageId` set.
Item {
    id: scaffold

    property var pages: []
    property var selection
    property Component detail
    property bool showsSetupShortcut: false
    property string version: Qt.application.version
    property int colorScheme: Appearance.colorScheme
    signal openSetup()

    // The first page whose id is the selection, else the first page; none for no pages.
    readonly property int shownIndex: {
        for (let i = 0; i < pages.length; ++i) {
            if (pages[i].id === selection)
                return i
        }
        return pages.length > 0 ? 0 : -1
    }
    readonly property var shownPage: shownIndex >= 0 ? pages[shownIndex] : null
    readonly property var shownPageId: shownPage ? shownPage.id : undefined
    // The scrolling view of the shown page.
    readonly property Flickable detailScroller: detailScroll

    SetupPalette { id: kit; colorScheme: scaffold.colorScheme }

    // Shows the page `step` rows below (above, when negative) the shown one, round the ends;
    // the keyboard goes to its row, with the ring, as a window of tabs moves it to the tab.
    function showPageBeside(step) {
        if (pages.length === 0)
            return
        const next = (shownIndex + step + pages.length) % pages.length
        focusPageRow(next)
        selection = pages[next].id
    }
    // The sidebar is one stop for Tab, as a list is: the row the keyboard was last on there
    // (the shown page's until it moves), and Up and Down move it among the rows.
    property var keyboardRowId: null
    onSelectionChanged: keyboardRowId = null
    readonly property var tabRowId: {
        for (let i = 0; i < pages.length; ++i) {
            if (pages[i].id === keyboardRowId)
                return keyboardRowId
        }
        return shownPageId
    }
    function focusPageRow(index) {
        const row = index >= 0 ? pageRows.itemAt(index) : null
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason)
    }
    // The keyboard's way between the sidebar's pages, as a window of tabs has it.
    Shortcut {
        objectName: "nextPageShortcut"
        sequences: ["Ctrl+PgDown", "Ctrl+Tab"]
        onActivated: scaffold.showPageBeside(1)
    }
    Shortcut {
        objectName: "previousPageShortcut"
        sequences: ["Ctrl+PgUp", "Ctrl+Shift+Tab", "Ctrl+Shift+Backtab"]
        onActivated: scaffold.showPageBeside(-1)
    }

    Rectangle {
        anchors.fill: parent
        color: kit.isLight ? Qt.rgba(0.93, 0.93, 0.94, 0.92) : Qt.rgba(0.16, 0.16, 0.18, 0.92)
    }

    // Sidebar.
    Rectangle {
        id: sidebar
        objectName: "sidebar"
        width: 230
        height: parent.height
        color: kit.sidebarBackground

        Row {
            id: header
            x: 20
            y: 40
            spacing: 10
            Image {
                width: 28
                height: 28
                sourceSize: Qt.size(56, 56)
                source: "qrc:/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg"
                smooth: true
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    text: "Kestovan"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: kit.textPrimary
                }
                Text {
                    text: qsTranslate("SettingsKit", "SETTINGS")
                    font.pixelSize: 10
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    color: kit.textQuaternary
                }
            }
        }

        // The rows lie 4 pt inside the list, whose clip would cut their focus ring.
        Flickable {
            id: pageList
            objectName: "pageList"
            x: 6
            y: header.y + header.height + 22 - 4
            width: parent.width - 12
            height: footer.y - y
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            FocusInView { flickable: pageList; margin: 4 }
            Column {
                id: rows
                x: 4
                width: pageList.width - 8
                topPadding: 4
                bottomPadding: 4
                spacing: 2
                Repeater {
                    id: pageRows
                    model: scaffold.pages
                    delegate: KeyPressable {
                        id: pageRow
                        required property var modelData
                        required property int index
                        readonly property bool isSelected: modelData.id === scaffold.selection
                        objectName: "pageRow_" + modelData.id
                        width: rows.width
                        height: 40
                        colorScheme: scaffold.colorScheme
                        ringRadius: 8
                        // Kept while it has the keyboard: Qt lets no item with it stop being a stop.
                        activeFocusOnTab: activeFocus || modelData.id === scaffold.tabRowId
                        onActiveFocusChanged: if (activeFocus) scaffold.keyboardRowId = modelData.id
                        onActivated: scaffold.selection = modelData.id
                        Keys.onUpPressed: scaffold.focusPageRow(Math.max(0, pageRow.index - 1))
                        Keys.onDownPressed: scaffold.focusPageRow(Math.min(scaffold.pages.length - 1, pageRow.index + 1))
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData.title
                        Accessible.selected: isSelected
                        Rectangle {
                            objectName: "selectionBar"
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 2.5
                            height: 20
                            radius: 1.25
                            color: kit.faded(kit.textPrimary, pageRow.isSelected ? 0.55 : 0)
                        }
                        Row {
                            x: 6 + 2.5 + 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            opacity: pageRow.isSelected ? 1 : 0.82
                            Item {
                                width: 22
                                height: 26
                                SymbolImage {
                                    anchors.centerIn: parent
                                    width: 14
                                    height: 14
                                    name: pageRow.modelData.icon
                                    color: kit.textPrimary
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: pageRow.width - 6 - 2.5 - 10 - 22 - 10 - 10
                                text: pageRow.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 14
                                font.weight: pageRow.isSelected ? Font.DemiBold : Font.Normal
                                color: kit.textPrimary
                            }
                        }
                        TapHandler { onTapped: pageRow.activate() }
                    }
                }
            }
        }

        Column {
            id: footer
            width: parent.width
            y: parent.height - height
            Item {
                visible: scaffold.showsSetupShortcut
                width: parent.width
                // Room for its focus ring at the window's foot when no version line follows.
                height: visible ? shortcut.height + 8 + (scaffold.version !== "" ? 0 : 8) : 0
                KeyPressable {
                    id: shortcut
                    objectName: "setupShortcut"
                    x: 10
                    y: 8
                    width: parent.width - 20
                    height: shortcutRow.height + 24
                    colorScheme: scaffold.colorScheme
                    ringRadius: 10
                    onActivated: scaffold.openSetup()
                    Accessible.role: Accessible.Button
                    Accessible.name: shortcutTitle.text
                    ShapeFill {
                        anchors.fill: parent
                        shape: RoundedRectShape { cornerRadius: 10 }
                        color: kit.faded(kit.surface, kit.pick(0.7, 0.45))
                        strokeColor: kit.faded(kit.border, 0.6)
                        strokeWidth: 0.5
                    }
                    Row {
                        id: shortcutRow
                        x: 12
                        y: 12
                        spacing: 10
                        SymbolImage {
                            y: 1
                            width: 13
                            height: 13
                            name: "lock.shield.fill"
                            color: kit.success
                        }
                        Column {
                            spacing: 3
                            width: shortcut.width - 24 - 13 - 10
                            // A title too long for the card (German, French) wraps, and the
                            // arrow follows its last line.
                            Item {
                                width: parent.width
                                height: shortcutTitle.height
                                Text {
                                    id: shortcutTitle
                                    objectName: "setupShortcutTitle"
                                    property real lastLineEnd: 0
                                    property real lastLineY: 0
                                    property real lastLineHeight: 0
                                    // Its one-line width, measured apart: with lines laid out by
                                    // hand the text's own implicit width follows its wrapping.
                                    width: Math.min(Math.ceil(titleMetrics.advanceWidth) + 1, parent.width - shortcutArrow.width - 4)
                                    text: qsTranslate("SettingsKit", "Permissions Setup")
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: kit.textPrimary
                                    onLineLaidOut: line => {
                                        if (!line.isLast)
                                            return
                                        lastLineEnd = line.x + line.implicitWidth
                                        lastLineY = line.y
                                        lastLineHeight = line.height
                                    }
                                }
                                TextMetrics {
                                    id: titleMetrics
                                    font: shortcutTitle.font
                                    text: shortcutTitle.text
                                }
                                SymbolImage {
                                    id: shortcutArrow
                                    objectName: "setupShortcutArrow"
                                    x: shortcutTitle.lastLineEnd + 4
                                    y: shortcutTitle.lastLineY + (shortcutTitle.lastLineHeight - height) / 2
                                    width: 9
                                    height: 9
                                    name: "arrow.up.right"
                                    color: kit.textQuaternary
                                }
                            }
                            Text {
                                width: parent.width
                                text: qsTranslate("SettingsKit", "Review or grant what Kestovan can access.")
                                font.pixelSize: 11
                                color: kit.textQuaternary
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    TapHandler { onTapped: shortcut.activate() }
                }
            }
            Item {
                visible: scaffold.version !== ""
                width: parent.width
                height: visible ? versionText.height + 32 : 0
                Text {
                    id: versionText
                    objectName: "versionLine"
                    x: 20
                    y: 16
                    text: "Kestovan " + scaffold.version
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: kit.textQuaternary
                }
            }
        }
    }

    Rectangle {
        objectName: "sidebarDivider"
        x: sidebar.width
        width: 1
        height: parent.height
        color: kit.faded(kit.border, kit.pick(0.45, 0.22))
    }

    // Detail area.
    Rectangle {
        objectName: "detailArea"
        x: sidebar.width + 1
        width: parent.width - x
        height: parent.height
        color: kit.faded(kit.background, kit.pick(0.35, 0.55))

        Flickable {
            id: detailScroll
            anchors.fill: parent
            contentHeight: detailStack.height + 68
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // The control Tab reaches on the page scrolls into view with its ring.
            FocusInView { flickable: detailScroll; margin: 12 }

            Column {
                id: detailStack
                objectName: "detailStack"
                visible: scaffold.shownPage !== null
                x: 32
                y: 40
                width: detailScroll.width - 64
                spacing: 20

                Row {
                    spacing: 12
                    bottomPadding: 4
                    width: parent.width
                    Item {
                        width: 32
                        height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            name: scaffold.shownPage ? scaffold.shownPage.icon : ""
                            color: kit.textPrimary
                        }
                    }
                    Column {
                        spacing: 3
                        width: parent.width - 44
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "pageTitle"
                            width: parent.width
                            text: scaffold.shownPage ? scaffold.shownPage.title : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 24
                            font.weight: Font.Bold
                            color: kit.textPrimary
                        }
                        Text {
                            objectName: "pageSubtitle"
                            width: parent.width
                            text: scaffold.shownPage ? scaffold.shownPage.subtitle : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            color: kit.textSecondary
                        }
                    }
                }

                // Made anew for each shown page, so a page's state never carries over.
                Repeater {
                    model: scaffold.shownPage && scaffold.detail ? [scaffold.shownPageId] : []
                    delegate: Loader {
                        required property var modelData
                        objectName: "pageContent"
                        width: detailStack.width
                        sourceComponent: scaffold.detail
                        onLoaded: {
                            if (item.hasOwnProperty("pageId"))
                                item.pageId = modelData
                        }
                    }
                }
            }
        }
    }
}
