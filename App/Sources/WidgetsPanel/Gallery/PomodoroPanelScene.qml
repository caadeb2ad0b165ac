import QtQuick
import Kestovan.DesignSystem
import "../Pomodoro"

// The pomodoro detail: idle with today's focus targets (light, dark), awaiting the next
// session, the custom-timer editor and the timer list settings.
Row {
    id: scene
    required property var stores
    spacing: 0

    Repeater {
        model: scene.stores.length
        delegate: Rectangle {
            required property int index
            readonly property int scheme: index === 1 ? ColorScheme.Dark : ColorScheme.Light
            width: 460
            height: 560
            color: scheme === ColorScheme.Light ? "#ececf0" : "#2a2a30"
            PomodoroPanelView {
                anchors.fill: parent
                store: scene.stores[index]
                content: "pomodoro"
                colorScheme: parent.scheme
                Component.onCompleted: {
                    if (index === 3)
                        panelState.beginCreateCustom()
                    else if (index === 4)
                        panelState.showsListSettings = true
                }
            }
        }
    }
}
