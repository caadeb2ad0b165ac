import QtQuick
import Kestovan.DesignSystem

// A hover help bubble for the item it is placed in:
//     SomeButton { KestovanHelp { key: "Refresh now" } }
// It shows 0.45 s after the pointer comes to rest, above the item and centred, with its
// caret point 6 points above the item's top edge; it hides when the pointer leaves. The
// bubble takes no pointer events, and the text is also the item's accessibility hint.
Item {
    id: help

    property alias key: controller.key
    property alias verbatim: controller.verbatim
    property int colorScheme: Appearance.colorScheme
    // Shown too while this holds, whatever the pointer does: what a control says only
    // in its help (why it is off) reaches the keyboard too.
    property bool showsForKeyboard: false
    readonly property bool isShowing: controller.isVisible || showsForKeyboard
    readonly property alias controller: controller

    anchors.fill: parent
    Accessible.description: controller.displayText

    HelpHoverController { id: controller }

    HoverHandler {
        onHoveredChanged: controller.handleHover(hovered)
    }

    // The shown bubble draws above the item's neighbours.
    Binding {
        target: help.parent
        property: "z"
        value: 1
        when: help.isShowing
        restoreMode: Binding.RestoreBindingOrValue
    }

    Connections {
        target: help.parent
        function onVisibleChanged() {
            if (!help.parent.visible)
                controller.reset()
        }
    }
    Component.onDestruction: controller.reset()

    HelpBubble {
        id: bubble
        text: controller.displayText
        colorScheme: help.colorScheme
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 6
        transformOrigin: Item.Bottom
        visible: opacity > 0
        opacity: help.isShowing && !controller.isEmpty ? 1 : 0
        scale: help.isShowing ? 1 : 0.96
        Behavior on opacity { NumberAnimation { duration: help.isShowing ? 140 : 100; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: help.isShowing ? 140 : 100; easing.type: Easing.OutQuad } }
    }
}
