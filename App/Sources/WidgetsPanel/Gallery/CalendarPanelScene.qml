import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Calendar"

// The calendar detail panel, 460 x 560 as the detail window lays it out: with access
// (light and dark), without reminders access, refused, and undecided.
Row {
    id: scene
    required property QtObject granted
    required property QtObject noReminders
    required property QtObject denied
    required property QtObject undecided
    required property QtObject german

    Repeater {
        model: [[scene.granted, ColorScheme.Light], [scene.granted, ColorScheme.Dark], [scene.noReminders, ColorScheme.Light],
                [scene.denied, ColorScheme.Light], [scene.undecided, ColorScheme.Dark]]
        delegate: Rectangle {
            id: cell
            required property var modelData
            width: 460
            height: 560
            color: modelData[1] === ColorScheme.Light ? "#F2F2F5" : "#2A2A2E"
            CalendarPanelView {
                anchors.fill: parent
                store: cell.modelData[0]
                content: "calendar"
                colorScheme: cell.modelData[1]
            }
        }
    }
}
