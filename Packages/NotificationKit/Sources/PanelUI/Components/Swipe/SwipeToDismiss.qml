import QtQuick
import Kestovan.PanelUI

// Lets its card be pushed off to the right, by a drag or a two-finger trackpad swipe while
// the pointer rests on it; `close` comes once, after the card has flown out.
Item {
    id: wrapper
    property bool isEnabled: true
    default property alias content: holder.data
    signal close()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    SwipeToDismissController {
        id: swipe
        isEnabled: wrapper.isEnabled
        onClosed: wrapper.close()
    }

    HoverHandler { onHoveredChanged: swipe.setHovered(hovered) }

    DragHandler {
        id: drag
        enabled: wrapper.isEnabled
        target: null
        dragThreshold: 16
        // The handler's vectors become points for the controller's QPointF parameters.
        onTranslationChanged: if (active) swipe.dragChanged(Qt.point(translation.x, translation.y))
        onActiveChanged: if (!active) swipe.dragEnded(Qt.point(translation.x, translation.y),
                                                      Qt.point(centroid.velocity.x, centroid.velocity.y))
    }

    Item {
        id: holder
        width: wrapper.width
        height: wrapper.height
        x: swipe.offsetX

        Behavior on x {
            enabled: swipe.animation !== SwipeToDismissController.None
            NumberAnimation {
                duration: swipe.animation === SwipeToDismissController.FlyOut ? 180 : 450
                easing.type: swipe.animation === SwipeToDismissController.FlyOut ? Easing.InQuad : Easing.OutBack
                easing.overshoot: 0.6
            }
        }
    }
}
