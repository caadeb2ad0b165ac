import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The calendar card: today's weekday and day beside the next events and the reminders due
// today (three rows at most); a click anywhere, the More/Hide pill or the accessibility
// action "Show Calendar" opens or closes the month calendar beside it.
WidgetCard {
    id: card

    // What every card view is given.
    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property QtObject provider: store ? store.calendar : null
    readonly property bool showsDetail: detailPanel !== null && detailPanel.content === "calendar"

    objectName: "calendarCard"
    opensDetail: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show Calendar")
    Accessible.onPressAction: toggle()
    onClicked: toggle()
    Component.onDestruction: {
        if (showsDetail)
            detailPanel.close()
    }
    function toggle() {
        if (detailPanel)
            detailPanel.toggle("calendar")
    }

    CalendarWidgetModel {
        id: model
        provider: card.provider
        time: card.store ? card.store.time : null
    }
    Timeline {
        id: minute
        time: card.store ? card.store.time : null
        schedule: Timeline.EveryMinute
    }

    Row {
        width: parent.width
        height: parent.height
        spacing: 14

        Column {
            objectName: "dateColumn"
            width: 62
            PlainText {
                objectName: "weekday"
                text: model.weekdayAbbreviation(minute.instant)
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: "#FF3B30"
            }
            PlainText {
                objectName: "dayNumber"
                text: model.dayNumber(minute.instant)
                font.pixelSize: 38
                color: KestovanColor.primary(card.colorScheme)
            }
        }
        Item {
            width: parent.width - 62 - parent.spacing
            height: parent.height

            OnScreenSpinner {
                objectName: "calendarLoading"
                visible: model.state === "loading"
                width: 20
                height: 20
                // The style's padding would leave its dots 8 points across, too small to see.
                padding: 0
            }
            Column {
                objectName: "calendarRows"
                visible: model.state === "rows"
                width: parent.width
                spacing: 8
                Repeater {
                    model: model.rows
                    delegate: Loader {
                        required property var modelData
                        width: parent.width
                        sourceComponent: modelData.kind === "event" ? eventRow : reminderRow
                        Component {
                            id: eventRow
                            CalendarEventRow { event: modelData; colorScheme: card.colorScheme }
                        }
                        Component {
                            id: reminderRow
                            ReminderRow {
                                reminder: modelData
                                colorScheme: card.colorScheme
                                onComplete: card.provider.complete(modelData.itemID)
                            }
                        }
                    }
                }
            }
            MetaText {
                objectName: "nothingMore"
                visible: model.state === "empty"
                y: 4
                colorScheme: card.colorScheme
                text: qsTr("Nothing more for today")
                font.pixelSize: 13
            }
            Column {
                objectName: "calendarDenied"
                visible: model.state === "denied"
                width: parent.width
                spacing: 8
                MetaText {
                    width: parent.width
                    colorScheme: card.colorScheme
                    text: qsTr("Kestovan can’t see your calendar.")
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
                CompactAllowCapsuleButtonStyle {
                    objectName: "allowCalendarAccess"
                    visible: card.provider !== null && card.provider.canOpenPrivacySettings()
                    text: qsTr("Allow Access")
                    colorScheme: card.colorScheme
                    onClicked: card.provider.openPrivacySettings()
                }
                MetaText {
                    objectName: "calendarNoSettings"
                    visible: !(card.provider !== null && card.provider.canOpenPrivacySettings())
                    width: parent.width
                    colorScheme: card.colorScheme
                    text: qsTr("No settings panel on this desktop grants it.")
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    DetailPill {
        objectName: "calendarMore"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 12 - 16
        anchors.bottomMargin: 10 - 16
        isOpen: card.showsDetail
        colorScheme: card.colorScheme
        onClicked: card.toggle()
    }
}
