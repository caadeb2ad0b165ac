import QtQuick
import Kestovan.DesignSystem

// Help bubbles: a button hovered long enough to show its bubble, and bubbles with a long
// text and one with its own line break, in both schemes.
Row {
    id: scene
    property int settleMilliseconds: 700

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            id: panel
            required property int modelData
            width: 320
            height: 220
            color: KestovanColor.windowBackground(modelData)

            CapsuleButton {
                id: hovered
                x: (parent.width - width) / 2
                y: 60
                colorScheme: panel.modelData
                capsuleStyle: CapsuleButtonStyle.CompactAllow
                text: "Refresh"
                KestovanHelp {
                    id: help
                    colorScheme: panel.modelData
                    verbatim: "Refresh the forecast now"
                    Component.onCompleted: controller.handleHover(true)
                }
            }

            HelpBubble {
                x: (parent.width - width) / 2
                y: 110
                colorScheme: panel.modelData
                text: "A long help text stays on one line"
            }
            HelpBubble {
                x: (parent.width - width) / 2
                y: 150
                colorScheme: panel.modelData
                text: "Two lines,\nbreaking where the text does"
            }
        }
    }
}
