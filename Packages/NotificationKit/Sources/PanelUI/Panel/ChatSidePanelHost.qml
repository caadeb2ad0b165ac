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

    // The keyboard and the conversation. Drawn above the list, it comes last in the window's
    // order; it is reached instead right after the card that opened it: Tab from that card
    // comes into it, Tab past its last stop goes on to the card's own controls, Shift+Tab goes
    // back the same way, and no other stop leads into it. Closed with the keyboard inside, it
    // gives the keyboard back to that card (to its neighbour when the card went with it).
    readonly property string openerID: host.model.navigation.selectedItemID !== ""
                                       ? host.model.navigation.selectedItemID
                                       : (host.model.presentedItemData.id ?? "")
    // The card's neighbours in the window's order, kept for when the card goes.
    property Item afterOpener: null
    property Item beforeOpener: null

    function holds(scope, item) {
        for (let at = item; at; at = at.parent) {
            if (at === scope)
                return true
        }
        return false
    }
    // The card shown for `id` in the root view (the card, not the conversation's copy).
    function cardFor(id) {
        if (id === "")
            return null
        const search = item => {
            if (item === panel || !item.visible)
                return null
            if (item.objectName === "notificationCard" && item.itemID === id)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = search(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        return host.parent ? search(host.parent) : null
    }
    // The conversation's stops in the window's order.
    function chatStops() {
        const stops = []
        for (let at = panel.nextItemInFocusChain(true); at && holds(panel, at) && stops.indexOf(at) < 0 && stops.length < 200;
             at = at.nextItemInFocusChain(true))
            stops.push(at)
        return stops
    }
    // The first stop after `item`'s own (after its controls too).
    function stopAfter(item) {
        let at = item
        for (let steps = 0; steps < 200; ++steps) {
            at = at.nextItemInFocusChain(true)
            if (!at || !holds(item, at))
                return at
        }
        return null
    }
    // Where Tab goes past the conversation: the card's own first control (the stop after the
    // card itself), else what follows the conversation.
    function firstAfterCard(card, stops) {
        const next = card.nextItemInFocusChain(true)
        return next && !holds(panel, next) ? next : stops[stops.length - 1].nextItemInFocusChain(true)
    }
    function noteOpener() {
        const card = cardFor(host.openerID)
        if (!card)
            return
        host.afterOpener = stopAfter(card)
        host.beforeOpener = card.nextItemInFocusChain(false)
    }
    function route(forward) {
        const stops = chatStops()
        if (stops.length === 0)
            return false
        const focused = host.Window.activeFocusItem
        if (!focused)
            return false
        const inChat = holds(panel, focused)
        const card = cardFor(host.openerID)
        const next = focused.nextItemInFocusChain(forward)
        let target = null
        if (forward) {
            if (card && focused === card)
                target = stops[0]
            else if (inChat && next && !holds(panel, next))
                target = card ? firstAfterCard(card, stops) : null
            else if (!inChat && next && holds(panel, next))
                target = stops[stops.length - 1].nextItemInFocusChain(true)
        } else {
            if (inChat && next && !holds(panel, next))
                target = card
            else if (!inChat && card && focused !== card && next === card)
                target = stops[stops.length - 1]
            else if (!inChat && next && holds(panel, next))
                target = stops[0].nextItemInFocusChain(false)
        }
        if (!target || target === focused)
            return false
        target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }
    TabRoute {
        window: host.Window.window
        enabled: panel.visible
        onPressed: forward => {
            if (host.route(forward))
                accept()
        }
    }
    onOpenerIDChanged: if (openerID !== "") Qt.callLater(host.noteOpener)
    Connections {
        target: host.model.navigation
        function onSelectedItemIDChanged() {
            if (host.model.navigation.selectedItemID !== "" || !host.holds(panel, host.Window.activeFocusItem))
                return
            const card = host.cardFor(host.model.presentedItemData.id ?? "")
            for (const stop of [card, host.afterOpener, host.beforeOpener]) {
                if (stop && stop.visible && stop.enabled && !host.holds(panel, stop)) {
                    stop.forceActiveFocus(Qt.TabFocusReason)
                    return
                }
            }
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
