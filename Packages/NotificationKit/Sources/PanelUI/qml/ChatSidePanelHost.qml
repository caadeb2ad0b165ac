import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The conversation panel beside the selected card: placed and pointed by the chat host, it
// grows out of its caret as the presenter reveals it and shrinks back when the selection
// goes. Until the conversation view exists it shows the selected notification's card.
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

    onWidthChanged: chat.panelSize = Qt.size(width, height)
    onHeightChanged: chat.panelSize = Qt.size(width, height)
    Component.onCompleted: chat.panelSize = Qt.size(width, height)

    Item {
        id: panel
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

        PanelSurface {
            anchors.fill: parent
            surfaceEnabled: true
            shape: ChatBubbleShape {
                caretCenterY: host.chat.caretCenterY
            }
        }
        // The body, left of the caret.
        Item {
            id: body
            width: parent.width - host.caretWidth
            height: parent.height
            clip: true

            SymbolImage {
                id: close
                x: body.width - width - 16
                y: 16
                width: 12
                height: 12
                name: "xmark"
                color: KestovanColor.metaLabel(host.colorScheme)
                TapHandler { margin: 8; onTapped: host.chat.close() }
            }
            Controls.BusyIndicator {
                anchors.centerIn: parent
                visible: host.chat.isLoading
                running: visible
            }
            Loader {
                x: 12
                y: 40
                width: body.width - 24
                active: host.model.presentedItemData.item !== undefined
                sourceComponent: NotificationCard {
                    itemData: host.model.presentedItemData
                    now: host.model.list.now
                    actionService: host.model.actionService
                    isSelected: false
                    colorScheme: host.colorScheme
                    onDismiss: host.chat.dismissNotification(host.presenter.presentedItemID)
                    onActionCompleted: host.chat.actionCompleted(itemData.item)
                }
            }
        }
    }
}
