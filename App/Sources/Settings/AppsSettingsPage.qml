import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Apps: a card per connectable app with its accounts, the Slack options, the privacy note.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var preferences: content.preferences
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    Repeater {
        model: page.content.connectors
        SettingsCard {
            id: card
            required property var modelData
            readonly property var connector: modelData
            objectName: "connectorCard_" + connector.id
            width: page.width
            colorScheme: page.colorScheme

            Row {
                spacing: 12
                width: parent.width
                NotificationAvatarView { anchors.verticalCenter: parent.verticalCenter; size: 36; bundleID: card.connector.appBundleID }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 48
                    spacing: 2
                    Text {
                        text: card.connector.appName
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: kit.textPrimary
                    }
                    Text {
                        objectName: "connectorStatus"
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        readonly property string connectedLine: card.connector.accounts, page.content.connectedLine(card.connector)
                        text: connectedLine !== "" ? connectedLine : card.connector.benefitSummary
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: connectedLine !== "" ? kit.success : kit.textSecondary
                    }
                }
            }
            SettingsDivider { colorScheme: page.colorScheme }
            Repeater {
                model: card.connector.accounts
                Column {
                    id: accountEntry
                    required property var modelData
                    objectName: "account_" + modelData.id
                    width: card.width - 40
                    spacing: 14
                    SettingsRow {
                        colorScheme: page.colorScheme
                        title: accountEntry.modelData.name
                        caption: accountEntry.modelData.needsReconnect
                                 ? qsTr("%1 signed Kestovan out. Connect again to keep replying.").arg(card.connector.appName)
                                 : qsTr("Connected")
                        Row {
                            spacing: 8
                            SetupCapsuleButton {
                                objectName: "reconnectButton"
                                visible: accountEntry.modelData.needsReconnect
                                enabled: !card.connector.isConnecting
                                colorScheme: page.colorScheme
                                text: qsTr("Reconnect…")
                                onClicked: card.connector.startConnect()
                            }
                            SetupCapsuleButton {
                                objectName: "disconnectButton"
                                colorScheme: page.colorScheme
                                role: SetupCapsuleRole.Destructive
                                text: qsTr("Disconnect")
                                onClicked: card.connector.startDisconnect(accountEntry.modelData.id)
                            }
                        }
                    }
                    SettingsDivider { colorScheme: page.colorScheme }
                }
            }
            SettingsRow {
                colorScheme: page.colorScheme
                title: card.connector.addAccountTitle
                SetupCapsuleButton {
                    objectName: "connectButton"
                    enabled: !card.connector.isConnecting
                    colorScheme: page.colorScheme
                    text: card.connector.isConnecting ? qsTr("Waiting…") : qsTr("Connect…")
                    onClicked: card.connector.startConnect()
                }
            }
            ProblemLine {
                objectName: "connectorError"
                textName: "connectorErrorText"
                width: parent.width
                text: card.connector.lastError
            }
            Column {
                objectName: "slackOptions"
                visible: card.connector.isConnected && card.connector === page.content.slack
                width: parent.width
                spacing: 14
                SettingsDivider { colorScheme: page.colorScheme }
                SettingsToggleRow {
                    objectName: "replyInThreadRow"
                    colorScheme: page.colorScheme
                    title: qsTr("Reply in a thread")
                    caption: qsTr("Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.")
                    isOn: page.content.slack ? page.content.slack.repliesInThread : false
                    onToggled: isOn => page.content.slack.repliesInThread = isOn
                }
                SettingsDivider { colorScheme: page.colorScheme }
                Column {
                    width: parent.width
                    spacing: 8
                    Item {
                        width: parent.width
                        height: reactionsDefault.height
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Quick reactions")
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: kit.textPrimary
                        }
                        SettingsDefaultButton {
                            id: reactionsDefault
                            objectName: "reactionsDefaultButton"
                            anchors.right: parent.right
                            colorScheme: page.colorScheme
                            isDefault: page.preferences.slackQuickReactions, page.content.isSlackDefaultReactions()
                            onClicked: page.content.setSlackDefaultReactions()
                        }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.")
                        font.pixelSize: 12
                        color: kit.textSecondary
                    }
                    SlackQuickReactionsEditor {
                        width: parent.width
                        colorScheme: page.colorScheme
                        slackNames: page.preferences.slackQuickReactions
                        onEdited: names => page.preferences.slackQuickReactions = names
                    }
                }
            }
        }
    }

    // No app to connect (Slack needs the program's own Slack app, which this copy lacks): the
    // page says so instead of standing empty.
    SettingsCard {
        objectName: "noConnectorsCard"
        visible: page.content.connectors.length === 0
        width: page.width
        colorScheme: page.colorScheme
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Slack")
            caption: qsTr("This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.")
        }
    }

    Text {
        objectName: "privacyNote"
        width: page.width
        wrapMode: Text.Wrap
        text: qsTr("Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.")
        font.pixelSize: 12
        color: kit.textSecondary
    }

    SettingsTabResetBar {
        objectName: "resetBar"
        width: page.width
        colorScheme: page.colorScheme
        isDefault: page.content.isAppsTabAtDefaults
        onReset: page.content.resetApps()
    }
}
