import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// Today's events beside the day-progress sidebar: all-day rows first, then each timed event
// with its times, a pill in its calendar's colour that fills as it runs, its range, title and
// "Now" badge, joined by dashed lines or by a word about the free time between them. A click
// on an event opens the Calendar app. Without access, while undecided and on an empty day a
// state view instead.
Item {
    id: timeline

    property QtObject model
    property QtObject store
    property int colorScheme: Appearance.colorScheme
    readonly property color teal: "#30B0C7"
    readonly property color primary: KestovanColor.primary(colorScheme)
    readonly property string state_: model ? model.timelineState : "spinner"
    readonly property bool canOpenPrivacySettings: !!(model && model.provider && model.provider.canOpenPrivacySettings())

    objectName: "dayProgressTimeline"

    // Only the pills move every second.
    Timeline {
        id: second
        time: timeline.store ? timeline.store.time : null
        schedule: Timeline.EverySecond
    }

    OnScreenSpinner {
        objectName: "timelineWaiting"
        visible: timeline.state_ === "spinner"
        anchors.centerIn: parent
        width: 20
        height: 20
    }

    Column {
        objectName: "timelineDenied"
        visible: timeline.state_ === "denied"
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10
        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            name: "calendar.badge.exclamationmark"
            color: KestovanColor.metaLabel(timeline.colorScheme)
        }
        MetaText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            colorScheme: timeline.colorScheme
            text: qsTr("Kestovan can’t see your calendar.")
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        WidgetsCapsuleButton {
            objectName: "allowCalendarAccess"
            visible: timeline.canOpenPrivacySettings
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Allow Access")
            colorScheme: timeline.colorScheme
            onClicked: timeline.model.openPrivacySettings()
        }
        // As the calendar's own panel says it where no settings panel opens.
        MetaText {
            objectName: "calendarNoSettings"
            visible: !timeline.canOpenPrivacySettings
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            colorScheme: timeline.colorScheme
            text: qsTr("No settings panel on this desktop grants it.")
            font.pixelSize: 12
        }
    }

    Column {
        objectName: "timelineEmpty"
        visible: timeline.state_ === "empty"
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10
        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            name: "sun.max.fill"
            color: "#FFCC00"
        }
        MetaText {
            anchors.horizontalCenter: parent.horizontalCenter
            colorScheme: timeline.colorScheme
            text: qsTr("Your day is clear")
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Controls.AbstractButton {
            objectName: "openCalendar"
            // Tab reaches it (a click leaves the keyboard where it was), with the ring; Space
            // or Return presses it.
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            FocusRing { colorScheme: timeline.colorScheme; targetRadius: parent.height / 2; spread: 2 }
            anchors.horizontalCenter: parent.horizontalCenter
            leftPadding: 12
            rightPadding: 12
            topPadding: 6
            bottomPadding: 6
            enabled: !timeline.model.provider || timeline.model.provider.canOpenCalendarApp
            Accessible.name: contentItem.text
            contentItem: PlainText {
                text: parent.enabled ? qsTr("Open Calendar") : qsTr("No Calendar App")
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: timeline.teal
            }
            background: Rectangle {
                radius: height / 2
                color: KestovanColor.withOpacity(timeline.teal, 0.15)
            }
            onClicked: timeline.model.openCalendarApp()
        }
    }

    FocusInView { flickable: timelineScroll; margin: 6 }
    Flickable {
        id: timelineScroll
        objectName: "timelineList"
        visible: timeline.state_ === "list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: openProblem.visible ? openProblem.top : parent.bottom
        contentHeight: stack.implicitHeight + 26
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: stack
            x: 12
            y: 10
            width: timeline.width - 24

            Repeater {
                model: timeline.model ? timeline.model.allDay : []
                Controls.AbstractButton {
                    required property var modelData
                    objectName: "allDay-" + modelData.id
                    // Tab reaches it (a click leaves the keyboard where it was), with the ring; Space
                    // or Return presses it.
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    FocusRing { colorScheme: timeline.colorScheme; targetRadius: 6; spread: 2 }
                    width: stack.width
                    topPadding: 6
                    bottomPadding: 6
                    Accessible.name: modelData.title
                    onClicked: timeline.model.openCalendarApp()
                    background: Item { }
                    contentItem: Row {
                        spacing: 10
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 4
                            height: 22
                            radius: 2
                            color: modelData.color
                        }
                        Column {
                            spacing: 1
                            MetaText {
                                colorScheme: timeline.colorScheme
                                text: qsTr("All day")
                                font.pixelSize: 10
                                font.weight: Font.Medium
                            }
                            PlainText {
                                width: stack.width - 14
                                text: modelData.title
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: timeline.primary
                            }
                        }
                    }
                }
            }
            Item {
                objectName: "allDayDivider"
                visible: timeline.model !== null && timeline.model.allDay.length > 0 && timeline.model.timed.length > 0
                width: stack.width
                height: 17
                Rectangle {
                    y: 8
                    width: parent.width
                    height: 1
                    color: KestovanColor.withOpacity(timeline.primary, 0.25 * 0.3)
                }
            }
            Repeater {
                model: timeline.model ? timeline.model.timed : []
                Column {
                    id: row
                    required property var modelData
                    objectName: "timed-" + modelData.id
                    width: stack.width

                    Row {
                        spacing: 8
                        Column {
                            width: 42
                            spacing: 4
                            PlainText {
                                objectName: "startTime"
                                anchors.right: parent.right
                                text: row.modelData.startText
                                font.pixelSize: 11
                                font.family: "monospace"
                                font.weight: row.modelData.isCurrent ? Font.Bold : Font.Medium
                                color: row.modelData.isCurrent ? timeline.primary : KestovanColor.metaLabel(timeline.colorScheme)
                            }
                            Item {
                                width: 1
                                height: row.modelData.spacerHeight
                            }
                            MetaText {
                                anchors.right: parent.right
                                colorScheme: timeline.colorScheme
                                text: row.modelData.endText
                                font.pixelSize: 11
                                font.family: "monospace"
                                font.weight: Font.Medium
                            }
                        }
                        Item {
                            id: pill
                            objectName: "pill"
                            readonly property real fill: timeline.model.eventProgress(row.modelData.start, row.modelData.end, second.instant)
                            width: 24
                            height: row.modelData.pillHeight
                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: KestovanColor.withOpacity(timeline.primary, 0.08)
                            }
                            // The part run so far, from the top, inside the pill's shape.
                            Item {
                                objectName: "pillFill"
                                width: parent.width
                                height: parent.height * Math.max(0, pill.fill)
                                clip: true
                                Rectangle {
                                    width: pill.width
                                    height: pill.height
                                    radius: 12
                                    color: row.modelData.color
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: "transparent"
                                border.color: Qt.rgba(1, 1, 1, 0.18)
                                border.width: 1
                            }
                            SymbolImage {
                                anchors.centerIn: parent
                                width: 11
                                height: 11
                                name: "calendar"
                                color: "white"
                            }
                        }
                        Controls.AbstractButton {
                            objectName: "openEvent"
                            // Tab reaches it (a click leaves the keyboard where it was), with the ring; Space
                            // or Return presses it.
                            focusPolicy: Qt.TabFocus
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            FocusRing { colorScheme: timeline.colorScheme; targetRadius: 6; spread: 2 }
                            width: stack.width - 42 - 24 - 16
                            Accessible.name: row.modelData.title
                            onClicked: timeline.model.openCalendarApp()
                            background: Item { }
                            contentItem: Column {
                                spacing: 4
                                MetaText {
                                    objectName: "rangeLabel"
                                    colorScheme: timeline.colorScheme
                                    text: row.modelData.label
                                    font.pixelSize: 11
                                    font.weight: Font.Medium
                                }
                                PlainText {
                                    width: stack.width - 42 - 24 - 16
                                    text: row.modelData.title
                                    wrapMode: Text.WordWrap
                                    elide: Text.ElideRight
                                    maximumLineCount: 2
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: timeline.primary
                                }
                                PlainText {
                                    objectName: "nowBadge"
                                    visible: row.modelData.isCurrent
                                    text: qsTr("Now")
                                    font.pixelSize: 10
                                    font.weight: Font.Bold
                                    color: timeline.teal
                                }
                            }
                        }
                    }
                    // What joins this event to the next.
                    Row {
                        visible: !row.modelData.isLast && row.modelData.gapMessage === ""
                        Item { width: 50; height: 1 }
                        DayProgressConnector {
                            objectName: "connector"
                            height: 20
                            topColor: row.modelData.color
                            bottomColor: row.modelData.nextColor
                        }
                    }
                    Column {
                        objectName: "gap"
                        visible: row.modelData.gapMessage !== ""
                        topPadding: 4
                        bottomPadding: 4
                        spacing: 8
                        Row {
                            Item { width: 50; height: 1 }
                            DayProgressConnector { height: 18; topColor: row.modelData.color; bottomColor: row.modelData.nextColor }
                        }
                        Row {
                            spacing: 6
                            Item { width: 55; height: 1 }
                            SymbolImage {
                                objectName: "gapSymbol"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 11
                                height: 11
                                name: row.modelData.gapSymbol
                                color: KestovanColor.metaLabel(timeline.colorScheme)
                            }
                            MetaText {
                                objectName: "gapMessage"
                                width: stack.width - 55 - 11 - 12
                                wrapMode: Text.WordWrap
                                colorScheme: timeline.colorScheme
                                text: row.modelData.gapMessage
                                font.pixelSize: 11
                                font.weight: Font.Medium
                            }
                        }
                        Row {
                            Item { width: 50; height: 1 }
                            DayProgressConnector { height: 14; topColor: row.modelData.nextColor; bottomColor: row.modelData.nextColor }
                        }
                    }
                }
            }
        }
    }

    // Under the events (or the empty day's button): why the Calendar app did not open.
    ProblemLine {
        id: openProblem
        objectName: "openProblem"
        x: 12
        width: parent.width - 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        pixelSize: 12
        text: timeline.model ? timeline.model.openProblem : ""
    }
}
