import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Feedback: the community link and a form that becomes a prefilled mail draft.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    // The window's form: what was typed stays while another page is shown.
    readonly property FeedbackPageModel form: content.feedbackForm
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    // Only a copy with a community chat to join shows the card.
    SettingsCard {
        objectName: "communityCard"
        visible: page.form.hasCommunity
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Community")
        icon: "person.3"
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Kestovan on Discord")
            caption: qsTr("Chat with the team and other users, test beta builds and hear about updates first.")
            FocusCapsuleButtonStyle {
                objectName: "joinDiscordButton"
                colorScheme: page.colorScheme
                text: qsTr("Join Discord")
                onClicked: page.form.openCommunity()
            }
        }
        ProblemLine {
            objectName: "communityProblem"
            width: parent.width
            text: page.form.communityProblem
        }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Send feedback")
        icon: "bubble.left.and.text.bubble.right"
        CapsuleSegmentPicker {
            objectName: "kindPicker"
            colorScheme: page.colorScheme
            options: page.form.kinds
            title: option => page.form.kindTitle(option)
            selectionColor: option => option === "feature" ? kit.success : option === "bug" ? kit.warning : undefined
            selection: page.form.kind
            onChosen: option => page.form.kind = option
        }
        Item {
            objectName: "messageEditor"
            width: parent.width
            height: Math.max(130, editor.implicitHeight)
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: kit.faded(kit.textPrimary, kit.pick(0.035, 0.06))
                border.color: kit.faded(kit.border, 0.8)
                border.width: 0.5
            }
            Controls.TextArea {
                id: editor
                objectName: "messageArea"
                anchors.fill: parent
                padding: 8
                // A paste is bounded, and a long unbroken one wraps anywhere (BoundedPaste).
                wrapMode: BoundedPaste.wrapsAnywhere(text) ? TextEdit.WrapAnywhere : TextEdit.Wrap
                font.pixelSize: 13
                color: kit.textPrimary
                background: null
                text: page.form.message
                onTextChanged: page.form.message = text
                // Tab moves on to the next control rather than typing a tab into the message.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                Keys.onPressed: (event) => {
                    if (event.matches(StandardKey.Paste)) {
                        messagePaste.paste()
                        event.accepted = true
                    }
                }
                BoundedPasteField {
                    id: messagePaste
                    field: editor
                    sending: page.form.isSending
                }
            }
            FocusRing { target: editor; colorScheme: page.colorScheme; targetRadius: 10 }
            Text {
                objectName: "messagePlaceholder"
                visible: page.form.message.length === 0
                x: 13
                y: 8
                width: parent.width - 26
                wrapMode: Text.Wrap
                text: page.form.placeholder
                font.pixelSize: 13
                color: kit.textQuaternary
            }
        }
        ProblemLine {
            objectName: "messagePasteProblem"
            width: parent.width
            text: messagePaste.notice
        }
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Reply email")
            caption: qsTr("Optional. Add it if you’d like us to get back to you.")
            // Drawn in the page's colours: the style's own take the application palette,
            // which does not follow the scheme (a dark field with a dark prompt).
            Controls.TextField {
                id: replyEmailField
                objectName: "replyEmailField"
                width: 220
                placeholderText: "you@example.com"
                text: page.form.replyEmail
                onTextEdited: page.form.replyEmail = text
                FocusRing { colorScheme: page.colorScheme; targetRadius: 6 }
                font.pixelSize: 13
                color: kit.textPrimary
                placeholderTextColor: kit.textQuaternary
                selectionColor: kit.faded(kit.accent, 0.35)
                selectedTextColor: kit.textPrimary
                background: Rectangle {
                    implicitHeight: 28
                    radius: 6
                    color: kit.faded(kit.textPrimary, kit.pick(0.035, 0.06))
                    border.width: replyEmailField.activeFocus ? 1 : 0.5
                    border.color: replyEmailField.activeFocus ? kit.accent : kit.faded(kit.border, 0.8)
                }
            }
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsToggleRow {
            objectName: "includeDetailsRow"
            colorScheme: page.colorScheme
            title: qsTr("Include Mac details")
            caption: page.form.detailsCaption
            isOn: page.form.includeDetails
            onToggled: isOn => page.form.includeDetails = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        Item {
            width: parent.width
            height: Math.max(sendButton.height, resultLine.implicitHeight)
            ProblemLine {
                id: resultLine
                objectName: "resultLine"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - sendButton.width - 12
                text: page.form.resultText
            }
            FocusCapsuleButtonStyle {
                id: sendButton
                objectName: "sendButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: page.colorScheme
                text: page.form.isSending ? qsTr("Sending…") : qsTr("Write Email…")
                enabled: page.form.canSend
                onClicked: page.form.send()
            }
        }
    }
}
