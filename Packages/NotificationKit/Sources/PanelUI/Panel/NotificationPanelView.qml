import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The docked panel (design modes panel and panelClassic): a 420 pt column at the right edge
// holding the title, the app filter and the list on the panel surface, and the conversation
// panel to its left while a card is selected. This item is "panelRoot": every frame the
// cards report is measured from its top-left corner.
Item {
    id: root
    required property PanelRootModel model
    property int colorScheme: Appearance.colorScheme
    readonly property var environment: model.environment
    readonly property bool hasSelection: model.navigation.isShowingChat

    // The click-outside layer, only while something is selected: a layer under the column
    // and the conversation panel, so it gets only the clicks they leave. (A tap handler here
    // would see every click, cards' included, and clear the selection a card just made.)
    MouseArea {
        objectName: "clickOutsideLayer"
        anchors.fill: parent
        visible: root.hasSelection
        acceptedButtons: Qt.LeftButton
        onClicked: root.model.clearSelection()
    }

    // The card frames, for the column surface's pinches between neighbouring cards: in panel
    // mode the surface pinches at each gap; in panelClassic it is a plain rounded shape.
    BackdropIslandRegistry { id: reportedIslands }
    readonly property var columnSeams: {
        reportedIslands.seams // follows every change of the reported frames
        return model.usesCardShape ? reportedIslands.seamsFrom(column.y) : []
    }

    Item {
        id: column
        objectName: "listColumn"
        width: PanelLayoutRules.columnWidth
        height: root.height
        anchors.right: parent.right

        PanelSurface {
            anchors.fill: parent
            surfaceEnabled: true
            behindWindow: false
            shape: PinchedRoundedRect {
                seams: root.columnSeams
                cornerRadius: 24
                cardCornerRadius: 16
                outset: 12
                fillet: 4
            }
        }
        // The column takes every click the cards leave, so none falls through to the layer
        // that clears the selection; a secondary click opens the app menu.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => { if (mouse.button === Qt.RightButton && root.model.appMenuEntries.length > 0) columnMenu.popup() }
        }
        PanelMenu {
            id: columnMenu
            colorScheme: root.colorScheme
            appMenuEntries: root.model.appMenuEntries
            dividesAppMenu: false
            onAppMenuEntryTriggered: index => root.model.runAppMenuEntry(index)
        }

        Column {
            id: top
            y: 16
            width: parent.width
            spacing: 10
            PanelHeader {
                width: parent.width
                filter: root.model.filter
                count: root.model.count
                isFiltered: root.model.isFiltered
                showsApps: root.model.canShowNotifications
                colorScheme: root.colorScheme
                onClear: root.model.clear()
            }
            RemovalOutcomeLine {
                width: parent.width
                removal: root.model.removal
                colorScheme: root.colorScheme
            }
            BackupCopyNotice {
                width: parent.width
                feed: root.model.feed
                colorScheme: root.colorScheme
            }
            AppFilterBar {
                width: parent.width
                visible: root.model.showsFilterBar
                model: root.model.filter
                colorScheme: root.colorScheme
            }
        }

        Loader {
            id: content
            anchors.top: top.bottom
            anchors.topMargin: 10
            anchors.bottom: saveProblem.top
            anchors.bottomMargin: saveProblem.visible ? 8 : 16
            width: parent.width
            sourceComponent: root.model.columnContent === "list" ? listComponent
                           : root.model.columnContent === "empty" ? emptyComponent : promptComponent
        }

        // The panel's footer: settings that can't be saved, until they can again.
        PreferencesFileNotices {
            id: saveProblem
            objectName: "preferencesFileFooter"
            x: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: visible ? 16 : 0
            width: parent.width - 24
            radius: 12
            showsHairline: false
            showsUnreadableCopy: false
            status: root.model.preferences.file
            colorScheme: root.colorScheme
        }
    }

    Component {
        id: listComponent
        NotificationListView {
            model: root.model.list
            actionService: root.model.actionService
            allowsScrolling: true
            usesFloatingCardChrome: root.environment.usesFloatingCardChrome
            usesCardShapedOutlines: root.environment.usesCardShapedOutlines
            showsCenteredCalendarJoin: root.environment.showsCenteredCalendarJoin
            expandsCalendarNotesInPlace: root.environment.expandsCalendarNotesInPlace
            darkCardBorderOpacity: root.environment.darkCardBorderOpacity
            usesPlainFloatingCards: root.environment.usesPlainFloatingCards
            colorScheme: root.colorScheme
            space: root
            islands: reportedIslands
            appMenuEntries: root.model.appMenuEntries
            onAppMenuEntryTriggered: index => root.model.runAppMenuEntry(index)
            onSelect: (item, frame) => root.model.select(item, frame)
            onDismiss: item => root.model.dismiss(item)
            onDismissGroup: groupID => root.model.dismissGroup(groupID)
            onActionCompleted: item => root.model.actionCompleted(item)
            onAnchorChange: (item, frame) => root.model.anchorChange(item, frame)
            onClosePanel: root.model.closePanel()
            onEventAlertOpenRequested: item => root.model.openEventAlert(item)
        }
    }
    Component { id: emptyComponent; EmptyStateView { } }
    Component { id: promptComponent; FullDiskAccessPrompt { } }

    ChatSidePanelHost {
        anchors.fill: parent
        z: 10
        model: root.model
        colorScheme: root.colorScheme
    }

    // The settings shortcut opens the settings window while the panel has the keyboard, as
    // the app menu's "Settings…" does: Control-comma here, Command-comma on the Mac (where
    // Qt reads Ctrl as Command).
    Shortcut {
        objectName: "settingsShortcut"
        sequence: "Ctrl+,"
        onActivated: root.model.openSettings()
    }
    // The menu key and Shift+F10: the menu of the card (or picture, or video) with the
    // keyboard, else the app menu of the column.
    ContextMenuShortcut {
        scope: column
        fallback: root.model.appMenuEntries.length > 0 ? columnMenu : null
    }
    // An action that takes the keyboard's stop away (a dismissed card, a chosen chip) leaves
    // the keyboard on the nearest stop left.
    FocusKeeper { scope: root }
}
