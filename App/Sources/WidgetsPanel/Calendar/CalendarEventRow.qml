import QtQuick
import Kestovan.DesignSystem

// One of the card's events: a bar in its calendar's colour beside the title and the time.
Row {
    id: row

    // { id, title, detail, color }
    property var event
    property int colorScheme: Appearance.colorScheme

    objectName: "event-" + event.id
    spacing: 8

    Rectangle {
        width: 4
        height: texts.height
        radius: 2
        color: row.event.color
    }
    Column {
        id: texts
        width: row.width - 4 - row.spacing
        spacing: 1
        PlainText {
            width: parent.width
            text: row.event.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: KestovanColor.primary(row.colorScheme)
        }
        MetaText {
            width: parent.width
            colorScheme: row.colorScheme
            text: row.event.detail
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 11
        }
    }
}
