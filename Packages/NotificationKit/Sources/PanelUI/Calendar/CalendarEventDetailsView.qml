import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The event under a calendar notification's texts: calendar dot and name, time span and
// organizer; the user's answer and a location the notification does not already name;
// the notes when `showsNotes`. Everything comes from the card's CalendarCardState.
Column {
    id: block
    objectName: "calendarEventDetails"

    required property CalendarCardState calendar
    property bool showsNotes: true
    property int colorScheme: Appearance.colorScheme
    readonly property var details: calendar.details

    spacing: 4

    // One line, cut where it does not fit.
    Item {
        width: parent.width
        height: firstLine.height
        clip: true
        Row {
            id: firstLine
            spacing: 6
            Row {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    objectName: "calendarDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: block.details.hasCalendarColor ? block.details.calendarColor : KestovanColor.secondary(block.colorScheme)
                }
                MetaText {
                    objectName: "calendarName"
                    colorScheme: block.colorScheme
                    text: block.details.calendarName ?? ""
                    font.pixelSize: TextStyle.caption
                }
            }
            QuietText {
                visible: (block.details.timeSpan ?? "") !== ""
                colorScheme: block.colorScheme
                text: "\u00B7"
                font.pixelSize: TextStyle.caption
            }
            Row {
                visible: (block.details.timeSpan ?? "") !== ""
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "clock"
                    color: KestovanColor.metaLabel(block.colorScheme)
                    width: TextStyle.caption
                    height: TextStyle.caption
                }
                MetaText {
                    objectName: "calendarTimeSpan"
                    colorScheme: block.colorScheme
                    text: block.details.timeSpan ?? ""
                    font.pixelSize: TextStyle.caption
                }
            }
            QuietText {
                visible: (block.details.organizer ?? "") !== ""
                colorScheme: block.colorScheme
                text: "\u00B7"
                font.pixelSize: TextStyle.caption
            }
            MetaText {
                objectName: "calendarOrganizer"
                visible: text !== ""
                colorScheme: block.colorScheme
                text: block.details.organizer ?? ""
                font.pixelSize: TextStyle.caption
            }
        }
    }

    Item {
        readonly property bool hasResponse: (block.details.responseTitle ?? "") !== ""
        readonly property bool hasLocation: (block.details.location ?? "") !== ""
        visible: hasResponse || hasLocation
        width: parent.width
        height: visible ? secondLine.height : 0
        clip: true
        Row {
            id: secondLine
            spacing: 6
            Row {
                visible: parent.parent.hasResponse
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: block.details.responseSymbol ?? ""
                    // The symbol's own mark is white: the circle takes the answer's colour.
                    color: block.details.responseTone === "positive" ? "#34C759"
                        : block.details.responseTone === "warning" ? "#FF9500"
                        : KestovanColor.secondary(block.colorScheme)
                    width: TextStyle.caption
                    height: TextStyle.caption
                }
                PlainText {
                    objectName: "calendarResponse"
                    text: block.details.responseTitle ?? ""
                    font.pixelSize: TextStyle.caption
                    color: KestovanColor.primary(block.colorScheme)
                }
            }
            QuietText {
                visible: parent.parent.hasResponse && parent.parent.hasLocation
                colorScheme: block.colorScheme
                text: "\u00B7"
                font.pixelSize: TextStyle.caption
            }
            Row {
                id: locationLabel
                visible: parent.parent.hasLocation
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                SymbolImage {
                    id: pin
                    anchors.verticalCenter: parent.verticalCenter
                    name: "mappin.and.ellipse"
                    color: KestovanColor.metaLabel(block.colorScheme)
                    width: TextStyle.caption
                    height: TextStyle.caption
                }
                MetaText {
                    objectName: "calendarLocation"
                    colorScheme: block.colorScheme
                    text: block.details.location ?? ""
                    font.pixelSize: TextStyle.caption
                    elide: Text.ElideMiddle
                    width: Math.min(implicitWidth, Math.max(0, block.width - locationLabel.x - pin.width - 3))
                }
            }
        }
    }

    MetaText {
        objectName: "calendarNotes"
        visible: block.showsNotes && text !== ""
        width: parent.width
        colorScheme: block.colorScheme
        text: block.details.notes ?? ""
        font.pixelSize: TextStyle.caption
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
