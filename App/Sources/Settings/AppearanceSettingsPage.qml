import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI
import Kestovan.Settings

// Appearance: the notification panel's design and, where the system has it, the glass
// material and its darkness.
Column {
    id: page
    property SettingsContent content
    property int colorScheme: Appearance.colorScheme
    readonly property var preferences: content.preferences
    SetupPalette { id: kit; colorScheme: page.colorScheme }
    spacing: 20

    SettingsCard {
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Layout")
        icon: "rectangle.3.group"
        LayoutChooser {
            objectName: "layoutChooser"
            colorScheme: page.colorScheme
            selection: page.preferences.designMode
            onChosen: mode => page.preferences.designMode = mode
        }
        SettingsDivider { colorScheme: page.colorScheme }
        SettingsRow {
            colorScheme: page.colorScheme
            title: qsTr("Layout preset")
            caption: qsTr("Floating with a shaped backdrop is the default.")
            SettingsDefaultButton {
                objectName: "layoutDefaultButton"
                colorScheme: page.colorScheme
                isDefault: page.preferences.designMode === "floating"
                onClicked: page.preferences.designMode = "floating"
            }
        }
    }

    SettingsCard {
        objectName: "materialCard"
        visible: page.content.showsMaterialCard
        width: page.width
        colorScheme: page.colorScheme
        title: qsTr("Material")
        icon: "drop.fill"
        SettingsToggleRow {
            objectName: "liquidGlassRow"
            colorScheme: page.colorScheme
            title: qsTr("Liquid Glass")
            caption: qsTr("Use the system Liquid Glass look. Turn off for classic blur materials.")
            isOn: page.preferences.usesLiquidGlass
            onToggled: isOn => page.preferences.usesLiquidGlass = isOn
        }
        SettingsDivider { colorScheme: page.colorScheme }
        Column {
            objectName: "darknessControls"
            width: parent.width
            spacing: 10
            enabled: page.preferences.usesLiquidGlass
            SettingsRow {
                colorScheme: page.colorScheme
                title: qsTr("Glass darkness")
                caption: qsTr("How dark Liquid Glass appears in Dark Mode.")
                Text {
                    objectName: "darknessPercent"
                    text: qsTr("%1%").arg(page.content.darknessPercent(page.preferences.liquidGlassDarkness))
                    font.pixelSize: 12
                    font.family: "monospace"
                    color: kit.textSecondary
                }
            }
            Row {
                width: parent.width
                spacing: 10
                Controls.Slider {
                    objectName: "darknessSlider"
                    width: parent.width - darknessDefault.width - 10
                    anchors.verticalCenter: parent.verticalCenter
                    from: 0
                    to: 0.35
                    stepSize: 0.01
                    snapMode: Controls.Slider.SnapAlways
                    value: page.preferences.liquidGlassDarkness
                    onMoved: page.preferences.liquidGlassDarkness = Math.round(value * 100) / 100
                    FocusRing { colorScheme: page.colorScheme; targetRadius: 6 }
                }
                SettingsDefaultButton {
                    id: darknessDefault
                    objectName: "darknessDefaultButton"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: page.colorScheme
                    isDefault: page.content.isDarknessAtDefault(page.preferences.liquidGlassDarkness)
                    onClicked: page.preferences.liquidGlassDarkness = 0.35 * 0.77
                }
            }
        }
    }

    SettingsTabResetBar {
        objectName: "resetBar"
        width: page.width
        colorScheme: page.colorScheme
        isDefault: page.content.isAppearanceAtDefaults
        onReset: page.content.resetAppearance()
    }
}
