import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One app's notifications: a lone card, or a header (faces, count, Show/Hide) that the list
// expands into every card of the group inside one outline pinched between the cards.
Item {
    id: group

    required property var groupData
    // The list's model: it keeps each card's lasting state and reports the cards' results.
    required property NotificationListModel listModel
    property date now: new Date()
    property QtObject actionService: null
    property string selectedItemID: ""
    property bool isExpanded: false
    property bool usesFloatingCardChrome: false
    property bool usesCardShapedOutlines: false
    property bool showsCenteredCalendarJoin: false
    property bool expandsCalendarNotesInPlace: false
    property real darkCardBorderOpacity: 0
    property bool usesPlainFloatingCards: false
    property int colorScheme: Appearance.colorScheme
    property Item space: null
    property var appMenuEntries: []
    property BackdropIslandRegistry islands: null
    // The band, in this card's own coordinates, whose cards the expanded group makes (the
    // list's viewport with its cache buffer); the cards outside it are only room kept.
    property real nearTop: -Infinity
    property real nearBottom: Infinity
    // Off screen (the panel closed), an expanded group keeps only its room: no entry per
    // card, no card values. Shown again, it makes its entries anew, in place, without the
    // transition of cards coming in.
    property bool onScreen: true

    signal toggleExpanded()
    signal select(var item, rect frame)
    signal dismiss(var item)
    signal dismissGroup()
    signal anchorChange(var item, rect frame)
    signal appMenuEntryTriggered(int index)

    readonly property bool isSingle: groupData.count === 1
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    readonly property real padding: isExpanded && !isSingle ? 6 : 0
    // The column of header and cards; none for a lone card.
    readonly property Item stack: several.item ? several.item.column : null
    readonly property real stackHeight: stack ? stack.implicitHeight : 0
    // Whether the column stands as made on screen: false from leaving the screen until the
    // column has placed its entries again. Until then the group keeps the height it had and
    // its cards do not come in as new.
    property bool isLaidOut: true
    property real keptStackHeight: 0
    readonly property bool keepsRoom: isExpanded && !isSingle && !isLaidOut
    onOnScreenChanged: if (!onScreen) isLaidOut = false
    onStackHeightChanged: if (onScreen && isLaidOut) keptStackHeight = stackHeight

    implicitWidth: 396
    implicitHeight: isSingle ? single.implicitHeight : (keepsRoom ? keptStackHeight : stackHeight) + 2 * padding
    // Opening and closing the group grows and shrinks it; what does not fit yet is cut off
    // while it does.
    clip: heightMotion.running
    Behavior on implicitHeight {
        enabled: !group.isSingle
        NumberAnimation { id: heightMotion; duration: 350; easing.type: Easing.OutCubic }
    }

    component Card: NotificationCard {
        id: groupCard
        controller: group.listModel.controllerFor(itemData.id, groupCard)
        now: group.now
        actionService: group.actionService
        space: group.space
        islands: group.islands
        usesFloatingCardChrome: group.usesFloatingCardChrome
        showsCenteredCalendarJoin: group.showsCenteredCalendarJoin
        expandsCalendarNotesInPlace: group.expandsCalendarNotesInPlace
        darkCardBorderOpacity: group.darkCardBorderOpacity
        usesPlainFloatingCards: group.usesPlainFloatingCards
        colorScheme: group.colorScheme
        appMenuEntries: group.appMenuEntries
        onAppMenuEntryTriggered: index => group.appMenuEntryTriggered(index)
        isSelected: group.selectedItemID !== "" && group.selectedItemID === itemData.id
        onSelect: frame => group.select(itemData.item, frame)
        onDismiss: group.dismiss(itemData.item)
        onAnchorChange: frame => group.anchorChange(itemData.item, frame)
    }

    // A lone card, or the header with the cards: only the one shown is made.
    Loader {
        id: single
        active: group.isSingle
        width: group.width
        sourceComponent: SwipeToDismiss {
            id: lone
            width: single.width
            onClose: group.dismiss(group.groupData.first.item)
            Card { width: lone.width; itemData: group.groupData.first }
        }
    }

    // The outline around the expanded group, pinched at each gap between its children.
    Loader {
        active: !group.isSingle && group.isExpanded
        anchors.fill: parent
        sourceComponent: ShapeFill {
            color: KestovanColor.withOpacity(KestovanColor.primary(group.colorScheme), 0.04)
            strokeWidth: 1.65
            strokeColor: group.isDark ? KestovanColor.withOpacity(KestovanColor.focusLight, 0.18) : Qt.rgba(0, 0, 0, 0.3)
            shape: PinchedRoundedRect {
                seams: PanelFormat.groupSeams(group.stack ? group.stack.childFrames : [], group.usesCardShapedOutlines)
                cornerRadius: group.usesFloatingCardChrome ? 22 : 20
                cardCornerRadius: 16
                outset: 6
                fillet: group.usesFloatingCardChrome ? 3 : 6
            }
        }
    }

    Loader {
        id: several
        active: !group.isSingle
        x: group.padding
        y: group.padding
        width: group.width - 2 * group.padding
        sourceComponent: SwipeToDismiss {
            readonly property Item column: stack
            isEnabled: !group.isExpanded
            onClose: group.dismissGroup()

            Column {
                id: stack
                width: group.width - 2 * group.padding
                spacing: group.isExpanded ? 8 : 0
                // The group's cards come down from under the header, fading in. Only what an
                // entry draws moves (its `arrival`): an entry's own y stays where the column put
                // it, so the cards made are those whose place is near the viewport, not every
                // card an entry passes on its way down.
                add: group.isLaidOut ? arrivals : null
                Transition {
                    id: arrivals
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad }
                    NumberAnimation { property: "arrival"; from: 1; to: 0; duration: 350; easing.type: Easing.OutCubic }
                }
                onPositioningComplete: if (group.onScreen) group.isLaidOut = true
                // A card that grows while coming in (its event or reminder loaded) is moved before
                // its fade ends; the move finishes the fade and the way down, or the card would
                // stay see-through, or above its place.
                move: Transition {
                    NumberAnimation { property: "y"; duration: 350; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutQuad }
                    NumberAnimation { property: "arrival"; to: 0; duration: 350; easing.type: Easing.OutCubic }
                }
                // Frames of the header and the shown cards, relative to the padded stack plus
                // padding, where they are drawn (a card coming in is drawn above its place).
                readonly property var childFrames: {
                    const frames = []
                    for (let i = 0; i < children.length; ++i) {
                        const child = children[i]
                        const drawnY = child.arrival ? child.y * (1 - child.arrival) : child.y
                        if (child.visible && child.height > 0)
                            frames.push(Qt.rect(child.x + group.padding, drawnY + group.padding, child.width, child.height))
                    }
                    return frames
                }

                GroupHeader {
                    // Stands at the top: the column's add transition has nothing to move.
                    property real arrival: 0
                    // Above the cards coming down from under it, so they are drawn behind it and
                    // a click on it while they arrive still reaches it, not the card passing by.
                    z: 1
                    width: parent.width
                    groupData: group.groupData
                    now: group.now
                    isExpanded: group.isExpanded
                    usesFloatingCardChrome: group.usesFloatingCardChrome
                    usesPlainFloatingCards: group.usesPlainFloatingCards
                    darkCardBorderOpacity: group.darkCardBorderOpacity
                    colorScheme: group.colorScheme
                    space: group.space
                    islands: group.islands
                    appMenuEntries: group.appMenuEntries
                    onAppMenuEntryTriggered: index => group.appMenuEntryTriggered(index)
                    onToggleExpanded: group.toggleExpanded()
                    onDismissGroup: group.dismissGroup()
                }

                Repeater {
                    model: group.isExpanded && !group.isSingle && group.onScreen ? group.listModel.groupRows(group.groupData.id) : null
                    delegate: Item {
                        id: entry
                        objectName: "groupEntry"
                        required property string key
                        required property var value
                        // The card's height when it was last made; a guess until it first is.
                        property real measured: group.listModel.cardHeight(key) || 110
                        readonly property real topInGroup: group.padding + y
                        // 1 when the entry has just come into the group, 0 once it stands where
                        // the column put it (the add transition runs it down).
                        property real arrival: 0
                        // The header always stands first: an entry at 0 has not been placed yet,
                        // and wherever it will stand, it is not known to be near the viewport.
                        readonly property bool isPlaced: y > 0
                        width: stack.width
                        height: made.item ? made.item.implicitHeight : measured
                        // Remembered once the change is done: `made` reads `measured`, so setting
                        // it while the card is being made would re-enter that binding. The entry's
                        // own timer, not a call queued past it: an entry let go of in the
                        // meantime (its group gone, closed or off screen) runs nothing.
                        onHeightChanged: if (made.item) rememberLater.restart()
                        Timer {
                            id: rememberLater
                            interval: 0
                            onTriggered: {
                                if (!made.item)
                                    return
                                entry.measured = entry.height
                                group.listModel.setCardHeight(entry.key, entry.height)
                            }
                        }

                        Loader {
                            id: made
                            width: entry.width
                            y: -entry.arrival * entry.y
                            active: entry.isPlaced && entry.topInGroup < group.nearBottom && entry.topInGroup + entry.measured > group.nearTop
                            sourceComponent: SwipeToDismiss {
                                id: swipe
                                width: entry.width
                                onClose: group.dismiss(entry.value.item)
                                Card { width: swipe.width; itemData: entry.value }
                            }
                        }
                    }
                }
            }
        }
    }
}
