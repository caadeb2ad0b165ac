import QtQuick
import Kestovan.DesignSystem

// One reminder: its circle (in the list's colour) completes it; while completing the
// circle is a filled check mark, the title struck through and the texts at 55 %. Shared by
// the calendar card and the calendar detail panel.
Row {
    id: row

    // { itemID, title, detail, color, detailIsRed, isCompleting }
    property var reminder
    property int colorScheme: Appearance.colorScheme
    readonly property bool isCompleting: reminder.isCompleting
    signal complete()

    objectName: "reminder-" + reminder.itemID
    spacing: 8

    Item {
        id: circle
        objectName: "completeReminder"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        enabled: !row.isCompleting
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Mark as Completed")
        Accessible.onPressAction: row.complete()
        activeFocusOnTab: true
        Keys.onSpacePressed: row.complete()
        Keys.onReturnPressed: row.complete()
        Keys.onEnterPressed: row.complete()
        FocusRing { colorScheme: row.colorScheme; targetRadius: 8; spread: 2 }
        SymbolImage {
            anchors.fill: parent
            name: row.isCompleting ? "checkmark.circle.fill" : "circle"
            // The bare ring in the list's colour, deepened where that is a grey too faint to
            // be seen on a light card.
            color: row.isCompleting ? row.reminder.color : KestovanColor.legibleMark(row.reminder.color, row.colorScheme)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: row.complete()
        }
    }
    Column {
        width: row.width - 16 - row.spacing
        spacing: 1
        opacity: row.isCompleting ? 0.55 : 1
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        PlainText {
            objectName: "reminderTitle"
            width: parent.width
            text: row.reminder.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13
            font.weight: Font.DemiBold
            font.strikeout: row.isCompleting
            color: KestovanColor.primary(row.colorScheme)
        }
        PlainText {
            objectName: "reminderDue"
            width: parent.width
            text: row.reminder.detail
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 11
            color: row.reminder.detailIsRed ? "#FF3B30" : KestovanColor.secondary(row.colorScheme)
        }
    }
}
