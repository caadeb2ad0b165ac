import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The settings frame in light and dark: sidebar with the setup shortcut and the version
// line, the second page chosen, a long title truncated in its row.
Rectangle {
    id: scene
    width: 2 * 760
    height: 520
    color: "black"

    Row {
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: SettingsScaffold {
                id: scaffold
                required property int modelData
                width: 760
                height: scene.height
                colorScheme: modelData
                showsSetupShortcut: modelData === ColorScheme.Light
                version: "1.4.2"
                pages: [
                    { id: "general", title: "General", subtitle: "Start-up, language and updates.", icon: "gearshape" },
                    { id: "notifications", title: "Notifications", subtitle: "Banners, sounds and the panel's behaviour when a notification arrives.", icon: "bell" },
                    { id: "long", title: "A page title far too long for the sidebar", subtitle: "Its row truncates; the header shows it whole.", icon: "info.circle" },
                ]
                selection: "notifications"
                detail: Component {
                    SettingsCard {
                        id: pageCard
                        property var pageId
                        colorScheme: scaffold.modelData
                        title: "Sounds"
                        icon: "speaker.wave.2"
                        SettingsToggleRow { colorScheme: scaffold.modelData; title: "Sounds for page " + pageCard.pageId; isOn: true }
                    }
                }
            }
        }
    }
}
