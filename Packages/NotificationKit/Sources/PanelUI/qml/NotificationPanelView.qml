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

    // Click outside: only while something is selected.
    TapHandler {
        enabled: root.hasSelection
        onTapped: root.model.clearSelection()
    }

    Item {
        id: column
        width: PanelLayoutRules.columnWidth
        height: root.height
        anchors.right: parent.right

        PanelSurface {
            anchors.fill: parent
            surfaceEnabled: true
            behindWindow: false
            shape: PinchedRoundedRect {
                seams: []
                cornerRadius: 24
                cardCornerRadius: 16
                outset: 12
                fillet: 4
            }
        }
        // The column takes every click the cards leave, so none falls through to the layer
        // that clears the selection.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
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
                colorScheme: root.colorScheme
                onClear: root.model.clear()
            }
            RemovalOutcomeLine {
                width: parent.width
                removal: root.model.removal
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
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: parent.width
            sourceComponent: root.model.columnContent === "list" ? listComponent
                           : root.model.columnContent === "empty" ? emptyComponent : promptComponent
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
            onSelect: (item, frame) => root.model.select(item, frame)
            onDismiss: item => root.model.dismiss(item)
            onDismissGroup: groupID => root.model.dismissGroup(groupID)
            onActionCompleted: item => root.model.actionCompleted(item)
            onAnchorChange: (item, frame) => root.model.anchorChange(item, frame)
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
}
