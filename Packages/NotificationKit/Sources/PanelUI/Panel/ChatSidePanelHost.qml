import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The conversation panel beside the selected card: placed and pointed by the chat host, it
// grows out of its caret as the presenter reveals it and shrinks back when the selection
// goes. Inside it the conversation view shows the selected notification's thread or content.
Item {
    id: host
    required property PanelRootModel model
    property int colorScheme: Appearance.colorScheme
    property Item space: null
    readonly property var chat: model.chatHost
    readonly property var presenter: chat.presenter
    readonly property rect frame: chat.chatFrame
    readonly property real reveal: presenter.reveal
    readonly property real caretWidth: 14
    readonly property bool windowShown: Window.visibility !== Window.Hidden
    property bool keepsSurface: false

    onWindowShownChanged: if (!windowShown) keepsSurface = false
    Connections {
        target: host.chat
        function onPresentedItemChanged() {
            if (host.chat.hasPresentedItem && host.windowShown)
                host.keepsSurface = true
        }
    }

    onWidthChanged: chat.panelSize = Qt.size(width, height)
    onHeightChanged: chat.panelSize = Qt.size(width, height)
    Component.onCompleted: chat.panelSize = Qt.size(width, height)

    Item {
        id: panel
        objectName: "conversationPanel"
        visible: host.chat.hasPresentedItem
        x: host.frame.x
        y: host.frame.y
        width: host.frame.width
        height: host.frame.height
        opacity: Math.min(1, Math.max(0, host.reveal) * 1.4)
        transform: Scale {
            // Out of the caret's tip, at the right edge next to the card.
            origin.x: panel.width
            origin.y: host.chat.caretCenterY
            xScale: Math.max(0.05, host.reveal)
            yScale: Math.max(0.05, host.reveal)
        }
        Behavior on y { SpringAnimation { spring: 3; damping: 0.35; epsilon: 0.5 } }

        // Painted (its shadow blurred) when the first conversation of a showing opens, and
        // kept while the window shows, so moving between conversations paints it once; once
        // the window hides and the conversation has closed it goes, with its pixmaps.
        Loader {
            objectName: "conversationSurfaceLoader"
            anchors.fill: parent
            active: host.chat.hasPresentedItem || host.keepsSurface
            sourceComponent: PanelSurface {
                surfaceEnabled: true
                shape: ChatBubbleShape {
                    caretCenterY: host.chat.caretCenterY
                }
            }
        }
        // The panel keeps every click it gets: none reaches the layer beneath, which would
        // clear the selection and close the panel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        // The body, left of the caret.
        Item {
            id: body
            width: parent.width - host.caretWidth
            height: parent.height
            clip: true

            // Made while a conversation is presented and let go of when it closes (the panel
            // closing clears the selection), so its bubbles, players and images leave memory.
            Loader {
                id: conversationView
                objectName: "conversationViewLoader"
                width: body.width
                height: body.height
                active: host.chat.hasPresentedItem
                sourceComponent: FloatingChatView {
                    width: body.width
                    height: body.height
                    conversation: ConversationViewModel {
                        item: host.chat.presentedItem
                        preferences: host.model.preferences
                        isLoading: host.chat.isLoading
                    }
                    itemData: host.model.presentedItemData
                    actionService: host.model.actionService
                    colorScheme: host.colorScheme
                    draft: host.chat.draft
                    replySends: host.chat.replySends
                    onDraftEdited: text => host.chat.draft = text
                    composer: Component { ConversationComposer { } }
                    connectorRow: Component {
                        ConversationConnectorRow {
                            onConnectRequested: host.model.openAppsSettings()
                        }
                    }
                    onCloseRequested: host.chat.close()
                    onDismissRequested: itemID => host.chat.dismissNotification(itemID)
                    onConversationClearRequested: itemID => host.chat.clearConversation(itemID)
                    onReplySent: host.chat.replySent()
                    onActionCompleted: item => host.chat.actionCompleted(item)
                }
            }
        }
    }
}
