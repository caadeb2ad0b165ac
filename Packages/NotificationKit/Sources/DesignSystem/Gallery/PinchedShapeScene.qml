import QtQuick
import Kestovan.DesignSystem

// One pinched outline around a column of cards: necks at the narrow gaps, a straight
// side across the wide gap; the outline is stroked to show its course.
Row {
    id: scene

    // Card frames (y, height) inside the backdrop.
    readonly property var cards: [[4, 74], [86, 56], [150, 84], [270, 68]]

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            id: panel
            required property int modelData
            width: 320
            height: 360
            color: modelData === ColorScheme.Light ? "#c9d6e8" : "#1d2430"

            Item {
                id: backdrop
                x: 30; y: 10
                width: 260
                height: 342

                PinchedRoundedRect {
                    id: outline
                    cornerRadius: 20
                    cardCornerRadius: 16
                    outset: 4
                    fillet: 5
                    seams: {
                        const result = []
                        for (let i = 1; i < scene.cards.length; ++i)
                            result.push({ upper: scene.cards[i - 1][0] + scene.cards[i - 1][1], lower: scene.cards[i][0] })
                        return result
                    }
                }

                PanelSurface {
                    anchors.fill: parent
                    shape: outline
                    colorScheme: panel.modelData
                    behindWindow: false
                    surfaceEnabled: true
                }
                ShapeFill {
                    anchors.fill: parent
                    shape: outline
                    strokeColor: panel.modelData === ColorScheme.Light ? "#60000000" : "#70ffffff"
                    strokeWidth: 1
                }

                Repeater {
                    model: scene.cards
                    delegate: ShapeFill {
                        required property var modelData
                        x: 4
                        y: modelData[0]
                        width: backdrop.width - 8
                        height: modelData[1]
                        cornerRadius: 16
                        color: KestovanColor.withOpacity(KestovanColor.primary(panel.modelData), 0.07)
                        MetaText {
                            x: 14; y: 10
                            colorScheme: panel.modelData
                            text: "Card at " + parent.y
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }
}
