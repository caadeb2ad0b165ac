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
                colorScheme: row.colorScheme
                required property var modelData
                capsuleStyle: modelData.destructiveStyle ? CapsuleButtonStyle.CompactDestructive : CapsuleButtonStyle.CompactAllow
                symbol: modelData.symbol
                text: modelData.title
                enabled: !runner.isRunning
                contentItem.opacity: runner.runningActionID === modelData.id ? 0 : 1
                onClicked: runner.run(modelData.id)
                Controls.BusyIndicator {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    visible: runner.runningActionID === parent.modelData.id
                    running: visible
                }
            }
        }
    }

    OutcomeMessage {
        colorScheme: row.colorScheme
        visible: row.embedsOutcomeMessage && content.text !== undefined
        outcome: runner.outcome.outcome
        appName: row.itemData.appName ?? ""
    }
}
