import QtQuick
import Kestovan.PanelUI

// Restores one setting; always shown, disabled while the setting is at its default.
SetupCapsuleButton {
    property bool isDefault: false
    text: qsTranslate("SettingsKit", "Default")
    help: qsTranslate("SettingsKit", "Restore this setting’s default value")
    enabled: !isDefault
}
