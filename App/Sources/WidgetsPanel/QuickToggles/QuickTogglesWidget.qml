import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The quick toggles card: eight tiles in two rows of four, and the info button in its
// top-trailing corner that opens the detail explaining them. Shown, it reads the toggles back.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject controller: store ? store.quickToggles : null
    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool showingDetails: detailPanel !== null && detailPanel.content === "quickToggles"
    readonly property var activeToggles: controller && controller.activeToggles ? controller.activeToggles : []
    readonly property var busyToggles: controller && controller.busyToggles ? controller.busyToggles : []
    readonly property var unavailableToggles: controller && controller.unavailableToggles ? controller.unavailableToggles : []
    readonly property bool isConfirming: controller ? controller.isConfirmingEmptyTrash === true : false
    readonly property bool onScreen: visible && Window.visibility !== Window.Hidden

    objectName: "quickTogglesWidget"
    Accessible.name: qsTr("Quick Toggles")
    onOnScreenChanged: if (onScreen && controller) controller.refresh()
    Component.onCompleted: {
        if (onScreen && controller)
            controller.refresh()
    }
    Component.onDestruction: if (showingDetails) detailPanel.close()
    function toggleDetails() {
        if (detailPanel)
            detailPanel.toggle("quickToggles")
    }

    Column {
        id: grid
        anchors.centerIn: parent
        width: parent.width
        spacing: 10
        Repeater {
            model: QuickTogglesViews.rows()
            delegate: Row {
                id: gridRow
                required property var modelData
                spacing: 4
                Repeater {
                    model: gridRow.modelData
                    delegate: QuickTogglesTile {
                        required property string modelData
                        width: (grid.width - 3 * 4) / 4
                        toggle: modelData
                        isStateful: QuickTogglesViews.isStateful(modelData)
                        isActive: card.activeToggles.indexOf(modelData) >= 0
                        isBusy: card.busyToggles.indexOf(modelData) >= 0
                        isAvailable: card.unavailableToggles.indexOf(modelData) < 0
                        isConfirming: modelData === "emptyTrash" && card.isConfirming
                        colorScheme: card.colorScheme
                        onClicked: if (card.controller) card.controller.perform(modelData)
                    }
                }
            }
        }
    }

    QuickTogglesInfoButton {
        // 8 pt from the card's top and trailing edges (the content sits 16 pt in).
        x: parent.width + 16 - 8 - width
        y: 8 - 16
        isShowing: card.showingDetails
        colorScheme: card.colorScheme
        onClicked: card.toggleDetails()
    }
}
