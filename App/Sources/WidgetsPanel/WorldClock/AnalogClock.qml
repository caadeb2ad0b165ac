import QtQuick
import Kestovan.DesignSystem

// A 58 pt clock face: white with black ink by day (06:00 to 18:00), dark grey with white
// ink by night; twelve marks, the hour and minute hands and an orange centre. On a dark card
// the night face is as dark as the card, so a faint white rim keeps it apart.
Item {
    id: face

    property real hourAngle: 0
    property real minuteAngle: 0
    property bool isDay: true
    property int colorScheme: Appearance.colorScheme
    readonly property color ink: isDay ? "black" : "white"

    width: 58
    height: 58
    Accessible.role: Accessible.StaticText

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: width / 2
        color: face.isDay ? "white" : Qt.rgba(0.12, 0.12, 0.12, 1)
        border.width: !face.isDay && face.colorScheme === ColorScheme.Dark ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.3)
    }
    Repeater {
        model: 12
        Rectangle {
            id: mark
            required property int index
            readonly property bool major: index % 3 === 0
            x: face.width / 2 - width / 2
            y: face.height / 2 - 23 - height / 2
            width: major ? 2 : 1
            height: major ? 5 : 3
            radius: width / 2
            color: face.ink
            opacity: major ? 0.9 : 0.4
            transform: Rotation { origin.x: mark.width / 2; origin.y: 23 + mark.height / 2; angle: mark.index * 30 }
        }
    }
    Hand { objectName: "hourHand"; thickness: 3; length: 14; angle: face.hourAngle }
    Hand { objectName: "minuteHand"; thickness: 2; length: 21; angle: face.minuteAngle }
    Rectangle {
        anchors.centerIn: parent
        width: 5
        height: 5
        radius: 2.5
        color: "#FF9500"
    }

    component Hand: Rectangle {
        id: hand
        property real thickness
        property real length
        property real angle
        x: face.width / 2 - thickness / 2
        // From 1 pt below the centre upwards.
        y: face.height / 2 + 1 - length
        width: thickness
        height: length
        radius: thickness / 2
        color: face.ink
        transform: Rotation { origin.x: hand.thickness / 2; origin.y: hand.length - 1; angle: hand.angle }
    }
}
