import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The program's own banners, newest on top: one card per queue slot in the top right corner,
// each swipeable. A slot keeps its card when its item is swapped. Reports hover and the
// padded stack's size to the banner controller, which owns the queue and the window.
Item {
    id: banners
    required property NotificationBannerQueue queue
    property QtObject actionService: null
    // The panel preferences; the cards follow their design mode.
    property QtObject preferences: null
    property int colorScheme: Appearance.colorScheme
    property date now: new Date()

    readonly property real bannerWidth: BannerLayout.bannerWidth
    readonly property real outerPadding: BannerLayout.outerPadding
    readonly property real edgeMargin: BannerLayout.edgeMargin
    readonly property int hideDuration: BannerLayout.hideDuration
    // The list's content height, or the cards' own extent when a card grew after it came in
    // (its event or reminder loaded) and the list has not laid out since. The extent is read
    // only while no card moves: the cards' positions change on every frame of a slide, and
    // the window's size may not follow them (it shrinks once the leaving card is out).
    readonly property real stackHeight: stack.isMoving ? stack.contentHeight
        : Math.max(stack.contentHeight, stack.contentItem.childrenRect.y + stack.contentItem.childrenRect.height)
    readonly property size stackSize: BannerLayout.windowSize(stackHeight)

    signal open(var item)
    signal reply(var item)
    signal dismiss(var item)
    signal close(var item)
    signal actionCompleted(var item)
    signal hoverChange(bool isHovered)
    signal sizeChange(size size)

    implicitWidth: stackSize.width
    implicitHeight: stackSize.height
    onStackSizeChanged: sizeChange(stackSize)

    // Relative times advance once a minute while a banner shows.
    Timer {
        interval: 60 * 1000
        repeat: true
        running: stack.count > 0
        onRunningChanged: if (running) banners.now = new Date()
        onTriggered: banners.now = new Date()
    }

    ListView {
        id: stack
        objectName: "bannerStack"
        anchors.top: parent.top
        anchors.topMargin: banners.outerPadding
        anchors.right: parent.right
        anchors.rightMargin: banners.outerPadding + banners.edgeMargin
        width: banners.bannerWidth
        // As tall as the window, which the controller shrinks only after a leaving card is out:
        // a list that shrinks under a leaving card drops it before its slide is done.
        height: Math.max(banners.stackHeight, banners.height - 2 * banners.outerPadding)
        interactive: false
        spacing: BannerLayout.spacing
        model: banners.queue
        reuseItems: false

        // In from the screen's edge with a fade when a banner comes; out to it, easing in,
        // when a banner goes. The card's offset from its place slides, not its x (see the
        // delegate).
        add: Transition {
            id: entering
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: BannerLayout.enterDuration; easing: BannerLayout.enterCurve }
            NumberAnimation { property: "slideOffset"; from: BannerLayout.enterShift; to: 0; duration: BannerLayout.enterDuration; easing: BannerLayout.enterCurve }
        }
        remove: Transition {
            id: leaving
            NumberAnimation { property: "slideOffset"; to: BannerLayout.removalShift; duration: banners.hideDuration; easing.type: Easing.InQuad }
        }
        displaced: Transition { id: shifting; NumberAnimation { property: "y"; duration: 350; easing.type: Easing.OutCubic } }
        readonly property bool isMoving: entering.running || leaving.running || shifting.running

        HoverHandler { onHoveredChanged: banners.hoverChange(hovered) }

        delegate: SwipeToDismiss {
            id: wrapper
            required property string slotID
            required property var item
            readonly property var itemData: PanelItemValues.card(item)
            // How far the card stands right of its place while it slides in or out. It moves
            // the card in whole pixels: the spring's last half second creeps by fractions of a
            // pixel, and a frame that would show the same pixels is not drawn at all.
            property real slideOffset: 0
            transform: Translate { x: Math.round(wrapper.slideOffset) }
            width: banners.bannerWidth
            height: card.implicitHeight
            // While banners slide, each card is drawn once into a picture that moves, rather
            // than painting its shapes again on every frame.
            layer.enabled: stack.isMoving
            onClose: banners.close(wrapper.item)
            NotificationCard {
                id: card
                width: banners.bannerWidth
                itemData: wrapper.itemData
                now: banners.now
                actionService: banners.actionService
                isSelected: false
                usesFloatingCardChrome: true
                // The banner reads the card's frame only when it is pressed.
                tracksFrame: false
                showsCenteredCalendarJoin: true
                expandsCalendarNotesInPlace: true
                usesCardShapedOutlines: banners.preferences ? banners.preferences.usesCardShape : false
                colorScheme: banners.colorScheme
                replyHandler: () => banners.reply(wrapper.item)
                openInAppHandler: wrapper.itemData.isEventAlert ? () => banners.open(wrapper.item) : null
                onSelect: banners.open(wrapper.item)
                onDismiss: banners.dismiss(wrapper.item)
                onActionCompleted: banners.actionCompleted(wrapper.item)
            }
        }
    }
}
