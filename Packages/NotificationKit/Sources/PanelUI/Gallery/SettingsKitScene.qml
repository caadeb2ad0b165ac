import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The settings kit in light and dark: a titled card of rows (caption, switch, default
// button at and off its default), a card without title, every capsule role enabled and
// disabled, the segment picker chosen, accented, with no choice and disabled, and the
// reset bar at and off its defaults.
Rectangle {
    id: scene
    width: 2 * 520
    height: 860
    color: "transparent"

    Row {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: side
                required property int modelData
                width: 520
                height: scene.height
                color: KestovanColor.windowBackground(modelData)

                Column {
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 16

                    SettingsCard {
                        width: parent.width
                        colorScheme: side.modelData
                        title: "Notifications"
                        icon: "bell"
                        SettingsRow {
                            colorScheme: side.modelData
                            title: "Show banners"
                            caption: "Kestovan shows its own banners in place of the system's, for six seconds unless the pointer rests on one."
                            SettingsDefaultButton { colorScheme: side.modelData; isDefault: true }
                        }
                        SettingsDivider { colorScheme: side.modelData }
                        SettingsToggleRow {
                            colorScheme: side.modelData
                            title: "Play sounds"
                            isOn: true
                        }
                        SettingsDivider { colorScheme: side.modelData }
                        SettingsRow {
                            colorScheme: side.modelData
                            title: "Edge handle"
                            SettingsDefaultButton { colorScheme: side.modelData; isDefault: false }
                        }
                        SettingsDivider { colorScheme: side.modelData }
                        SettingsRow {
                            colorScheme: side.modelData
                            title: "Disabled row"
                            caption: "Drawn at 45 % while its region is off."
                            enabled: false
                            SettingsDefaultButton { colorScheme: side.modelData }
                        }
                    }

                    SettingsCard {
                        width: parent.width
                        colorScheme: side.modelData
                        icon: "bell"
                        Row {
                            spacing: 8
                            SetupCapsuleButton { colorScheme: side.modelData; text: "Standard"; role: SetupCapsuleRole.Standard }
                            SetupCapsuleButton { colorScheme: side.modelData; text: "Warning"; role: SetupCapsuleRole.Warning }
                            SetupCapsuleButton { colorScheme: side.modelData; text: "Destructive"; role: SetupCapsuleRole.Destructive }
                        }
                        Row {
                            spacing: 8
                            SetupCapsuleButton { colorScheme: side.modelData; text: "Standard"; enabled: false }
                            SetupCapsuleButton { colorScheme: side.modelData; text: "Warning"; role: SetupCapsuleRole.Warning; enabled: false }
                            SetupCapsuleButton { colorScheme: side.modelData; text: "Destructive"; role: SetupCapsuleRole.Destructive; enabled: false }
                            SetupCapsuleButton { colorScheme: side.modelData; symbol: "plus"; text: "Add Apps…" }
                        }
                        CapsuleSegmentPicker {
                            colorScheme: side.modelData
                            options: ["left", "right"]
                            selection: "right"
                            title: (option) => option === "left" ? "Left" : "Right"
                        }
                        CapsuleSegmentPicker {
                            colorScheme: side.modelData
                            options: ["bug", "idea", "praise"]
                            selection: "idea"
                            title: (option) => option
                            selectionColor: (option) => option === "idea" ? "#FFD60A" : undefined
                        }
                        CapsuleSegmentPicker {
                            colorScheme: side.modelData
                            options: ["celsius", "fahrenheit"]
                            selection: "kelvin"
                            title: (option) => option
                        }
                        CapsuleSegmentPicker {
                            colorScheme: side.modelData
                            options: ["celsius", "fahrenheit"]
                            selection: "celsius"
                            title: (option) => option
                            enabled: false
                        }
                    }

                    SettingsTabResetBar { colorScheme: side.modelData; isDefault: false }
                    SettingsTabResetBar { colorScheme: side.modelData; isDefault: true }
                }
            }
        }
    }
}
