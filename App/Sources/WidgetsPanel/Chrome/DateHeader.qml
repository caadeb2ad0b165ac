import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The date card's content: the weekday, then the day and month, renewed at the start of
// each minute while the panel shows (no timer runs while it is closed).
Column {
    id: header

    property int colorScheme: Appearance.colorScheme
    // Whether the panel is on screen; the minute timer runs only then.
    property bool isShown: true
    property date now: new Date()

    spacing: 0
    onIsShownChanged: if (isShown) now = new Date()

    Timer {
        running: header.isShown
        interval: WidgetViews.msecsToNextMinute(header.now) + 50
        onTriggered: header.now = new Date()
    }
    MetaText {
        objectName: "weekday"
        colorScheme: header.colorScheme
        text: header.now.toLocaleDateString(Qt.locale(), "dddd")
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    Text {
        objectName: "dayAndMonth"
        text: WidgetViews.dayAndMonth(header.now)
        font.pixelSize: 30
        font.weight: Font.Bold
        color: KestovanColor.primary(header.colorScheme)
    }
}
