import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One notification as a card: avatar, app name and time, title, subtitle and body; under a
// divider the capability bar (actions, Reply, Open, outcome). Hover shows the dismiss
// button; a click selects; a secondary click opens the context menu. The card is a stop of
// its own for the keyboard, before its controls: Space or Return selects it as a click does,
// and the menu key or Shift+F10 (on the card or any of its controls) opens the context menu.
Item {
    id: card
    objectName: "notificationCard"

    required property var itemData
    property date now: new Date()
    property QtObject actionService: null
    property bool isSelected: false
    // Environment written by the host.
    property bool usesFloatingCardChrome: false
    property bool showsCenteredCalendarJoin: false
    property bool expandsCalendarNotesInPlace: false
    // Written by the hosts with the other values; the card draws the same either way.
    property bool usesCardShapedOutlines: false
    property real darkCardBorderOpacity: 0
    property bool usesPlainFloatingCards: false
    property int colorScheme: Appearance.colorScheme
    // The coordinate space frames are reported in ("panelRoot"); the window when unset.
    property Item space: null
    // Where the card reports its frame as an island of the backdrop; none in the banners.
    property BackdropIslandRegistry islands: null
    // Whether the frame follows every move of the card (the panels anchor the conversation and
    // the backdrop to it); a host that reads it only when the card is pressed turns this off.
    property bool tracksFrame: true
    // The host's own reply or open handling, when it has one.
    property var replyHandler: null
    property var openInAppHandler: null
    // The host's app menu entries ({title, isDivider}), shown after the card's own items.
    property var appMenuEntries: []

    signal select(rect frame)
    signal dismiss()
    signal actionCompleted()
    signal closePanel()
    // An own event alert is to be shown in the calendar.
    signal eventAlertOpenRequested()
    // The frame of the selected card moved or changed size.
    signal anchorChange(rect frame)
    signal appMenuEntryTriggered(int index)

    readonly property string itemID: itemData.id
    readonly property bool canReply: itemData.canReply
    readonly property bool isHovered: hover.hovered
    readonly property rect localFrame: frameReader.frame
    // The bar's plan, with the card's calendar model.
    readonly property var plan: card.controller.capabilityBar
    readonly property bool isDark: colorScheme === ColorScheme.Dark

    implicitWidth: 396
    implicitHeight: content.implicitHeight

    activeFocusOnTab: true
    Keys.onPressed: event => {
        // A key a control of the card left passes on.
        if (!card.activeFocus)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            // A held key is one click: its repeats would select and deselect the card in turn,
            // and land in whatever took the keyboard meanwhile.
            if (!event.isAutoRepeat)
                card.select(card.frameNow())
        }
    }
    // The menu key or Shift+F10 on the card or one of its controls (ContextMenuShortcut).
    function openContextMenuFromKeyboard(opener) {
        menu.createObject(card).openFromKeyboard(opener)
    }

    function openInApp() {
        if (openInAppHandler) { openInAppHandler(); return }
        card.controller.openInApp()
    }
    function reply() {
        if (replyHandler) replyHandler(frameNow())
        else select(frameNow())
    }
    function frameNow() {
        frameReader.measure()
        return frameReader.frame
    }

    // The card's lasting state (outcome, running requests, calendar notes). A list hands each
    // card the one it keeps for the notification, so it outlives the card; any other host
    // leaves the card its own.
    property CardController controller: ownController.createObject(card)
    Component { id: ownController; CardController {} }
    Binding { target: card.controller; property: "item"; value: card.itemData.item; restoreMode: Binding.RestoreNone }
    Binding { target: card.controller; property: "actionService"; value: card.actionService; restoreMode: Binding.RestoreNone }
    Binding { target: card.controller; property: "showsCenteredCalendarJoin"; value: card.showsCenteredCalendarJoin; restoreMode: Binding.RestoreNone }
    Binding { target: card.controller; property: "expandsCalendarNotesInPlace"; value: card.expandsCalendarNotesInPlace; restoreMode: Binding.RestoreNone }
    Connections {
        target: card.controller
        function onActionCompleted() { card.actionCompleted() }
        function onClosePanelRequested() { card.closePanel() }
        function onEventAlertOpenRequested() { card.eventAlertOpenRequested() }
    }

    // The calendar and reminder views read the card's models through these.
    CalendarCardState {
        id: calendarState
        model: card.controller.calendarModel
        item: card.itemData.item
        now: card.now
        onFinished: card.dismiss()
    }
    ReminderCardState {
        id: reminderState
        model: card.controller.reminderModel
        item: card.itemData.item
        now: card.now
        onFinished: card.dismiss()
    }

    BackdropIslandReporter {
        id: frameReader
        anchors.fill: parent
        space: card.space
        registry: card.islands
        key: card.itemID
        isInList: true
        followsAnimations: card.tracksFrame
        onFrameChanged: frame => { if (card.isSelected) card.anchorChange(frame) }
    }
    // Selected from outside the list (a banner's Reply), a card that stands still sends no
    // new frame: it tells where it stands as it becomes selected, and as it is made selected.
    onIsSelectedChanged: if (isSelected) anchorChange(frameNow())
    Component.onCompleted: if (isSelected) anchorChange(frameNow())

    HoverHandler { id: hover }
    InWindowTapHandler { onTapped: card.select(card.frameNow()) }
    InWindowTapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.createObject(card).popup()
    }

    CardBackground {
        id: background
        anchors.fill: parent
        fill: PanelFormat.cardFill(card.usesFloatingCardChrome, card.isSelected, card.isHovered, card.colorScheme)
        usesFloatingCardChrome: card.usesFloatingCardChrome
        usesPlainFloatingCards: card.usesPlainFloatingCards
        darkCardBorderOpacity: card.darkCardBorderOpacity
        colorScheme: card.colorScheme
    }
    // The selection marks; an unselected card draws neither.
    Loader {
        anchors.fill: parent
        active: PanelFormat.selectionRingOpacity(card.isSelected) > 0
        sourceComponent: Item {
            // The selection bar at the leading edge, cut to the card's rounded corners.
            Item {
                width: 3.5
                height: parent.height
                clip: true
                Rectangle {
                    width: 2 * radius
                    height: parent.height
                    radius: 16
                    color: KestovanColor.withOpacity(KestovanColor.focusLight, PanelFormat.selectionBarOpacity(card.canReply, card.isSelected))
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "transparent"
                border.width: 1.5
                border.color: KestovanColor.withOpacity(KestovanColor.focusLight, PanelFormat.selectionRingOpacity(card.isSelected))
            }
        }
    }

    Column {
        id: content
        width: parent.width

        Row {
            id: main
            x: 12
            topPadding: 12
            bottomPadding: 10
            width: parent.width - 24
            spacing: 11

            NotificationAvatarView {
                size: 40
                bundleID: card.itemData.appBundleID
                senderImageURL: card.itemData.senderImageURL
                subjectAppBundleID: card.itemData.subjectAppBundleID
            }

            Column {
                width: main.width - 40 - main.spacing
                spacing: 6

                Row {
                    width: parent.width
                    spacing: 6
                    MetaText {
                        colorScheme: card.colorScheme
                        id: appName
                        text: card.itemData.appName
                        font.pixelSize: TextStyle.caption
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, parent.width - time.implicitWidth - 30)
                    }
                    Item { width: Math.max(6, parent.width - appName.width - time.implicitWidth - dot.width - 18); height: 1 }
                    RelativeTimeLabel { id: time; colorScheme: card.colorScheme; date: card.itemData.timestamp; now: card.now }
                    Rectangle {
                        id: dot
                        visible: PanelFormat.showsReplyAffinityDot(card.canReply, card.isSelected)
                        width: visible ? 9 : 0
                        height: 9
                        radius: 4.5
                        anchors.verticalCenter: time.verticalCenter
                        color: card.isDark ? KestovanColor.focusLight : "transparent"
                        border.width: card.isDark ? 1.5 : 1.25
                        border.color: card.isDark ? KestovanColor.windowBackground(card.colorScheme) : KestovanColor.hex("#2C2C35")
                        Rectangle {
                            visible: !card.isDark
                            anchors.centerIn: parent
                            width: 5.5
                            height: 5.5
                            radius: 2.75
                            color: KestovanColor.focusDark
                        }
                        Accessible.name: qsTr("Can reply")
                    }
                }
                PlainText {
                    objectName: "cardTitle"
                    width: parent.width
                    text: card.itemData.title
                    font.pixelSize: TextStyle.body
                    font.weight: Font.DemiBold
                    // A completed reminder stays struck through until its model says otherwise.
                    font.strikeout: card.controller.isReminderCompleted
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: card.controller.isReminderCompleted ? KestovanColor.secondary(card.colorScheme) : KestovanColor.primary(card.colorScheme)
                }
                MetaText {
                    colorScheme: card.colorScheme
                    width: parent.width
                    visible: card.itemData.subtitle !== ""
                    text: card.itemData.subtitle
                    font.pixelSize: TextStyle.callout
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                PlainText {
                    objectName: "cardBody"
                    width: parent.width
                    visible: card.itemData.body !== ""
                    text: card.itemData.body
                    font.pixelSize: TextStyle.callout
                    maximumLineCount: 3
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: KestovanColor.primary(card.colorScheme)
                }
                // The matched reminder or event, once its model found it.
                Loader {
                    width: parent.width
                    active: card.itemData.isReminder && reminderState.hasDetails
                    visible: active
                    sourceComponent: ReminderDetailsView {
                        reminder: reminderState
                        showsNotes: true
                        colorScheme: card.colorScheme
                    }
                }
                Loader {
                    width: parent.width
                    active: card.itemData.isCalendar && calendarState.hasDetails
                    visible: active
                    sourceComponent: Column {
                        CalendarEventDetailsView {
                            width: parent.width
                            calendar: calendarState
                            showsNotes: !card.showsCenteredCalendarJoin
                            colorScheme: card.colorScheme
                        }
                        // The notes that open in place under the event, folded to nothing.
                        Item {
                            objectName: "calendarNotesInPlace"
                            visible: card.expandsCalendarNotesInPlace && (calendarState.details.notes ?? "") !== ""
                            width: parent.width
                            height: visible && card.controller.isCalendarNotesExpanded ? notesBlock.implicitHeight + 2 : 0
                            clip: true
                            enabled: card.controller.isCalendarNotesExpanded
                            Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                            ReminderNotesBlock {
                                id: notesBlock
                                y: 2
                                width: parent.width
                                notes: calendarState.details.notes ?? ""
                                colorScheme: card.colorScheme
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.22)
        }

        Column {
            id: bar
            x: 10
            topPadding: 8
            bottomPadding: 8
            width: parent.width - 20
            spacing: 5

            // Only the parts the plan shows are made; each Loader stands where its part stood.
            Item {
                width: parent.width
                height: Math.max(leadingRow.height, trailingRow.height, centred.height, 22)

                Loader {
                    id: centred
                    active: card.plan.centersActionsRow
                    width: parent.width
                    sourceComponent: NotificationActionsRow {
                        colorScheme: card.colorScheme
                        itemData: card.itemData
                        runner: card.controller.actions
                        centersButtons: true
                    }
                }

                Loader {
                    active: card.plan.hasJoin
                    anchors.centerIn: parent
                    sourceComponent: CalendarJoinButton {
                        colorScheme: card.colorScheme
                        serviceName: card.plan.joinServiceName
                        calendar: calendarState
                    }
                }

                // The reminder row, the calendar row or the notification's own actions.
                Loader {
                    id: leadingRow
                    anchors.verticalCenter: parent.verticalCenter
                    active: card.plan.leading !== "none"
                    sourceComponent: card.plan.leading === "reminderRow" ? reminderRow
                        : card.plan.leading === "calendarRow" ? calendarRow : actionsRow
                }
                Component {
                    id: actionsRow
                    NotificationActionsRow {
                        colorScheme: card.colorScheme
                        itemData: card.itemData
                        runner: card.controller.actions
                    }
                }
                Component {
                    id: calendarRow
                    CalendarActionsRow {
                        // Up to the trailing controls, so a failure text stops before them.
                        maximumWidth: bar.width - (trailingRow.width > 0 ? trailingRow.width + 8 : 0)
                        calendar: calendarState
                        itemData: card.itemData
                        actionService: card.actionService
                        runner: card.controller.actions
                        colorScheme: card.colorScheme
                    }
                }
                Component {
                    id: reminderRow
                    ReminderActionsRow {
                        // Up to the trailing controls, so a failure text stops before them.
                        maximumWidth: bar.width - (trailingRow.width > 0 ? trailingRow.width + 8 : 0)
                        reminder: reminderState
                        itemData: card.itemData
                        actionService: card.actionService
                        runner: card.controller.actions
                        colorScheme: card.colorScheme
                    }
                }

                Row {
                    id: trailingRow
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    // An unmade part is left out of the row like a hidden one.
                    Loader {
                        active: card.plan.showsReply
                        visible: active
                        sourceComponent: PrimaryCapsuleButtonStyle {
                            colorScheme: card.colorScheme
                            symbol: "arrowshape.turn.up.left.fill"
                            text: qsTr("Reply")
                            onClicked: card.reply()
                        }
                    }
                    Loader {
                        active: card.plan.trailing === "showActionsRow"
                        visible: active
                        sourceComponent: NotificationActionsRow {
                            colorScheme: card.colorScheme
                            itemData: card.itemData
                            runner: card.controller.actions
                        }
                    }
                    Loader {
                        active: card.plan.trailing === "calendarExpand"
                        visible: active
                        sourceComponent: CompactAllowCapsuleButtonStyle {
                            colorScheme: card.colorScheme
                            id: expand
                            readonly property bool inPlace: card.expandsCalendarNotesInPlace
                            readonly property bool expanded: card.controller.isCalendarNotesExpanded
                            symbol: !inPlace ? "chevron.left" : expanded ? "chevron.up" : "chevron.down"
                            text: inPlace && expanded ? qsTr("Collapse") : qsTr("Expand")
                            HelpToolTip {
                                text: !expand.inPlace ? qsTr("Show event details") : expand.expanded ? qsTr("Hide event notes") : qsTr("Show event notes")
                                shown: expand.hovered
                                colorScheme: card.colorScheme
                            }
                            onClicked: inPlace ? card.controller.isCalendarNotesExpanded = !expanded : card.select(card.frameNow())
                        }
                    }
                    Loader {
                        active: card.plan.trailing === "open"
                        visible: active
                        sourceComponent: OpenButton {
                            colorScheme: card.colorScheme
                            isRunning: card.controller.isOpening
                            onClicked: card.openInApp()
                        }
                    }
                }
            }

            // A Join that nothing opened says so under the buttons.
            ProblemLine {
                width: parent.width
                textName: "joinProblem"
                text: card.plan.hasJoin ? calendarState.joinProblem : ""
                pixelSize: 12
            }

            // The plan names an outcome only when there is something to say (never success).
            Loader {
                active: card.plan.outcome !== ""
                visible: active
                sourceComponent: OutcomeMessage {
                    colorScheme: card.colorScheme
                    outcome: card.plan.outcome
                    appName: card.itemData.appName
                }
            }
        }
    }

    // Inside the card's edge: a floating list is as wide as its cards and cuts what lies beyond.
    FocusRing { colorScheme: card.colorScheme; anchors.margins: 0; spread: 2.5; targetRadius: 16 - spread }

    HoverDismissButton {
        shown: card.isHovered
        keyboardScope: card
        usesFloatingCardChrome: card.usesFloatingCardChrome
        colorScheme: card.colorScheme
        onClicked: card.dismiss()
    }

    // The context menu is made on the secondary click and let go once it has closed.
    Component {
        id: menu
        PanelMenu {
            id: cardMenu
            colorScheme: card.colorScheme
            appMenuEntries: card.appMenuEntries
            onAppMenuEntryTriggered: index => card.appMenuEntryTriggered(index)
            // Dismiss waits for the menu to close: the keyboard is back on the card's control
            // by then, so when the card goes it moves on to the card's neighbour, as after the ×.
            property bool dismissesOnClose: false
            onClosed: {
                if (dismissesOnClose)
                    Qt.callLater(card.dismiss)
                destroy()
            }
            Controls.MenuItem { text: qsTr("Open"); onTriggered: card.openInApp() }
            // Hidden, it is off too: the menu's arrows skip entries that are off, not hidden ones.
            Controls.MenuItem { text: qsTr("Reply"); visible: card.canReply; enabled: visible; height: visible ? implicitHeight : 0; onTriggered: card.reply() }
            Controls.MenuItem { text: qsTr("Dismiss"); onTriggered: cardMenu.dismissesOnClose = true }
        }
    }
}
