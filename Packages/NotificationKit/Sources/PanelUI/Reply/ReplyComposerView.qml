import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The box in which the user answers a notification: a growing text field with emoji,
// dictation and voice-message controls and a send button (Return or Control-Return), the
// voice-message box while recording or reviewing a recording, and the outcome of the last
// send underneath. All rules live in ReplyComposerModel. The fields are stops like the
// controls under them, in reading order, and Tab and Shift+Tab go on from a field as from any
// stop (a tab typed into a reply is one no chat wants); Space or Return presses the control
// that has the keyboard.
Column {
    id: composer

    property alias item: composerModel.item
    property alias actionService: composerModel.actionService
    // The draft belongs to the host: bind it in, and take `textEdited` back.
    property alias text: composerModel.text
    property alias compact: composerModel.compact
    property alias isWaiting: composerModel.isWaiting
    // The host's record of sends, so a send outlives this view (see ReplySends).
    property alias sends: composerModel.sends
    property int colorScheme: Appearance.colorScheme
    readonly property alias model: composerModel
    signal sent(string text, bool leavesNotification)

    readonly property color wash: KestovanColor.composerWash(colorScheme)
    readonly property color meta: KestovanColor.metaLabel(colorScheme)
    readonly property color focusFill: KestovanColor.focusFill(colorScheme)
    readonly property real fieldFont: compact ? TextStyle.callout : TextStyle.body
    readonly property real sendGlyphFont: compact ? TextStyle.title3 : TextStyle.title2

    spacing: compact ? 6 : 8

    ReplyComposerModel {
        id: composerModel
        onSent: (text, leavesNotification) => composer.sent(text, leavesNotification)
        onFocusRequested: {
            if (focusRequest === "caption")
                captionField.forceActiveFocus()
            else
                replyField.forceActiveFocus()
        }
    }
    Component.onCompleted: composerModel.appeared()

    // A send from the keyboard leaves it in the field: the sent field is empty, and the send
    // button, which can no longer be pressed, cannot keep it.
    function sendByKey() {
        composerModel.sendText()
        replyField.forceActiveFocus(Qt.TabFocusReason)
    }

    // Escape in the emoji panel: the panel closes and the keyboard goes back to the smiley
    // that opened it, so the conversation around it stays open.
    function closeEmojiPanel(opener) {
        if (composerModel.isEmojiPickerPresented)
            composerModel.toggleEmojiPicker()
        if (opener.visible)
            opener.forceActiveFocus(Qt.TabFocusReason)
    }

    // Tab or Shift+Tab in a field: the keyboard goes on along the window's order of stops, as
    // from any other stop, instead of typing a tab.
    function leaveField(field, event) {
        const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
        const next = field.nextItemInFocusChain(forward)
        if (next && next !== field)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }
    Component.onDestruction: composerModel.disappeared()

    // Text mode.
    Column {
        id: textComposer
        objectName: "textComposer"
        visible: !composerModel.isVoiceMessageMode
        width: parent.width
        spacing: composer.spacing

        Loader {
            width: parent.width
            active: composerModel.isEmojiPickerPresented && !composerModel.isVoiceMessageMode
            visible: active
            // Escape in the panel closes the panel alone, back to the smiley that opened it.
            Keys.onEscapePressed: composer.closeEmojiPanel(emojiButton)
            sourceComponent: ReplyEmojiPickerPanel {
                objectName: "emojiPanel"
                colorScheme: composer.colorScheme
                onChosen: (emoji) => composerModel.appendEmoji(emoji)
            }
        }

        Rectangle {
            id: box
            objectName: "replyBox"
            width: parent.width
            height: boxColumn.implicitHeight + 2 * (composer.compact ? 8 : 10)
            radius: composer.compact ? 14 : 16
            color: composer.wash
            FocusRing { target: replyField; colorScheme: composer.colorScheme; targetRadius: box.radius }

            Column {
                id: boxColumn
                x: composer.compact ? 10 : 12
                y: composer.compact ? 8 : 10
                width: box.width - 2 * x
                spacing: composer.spacing

                Flickable {
                    id: fieldArea
                    width: parent.width
                    readonly property real lineHeight: replyField.font.pixelSize * 1.25
                    height: Math.min(Math.max(replyField.contentHeight, lineHeight), lineHeight * (composer.compact ? 4 : 6))
                    contentHeight: replyField.contentHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    PlainText {
                        visible: composerModel.text === ""
                        text: qsTr("Reply…")
                        font.pixelSize: composer.fieldFont
                        color: composer.meta
                    }
                    PlainTextEdit {
                        id: replyField
                        objectName: "replyField"
                        width: fieldArea.width
                        // A paste is bounded, and a long unbroken one wraps anywhere (BoundedPaste).
                        wrapMode: BoundedPaste.wrapsAnywhere(text) ? TextEdit.WrapAnywhere : TextEdit.Wrap
                        font.pixelSize: composer.fieldFont
                        color: KestovanColor.primary(composer.colorScheme)
                        enabled: !composerModel.isSending
                        text: composerModel.text
                        onTextChanged: if (composerModel.text !== text) composerModel.text = text
                        onCursorRectangleChanged: fieldArea.contentY = Math.max(0, cursorRectangle.y + cursorRectangle.height - fieldArea.height)
                        activeFocusOnTab: true
                        Keys.onTabPressed: (event) => composer.leaveField(replyField, event)
                        Keys.onBacktabPressed: (event) => composer.leaveField(replyField, event)
                        Keys.onPressed: (event) => {
                            const isReturn = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                            if (isReturn && !(event.modifiers & (Qt.ShiftModifier | Qt.AltModifier))) {
                                // One press sends once: the repeats of a Return held on the
                                // card that opened the conversation land here too.
                                if (!event.isAutoRepeat)
                                    composerModel.sendText()
                                event.accepted = true
                            } else if (event.matches(StandardKey.Paste)) {
                                replyPaste.paste()
                                event.accepted = true
                            }
                        }
                        BoundedPasteField {
                            id: replyPaste
                            field: replyField
                            sending: composerModel.isSending
                        }
                    }
                }

                Row {
                    id: controlsRow
                    width: parent.width
                    spacing: composer.compact ? 8 : 10

                    Row {
                        id: controls
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        ReplyEmojiButton {
                            id: emojiButton
                            objectName: "emojiButton"
                            isActive: composerModel.isEmojiPickerPresented
                            colorScheme: composer.colorScheme
                            onClicked: composerModel.toggleEmojiPicker()
                        }
                        Row {
                            objectName: "languageStrip"
                            visible: composerModel.showsLanguageStrip
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5
                            Repeater {
                                model: composerModel.showsLanguageStrip ? composerModel.languageOptions : []
                                delegate: Row {
                                    required property var modelData
                                    required property int index
                                    spacing: 5
                                    PlainText {
                                        visible: index > 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "·"
                                        font.pixelSize: 9
                                        font.weight: Font.Medium
                                        color: KestovanColor.quietLabel(composer.colorScheme)
                                    }
                                    PlainText {
                                        objectName: "language:" + modelData.localeIdentifier
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.label
                                        font.pixelSize: 9
                                        font.weight: modelData.isActive ? Font.DemiBold : Font.Normal
                                        color: modelData.isActive ? Qt.rgba(1, 0.23, 0.19, 0.95) : composer.meta
                                        opacity: modelData.isAvailable ? 1 : 0.38
                                        TapHandler {
                                            enabled: modelData.isAvailable
                                            onTapped: composerModel.chooseLanguage(modelData.localeIdentifier)
                                        }
                                        KestovanHelp { verbatim: modelData.tooltip }
                                    }
                                }
                            }
                        }
                        ReplyGlyphButton {
                            id: micButton
                            objectName: "micButton"
                            colorScheme: composer.colorScheme
                            symbol: composerModel.isDictating ? "mic.fill" : "mic"
                            glyphSize: 13
                            color: composerModel.isDictating ? "#FF3B30" : composer.meta
                            help: composerModel.isDictating ? qsTr("Stop recording") : qsTr("Dictate")
                            onClicked: composerModel.handleMicTap()
                        }
                        ReplyGlyphButton {
                            id: voiceButton
                            objectName: "voiceButton"
                            colorScheme: composer.colorScheme
                            visible: composerModel.showsVoiceButton
                            available: composerModel.voiceButtonEnabled
                            unavailableReason: composerModel.voiceButtonUnavailableReason
                            symbol: "waveform"
                            glyphSize: 14
                            color: composer.meta
                            help: composerModel.voiceButtonTooltip
                            onClicked: composerModel.startVoiceMessage()
                        }
                    }
                    Item {
                        width: Math.max(8, controlsRow.width - controls.width - send.width - 2 * controlsRow.spacing)
                        height: 1
                    }
                    Item {
                        id: send
                        objectName: "sendButton"
                        enabled: composerModel.canSend
                        anchors.verticalCenter: parent.verticalCenter
                        width: composer.compact ? 24 : 28
                        height: width
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Send")
                        // Passed over while it cannot be pressed yet.
                        activeFocusOnTab: true
                        Keys.onSpacePressed: composer.sendByKey()
                        Keys.onReturnPressed: composer.sendByKey()
                        Keys.onEnterPressed: composer.sendByKey()
                        FocusRing { colorScheme: composer.colorScheme; targetRadius: send.width / 2; spread: 2 }
                        OnScreenSpinner {
                            anchors.centerIn: parent
                            width: parent.width * 0.7
                            height: width
                            visible: composerModel.sendGlyph === "progress"
                        }
                        SymbolImage {
                            anchors.centerIn: parent
                            visible: composerModel.sendGlyph !== "progress"
                            width: composer.sendGlyphFont * 1.2
                            height: width
                            name: composerModel.sendGlyph
                            color: composerModel.sendGlyph === "checkmark.circle.fill" ? "#34C759"
                                 : composerModel.sendGlyphIsFocused ? composer.focusFill
                                 : KestovanColor.withOpacity(composer.meta, 0.7)
                        }
                        TapHandler { enabled: send.enabled; onTapped: composerModel.sendText() }
                        KestovanHelp { key: qsTr("Send") }
                    }
                }
            }
        }

        ProblemLine {
            objectName: "replyPasteProblem"
            x: 4
            width: parent.width - 8
            pixelSize: TextStyle.caption
            text: replyPaste.notice
        }
    }

    // Voice-message mode.
    Column {
        id: voiceComposer
        objectName: "voiceComposer"
        visible: composerModel.isVoiceMessageMode
        width: parent.width
        spacing: 8

        Loader {
            width: parent.width
            active: composerModel.isVoiceMessageMode && !composerModel.isVoiceRecording && composerModel.isEmojiPickerPresented
            visible: active
            Keys.onEscapePressed: composer.closeEmojiPanel(voiceEmojiButton)
            sourceComponent: ReplyEmojiPickerPanel {
                colorScheme: composer.colorScheme
                onChosen: (emoji) => composerModel.appendEmoji(emoji)
            }
        }

        Rectangle {
            id: voiceBox
            objectName: "voiceBox"
            width: parent.width
            height: voiceRow.implicitHeight + 20
            radius: 14
            color: composer.wash

            Row {
                id: voiceRow
                x: 12
                y: 10
                width: voiceBox.width - 24
                spacing: 8

                Row {
                    id: indicator
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Rectangle {
                        visible: composerModel.isVoiceRecording
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8; height: 8; radius: 4
                        color: "#FF3B30"
                        opacity: composerModel.recordingIndicatorLit ? 1 : 0.3
                    }
                    SymbolImage {
                        visible: !composerModel.isVoiceRecording
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12; height: 12
                        name: "waveform"
                        color: composer.meta
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: composerModel.isVoiceRecording ? qsTr("Recording") : qsTr("Voice message")
                        font.pixelSize: TextStyle.caption
                        font.weight: Font.Medium
                        color: composerModel.isVoiceRecording ? "#FF3B30" : composer.meta
                    }
                    PlainText {
                        objectName: "voiceDuration"
                        anchors.verticalCenter: parent.verticalCenter
                        text: composerModel.durationText
                        font.pixelSize: TextStyle.caption
                        color: composer.meta
                    }
                }
                Item {
                    width: Math.max(8, voiceRow.width - indicator.width - voiceButtons.width - 2 * voiceRow.spacing)
                    height: 1
                }
                Row {
                    id: voiceButtons
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ReplyGlyphButton {
                        objectName: "stopButton"
                        visible: composerModel.isVoiceRecording
                        symbol: "stop.circle.fill"
                        glyphSize: TextStyle.title3 * 1.2
                        color: "#FF3B30"
                        help: qsTr("Stop recording")
                        onClicked: composerModel.stopVoiceRecording()
                    }
                    ReplyEmojiButton {
                        id: voiceEmojiButton
                        visible: !composerModel.isVoiceRecording
                        isActive: composerModel.isEmojiPickerPresented
                        colorScheme: composer.colorScheme
                        onClicked: composerModel.toggleEmojiPicker()
                    }
                    ReplyGlyphButton {
                        objectName: "rerecordButton"
                        visible: !composerModel.isVoiceRecording
                        symbol: "arrow.counterclockwise.circle.fill"
                        glyphSize: TextStyle.title3 * 1.2
                        color: composer.meta
                        help: qsTr("Re-record")
                        onClicked: composerModel.cancelVoiceMessage()
                    }
                    Item {
                        objectName: "voiceSendButton"
                        visible: !composerModel.isVoiceRecording
                        enabled: composerModel.canSendVoice
                        width: 24; height: 24
                        opacity: enabled ? 1 : 0.4
                        OnScreenSpinner {
                            anchors.centerIn: parent
                            width: 18; height: 18
                            visible: composerModel.isSending
                        }
                        SymbolImage {
                            anchors.centerIn: parent
                            visible: !composerModel.isSending
                            width: TextStyle.title3 * 1.2
                            height: width
                            name: "arrow.up.circle.fill"
                            color: composer.focusFill
                        }
                        TapHandler { enabled: parent.enabled; onTapped: composerModel.sendVoiceMessage() }
                        KestovanHelp { key: qsTr("Send") }
                    }
                    ReplyGlyphButton {
                        objectName: "cancelButton"
                        symbol: "xmark.circle.fill"
                        glyphSize: TextStyle.title3 * 1.2
                        color: composer.meta
                        help: qsTr("Cancel")
                        onClicked: composerModel.cancelVoiceMessage()
                    }
                }
            }
        }

        Rectangle {
            visible: !composerModel.isVoiceRecording
            width: parent.width
            height: captionField.height + 16
            radius: 14
            color: composer.wash
            FocusRing { target: captionField; colorScheme: composer.colorScheme; targetRadius: parent.radius }
            PlainTextEdit {
                id: captionField
                objectName: "captionField"
                x: 12
                y: 8
                width: parent.width - 24
                height: Math.min(Math.max(contentHeight, font.pixelSize * 1.25), font.pixelSize * 1.25 * 3)
                clip: true
                wrapMode: BoundedPaste.wrapsAnywhere(text) ? TextEdit.WrapAnywhere : TextEdit.Wrap
                font.pixelSize: TextStyle.callout
                color: KestovanColor.primary(composer.colorScheme)
                text: composerModel.voiceCaption
                onTextChanged: if (composerModel.voiceCaption !== text) composerModel.voiceCaption = text
                activeFocusOnTab: true
                Keys.onTabPressed: (event) => composer.leaveField(captionField, event)
                Keys.onBacktabPressed: (event) => composer.leaveField(captionField, event)
                Keys.onPressed: (event) => {
                    if (event.matches(StandardKey.Paste)) {
                        captionPaste.paste()
                        event.accepted = true
                    }
                }
                BoundedPasteField {
                    id: captionPaste
                    field: captionField
                    sending: composerModel.isSending
                }
                PlainText {
                    visible: captionField.text === ""
                    text: qsTr("Add a message (optional)")
                    font: captionField.font
                    color: composer.meta
                }
            }
        }

        ProblemLine {
            objectName: "captionPasteProblem"
            x: 4
            width: parent.width - 8
            pixelSize: TextStyle.caption
            text: captionPaste.notice
        }

        PlainText {
            objectName: "voiceError"
            visible: composerModel.voiceError !== ""
            x: 4
            width: parent.width - 8
            wrapMode: Text.Wrap
            text: composerModel.voiceError
            font.pixelSize: TextStyle.caption2
            color: "#FF9500"
        }
    }

    Row {
        objectName: "outcomeLine"
        visible: composerModel.showsOutcome
        x: 4
        spacing: 6
        PlainText {
            text: composerModel.outcomeText
            font.pixelSize: TextStyle.caption
            color: composer.meta
        }
        PlainText {
            visible: composerModel.outcomeOffersSettings
            text: qsTr("Open Settings")
            color: "#0A84FF"
            font.pixelSize: TextStyle.caption
            TapHandler { onTapped: PanelFormat.openAccessibilitySettings() }
        }
    }

    PlainText {
        objectName: "dictationError"
        visible: composerModel.dictationError !== ""
        x: 4
        width: parent.width - 8
        wrapMode: Text.Wrap
        text: composerModel.dictationError
        font.pixelSize: TextStyle.caption2
        color: "#FF9500"
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: !composerModel.isVoiceMessageMode
        onActivated: composerModel.sendText()
    }
}
