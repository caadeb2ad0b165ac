import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The reply composer as the conversation panel hosts it: compact, over the panel's item,
// holding back while the panel loads, with the draft kept by the host. Each notification
// gets a composer of its own, so an outcome or a recording never carries over to the next;
// its sends are kept by the host's `replySends`, so one still running when the user moves on
// ends, clears its draft and shows its outcome when the user comes back.
Item {
    id: slot
    property ConversationViewModel conversation: null
    property var itemData: ({})
    property QtObject actionService: null
    property int colorScheme: Appearance.colorScheme
    property string draft: ""
    property ReplySends replySends: null
    signal draftEdited(string text)

    readonly property string itemID: conversation ? conversation.itemID : ""
    readonly property ReplyComposerView composer: loader.item
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    onItemIDChanged: {
        loader.active = false
        loader.active = true
    }
    onDraftChanged: if (composer && composer.model.text !== draft) composer.model.text = draft

    Loader {
        id: loader
        width: parent.width
        sourceComponent: ReplyComposerView {
            objectName: "conversationComposer"
            compact: true
            item: slot.itemData.item
            actionService: slot.actionService
            sends: slot.replySends
            isWaiting: slot.conversation ? slot.conversation.isLoading : false
            colorScheme: slot.colorScheme
            onSent: (text, leavesNotification) => {
                if (slot.conversation)
                    slot.conversation.handleReplySent(text, leavesNotification)
            }
        }
        onLoaded: item.model.text = slot.draft
    }
    Connections {
        target: slot.composer ? slot.composer.model : null
        function onTextChanged() {
            if (slot.composer.model.text !== slot.draft)
                slot.draftEdited(slot.composer.model.text)
        }
    }
}
