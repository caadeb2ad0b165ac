import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The floating layout's frosted bubble behind the conversation panel, reaching 4 pt beyond
// its outline, fading with the reveal; in the light scheme a fine border line marks its edge.
Item {
    id: backdrop
    property rect frame
    property real caretCenterY: 230
    property real reveal: 0
    property int colorScheme: Appearance.colorScheme

    enabled: false
    opacity: Math.min(1, Math.max(0, reveal))

    PanelSurface {
        x: backdrop.frame.x - 4
        y: backdrop.frame.y - 4
        width: backdrop.frame.width + 8
        height: backdrop.frame.height + 8
        surfaceEnabled: true
        behindWindow: true
        strokeColor: backdrop.colorScheme === ColorScheme.Dark ? "transparent" : Qt.rgba(0, 0, 0, 0.12)
        strokeWidth: backdrop.colorScheme === ColorScheme.Dark ? 0 : 1
        shape: ChatBubbleShape { caretCenterY: backdrop.caretCenterY + 4 }
        Behavior on y { SpringAnimation { spring: 3; damping: 0.35; epsilon: 0.5 } }
    }
}
