import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The conversation panel over a Messages thread: sender runs, the user's own replies (one
// pending), a picture, a voice message and a reaction, inside its bubble-shaped surface.
Rectangle {
    id: scene
    required property ConversationViewModel conversation
    required property var itemData
    property AudioPlayerService player: null
    property int settleMilliseconds: 900

    width: 440
    height: 480
    color: KestovanColor.windowBackground(Appearance.colorScheme)

    Item {
        x: 10
        y: 10
        width: 414
        height: 460
        PanelSurface {
            anchors.fill: parent
            surfaceEnabled: true
            shape: ChatBubbleShape { caretCenterY: 120 }
        }
        FloatingChatView {
            conversation: scene.conversation
            itemData: scene.itemData
            player: scene.player
            colorScheme: Appearance.colorScheme
        }
    }
}
