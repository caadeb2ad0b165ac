import QtQuick
import Kestovan.DesignSystem

// App icons with every fallback, notification avatars in their three cases and meeting
// service icons, over a fake home: an installed app (com.example.sketchpad) and a system
// notification source whose icon file is blank (com.example.notices).
Rectangle {
    id: scene
    required property url senderPicture
    required property url missingPicture

    width: 720
    height: column.implicitHeight + 32
    color: KestovanColor.windowBackground(ColorScheme.Light)

    component Labelled: Column {
        property alias label: caption.text
        default property alias content: holder.data
        spacing: 6
        width: 96
        Item { id: holder; width: 96; height: 64 }
        MetaText {
            id: caption
            colorScheme: ColorScheme.Light
            width: 96
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 10
        }
    }

    Column {
        id: column
        x: 16; y: 16
        spacing: 18

        PlainText { text: "App icons"; font.pixelSize: 13; font.weight: Font.DemiBold }
        Row {
            spacing: 4
            Repeater {
                model: [
                    { id: "com.example.sketchpad", label: "installed app" },
                    { id: "com.example.notices", label: "system source: blank icon file, asset icon" },
                    { id: "COM.TINYSPECK.SLACKMACGAP", label: "brand, any case" },
                    { id: "us.zoom.xos", label: "brand: meeting" },
                    { id: "com.tinyspeck.slackmacgap.helper", label: "no prefix match: generic" },
                    { id: "org.example.unknown", label: "unknown: generic" }
                ]
                Labelled {
                    required property var modelData
                    label: modelData.label
                    AppIconView { anchors.centerIn: parent; size: 56; bundleID: modelData.id }
                }
            }
        }

        PlainText { text: "Notification avatars"; font.pixelSize: 13; font.weight: Font.DemiBold }
        Row {
            spacing: 4
            Labelled {
                label: "sender picture + badge"
                NotificationAvatarView { anchors.centerIn: parent; size: 48; bundleID: "com.tinyspeck.slackmacgap"; senderImageURL: scene.senderPicture }
            }
            Labelled {
                label: "picture wins over subject app"
                NotificationAvatarView { anchors.centerIn: parent; size: 48; bundleID: "us.zoom.xos"; senderImageURL: scene.senderPicture; subjectAppBundleID: "com.example.sketchpad" }
            }
            Labelled {
                label: "subject app + badge"
                NotificationAvatarView { anchors.centerIn: parent; size: 48; bundleID: "com.example.notices"; subjectAppBundleID: "com.example.sketchpad" }
            }
            Labelled {
                label: "app icon only"
                NotificationAvatarView { anchors.centerIn: parent; size: 48; bundleID: "com.spotify.client" }
            }
            Labelled {
                label: "missing picture: app icon"
                NotificationAvatarView { anchors.centerIn: parent; size: 48; bundleID: "com.github.desktop"; senderImageURL: scene.missingPicture }
            }
        }

        PlainText { text: "Meeting services"; font.pixelSize: 13; font.weight: Font.DemiBold }
        Row {
            spacing: 4
            Repeater {
                model: ["Zoom", "Google Meet", "Microsoft Teams", "Discord", "FaceTime", "Webex", null]
                Labelled {
                    required property var modelData
                    label: modelData === null ? "no name" : modelData
                    MeetingServiceIcon { anchors.centerIn: parent; size: 32; serviceName: modelData; colorScheme: ColorScheme.Light }
                }
            }
        }
    }
}
