import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The date card's content: the weekday, then the day and month, renewed at each whole minute
// of the widgets' time while the panel shows (its timeline sleeps while the panel is closed).
Column {
    id: header

    property int colorScheme: Appearance.colorScheme
    // The widget store, whose `time` the header reads.
    property QtObject store: null
    readonly property QtObject time: store ? store.time : null
    // Whether the panel is on screen; the minute timeline runs only then.
    property bool isShown: true

    spacing: 0

    Timeline {
        id: minute
        time: header.time
        running: header.isShown
        schedule: Timeline.EveryMinute
    }
    MetaText {
        objectName: "weekday"
        colorScheme: header.colorScheme
        text: WidgetViews.weekdayName(header.time, minute.instant)
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    Text {
        objectName: "dayAndMonth"
        text: WidgetViews.dayAndMonth(header.time, minute.instant)
        font.pixelSize: 30
        font.weight: Font.Bold
        color: KestovanColor.primary(header.colorScheme)
    }
}
