import QtQuick
import Kestovan.DesignSystem

// The selected day's title and events; an event that is over is dimmed, and a click on one
// opens the Calendar app.
Column {
    id: agenda

    // The panel's model: dayTitle, agenda.
    property QtObject model
    property int colorScheme: Appearance.colorScheme
    signal openCalendar()

    spacing: 8

    MetaText {
        objectName: "dayTitle"
        width: parent.width
        colorScheme: agenda.colorScheme
        text: agenda.model.dayTitle
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    MetaText {
        objectName: "noEvents"
        visible: agenda.model.agenda.length === 0
        topPadding: 4
        width: parent.width
        colorScheme: agenda.colorScheme
        text: qsTr("No events")
        font.pixelSize: 13
    }
    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: agenda.model.agenda
            Item {
                id: row
                required property var modelData
                objectName: "agenda-" + modelData.id
                width: agenda.width
                height: texts.height + 12
                opacity: modelData.isPast ? 0.55 : 1
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                Accessible.onPressAction: agenda.openCalendar()

                Rectangle {
                    y: 6
                    width: 4
                    height: texts.height
                    radius: 2
                    color: row.modelData.color
                }
                Column {
                    id: texts
                    x: 14
                    y: 6
                    width: parent.width - 14
                    spacing: 2
                    PlainText {
                        width: parent.width
                        text: row.modelData.title
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(agenda.colorScheme)
                    }
                    MetaText {
                        colorScheme: agenda.colorScheme
                        text: row.modelData.time
                        font.pixelSize: 11
                    }
                    Row {
                        visible: row.modelData.location !== ""
                        width: parent.width
                        spacing: 3
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            name: "mappin"
                            color: KestovanColor.metaLabel(agenda.colorScheme)
                        }
                        MetaText {
                            width: parent.width - 13
                            colorScheme: agenda.colorScheme
                            text: row.modelData.location
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 11
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: agenda.openCalendar()
                }
            }
        }
    }
}
