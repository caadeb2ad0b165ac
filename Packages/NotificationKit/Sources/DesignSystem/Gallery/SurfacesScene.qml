import QtQuick
import Kestovan.DesignSystem

// The panel surface over a busy desktop: the light surface behind the window and not,
// the dark material, dark glass at three darknesses, a surface switched off, and the
// card surface; light on the left, dark on the right.
Item {
    id: scene
    width: 2 * 300
    height: 6 * 96 + 16

    readonly property var rows: [
        { label: "behind window", enabled: true, behind: true, glass: false, darkness: 0.2695 },
        { label: "in window", enabled: true, behind: false, glass: false, darkness: 0.2695 },
        { label: "glass, darkness 0", enabled: true, behind: true, glass: true, darkness: 0 },
        { label: "glass, default darkness", enabled: true, behind: true, glass: true, darkness: 0.26949999999999996 },
        { label: "glass, darkness 0.5 (drawn 0.35)", enabled: true, behind: true, glass: true, darkness: 0.5 },
        { label: "switched off", enabled: false, behind: true, glass: false, darkness: 0 }
    ]

    // A stand-in desktop, so translucency shows.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#3a7bd5" }
            GradientStop { position: 0.5; color: "#f2994a" }
            GradientStop { position: 1; color: "#6a3093" }
        }
    }
    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: (index * 53) % scene.width
            y: index * 52
            width: 28; height: 28; radius: 14
            color: index % 2 ? "#ffffff" : "#1b1b1b"
        }
    }

    Row {
        y: 8
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Column {
                id: schemeColumn
                required property int modelData
                width: 300
                spacing: 16
                Repeater {
                    model: scene.rows
                    delegate: Item {
                        required property var modelData
                        x: 16
                        width: 268
                        height: 80
                        PanelSurface {
                            anchors.fill: parent
                            cornerRadius: 16
                            colorScheme: schemeColumn.modelData
                            surfaceEnabled: modelData.enabled
                            behindWindow: modelData.behind
                            usesLiquidGlass: modelData.glass
                            darknessStorage: modelData.darkness
                        }
                        CardSurface {
                            x: 150; y: 16
                            width: 102; height: 48
                            cornerRadius: 10
                            colorScheme: schemeColumn.modelData
                            isHighlighted: true
                        }
                        PlainText {
                            x: 14; y: 14
                            width: 130
                            wrapMode: Text.WordWrap
                            text: modelData.label
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: KestovanColor.primary(schemeColumn.modelData)
                        }
                        MetaText {
                            x: 14; y: 52
                            colorScheme: schemeColumn.modelData
                            text: schemeColumn.modelData === ColorScheme.Light ? "light" : "dark"
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
}
