import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Calendar"
import "../DayProgress"
import "../WorldClock"

// The cards at 13:30 on a Wednesday in Berlin, light (left) and dark (right): the calendar
// card with access, without reminders access, refused and undecided; the day progress in
// English and German; the world clock.
Row {
    id: scene
    required property QtObject granted
    required property QtObject noReminders
    required property QtObject denied
    required property QtObject undecided
    required property QtObject german

    Repeater {
        model: [ColorScheme.Light, ColorScheme.Dark]
        delegate: Rectangle {
            id: cell
            required property int modelData
            width: 400
            height: 24 + 7 * 168
            color: modelData === ColorScheme.Light ? "#9fb4cf" : "#1b2330"
            Column {
                x: 24
                y: 24
                width: 352
                spacing: 10
                CalendarWidget { objectName: "calendarGranted"; store: scene.granted; kind: "calendar"; colorScheme: cell.modelData }
                CalendarWidget { store: scene.noReminders; kind: "calendar"; colorScheme: cell.modelData }
                CalendarWidget { store: scene.denied; kind: "calendar"; colorScheme: cell.modelData }
                CalendarWidget { store: scene.undecided; kind: "calendar"; colorScheme: cell.modelData }
                DayProgressWidget { objectName: "dayProgress"; store: scene.granted; kind: "dayProgress"; colorScheme: cell.modelData }
                DayProgressWidget { store: scene.german; kind: "dayProgress"; colorScheme: cell.modelData }
                WorldClockWidget { objectName: "worldClock"; store: scene.granted; kind: "worldClock"; colorScheme: cell.modelData }
            }
        }
    }
}
