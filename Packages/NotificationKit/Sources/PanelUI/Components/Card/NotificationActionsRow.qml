import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One capsule per action of the notification; one runs at a time, its button showing a
// spinner. Results go to `outcome` or stay in the runner's own.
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

    // Runs the actions: a card hands the row its own runner (which reports to the card); any
    // other host leaves the row one of its own.
    property ActionRunner runner: ownRunner.createObject(row)
    Component {
        id: ownRunner
        ActionRunner {
            actionService: row.actionService
            item: row.itemData.item
            outcome: row.outcome
            onCompleted: row.completed()
        }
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
                enabled: !row.runner.isRunning
                contentItem.opacity: row.runner.runningActionID === modelData.id ? 0 : 1
                onClicked: row.runner.run(modelData.id)
                ButtonSpinner {
                    anchors.centerIn: parent
                    shown: row.runner.runningActionID === parent.modelData.id
                    spinnerName: "actionSpinner"
                    color: parent.textColor
                }
            }
        }
    }

    // Made only in a row that shows its own outcome, while there is one to say.
    Loader {
        active: row.embedsOutcomeMessage && PanelFormat.outcomeMessage(row.runner.outcome.outcome, row.itemData.appName ?? "").text !== undefined
        visible: active
        sourceComponent: OutcomeMessage {
            colorScheme: row.colorScheme
            outcome: row.runner.outcome.outcome
            appName: row.itemData.appName ?? ""
        }
    }
}
