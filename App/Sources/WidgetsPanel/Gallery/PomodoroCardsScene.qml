import QtQuick
import Kestovan.DesignSystem
import "../Pomodoro"

// The pomodoro card in each engine state (rows: idle, running, paused, awaiting), light on
// the left and dark on the right.
Grid {
    id: scene
    required property var stores
    columns: 2
    spacing: 0

    Repeater {
        model: scene.stores.length * 2
        delegate: Rectangle {
            required property int index
            readonly property int scheme: index % 2 === 0 ? ColorScheme.Light : ColorScheme.Dark
            width: 392
            height: 178
            color: scheme === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            PomodoroWidget {
                x: 20
                y: 10
                width: 352
                store: scene.stores[Math.floor(index / 2)]
                kind: "pomodoro"
                colorScheme: parent.scheme
            }
        }
    }
}
