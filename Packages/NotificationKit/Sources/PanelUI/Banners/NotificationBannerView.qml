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
        spacing: BannerLayout.spacing + relayoutNudge
        model: banners.queue
        reuseItems: false

        // In from the screen's edge with a fade when a banner comes (each card runs its own
        // slide, see the delegate); out to it, easing in, when a banner goes. The card's offset
        // from its place slides, not its x. A card that a banner above it pushes (one came, went
        // or grew) is put at its new place at once and its picture glides there (see the
        // delegate): a list that moved the card itself would keep a place that changed during
        // the move.
        remove: Transition {
            id: leaving
            NumberAnimation { property: "slideOffset"; to: BannerLayout.removalShift; duration: banners.hideDuration; easing.type: Easing.InQuad }
        }
        // How many cards slide in, and how many glide to a new place.
        property int enteringCards: 0
        property int glidingCards: 0
        // Lays the cards out again from their heights. The list does not do it itself for a
        // card that grows while a banner slides in: the card below would keep its old place
        // and cover the grown card's lower part. A change of spacing makes it lay out anew.
        property real relayoutNudge: 0
        function relayOut() {
            stack.relayoutNudge = 1
            stack.relayoutNudge = 0
        }
        readonly property bool isMoving: enteringCards > 0 || leaving.running || glidingCards > 0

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
            // How far the card's picture stands from its place while it glides to a new one.
            property real glideOffset: 0
            // Where the list last put the card; whether it has been put anywhere yet.
            property real placedY: 0
            property bool isPlaced: false
            transform: Translate { x: Math.round(wrapper.slideOffset); y: Math.round(wrapper.glideOffset) }
            onYChanged: {
                if (wrapper.isPlaced) {
                    glide.stop()
                    wrapper.glideOffset += wrapper.placedY - y
                    glide.from = wrapper.glideOffset
                    glide.start()
                }
                wrapper.placedY = y
            }
            // The list puts a new card at its first place right after making it: no glide.
            Component.onCompleted: Qt.callLater(() => { wrapper.placedY = wrapper.y; wrapper.isPlaced = true })
            // The card's own slide in. A list's add transition stops where it stands when a newer
            // banner pushes the card down, so cards that came a moment apart stayed faded and
            // mostly beyond the screen's edge; the card's own animation runs to its end.
            ListView.onAdd: entering.restart()
            ParallelAnimation {
                id: entering
                NumberAnimation { target: wrapper; property: "opacity"; from: 0; to: 1; duration: BannerLayout.enterDuration; easing: BannerLayout.enterCurve }
                NumberAnimation { target: wrapper; property: "slideOffset"; from: BannerLayout.enterShift; to: 0; duration: BannerLayout.enterDuration; easing: BannerLayout.enterCurve }
                onRunningChanged: wrapper.countEntering(running)
            }
            // Counted once among the entering and the gliding cards while their animation runs,
            // and no longer once gone.
            property bool isCountedEntering: false
            property bool isCountedGliding: false
            function countEntering(moving) {
                if (moving === wrapper.isCountedEntering)
                    return
                wrapper.isCountedEntering = moving
                stack.enteringCards += moving ? 1 : -1
            }
            function countGliding(gliding) {
                if (gliding === wrapper.isCountedGliding)
                    return
                wrapper.isCountedGliding = gliding
                stack.glidingCards += gliding ? 1 : -1
            }
            Component.onDestruction: { countEntering(false); countGliding(false) }
            NumberAnimation {
                id: glide
                target: wrapper
                property: "glideOffset"
                to: 0
                duration: 350
                easing.type: Easing.OutCubic
                onRunningChanged: wrapper.countGliding(running)
            }
            width: banners.bannerWidth
            height: card.implicitHeight
            // A card that grows or shrinks (its event came in) moves the cards below it.
            onHeightChanged: Qt.callLater(stack.relayOut)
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
