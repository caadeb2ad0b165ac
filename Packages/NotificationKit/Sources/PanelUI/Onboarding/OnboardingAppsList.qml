import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The Apps item's list of installed connector apps: icon, name, what connecting gives or who
// is connected, the last error, and the connect button ("Waiting…" while connecting).
Column {
    id: list
    objectName: "onboardingAppsList"

    required property SetupPalette kit
    required property real textScale
    required property PermissionsOnboardingModel model

    spacing: 10

    Repeater {
        model: list.visible ? list.model.connectors : []
        delegate: Rectangle {
            id: row
            required property var modelData
            readonly property var connector: modelData
            width: list.width
            height: rowColumn.height + 28
            radius: 14
            color: list.kit.faded(list.kit.surface, 0.55)
            border.width: 0.5
            border.color: list.kit.faded(list.kit.border, 0.5)

            Column {
                id: rowColumn
                x: 14
                y: 14
                width: row.width - 28
                spacing: 6
                Item {
                    width: parent.width
                    height: Math.max(34 * list.textScale, texts.height)
                    AppIconView {
                        id: icon
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34 * list.textScale
                        height: width
                        size: width
                        bundleID: row.connector.appBundleID
                    }
                    Column {
                        id: texts
                        x: icon.width + 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - connectButton.width - 8
                        spacing: 2
                        Text {
                            text: row.connector.appName
                            font.pixelSize: 14 * list.textScale
                            font.weight: Font.DemiBold
                            color: list.kit.textPrimary
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: list.model.connectorStatusText(row.connector.id, row.connector.accounts)
                            font.pixelSize: 12 * list.textScale
                            color: list.kit[list.model.connectorStatusTint(row.connector.id, row.connector.accounts)]
                        }
                    }
                    AllowCapsuleButtonStyle {
                        id: connectButton
                        objectName: "connect_" + row.connector.id
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        colorScheme: list.kit.colorScheme
                        enabled: !row.connector.isConnecting
                        text: row.connector.isConnecting ? qsTranslate("Onboarding", "Waiting…")
                                                         : row.connector.isConnected ? qsTranslate("Onboarding", "Add Another")
                                                                                     : qsTranslate("Onboarding", "Connect")
                        font.pixelSize: 13 * list.textScale
                        font.weight: Font.DemiBold
                        onClicked: list.model.connectApp(row.connector.id)
                    }
                }
                Text {
                    visible: row.connector.lastError !== ""
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: row.connector.lastError
                    font.pixelSize: 12 * list.textScale
                    color: list.kit.error
                }
            }
        }
    }
}
