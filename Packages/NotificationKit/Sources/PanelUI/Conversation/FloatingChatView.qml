import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The conversation card beside the selected notification, 400 x 460: a header with the
// sender, then the thread as bubbles (or the notification's own content), the
// notification's actions, the connected-account row and the composer. The image viewer
// and the video player lie over everything below the header.
//
// Slots filled by the host: `composer` and `connectorRow` are components; each instance
// gets `conversation` (this view's ConversationViewModel), `itemData`, `actionService`,
// `colorScheme`, `draft` and `replySends` when it declares them. The connector row spans the full width
// and brings its own insets; the composer is inset 12 pt here. The composer reports a
// successful send with conversation.handleReplySent(text, leavesNotification), holds
// sending back while conversation.isLoading, shows `draft` and reports each edit with a
// `draftEdited(text)` signal, which this view passes on for its host to keep.
Item {
    id: view
    required property ConversationViewModel conversation
    property var itemData: ({})
    property QtObject actionService: null
    property int colorScheme: Appearance.colorScheme
    property AudioPlayerService player: null
    property Component composer: null
    property Component connectorRow: null
    // The reply being typed, kept by the host (per notification).
    property string draft: ""
    // The host's sends, which outlive a composer (see ReplySends).
    property ReplySends replySends: null
    signal closeRequested()
    signal dismissRequested(string itemID)
    signal conversationClearRequested(string itemID)
    signal replySent(string itemID)
    signal actionCompleted(var item)
    signal draftEdited(string text)

    width: 400
    height: 460
    focus: true

    // The matched reminder or event, for the notes in the body and the action section; each
    // loads only for an item of its kind.
    ReminderCardState {
        id: chatReminder
        loadsOwnModel: true
        item: view.itemData.item
        onFinished: view.dismissRequested(view.itemData.id)
    }
    CalendarCardState {
        id: chatCalendar
        loadsOwnModel: true
        item: view.itemData.item
        onFinished: view.dismissRequested(view.itemData.id)
    }

    Connections {
        target: view.conversation
        function onDismissRequested(itemID) { view.dismissRequested(itemID) }
        function onConversationClearRequested(itemID) { view.conversationClearRequested(itemID) }
        function onReplySentRequested(itemID) { view.replySent(itemID) }
        function onThreadScrollTokenChanged() { Qt.callLater(thread.scrollToBottom) }
    }

    // Header: avatar, titles, clear and close.
    Item {
        id: header
        width: parent.width
        height: 52
        NotificationAvatarView {
            x: 14
            y: 12
            size: 30
            bundleID: view.itemData.appBundleID !== undefined ? view.itemData.appBundleID : ""
            senderImageURL: view.itemData.senderImageURL !== undefined ? view.itemData.senderImageURL : ""
            subjectAppBundleID: view.itemData.subjectAppBundleID !== undefined ? view.itemData.subjectAppBundleID : ""
        }
        Column {
            x: 14 + 30 + 10
            y: 12 + (30 - height) / 2
            width: clearButton.x - x - 8
            spacing: 2
            PlainText {
                objectName: "headerTitle"
                width: parent.width
                // Beside the avatar whatever the name's script: a right-to-left name set to
                // its own natural side would sit against the buttons.
                horizontalAlignment: Text.AlignLeft
                text: view.conversation.title
                elide: Text.ElideRight
                font.pixelSize: TextStyle.headline
                font.weight: Font.DemiBold
                color: KestovanColor.primary(view.colorScheme)
            }
            PlainText {
                objectName: "headerSecondaryTitle"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: view.conversation.secondaryTitle
                elide: Text.ElideRight
                font.pixelSize: TextStyle.caption
                color: KestovanColor.metaLabel(view.colorScheme)
            }
        }
        ToolbarIconButton {
            id: clearButton
            objectName: "clearButton"
            x: closeButton.x - 10 - width
            y: 12 + 3
            symbol: "trash"
            toolTip: view.conversation.clearToolTip
            colorScheme: view.colorScheme
            onClicked: view.conversation.clear()
        }
        ToolbarIconButton {
            id: closeButton
            objectName: "closeButton"
            x: parent.width - 14 - width
            y: 12 + 3
            symbol: "chevron.right"
            toolTip: qsTr("Close preview")
            colorScheme: view.colorScheme
            onClicked: view.closeRequested()
        }
    }
    Rectangle {
        id: divider
        y: header.height
        width: parent.width
        height: 1
        color: KestovanColor.primary(view.colorScheme)
        opacity: 0.35 * 0.25
    }

    // Everything below the header: dimmed and closed to input while media is shown.
    Item {
        id: chatBody
        objectName: "chatBody"
        y: divider.y + divider.height
        width: parent.width
        height: parent.height - y
        opacity: view.conversation.isShowingMedia ? 0.22 : 1
        enabled: !view.conversation.isShowingMedia
        // Qt Quick's software renderer has no shader effects: there the faded body stays unblurred.
        layer.enabled: view.conversation.isShowingMedia && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: layer.enabled ? Qt.createComponent("ConversationBodyBlur.qml") : null
        Behavior on opacity { NumberAnimation { duration: 180 } }

        Flickable {
            id: thread
            objectName: "threadArea"
            width: parent.width
            height: Math.max(180, chatBody.height - actions.height - connector.height - composerArea.height)
            clip: true
            contentWidth: width
            contentHeight: Math.max(height, threadContent.height + threadContent.topPad + threadContent.bottomPad)
            boundsBehavior: Flickable.StopAtBounds

            // Where the thread's end meets the bottom of its area.
            readonly property real bottomY: Math.max(0, contentHeight - height)
            // The thread stays at its end while the area shrinks (the field grows, a row
            // appears) or the content grows (a bubble lays out), until the user scrolls away.
            property bool followsBottom: true

            function scrollToBottom() {
                followsBottom = true
                if (view.conversation.takeScrollAnimated()) {
                    glide.to = bottomY
                    glide.restart()
                } else {
                    glide.stop()
                    contentY = bottomY
                }
            }
            NumberAnimation { id: glide; target: thread; property: "contentY"; duration: 350; easing.type: Easing.OutCubic }
            onBottomYChanged: {
                if (!followsBottom || !view.conversation.showsThread)
                    return
                if (glide.running) {
                    // A glide that set out for the old end would stop short of the new one.
                    glide.to = bottomY
                    glide.restart()
                } else {
                    contentY = bottomY
                }
            }
            onMovementStarted: glide.stop()
            onMovementEnded: followsBottom = contentY >= bottomY - 1

            Column {
                id: threadContent
                readonly property bool threadShown: view.conversation.showsThread && !view.conversation.isLoading
                readonly property real sidePad: threadShown ? 10 : 14
                readonly property real topPad: 12
                readonly property real bottomPad: threadShown ? 22 : 12
                x: sidePad
                width: thread.width - 2 * sidePad
                // A short thread sits at the bottom; the notification's own content at the top.
                y: threadShown ? Math.max(topPad, thread.height - bottomPad - height) : topPad
                spacing: 0

                Column {
                    id: loading
                    visible: view.conversation.isLoading
                    width: parent.width
                    topPadding: Math.max(0, (thread.height - 24 - implicitHeight) / 2)
                    spacing: 10
                    OnScreenSpinner { anchors.horizontalCenter: parent.horizontalCenter; width: 20; height: 20; colorScheme: view.colorScheme }
                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Loading conversation…")
                        font.pixelSize: TextStyle.callout
                        color: KestovanColor.metaLabel(view.colorScheme)
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("You can start typing; Send turns on in a moment.")
                        font.pixelSize: TextStyle.caption
                        color: KestovanColor.metaLabel(view.colorScheme)
                    }
                }

                PlainText {
                    objectName: "noRecentMessages"
                    visible: threadContent.threadShown && view.conversation.showsNoRecentMessages
                    width: parent.width
                    topPadding: 8
                    bottomPadding: 8
                    text: qsTr("No recent messages")
                    font.pixelSize: TextStyle.callout
                    color: KestovanColor.metaLabel(view.colorScheme)
                }
                Repeater {
                    model: threadContent.threadShown ? view.conversation.bubbles : []
                    delegate: ThreadBubble {
                        required property var modelData
                        width: threadContent.width
                        bubble: modelData
                        appBundleID: view.itemData.appBundleID !== undefined ? view.itemData.appBundleID : ""
                        senderImageURL: view.itemData.senderImageURL !== undefined ? view.itemData.senderImageURL : ""
                        colorScheme: view.colorScheme
                        player: view.player
                        onCopyText: text => view.conversation.copyText(text)
                        onViewImage: url => view.conversation.viewImage(url)
                        onPlayVideo: video => view.conversation.playVideo(video)
                    }
                }

                MessageBodyView {
                    id: ownContent
                    visible: !view.conversation.showsThread && !view.conversation.isLoading
                    width: parent.width
                    body: view.conversation.body
                    itemID: view.conversation.itemID
                    onCopyWholeBody: view.conversation.copyBody()
                    notes: chatReminder.hasDetails ? (chatReminder.details.notes ?? "")
                        : chatCalendar.hasDetails ? (chatCalendar.details.notes ?? "") : ""
                    colorScheme: view.colorScheme
                    player: view.player
                    Timer {
                        interval: 60000
                        repeat: true
                        running: ownContent.visible
                        onTriggered: ownContent.now = new Date()
                    }
                }
            }
        }

        // The reminder or event with its row, or the notification's own actions.
        Item {
            id: actions
            y: thread.height
            width: parent.width
            height: actionsRow.item ? actionsRow.item.implicitHeight + 8 : 0
            visible: height > 0
            Loader {
                id: actionsRow
                x: 14
                width: parent.width - 28
                sourceComponent: view.conversation.actionSection === "reminder" ? reminderSection
                    : view.conversation.actionSection === "calendar" ? calendarSection
                    : view.conversation.actionSection === "actions" ? actionsComponent : null
            }
            Component {
                id: actionsComponent
                NotificationActionsRow {
                    itemData: view.itemData
                    actionService: view.actionService
                    embedsOutcomeMessage: true
                    colorScheme: view.colorScheme
                    onCompleted: view.actionCompleted(view.itemData.item)
                }
            }
            Component {
                id: reminderSection
                Column {
                    spacing: 8
                    ReminderDetailsView {
                        visible: chatReminder.hasDetails
                        width: parent.width
                        reminder: chatReminder
                        showsNotes: false
                        colorScheme: view.colorScheme
                    }
                    ReminderActionsRow {
                        reminder: chatReminder
                        maximumWidth: parent.width
                        itemData: view.itemData
                        actionService: view.actionService
                        embedsOutcomeMessage: true
                        colorScheme: view.colorScheme
                        onActionCompleted: view.actionCompleted(view.itemData.item)
                    }
                }
            }
            Component {
                id: calendarSection
                Column {
                    spacing: 8
                    CalendarEventDetailsView {
                        visible: chatCalendar.hasDetails
                        width: parent.width
                        calendar: chatCalendar
                        showsNotes: false
                        colorScheme: view.colorScheme
                    }
                    Item {
                        width: parent.width
                        height: Math.max(calendarRow.implicitHeight, joinLoader.height)
                        CalendarActionsRow {
                            id: calendarRow
                            anchors.verticalCenter: parent.verticalCenter
                            maximumWidth: parent.width - (joinLoader.width > 0 ? joinLoader.width + 6 : 0)
                            calendar: chatCalendar
                            itemData: view.itemData
                            actionService: view.actionService
                            embedsOutcomeMessage: true
                            colorScheme: view.colorScheme
                            onActionCompleted: view.actionCompleted(view.itemData.item)
                        }
                        Loader {
                            id: joinLoader
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            active: chatCalendar.showsJoin
                            sourceComponent: CalendarJoinButton {
                                colorScheme: view.colorScheme
                                serviceName: chatCalendar.joinServiceName
                                calendar: chatCalendar
                            }
                        }
                    }
                    // A Join that nothing opened says so under the buttons.
                    ProblemLine {
                        width: parent.width
                        textName: "joinProblem"
                        text: chatCalendar.showsJoin ? chatCalendar.joinProblem : ""
                        pixelSize: 12
                    }
                }
            }
        }

        Loader {
            id: connector
            y: actions.y + actions.height
            width: parent.width
            height: item ? item.implicitHeight : 0
            sourceComponent: view.connectorRow
            onLoaded: view.pass(item)
        }

        Item {
            id: composerArea
            objectName: "composerArea"
            y: connector.y + connector.height
            width: parent.width
            height: view.conversation.showsComposer && composerLoader.item
                    ? composerLoader.item.implicitHeight + (view.conversation.showsThread ? 14 : 8) + 12
                    : 10
            Loader {
                id: composerLoader
                x: 12
                y: view.conversation.showsThread ? 14 : 8
                width: parent.width - 24
                active: view.conversation.showsComposer
                sourceComponent: view.composer
                onLoaded: view.pass(item)
            }
            Rectangle {
                objectName: "sentConfirmation"
                visible: view.conversation.showsSentConfirmation
                x: 12
                y: 8
                width: parent.width - 24
                height: Math.max(28, parent.height - 8 - 12)
                radius: 12
                color: KestovanColor.windowBackground(view.colorScheme)
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    SymbolImage { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; name: "checkmark.circle.fill"; color: "#34C759" }
                    PlainText { text: qsTr("Sent"); font.pixelSize: TextStyle.callout; font.weight: Font.DemiBold; color: KestovanColor.primary(view.colorScheme) }
                }
            }
        }
    }

    // The image viewer or the video player, over everything below the header.
    Loader {
        id: media
        objectName: "mediaOverlay"
        x: 0
        y: chatBody.y
        width: parent.width
        height: chatBody.height
        // One binding picks what shows: were `active` and the component bound apart, a video
        // could come in as the viewer first (whichever binding ran first) and lose the keyboard
        // when the player replaced it.
        readonly property Component shown: !view.conversation.isShowingMedia ? null
                                           : view.conversation.playingVideo.url !== undefined ? videoPlayer : imageViewer
        active: shown !== null
        focus: active
        sourceComponent: shown
        // The picture or video that opened it (the last stop of the body with the keyboard)
        // gets the keyboard back as it closes. Opened while the keyboard was in the body (from
        // the keyboard), the viewer or player takes it: the body closes to input under it, and
        // the keyboard would otherwise fall to whatever stop was left, the header's.
        readonly property Item focused: view.Window.activeFocusItem
        property Item lastInBody: null
        // Whether the last stop with the keyboard lay in the body; a keyboard fallen to no
        // stop (the body closing under it) leaves it as it was.
        property bool keyboardInBody: false
        onFocusedChanged: {
            for (let at = focused; at; at = at.parent) {
                if (at === chatBody) {
                    lastInBody = focused
                    keyboardInBody = true
                    return
                }
            }
            if (focused && focused.activeFocusOnTab)
                keyboardInBody = false
        }
        onLoaded: if (keyboardInBody) item.takeKeyboard()
        // Once the body takes input again.
        onActiveChanged: if (!active) Qt.callLater(media.giveBack)
        function giveBack() {
            if (!active && lastInBody && lastInBody.visible && lastInBody.enabled)
                lastInBody.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    Component {
        id: videoPlayer
        VideoPlaybackOverlay {
            video: view.conversation.playingVideo
            colorScheme: view.colorScheme
            onClose: view.conversation.closeVideo()
        }
    }
    Component {
        id: imageViewer
        ImageViewerOverlay {
            url: view.conversation.viewingImage
            colorScheme: view.colorScheme
            onClose: view.conversation.closeImage()
        }
    }

    // Hands the slot's content what it declares of the conversation.
    function pass(slot) {
        if (!slot)
            return
        for (const name of ["conversation", "itemData", "actionService", "colorScheme", "draft", "replySends"])
            if (name in slot)
                slot[name] = Qt.binding(function() { return view[name] })
        if (slot.draftEdited)
            slot.draftEdited.connect(view.draftEdited)
    }
}
