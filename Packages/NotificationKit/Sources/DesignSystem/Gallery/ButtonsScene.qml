import QtQuick
import Kestovan.DesignSystem

// Every capsule style, normal, pressed and disabled, in both schemes side by side.
Rectangle {
    id: scene
    width: 2 * 500
    height: column(0).implicitHeight
    color: "transparent"

    function column(index) { return row.children[index] }

    readonly property var styles: [
        { name: "Allow", style: CapsuleButtonStyle.Allow, symbol: "" },
        { name: "Compact allow", style: CapsuleButtonStyle.CompactAllow, symbol: "" },
        { name: "Primary", style: CapsuleButtonStyle.Primary, symbol: "arrowshape.turn.up.left.fill" },
        { name: "Destructive", style: CapsuleButtonStyle.Destructive, symbol: "" },
        { name: "Compact destructive", style: CapsuleButtonStyle.CompactDestructive, symbol: "xmark" },
        { name: "Focus regular", style: CapsuleButtonStyle.FocusRegular, symbol: "" },
        { name: "Focus large", style: CapsuleButtonStyle.FocusLarge, symbol: "" }
    ]

    Row {
        id: row
        Repeater {
            model: [ColorScheme.Light, ColorScheme.Dark]
            delegate: Rectangle {
                id: panel
                required property int modelData
                width: 500
                implicitHeight: grid.implicitHeight + 32
                height: scene.height
                color: KestovanColor.windowBackground(modelData)

                Grid {
                    id: grid
                    x: 16; y: 16
                    columns: 4
                    columnSpacing: 14
                    rowSpacing: 14
                    verticalItemAlignment: Grid.AlignVCenter

                    Repeater {
                        model: scene.styles.length * 4
                        delegate: Loader {
                            required property int index
                            readonly property var entry: scene.styles[Math.floor(index / 4)]
                            readonly property int kind: index % 4
                            sourceComponent: kind === 0 ? caption : button
                            Component {
                                id: caption
                                MetaText {
                                    colorScheme: panel.modelData
                                    width: 112
                                    text: entry.name
                                    font.pixelSize: 11
                                }
                            }
                            Component {
                                id: button
                                CapsuleButton {
                                    colorScheme: panel.modelData
                                    capsuleStyle: entry.style
                                    symbol: entry.symbol
                                    text: ["", "Normal", "Pressed", "Disabled"][kind]
                                    down: kind === 2
                                    enabled: kind !== 3
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
