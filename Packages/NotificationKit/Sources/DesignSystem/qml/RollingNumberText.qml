import QtQuick

// A number whose change rolls its text upward: the old value moves up and fades as the new
// one comes up from below. The first value shows at once.
Item {
    id: rolling
    property string text: ""
    property font font
    property color color: "black"
    property int duration: 300

    property string previousText: ""
    property string shownText: ""
    property real progress: 1

    implicitWidth: Math.max(current.implicitWidth, progress < 1 ? old.implicitWidth : 0)
    implicitHeight: current.implicitHeight
    clip: progress < 1

    onTextChanged: {
        if (shownText === "") {
            shownText = text
            return
        }
        previousText = shownText
        shownText = text
        roll.restart()
    }
    Component.onCompleted: shownText = text

    NumberAnimation {
        id: roll
        target: rolling
        property: "progress"
        from: 0
        to: 1
        duration: rolling.duration
        easing.type: Easing.OutCubic
    }

    PlainText {
        id: old
        visible: rolling.progress < 1
        y: -rolling.height * rolling.progress
        opacity: 1 - rolling.progress
        text: rolling.previousText
        font: rolling.font
        color: rolling.color
    }
    PlainText {
        id: current
        y: rolling.height * (1 - rolling.progress)
        text: rolling.shownText
        font: rolling.font
        color: rolling.color
    }
}
