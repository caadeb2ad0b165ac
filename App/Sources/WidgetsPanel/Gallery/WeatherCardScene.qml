import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Weather"

// The weather card in Lisbon, light (left) and dark (right): the placeholder before any
// reading, a reading by day and by night, a refresh under way, no network, and location
// access refused.
Row {
    id: scene
    required property QtObject placeholder
    required property QtObject day
    required property QtObject night
    required property QtObject loading
    required property QtObject noNetwork
    required property QtObject denied

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            id: cell
            required property int modelData
            width: 400
            height: 24 + 6 * 168
            color: modelData === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            Column {
                x: 24
                y: 24
                width: 352
                spacing: 10
                WeatherWidget { objectName: "weatherPlaceholderCard"; store: scene.placeholder; kind: "weather"; colorScheme: cell.modelData }
                WeatherWidget { store: scene.day; kind: "weather"; colorScheme: cell.modelData }
                WeatherWidget { store: scene.night; kind: "weather"; colorScheme: cell.modelData }
                WeatherWidget { store: scene.loading; kind: "weather"; colorScheme: cell.modelData }
                WeatherWidget { store: scene.noNetwork; kind: "weather"; colorScheme: cell.modelData }
                WeatherWidget { store: scene.denied; kind: "weather"; colorScheme: cell.modelData }
            }
        }
    }
}
