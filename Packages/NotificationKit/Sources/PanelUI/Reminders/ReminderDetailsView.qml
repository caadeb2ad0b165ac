import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The reminder under a reminder notification's texts: list dot and name, the due date
// (red with a warning mark when overdue) and the priority marks; the notes when
// `showsNotes`; the link. Everything comes from the card's ReminderCardState.
Column {
    id: block
    objectName: "reminderDetails"

    required property ReminderCardState reminder
    property bool showsNotes: true
    property int colorScheme: Appearance.colorScheme
    readonly property var details: reminder.details
    readonly property color overdueRed: colorScheme === ColorScheme.Dark ? "#FF453A" : "#FF3B30"

    spacing: 4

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
                    objectName: "listDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: block.details.hasListColor ? block.details.listColor : KestovanColor.secondary(block.colorScheme)
                }
                MetaText {
                    objectName: "listName"
                    colorScheme: block.colorScheme
                    text: block.details.listName ?? ""
                    font.pixelSize: TextStyle.caption
                }
            }
            QuietText {
                visible: (block.details.dueTitle ?? "") !== ""
                colorScheme: block.colorScheme
                text: "\u00B7"
                font.pixelSize: TextStyle.caption
            }
            Row {
                visible: (block.details.dueTitle ?? "") !== ""
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                readonly property color tint: block.details.isOverdue ? block.overdueRed : KestovanColor.metaLabel(block.colorScheme)
                SymbolImage {
                    objectName: "dueSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    name: block.details.isOverdue ? "exclamationmark.circle.fill" : "calendar"
                    color: parent.tint
                    width: TextStyle.caption
                    height: TextStyle.caption
                }
                PlainText {
                    objectName: "dueTitle"
                    text: block.details.dueTitle ?? ""
                    font.pixelSize: TextStyle.caption
                    color: parent.tint
                }
            }
            QuietText {
                visible: (block.details.marks ?? "") !== ""
                colorScheme: block.colorScheme
                text: "\u00B7"
                font.pixelSize: TextStyle.caption
            }
            PlainText {
                objectName: "priorityMarks"
                visible: text !== ""
                text: block.details.marks ?? ""
                font.pixelSize: TextStyle.caption
                font.weight: Font.Black
                color: KestovanColor.subtleOrange
                Accessible.name: block.details.priorityLabel ?? ""
            }
        }
    }

    MetaText {
        objectName: "reminderNotes"
        visible: block.showsNotes && text !== ""
        width: parent.width
        colorScheme: block.colorScheme
        text: block.details.notes ?? ""
        font.pixelSize: TextStyle.caption
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Row {
        id: link
        objectName: "reminderLink"
        visible: (block.details.linkURL ?? "") !== ""
        spacing: 3
        SymbolImage {
            id: linkSymbol
            anchors.verticalCenter: parent.verticalCenter
            name: "link"
            color: KestovanColor.hex("#0A84FF")
            width: TextStyle.caption
            height: TextStyle.caption
        }
        PlainText {
            text: block.details.linkTitle ?? ""
            font.pixelSize: TextStyle.caption
            color: KestovanColor.hex("#0A84FF")
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, Math.max(0, block.width - linkSymbol.width - 3))
        }
        HoverHandler { id: linkHover; cursorShape: block.details.linkOpens ? Qt.PointingHandCursor : Qt.ArrowCursor }
        TapHandler { onTapped: if (block.details.linkOpens) Qt.openUrlExternally(block.details.linkURL) }
        HelpToolTip { text: block.details.linkURL ?? ""; shown: linkHover.hovered }
    }
}
