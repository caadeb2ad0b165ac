import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The calendar's detail panel: the month with paging and Today, the selected day's agenda
// and reminders, and links to the Calendar and Reminders apps. Made anew each time it is
// shown, so it starts at the current month with today selected.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme
    readonly property QtObject provider: store ? store.calendar : null

    objectName: "calendarPanel"
    Keys.onPressed: event => keyScrolling.handle(event)

    CalendarPanelModel {
        id: model
        provider: panel.provider
        time: panel.store ? panel.store.time : null
    }

    Column {
        anchors.fill: parent

        Row {
            id: header
            x: 20
            width: parent.width - 40
            topPadding: 18
            bottomPadding: 10
            spacing: 10
            PlainText {
                objectName: "monthTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: model.title
                font.pixelSize: 20
                font.weight: Font.Bold
                color: KestovanColor.primary(panel.colorScheme)
            }
            Item {
                width: Math.max(0, header.width - x - trailing.width)
                height: 1
            }
            Row {
                id: trailing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Item {
                    objectName: "todayButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: opacity > 0
                    opacity: model.showsToday ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                    width: todayLabel.implicitWidth + 20
                    height: todayLabel.implicitHeight + 10
                    Accessible.role: Accessible.Button
                    Accessible.name: todayLabel.text
                    Accessible.onPressAction: model.goToday()
                    activeFocusOnTab: true
                    Keys.onSpacePressed: model.goToday()
                    Keys.onReturnPressed: model.goToday()
                    Keys.onEnterPressed: model.goToday()
                    FocusRing { colorScheme: panel.colorScheme; targetRadius: parent.height / 2; spread: 2 }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), todayArea.pressed ? 0.16 : 0.08)
                    }
                    PlainText {
                        id: todayLabel
                        anchors.centerIn: parent
                        text: qsTr("Today")
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(panel.colorScheme)
                    }
                    MouseArea {
                        id: todayArea
                        anchors.fill: parent
                        onClicked: model.goToday()
                    }
                }
                PagerButton {
                    objectName: "previousMonth"
                    symbol: "chevron.left"
                    label: qsTr("Previous Month")
                    colorScheme: panel.colorScheme
                    onClicked: model.page(-1)
                }
                PagerButton {
                    objectName: "nextMonth"
                    symbol: "chevron.right"
                    label: qsTr("Next Month")
                    colorScheme: panel.colorScheme
                    onClicked: model.page(1)
                }
                DetailPanelCloseButton {
                    objectName: "closeDetail"
                    colorScheme: panel.colorScheme
                    onClicked: panel.store.detailPanel.close()
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.12)
            opacity: 0.35
        }
        FocusInView { flickable: scroller; margin: 6 }
        // The arrows, Page Up, Page Down, Home and End the controls leave scroll the page.
        KeyScrolling { id: keyScrolling; flickable: scroller }
        Flickable {
            id: scroller
            objectName: "calendarPanelBody"
            width: parent.width
            height: parent.height - header.height - 1 - footer.height
            contentWidth: width
            contentHeight: body.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                width: scroller.width

                // While access is undecided, and while the calendars are first read.
                Item {
                    visible: model.access === "unknown" || model.loading
                    width: parent.width
                    height: 100
                    OnScreenSpinner {
                        objectName: "calendarPanelLoading"
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                    }
                }
                Column {
                    visible: model.access === "granted" && !model.loading
                    width: parent.width
                    MonthGridView {
                        x: 16
                        width: parent.width - 32
                        topPadding: 12
                        model: model
                        colorScheme: panel.colorScheme
                    }
                    Item {
                        width: parent.width
                        height: 21
                        Rectangle {
                            x: 20
                            y: 10
                            width: parent.width - 40
                            height: 1
                            color: KestovanColor.withOpacity(KestovanColor.primary(panel.colorScheme), 0.1)
                        }
                    }
                    DayAgendaView {
                        x: 20
                        width: parent.width - 40
                        bottomPadding: 8
                        model: model
                        colorScheme: panel.colorScheme
                        onOpenCalendar: model.openCalendar()
                    }
                    DayRemindersView {
                        x: 20
                        width: parent.width - 40
                        model: model
                        provider: panel.provider
                        colorScheme: panel.colorScheme
                    }
                }
                Column {
                    objectName: "calendarPanelDenied"
                    visible: model.access === "denied"
                    width: parent.width
                    topPadding: 40
                    bottomPadding: 40
                    spacing: 12
                    SymbolImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 30
                        height: 30
                        name: "calendar.badge.exclamationmark"
                        color: KestovanColor.metaLabel(panel.colorScheme)
                    }
                    MetaText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        colorScheme: panel.colorScheme
                        text: qsTr("Kestovan can’t see your calendar.")
                        font.pixelSize: 14
                    }
                    CompactAllowCapsuleButtonStyle {
                        objectName: "allowCalendarAccess"
                        visible: panel.provider !== null && panel.provider.canOpenPrivacySettings()
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Allow Access")
                        colorScheme: panel.colorScheme
                        onClicked: panel.provider.openPrivacySettings()
                    }
                    MetaText {
                        objectName: "calendarNoSettings"
                        visible: !(panel.provider !== null && panel.provider.canOpenPrivacySettings())
                        anchors.horizontalCenter: parent.horizontalCenter
                        colorScheme: panel.colorScheme
                        text: qsTr("No settings panel on this desktop grants it.")
                        font.pixelSize: 12
                    }
                }
            }
        }
        // The links, and under them why the one clicked last opened nothing.
        Column {
            id: footer
            x: 20
            width: parent.width - 40
            topPadding: 6
            bottomPadding: 12
            spacing: 6
            Row {
                layoutDirection: Qt.RightToLeft
                width: parent.width
                spacing: 16
                AppLink {
                    objectName: "openCalendar"
                    enabled: panel.provider.canOpenCalendarApp
                    text: enabled ? qsTr("Open Calendar") : qsTr("No Calendar App")
                    colorScheme: panel.colorScheme
                    onClicked: model.openCalendar()
                }
                AppLink {
                    objectName: "openReminders"
                    visible: model.reminderAccess === "granted"
                    enabled: panel.provider.canOpenCalendarApp
                    text: enabled ? qsTr("Open Reminders") : qsTr("No Reminders App")
                    colorScheme: panel.colorScheme
                    onClicked: model.openReminders()
                }
            }
            ProblemLine {
                objectName: "openProblem"
                width: parent.width
                pixelSize: 12
                text: model.openProblem
            }
        }
    }
}
