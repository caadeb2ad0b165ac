import QtQuick
import Kestovan.DesignSystem

// A colour picker drawn inside the timer editor: a saturation and brightness square for the
// chosen hue (plain gradients, which every renderer draws) over a hue strip. Every move sets
// `color` at once and says so through `picked`. Both are stops for Tab, with their rings: on
// the square Left and Right change the saturation and Up and Down the brightness by 5 %; on
// the strip the arrows turn the hue by 10 degrees.
Column {
    id: picker

    property color color: "#007AFF"
    property int colorScheme: Appearance.colorScheme
    signal picked(color value)

    // The hue is kept apart: a grey or black colour has none of its own to give back.
    property real hue: Math.max(0, color.hsvHue)
    readonly property real saturation: color.hsvSaturation
    readonly property real brightness: color.hsvValue

    readonly property real keyStep: 0.05
    readonly property real hueKeyStep: 1 / 36
    // The strip gives a grey full colour as it is used, by pointer or by key.
    function pickHue(h) { pick(h, Math.max(saturation, 0.6), Math.max(brightness, 0.6)) }

    function pick(h, s, v) {
        hue = Math.min(1, Math.max(0, h))
        const value = Qt.hsva(hue, Math.min(1, Math.max(0, s)), Math.min(1, Math.max(0, v)), 1)
        picker.picked(value)
    }

    objectName: "pomodoroColorPicker"
    spacing: 10

    Item {
        objectName: "saturationArea"
        width: picker.width
        height: 120
        activeFocusOnTab: true
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Saturation and Brightness")
        Keys.onLeftPressed: picker.pick(picker.hue, picker.saturation - picker.keyStep, picker.brightness)
        Keys.onRightPressed: picker.pick(picker.hue, picker.saturation + picker.keyStep, picker.brightness)
        Keys.onUpPressed: picker.pick(picker.hue, picker.saturation, picker.brightness + picker.keyStep)
        Keys.onDownPressed: picker.pick(picker.hue, picker.saturation, picker.brightness - picker.keyStep)
        FocusRing { colorScheme: picker.colorScheme; targetRadius: 8; spread: 2 }
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FFFFFF" }
                GradientStop { position: 1; color: Qt.hsva(picker.hue, 1, 1, 1) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: "#000000" }
            }
            border.width: 1
            border.color: KestovanColor.withOpacity(KestovanColor.primary(picker.colorScheme), 0.15)
        }
        Rectangle {
            objectName: "saturationKnob"
            x: picker.saturation * parent.width - width / 2
            y: (1 - picker.brightness) * parent.height - height / 2
            width: 14
            height: 14
            radius: 7
            color: picker.color
            border.width: 2
            border.color: "#FFFFFF"
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            function follow(mouse) { picker.pick(picker.hue, mouse.x / width, 1 - mouse.y / height) }
            onPressed: mouse => follow(mouse)
            onPositionChanged: mouse => follow(mouse)
        }
    }

    Item {
        objectName: "hueStrip"
        width: picker.width
        height: 14
        activeFocusOnTab: true
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Hue")
        Keys.onLeftPressed: picker.pickHue(picker.hue - picker.hueKeyStep)
        Keys.onDownPressed: picker.pickHue(picker.hue - picker.hueKeyStep)
        Keys.onRightPressed: picker.pickHue(picker.hue + picker.hueKeyStep)
        Keys.onUpPressed: picker.pickHue(picker.hue + picker.hueKeyStep)
        FocusRing { colorScheme: picker.colorScheme; targetRadius: height / 2; spread: 2 }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0 / 6; color: "#FF0000" }
                GradientStop { position: 1 / 6; color: "#FFFF00" }
                GradientStop { position: 2 / 6; color: "#00FF00" }
                GradientStop { position: 3 / 6; color: "#00FFFF" }
                GradientStop { position: 4 / 6; color: "#0000FF" }
                GradientStop { position: 5 / 6; color: "#FF00FF" }
                GradientStop { position: 6 / 6; color: "#FF0000" }
            }
        }
        Rectangle {
            x: picker.hue * parent.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: Qt.hsva(picker.hue, 1, 1, 1)
            border.width: 2
            border.color: "#FFFFFF"
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            function follow(mouse) { picker.pickHue(mouse.x / width) }
            onPressed: mouse => follow(mouse)
            onPositionChanged: mouse => follow(mouse)
        }
    }
}
