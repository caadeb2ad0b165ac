import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Weather"

// The weather page in Lisbon: a reading by day and by night, location access refused
// without a reading, and the first reading on its way.
Row {
    id: scene
    required property QtObject placeholder
    required property QtObject day
    required property QtObject night
    required property QtObject loading
    required property QtObject noNetwork
    required property QtObject denied

    spacing: 12
    Repeater {
        model: [scene.day, scene.night, scene.denied, scene.placeholder]
        delegate: Rectangle {
            required property QtObject modelData
            width: 474
            height: 560
            radius: 20
            color: "black"
            clip: true
            WeatherPanelView {
                x: 14
                width: 460
                height: 560
                store: modelData
                content: "weather"
            }
        }
    }
}
