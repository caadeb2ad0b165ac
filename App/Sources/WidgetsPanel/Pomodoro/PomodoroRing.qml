import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The pomodoro dial: 60 ticks, the track, the arc in the timer colour (a gradient from 80 %
// at 12 o'clock, growing clockwise) and, on the panel's draggable ring while it shows the set
// time, the knob; in the middle the remaining time over a play/pause button. Everything it
// shows and every drag comes from `state`; it only draws.
Item {
    id: ring

    property QtObject timer
    property real now: 0
    property real diameter: 92
    property real lineWidth: 7
    property real labelSize: 18
    property bool draggable: false
    property int colorScheme: Appearance.colorScheme
    readonly property alias model: ringState
    readonly property color timerColor: timer ? timer.displayColor : "gray"
    readonly property color primary: KestovanColor.primary(colorScheme)

    objectName: "pomodoroRing"
    width: ringState.outerSize
    height: ringState.outerSize
    Component.onDestruction: ringState.disappeared()

    PomodoroRingState {
        id: ringState
        timer: ring.timer
        now: ring.now
        diameter: ring.diameter
        lineWidth: ring.lineWidth
        draggable: ring.draggable
    }

    Item {
        id: drawing
        anchors.centerIn: parent
        width: ring.diameter
        height: ring.diameter

        Repeater {
            model: 60
            Rectangle {
                required property int index
                readonly property bool major: index % 5 === 0
                width: major ? ringState.majorTickWidth : ringState.minorTickWidth
                height: major ? ringState.majorTickLength : ringState.minorTickLength
                x: drawing.width / 2 - width / 2
                y: drawing.height / 2 - ringState.tickRadius - height / 2
                color: KestovanColor.withOpacity(ring.primary, major ? 0.3 : 0.1)
                transform: Rotation {
                    origin.x: width / 2
                    origin.y: ringState.tickRadius + height / 2
                    angle: index * 6
                }
            }
        }
        Canvas {
            id: arc
            objectName: "pomodoroArc"
            // Room for the shadow around the stroke.
            anchors.centerIn: parent
            width: parent.width + 16
            height: parent.height + 16
            readonly property real fraction: ringState.fraction
            readonly property color tint: ring.timerColor
            readonly property bool dragging: ringState.isDragging
            readonly property color track: KestovanColor.withOpacity(ring.primary, 0.1)
            onFractionChanged: requestPaint()
            onTintChanged: requestPaint()
            onDraggingChanged: requestPaint()
            onTrackChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const c = width / 2
                const r = ring.diameter / 2
                ctx.lineWidth = ring.lineWidth
                ctx.lineCap = "butt"
                ctx.strokeStyle = track
                ctx.beginPath()
                ctx.arc(c, c, r, 0, 2 * Math.PI)
                ctx.stroke()
                if (fraction <= 0)
                    return
                // Conical gradients run counter-clockwise from their angle: from 12 o'clock
                // the full colour comes first, so clockwise it grows from 80 % to full.
                const gradient = ctx.createConicalGradient(c, c, Math.PI / 2)
                gradient.addColorStop(0, Qt.rgba(tint.r, tint.g, tint.b, 1))
                gradient.addColorStop(1, Qt.rgba(tint.r, tint.g, tint.b, 0.8))
                ctx.strokeStyle = gradient
                ctx.lineCap = "round"
                ctx.shadowColor = Qt.rgba(tint.r, tint.g, tint.b, dragging ? 0.5 : 0.25)
                ctx.shadowBlur = dragging ? 4 : 2
                ctx.beginPath()
                ctx.arc(c, c, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(fraction, 0.99999))
                ctx.stroke()
            }
        }
        Item {
            id: knob
            objectName: "pomodoroKnob"
            visible: ringState.showsKnob
            anchors.fill: parent
            rotation: ringState.fraction * 360
            Rectangle {
                x: parent.width / 2 - width / 2
                y: -height / 2
                width: ringState.knobSize + 4
                height: width
                radius: width / 2
                color: ring.timerColor
                opacity: ringState.isDragging ? 0.6 : 0
                Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
            }
            Rectangle {
                x: parent.width / 2 - width / 2
                y: -height / 2
                width: ringState.knobSize
                height: width
                radius: width / 2
                color: "white"
                border.width: 0.5
                border.color: Qt.rgba(0, 0, 0, 0.25)
            }
        }
    }

    MouseArea {
        id: dragArea
        objectName: "pomodoroDragArea"
        anchors.fill: parent
        visible: ringState.hasDragArea
        hoverEnabled: true
        cursorShape: ringState.cursorShape
        property point pressedAt
        property bool moved: false
        onEntered: ringState.hoverEntered()
        onExited: ringState.hoverExited()
        onPressed: mouse => {
            // Only the circle inscribed in the area takes the press.
            mouse.accepted = Math.hypot(mouse.x - width / 2, mouse.y - height / 2) <= width / 2
            pressedAt = Qt.point(mouse.x, mouse.y)
            moved = false
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            // A drag starts 2 pt away from the press.
            if (!moved && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) < 2)
                return
            moved = true
            ringState.dragMoved(mouse.x, mouse.y)
        }
        onReleased: {
            if (moved)
                ringState.dragEnded()
            moved = false
        }
        onCanceled: {
            ringState.dragEnded()
            moved = false
        }
    }

    Item {
        id: centre
        objectName: "pomodoroCentre"
        anchors.centerIn: parent
        width: ringState.centreButtonSize
        height: width
        Accessible.role: Accessible.Button
        Accessible.name: ringState.buttonLabel
        Accessible.description: ringState.timeText
        Accessible.onPressAction: ringState.toggle()
        // Start and pause from the keyboard too, where the ring is a control; the arrows set its
        // length as a drag does, a step at a time.
        activeFocusOnTab: ring.draggable && ringState.buttonEnabled
        Keys.onSpacePressed: ringState.toggle()
        Keys.onReturnPressed: ringState.toggle()
        Keys.onEnterPressed: ringState.toggle()
        Keys.onUpPressed: ringState.stepByKey(1)
        Keys.onRightPressed: ringState.stepByKey(1)
        Keys.onDownPressed: ringState.stepByKey(-1)
        Keys.onLeftPressed: ringState.stepByKey(-1)
        Accessible.onIncreaseAction: ringState.stepByKey(1)
        Accessible.onDecreaseAction: ringState.stepByKey(-1)
        FocusRing { colorScheme: ring.colorScheme; targetRadius: centre.width / 2; spread: 2 }

        Column {
            anchors.centerIn: parent
            spacing: 2
            visible: !(ring.timer && ring.timer.isAwaitingNext)
            PlainText {
                objectName: "pomodoroTime"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, centre.width)
                horizontalAlignment: Text.AlignHCenter
                text: ringState.timeText
                font.pixelSize: ring.labelSize
                font.weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(ring.labelSize * 0.7)
                color: ring.primary
            }
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(0.5 * ring.labelSize, 8)
                height: width
                name: ring.timer && ring.timer.isRunning ? "pause.fill" : "play.fill"
                color: ring.timer && ring.timer.isRunning ? KestovanColor.metaLabel(ring.colorScheme)
                                                          : KestovanColor.withOpacity(ring.timerColor, 0.8)
            }
        }
        SymbolImage {
            anchors.centerIn: parent
            visible: ring.timer && ring.timer.isAwaitingNext
            width: 1.2 * ring.labelSize
            height: width
            name: "checkmark"
            color: ring.timerColor
        }
        MouseArea {
            anchors.fill: parent
            enabled: ringState.buttonEnabled
            // Only the circle takes the press.
            onPressed: mouse => mouse.accepted = Math.hypot(mouse.x - width / 2, mouse.y - height / 2) <= width / 2
            onClicked: ringState.toggle()
        }
    }
}
