import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One capsule per action of the notification; one runs at a time, its button showing a
// spinner. Results go to `outcome` (the card's) or stay in the row's own.
Column {
    id: row
    required property var itemData
    property QtObject actionService: null
    property CardOutcome outcome: null
    property bool embedsOutcomeMessage: false
    property bool centersButtons: false
    property int colorScheme: Appearance.colorScheme
    signal completed()

    spacing: 5

    ActionRunner {
        id: runner
        actionService: row.actionService
        item: row.itemData.item
        outcome: row.outcome
        onCompleted: row.completed()
    }

    Row {
        spacing: 6
        anchors.horizontalCenter: row.centersButtons ? parent.horizontalCenter : undefined
        Repeater {
            model: row.itemData.actions
            delegate: CapsuleButton {
                objectName: "actionButton"
                colorScheme: row.colorScheme
                required property var modelData
                capsuleStyle: modelData.destructiveStyle ? CapsuleButtonStyle.CompactDestructive : CapsuleButtonStyle.CompactAllow
                symbol: modelData.symbol
                text: modelData.title
                enabled: !runner.isRunning
                contentItem.opacity: runner.runningActionID === modelData.id ? 0 : 1
                onClicked: runner.run(modelData.id)
                Loader {
                    anchors.centerIn: parent
                    active: runner.runningActionID === parent.modelData.id
                    sourceComponent: Controls.BusyIndicator {
                        objectName: "actionSpinner"
                        width: 14
                        height: 14
                        // Made stopped, so the spinner fades in on starting as it always has.
                        running: false
                        Component.onCompleted: running = true
                    }
                }
            }
        }
    }

    // Made only in a row that shows its own outcome, while there is one to say.
    Loader {
        active: row.embedsOutcomeMessage && PanelFormat.outcomeMessage(runner.outcome.outcome, row.itemData.appName ?? "").text !== undefined
        visible: active
        sourceComponent: OutcomeMessage {
            colorScheme: row.colorScheme
            outcome: runner.outcome.outcome
            appName: row.itemData.appName ?? ""
        }
    }
}
