import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The permission status list over scripted probes (Full Disk Access granted, Accessibility
// limited, the system gesture off, microphone granted, speech never asked), light and dark.
Rectangle {
    id: scene
    width: 2 * 520
    height: 340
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
                SettingsCard {
                    x: 20
                    y: 20
                    width: parent.width - 40
                    colorScheme: side.modelData
                    title: "Permissions"
                    icon: "lock.shield"
                    SetupPermissionStatusList { colorScheme: side.modelData }
                }
            }
        }
    }
}
