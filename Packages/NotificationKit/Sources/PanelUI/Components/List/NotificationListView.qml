import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The list of notifications: one card per notification, or one grouped card per app. Rows
// are keyed by id, so a card keeps its state and transitions across feed updates; every
// gesture becomes a signal naming the notification.
Item {
    id: list

    required property NotificationListModel model
    property QtObject actionService: null
    property bool allowsScrolling: true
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

    signal select(var item, rect frame)
    signal dismiss(var item)
    signal dismissGroup(string groupID)
    signal actionCompleted(var item)
    signal anchorChange(var item, rect frame)
    signal appMenuEntryTriggered(int index)
    signal closePanel()
    signal eventAlertOpenRequested(var item)

    readonly property real horizontalPadding: allowsScrolling ? 12 : 0
    // The height the cards take with their margins (a floating list grows to it).
    readonly property real contentHeight: view.contentHeight + view.topMargin + view.bottomMargin

    // Results of the cards' requests come from the model, which keeps each card's state: a
    // request still running when its card is let go reports all the same, and only once.
    Connections {
        target: list.model
        // A panel opens at the newest notifications, however far down it was left: the list
        // places its first row, then stands above it by its top margin, as when first shown.
        function onOnScreenChanged() {
            if (!list.model.onScreen)
                return
            view.positionViewAtBeginning()
            view.contentY = view.originY - view.topMargin
        }
        function onActionCompleted(item) { list.actionCompleted(item) }
        function onClosePanelRequested() { list.closePanel() }
        function onEventAlertOpenRequested(item) { list.eventAlertOpenRequested(item) }
    }

    // The list's frame: islands inside it are cut to it.
    BackdropIslandReporter {
        anchors.fill: parent
        space: list.space
        registry: list.islands
        isListFrame: true
    }

    // Tab and Shift+Tab go through the cards' controls: the list scrolls the card with the
    // keyboard into view, and an edge of the card beyond it (past the spacing) with it: the
    // list makes at once the rows its viewport touches (those in the buffer only in idle
    // frames), so the next Tab finds the next card's controls however fast it comes.
    FocusInView { id: keeper; flickable: view; margin: view.spacing + 12; showsWholeRow: true; followsKeyboard: false }

    // Tab coming into the list from outside lands on the first row the list has made, and
    // Shift+Tab (round from the panel's first control) on the last; scrolled away, those are
    // not the list's ends. The keyboard goes on to the first card's first control, or the
    // last card's last, as it would if every card were made.
    Connections {
        id: entrance
        target: list.Window.window
        property Item lastFocused: null
        function onActiveFocusItemChanged() {
            const focused = list.Window.window ? list.Window.window.activeFocusItem : null
            const came = lastFocused
            lastFocused = focused
            if (focused && !keeper.isInside(came) && keeper.isInside(focused)) {
                const row = entrance.rowOf(focused)
                const made = entrance.madeRange()
                if (row && made.first !== made.last) {
                    if (row.index === made.last && made.last < view.count - 1 && entrance.enterAt(view.count - 1, false))
                        return
                    if (row.index === made.first && made.first > 0 && entrance.enterAt(0, true))
                        return
                }
            }
            keeper.reveal(focused)
        }
        function rowOf(item) {
            let row = item
            while (row && row.parent !== view.contentItem)
                row = row.parent
            return row
        }
        function madeRange() {
            let first = -1
            let last = -1
            const rows = view.contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                const index = rows[i].index
                if (typeof index !== "number" || index < 0)
                    continue
                if (first < 0 || index < first)
                    first = index
                last = Math.max(last, index)
            }
            return { first: first, last: last }
        }
        // Gives the keyboard to the first (or last) control of the row at `index`.
        function enterAt(index, first) {
            if (first)
                view.positionViewAtBeginning()
            else
                view.positionViewAtEnd()
            view.forceLayout()
            const row = view.itemAtIndex(index)
            if (!row)
                return false
            let chosen = null
            for (let stop = row.nextItemInFocusChain(true), steps = 0; stop && steps < 64; stop = stop.nextItemInFocusChain(true), ++steps) {
                if (rowOf(stop) !== row)
                    break
                chosen = stop
                if (first)
                    break
            }
            if (!chosen)
                return false
            chosen.forceActiveFocus(first ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            return true
        }
    }

    ListView {
        id: view
        objectName: "cardList"
        anchors.fill: parent
        // Cards scroll under nothing: the list ends where its frame ends, below the title
        // and the filter bar.
        clip: true
        interactive: true
        spacing: 10
        // Room above the first card for the × that hangs 6 over its corner and the focus
        // ring 2 around that: the list clips, and cut there the ring of the keyboard's × showed
        // only in part.
        topMargin: 8
        bottomMargin: list.allowsScrolling ? 24 : 8
        reuseItems: false
        // Only the cards within a window's height of the viewport exist: the rest cost nothing
        // at rest (no minute-tick labels, no frames to measure). Those in the buffer are made
        // ahead in idle frames, so a fast scroll finds them ready. The window's height, not the
        // list's: a floating list's height follows its content, which follows the buffer.
        // Grouped, every row is made (one per app, and an expanded group makes only its cards
        // near the viewport): the list then measures its rows instead of estimating them, and
        // with an expanded group a hundred times taller than the others, the estimates were so
        // far off that rows leaving above the viewport threw the made rows far from it, and
        // the viewport stayed blank. The window's height comes a turn of the event loop late:
        // a floating window's height follows the content, which follows the rows made within
        // this margin, and followed at once the margin would take part in its own change.
        property real nearMargin: 400
        Binding {
            target: view
            property: "nearMargin"
            value: Math.max(400, Math.ceil(view.Window.height))
            delayed: true
        }
        cacheBuffer: list.model.groupSameAppMessages ? 1 << 24 : nearMargin
        model: list.model.rows

        delegate: Item {
            id: row
            required property string key
            required property var value
            required property int index
            // Tab follows the rows' order, however late a row was made.
            Component.onCompleted: TabOrder.placeByIndex(row)
            onIndexChanged: TabOrder.placeByIndex(row)
            x: list.horizontalPadding
            width: view.width - 2 * list.horizontalPadding
            // A card let go while the list is off screen keeps its room, so the list stands
            // where it stood when it is shown again; a row arriving meanwhile takes a card's
            // usual height (with none, every arrival would fit the viewport and be made).
            property real keptHeight: 110
            height: loader.item ? loader.item.implicitHeight : keptHeight
            onHeightChanged: if (loader.item) keptHeight = height

            // Arrivals fade in and come down from the top; leavers go at once. The list places
            // its rows at once and never through view transitions or delayed removals: a row's
            // transition ends where the list stood when it began, so a burst that changed rows
            // or heights meanwhile (a group opening, rows arriving and leaving in the same
            // poll) left rows drawn over one another and blank space below them, and nothing
            // laid them out again. The arrival moves only what the row draws.
            transform: Translate { id: arrivalShift }
            ListView.onAdd: arrival.restart()
            ParallelAnimation {
                id: arrival
                NumberAnimation { target: row; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: arrivalShift; property: "y"; from: -40; to: 0; duration: 300; easing.type: Easing.OutCubic }
            }

            // Off screen, the cards go (a group keeps its header and lone card, and an expanded
            // group only its room): a closed panel does not hold a burst's cards.
            Loader {
                id: loader
                width: row.width
                active: list.model.onScreen || list.model.groupSameAppMessages
                sourceComponent: list.model.groupSameAppMessages ? groupComponent : cardComponent
            }

            Component {
                id: groupComponent
                GroupedNotificationCard {
                    width: row.width
                    listModel: list.model
                    groupData: row.value
                    now: list.model.now
                    actionService: list.actionService
                    selectedItemID: list.model.selectedItemID
                    isExpanded: list.model.expandedGroupIDs.indexOf(row.key) >= 0
                    // A window's height above the viewport and twice that below its top: no
                    // viewport is taller than the window, and a floating list's height follows
                    // its content, which follows the cards made.
                    nearTop: view.contentY - row.y - view.nearMargin
                    nearBottom: list.model.onScreen ? view.contentY - row.y + 2 * view.nearMargin : -Infinity
                    onScreen: list.model.onScreen
                    usesFloatingCardChrome: list.usesFloatingCardChrome
                    usesCardShapedOutlines: list.usesCardShapedOutlines
                    showsCenteredCalendarJoin: list.showsCenteredCalendarJoin
                    expandsCalendarNotesInPlace: list.expandsCalendarNotesInPlace
                    darkCardBorderOpacity: list.darkCardBorderOpacity
                    usesPlainFloatingCards: list.usesPlainFloatingCards
                    colorScheme: list.colorScheme
                    space: list.space
                    islands: list.islands
                    appMenuEntries: list.appMenuEntries
                    onAppMenuEntryTriggered: index => list.appMenuEntryTriggered(index)
                    onToggleExpanded: list.model.toggleExpanded(row.key)
                    onSelect: (item, frame) => list.select(item, frame)
                    onDismiss: item => list.dismiss(item)
                    onDismissGroup: list.dismissGroup(row.key)
                    onAnchorChange: (item, frame) => list.anchorChange(item, frame)
                }
            }
            Component {
                id: cardComponent
                SwipeToDismiss {
                    id: swipe
                    width: row.width
                    onClose: list.dismiss(row.value.item)
                    NotificationCard {
                        id: card
                        width: swipe.width
                        controller: list.model.controllerFor(row.key, card)
                        itemData: row.value
                        now: list.model.now
                        actionService: list.actionService
                        isSelected: list.model.selectedItemID !== "" && list.model.selectedItemID === row.key
                        usesFloatingCardChrome: list.usesFloatingCardChrome
                        showsCenteredCalendarJoin: list.showsCenteredCalendarJoin
                        expandsCalendarNotesInPlace: list.expandsCalendarNotesInPlace
                        darkCardBorderOpacity: list.darkCardBorderOpacity
                        usesPlainFloatingCards: list.usesPlainFloatingCards
                        colorScheme: list.colorScheme
                        space: list.space
                        islands: list.islands
                        appMenuEntries: list.appMenuEntries
                        onAppMenuEntryTriggered: index => list.appMenuEntryTriggered(index)
                        onSelect: frame => list.select(row.value.item, frame)
                        onDismiss: list.dismiss(row.value.item)
                        onAnchorChange: frame => list.anchorChange(row.value.item, frame)
                    }
                }
            }
        }
    }
}
