import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// "Permission Required": shown over the setup window after a denial in a system prompt.
Item {
    id: alert
    objectName: "settingsAlert"

    required property SetupPalette kit
    signal openSettings()
    signal cancelled()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.25)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 300
        height: box.height + 40
        radius: 14
        color: alert.kit.isLight ? "#F6F6F6" : "#2C2C30"
        border.width: 0.5
        border.color: alert.kit.border

        Column {
            id: box
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("Onboarding", "Permission Required")
                font.pixelSize: 14
                font.weight: Font.Bold
                color: alert.kit.textPrimary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("Onboarding", "This was denied earlier. Turn it on in System Settings to use this feature.")
                font.pixelSize: 12
                color: alert.kit.textSecondary
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                SetupCapsuleButton {
                    objectName: "alertCancel"
                    text: qsTranslate("Onboarding", "Cancel")
                    colorScheme: alert.kit.colorScheme
                    onClicked: alert.cancelled()
                }
                AllowCapsuleButtonStyle {
                    objectName: "alertOpenSettings"
                    text: qsTranslate("Onboarding", "Open System Settings")
                    colorScheme: alert.kit.colorScheme
                    onClicked: alert.openSettings()
                }
            }
        }
    }

    Keys.onEscapePressed: alert.cancelled()
}
