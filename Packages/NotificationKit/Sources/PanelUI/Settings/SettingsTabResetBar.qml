import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The foot of a page: restores every setting of the page; disabled while all are at their defaults.
Item {
    id: bar
    property bool isDefault: false
    property int colorScheme: Appearance.colorScheme
    signal reset()

    SetupPalette { id: kit; colorScheme: bar.colorScheme }

    width: parent ? parent.width : implicitWidth
    implicitWidth: texts.implicitWidth + 12 + button.implicitWidth
    implicitHeight: 4 + Math.max(texts.implicitHeight, button.implicitHeight)

    Column {
        id: texts
        y: 4 + (bar.height - 4 - height) / 2
        width: bar.width - 12 - button.width
        spacing: 2
        Text {
            text: qsTranslate("SettingsKit", "Reset this tab")
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: kit.textPrimary
        }
        Text {
            width: parent.width
            text: qsTranslate("SettingsKit", "Restore every setting on this page to its default.")
            font.pixelSize: 12
            color: kit.textSecondary
            wrapMode: Text.Wrap
        }
    }

    SetupCapsuleButton {
        id: button
        objectName: "resetToDefaultsButton"
        anchors.right: parent.right
        y: 4 + (bar.height - 4 - height) / 2
        role: SetupCapsuleRole.Warning
        colorScheme: bar.colorScheme
        text: qsTranslate("SettingsKit", "Reset to Defaults")
        enabled: !bar.isDefault
        onClicked: bar.reset()
    }
}
