import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// Under a message of a connected Slack workspace: the quick reactions, "+" with the reaction
// picker, and "Mark as Read", with one failure line for both. The host owns the reactions
// already sent (bind `sentReactions` and take `sentReactionsEdited` back) and hears of each
// reaction that went through in `reacted`.
Column {
    id: row
    property alias item: rowModel.item
    property alias actionService: rowModel.actionService
    property alias sentReactions: rowModel.sentReactions
    property int colorScheme: Appearance.colorScheme
    readonly property alias model: rowModel
    signal reacted(var reaction)

    spacing: 5

    ConnectedMessageActionsModel {
        id: rowModel
        onReacted: (reaction) => row.reacted(reaction)
    }

    Item {
        id: actionLine
        width: parent.width
        height: Math.max(leading.height, markRead.implicitHeight)

        Row {
            id: leading
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Repeater {
                model: rowModel.quickReactions
                // Tab reaches each reaction, and Space or Return sends it as a click does.
                delegate: KeyPressable {
                    id: reactionButton
                    required property var modelData
                    objectName: "reaction:" + modelData.slackName
                    enabled: modelData.isEnabled
                    width: 32
                    height: 26
                    colorScheme: row.colorScheme
                    ringRadius: height / 2
                    ringSpread: 2
                    onActivated: rowModel.react(reactionButton.modelData.slackName)
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.tooltip
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: reactionButton.modelData.isSent ? KestovanColor.withOpacity("#0A84FF", 0.18)
                                                               : KestovanColor.withOpacity(KestovanColor.primary(row.colorScheme), 0.08)
                        border.width: 1
                        border.color: reactionButton.modelData.isSent ? KestovanColor.withOpacity("#0A84FF", 0.55) : "transparent"
                    }
                    PlainText {
                        anchors.centerIn: parent
                        text: TextStyle.forEmojiFace(reactionButton.modelData.emoji)
                        font.family: TextStyle.emojiFamily
                        font.pixelSize: 14
                        opacity: reactionButton.modelData.isRunning ? 0.3 : 1
                    }
                    OnScreenSpinner {
                        anchors.centerIn: parent
                        width: 14; height: 14
                        visible: reactionButton.modelData.isRunning
                    }
                    TapHandler { enabled: reactionButton.enabled; onTapped: reactionButton.activate() }
                    KestovanHelp { verbatim: reactionButton.modelData.tooltip }
                }
            }

            CompactAllowCapsuleButtonStyle {
                objectName: "plusButton"
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: row.colorScheme
                symbol: "plus"
                enabled: rowModel.plusEnabled
                onClicked: rowModel.togglePicker()
                KestovanHelp { key: qsTr("React with another emoji") }
            }
        }

        CompactAllowCapsuleButtonStyle {
            id: markRead
            objectName: "markReadButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: row.colorScheme
            symbol: rowModel.markReadSymbol === "progress" ? "" : rowModel.markReadSymbol
            text: rowModel.markReadTitle
            enabled: rowModel.markReadEnabled
            onClicked: rowModel.markRead()
            KestovanHelp { verbatim: rowModel.markReadTooltip }
        }
    }

    Loader {
        width: parent.width
        active: rowModel.isPickerPresented
        visible: active
        sourceComponent: SlackReactionPickerPanel {
            objectName: "reactionPicker"
            colorScheme: row.colorScheme
            excludedSlackNames: rowModel.excludedSlackNames
            onSelected: (slackName) => rowModel.choosePickerReaction(slackName)
        }
    }

    PlainText {
        objectName: "failureText"
        visible: rowModel.failed
        width: parent.width
        wrapMode: Text.Wrap
        text: rowModel.failureText
        font.pixelSize: TextStyle.caption
        color: "#FF3B30"
    }
}
