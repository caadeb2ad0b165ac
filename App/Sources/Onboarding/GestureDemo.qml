import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The drawing of one tutorial step: a small screen whose panel slides in or out above a
// small trackpad with two finger dots. Redrawn about every frame while `running`, from the
// clock alone (the loop restarts every 2.2 s whatever step shows).
Column {
    id: drawing

    property string step
    required property QtObject demo
    required property SetupPalette kit
    property bool running: false
    property var frame: demo.demoFrame(step, Date.now() / 1000 - 978307200)

    spacing: 10

    Timer {
        interval: 16
        repeat: true
        running: drawing.running
        onTriggered: drawing.frame = drawing.demo.demoFrame(drawing.step, Date.now() / 1000 - 978307200)
    }

    Rectangle {
        objectName: "demoScreen"
        x: (drawing.width - width) / 2
        width: 180
        height: 108
        radius: 7
        clip: true
        color: drawing.kit.faded(drawing.kit.background, 0.9)
        border.width: 1
        border.color: drawing.kit.border
        Rectangle {
            width: parent.width
            height: 6
            color: drawing.kit.faded(drawing.kit.border, 0.6)
        }
        Column {
            objectName: "demoPanel"
            x: drawing.frame.panelX
            y: 11
            width: 0.3 * 180
            height: 108 - 16
            spacing: 3
            Repeater {
                model: drawing.frame.widgets ? 0 : 4
                delegate: Rectangle {
                    width: 54
                    height: 0.18 * 92
                    radius: 3
                    color: drawing.kit.faded(drawing.kit.accent, 0.55)
                }
            }
            Grid {
                visible: drawing.frame.widgets
                columns: 2
                spacing: 3
                Repeater {
                    model: 4
                    delegate: Rectangle {
                        width: 25.5
                        height: (92 - 0.3 * 92 - 6) / 2
                        radius: 3
                        color: drawing.kit.faded(drawing.kit.accent, 0.55)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "demoPad"
        width: 280
        height: 172
        radius: 10
        clip: true
        color: drawing.kit.surfaceSelected
        border.width: 1
        border.color: drawing.kit.border
        Rectangle {
            visible: drawing.frame.glow
            x: drawing.frame.widgets ? 0 : parent.width - width
            width: 0.18 * 280
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: drawing.kit.faded(drawing.kit.accent, drawing.frame.widgets ? 0.35 : 0) }
                GradientStop { position: 1; color: drawing.kit.faded(drawing.kit.accent, drawing.frame.widgets ? 0 : 0.35) }
            }
        }
        Repeater {
            model: [0.38, 0.62]
            delegate: Rectangle {
                required property real modelData
                width: 22
                height: 22
                radius: 11
                x: drawing.frame.fingerX - 11
                y: modelData * 172 - 11
                scale: 0.7 + 0.3 * drawing.frame.presence
                opacity: drawing.frame.presence
                color: drawing.kit.faded(drawing.kit.textPrimary, 0.75)
            }
        }
    }
}
