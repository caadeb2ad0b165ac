import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Permissions: what is in place, and the way back to the setup window.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    spacing: 20

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Status")
        icon: "checklist"
        SetupPermissionStatusList { objectName: "statusList"; width: parent.width; colorScheme: page.colorScheme }
    }

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Permissions setup")
            caption: qsTr("Review why each permission is needed and turn on the ones you skipped.")
            SetupCapsuleButton {
                objectName: "openSetupButton"
                colorScheme: page.colorScheme
                text: qsTr("Open Setup…")
                onClicked: page.content.openSetup()
            }
        }
    }
}
