import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Between the notification's content and the composer: the actions row under a message of
// a connected workspace, the hint to connect one that is not, or nothing (ConnectorRowChoice
// decides). Reactions sent here join the conversation's bubble; "Connect…" is the host's.
Item {
    id: slot
    property ConversationViewModel conversation: null
    property var itemData: ({})
    property QtObject actionService: null
    property int colorScheme: Appearance.colorScheme
    signal connectRequested()

    readonly property alias choice: rowChoice
    implicitHeight: rowChoice.shows === "row" ? actionsRow.implicitHeight + 6
                  : rowChoice.shows === "hint" ? hint.implicitHeight + 6
                  : 0

    ConnectorRowChoice {
        id: rowChoice
        item: slot.itemData.item
        actionService: slot.actionService
        preferences: slot.conversation ? slot.conversation.preferences : null
    }
    ConnectedMessageActionsRow {
        id: actionsRow
        objectName: "connectedActionsRow"
        visible: rowChoice.shows === "row"
        x: 14
        y: 6
        width: slot.width - 28
        item: slot.itemData.item
        actionService: slot.actionService
        colorScheme: slot.colorScheme
        sentReactions: slot.conversation ? slot.conversation.sentReactionNames : []
        onReacted: (reaction) => {
            if (slot.conversation)
                slot.conversation.addReaction(reaction.emoji, reaction.slackName)
        }
    }
    ConnectAccountHint {
        id: hint
        objectName: "connectHint"
        visible: rowChoice.shows === "hint"
        x: 12
        y: 6
        width: slot.width - 24
        appName: rowChoice.appName
        colorScheme: slot.colorScheme
        onConnectRequested: slot.connectRequested()
        onDismissed: rowChoice.dismissHint()
    }
}
