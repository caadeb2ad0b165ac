import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The floating panel (design modes floating and floatingPlain): the toolbar and the cards in
// a 420 pt column at the top right, on a frosted backdrop in floating; the conversation panel
// to their left while a card is selected. A column taller than the window is clipped at its
// bottom and scrolls, so no card is out of reach. This item is "panelRoot".
Item {
    id: root
    required property PanelRootModel model
    property int colorScheme: Appearance.colorScheme
    readonly property var environment: model.environment
    readonly property bool hasSelection: model.navigation.isShowingChat
    readonly property var chat: model.chatHost

    // The frames of the toolbar, the cards and the placeholders, which shape the frosted
    // backdrop and give the content bounds.
    BackdropIslandRegistry { id: reportedIslands }
    readonly property BackdropIslandRegistry islandRegistry: reportedIslands

    // Frosted backdrop around the islands, and the bubble behind the conversation panel
    // (floating only; floatingPlain draws neither).
    FloatingBackdrop {
        anchors.fill: parent
        visible: root.model.usesCardShape
        registry: reportedIslands
        colorScheme: root.colorScheme
    }
    ChatBackdrop {
        anchors.fill: parent
        visible: root.model.usesCardShape && root.chat.hasPresentedItem
        frame: root.chat.chatFrame
        caretCenterY: root.chat.caretCenterY
        reveal: root.chat.presenter.reveal
        colorScheme: root.colorScheme
    }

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

    Item {
        id: column
        objectName: "listColumn"
        width: PanelLayoutRules.columnWidth
        anchors.right: parent.right
        y: 8
        height: root.height - 8
        // What the column really covers: the toolbar and the cards shown.
        readonly property real usedHeight: Math.min(height, saveProblem.y + saveProblem.height + 12)

        Rectangle {
            width: parent.width
            height: column.usedHeight
            color: Qt.rgba(0, 0, 0, 0.01)
        }
        // The column takes every click the cards leave, so none reaches the layer that
        // clears the selection; a secondary click opens the app menu.
        MouseArea {
            width: parent.width
            height: column.usedHeight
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

        FloatingToolbar {
            id: toolbar
            x: 10
            width: parent.width - 20
            filter: root.model.filter
            count: root.model.count
            isFiltered: root.model.isFiltered
            showsApps: root.model.canShowNotifications
            colorScheme: root.colorScheme
            onClear: root.model.clear()
            BackdropIslandReporter {
                anchors.fill: parent
                space: root
                registry: reportedIslands
                key: "toolbar"
            }
        }
        RemovalOutcomeLine {
            id: outcome
            anchors.top: toolbar.bottom
            anchors.topMargin: visible ? 6 : 0
            width: parent.width
            removal: root.model.removal
            colorScheme: root.colorScheme
        }
        BackupCopyNotice {
            id: backupCopy
            anchors.top: outcome.bottom
            anchors.topMargin: visible ? 6 : 0
            width: parent.width
            feed: root.model.feed
            colorScheme: root.colorScheme
        }

        Item {
            id: contentArea
            x: 10
            anchors.top: backupCopy.bottom
            width: parent.width - 20
            readonly property real room: column.height - y - 12 - saveProblem.height - saveProblem.anchors.topMargin
            height: root.model.columnContent === "list" ? Math.min(room, list.contentExtent)
                  : root.model.columnContent === "empty" ? 160 + 8 : Math.max(220, placeholder.implicitHeight) + 8

            NotificationListView {
                id: list
                // Laid out at full height while it fits; clipped and scrolling once it does not.
                readonly property real contentExtent: list.contentHeight !== undefined ? list.contentHeight : contentArea.room
                anchors.fill: parent
                visible: root.model.columnContent === "list"
                model: root.model.list
                actionService: root.model.actionService
                allowsScrolling: false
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
            // The placeholders stand on islands of their own, 8 pt under the toolbar.
            Item {
                id: placeholder
                visible: root.model.columnContent !== "list"
                y: 8
                width: parent.width
                height: parent.height - 8
                implicitHeight: loader.item ? loader.item.implicitHeight : 0
                PanelSurface { anchors.fill: parent; cornerRadius: 16; surfaceEnabled: true; behindWindow: true }
                BackdropIslandReporter {
                    anchors.fill: parent
                    space: root
                    registry: reportedIslands
                    key: "placeholder"
                }
                Loader {
                    id: loader
                    anchors.fill: parent
                    active: placeholder.visible
                    sourceComponent: root.model.columnContent === "empty" ? emptyComponent : promptComponent
                }
            }
        }
        // The panel's footer: settings that can't be saved, until they can again.
        PreferencesFileNotices {
            id: saveProblem
            objectName: "preferencesFileFooter"
            x: 10
            anchors.top: contentArea.bottom
            anchors.topMargin: visible ? 8 : 0
            width: parent.width - 20
            radius: 12
            showsHairline: false
            showsUnreadableCopy: false
            status: root.model.preferences.file
            colorScheme: root.colorScheme
            BackdropIslandReporter {
                anchors.fill: parent
                space: root
                registry: reportedIslands
                key: "preferencesFile"
            }
        }
    }
    Component { id: emptyComponent; EmptyStateView { } }
    Component { id: promptComponent; FullDiskAccessPrompt { } }

    // The islands' union, for the presenter's click test (clicks elsewhere close the panel).
    readonly property rect contentFrame: reportedIslands.contentBounds
    onContentFrameChanged: model.publishContentFrame(contentFrame)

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
