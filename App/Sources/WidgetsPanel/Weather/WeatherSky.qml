import QtQuick

// The sky behind the weather page: black, the named sky picture (our own gradient art),
// and a darkening towards the bottom under the text; a new picture cross-fades in.
Item {
    id: sky

    required property QtObject model
    property string name: "WeatherSkyCloudy"

    clip: true
    Accessible.ignored: true

    Rectangle { anchors.fill: parent; color: "black" }
    Repeater {
        model: [sky.name]
        delegate: Rectangle {
            id: picture
            required property string modelData
            objectName: "weatherSky-" + modelData
            anchors.fill: parent
            readonly property var colors: sky.model.skyColors(modelData)
            gradient: Gradient {
                GradientStop { position: 0; color: picture.colors[0] }
                GradientStop { position: 0.55; color: picture.colors[1] }
                GradientStop { position: 1; color: picture.colors[2] }
            }
            opacity: 0
            Component.onCompleted: opacity = 1
            Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.10) }
            GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.25) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.50) }
        }
    }
}
