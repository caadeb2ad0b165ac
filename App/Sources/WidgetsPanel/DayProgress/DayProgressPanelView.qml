import QtQuick
import QtQuick.Controls as Controls
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The day-progress detail: a title row with today's item count and the time to the next
// event, a sidebar with today, the working day's figures, the event count and the working
// hours, and today's events as a timeline. Redrawn every 30 s and when the calendar or the
// working hours change; only the event pills redraw every second.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme
    readonly property color teal: "#30B0C7"
    readonly property color primary: KestovanColor.primary(colorScheme)

    objectName: "dayProgressPanel"

    Timeline {
        id: redraw
        time: panel.store ? panel.store.time : null
        schedule: Timeline.Every30Seconds
    }
    DayProgressPanelModel {
        id: figures
        provider: panel.store ? panel.store.calendar : null
        time: panel.store ? panel.store.time : null
        instant: redraw.instant
    }

    Column {
        anchors.fill: parent

        Row {
            id: header
            x: 16
            width: parent.width - 32
            topPadding: 16
            bottomPadding: 10
            spacing: 8
            Row {
                id: titles
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                PlainText {
                    id: title
                    text: qsTr("Day Progress")
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    color: panel.primary
                }
                MetaText {
                    objectName: "itemCount"
                    visible: text !== ""
                    anchors.baseline: title.baseline
                    colorScheme: panel.colorScheme
                    text: figures.itemCount
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }
            Item {
                width: Math.max(4, header.width - titles.width - next.width - close.width - 3 * header.spacing)
                height: 1
            }
            Row {
                id: next
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                visible: figures.nextEvent !== ""
                width: visible ? implicitWidth : 0
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    name: "clock"
                    color: KestovanColor.metaLabel(panel.colorScheme)
                }
                MetaText {
                    objectName: "nextEvent"
                    colorScheme: panel.colorScheme
                    text: figures.nextEvent
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }
            DetailPanelCloseButton {
                id: close
                objectName: "closeDetail"
                anchors.verticalCenter: parent.verticalCenter
                colorScheme: panel.colorScheme
                onClicked: panel.store.detailPanel.close()
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: KestovanColor.withOpacity(panel.primary, 0.35 * 0.3)
        }
        Row {
            width: parent.width
            height: parent.height - header.height - 1

            FocusInView { flickable: sidebar; margin: 6 }
            Flickable {
                id: sidebar
                objectName: "dayProgressSidebar"
                width: 148
                height: parent.height
                contentHeight: sidebarColumn.implicitHeight + 26
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
                clip: true

                Column {
                    id: sidebarColumn
                    x: 12
                    y: 12
                    width: sidebar.width - 24
                    spacing: 14

                    Column {
                        width: parent.width
                        spacing: 2
                        PlainText {
                            text: qsTr("Today")
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: panel.primary
                        }
                        MetaText {
                            objectName: "today"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            colorScheme: panel.colorScheme
                            text: figures.today
                            font.pixelSize: 11
                            font.weight: Font.Medium
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        MetaText {
                            colorScheme: panel.colorScheme
                            text: qsTr("Workday")
                            font.pixelSize: 11
                            font.weight: Font.Bold
                        }
                        Item {
                            width: parent.width
                            height: elapsed.height
                            MonospacedDigitsText {
                                id: elapsed
                                objectName: "elapsed"
                                text: figures.elapsed
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: KestovanColor.metaLabel(panel.colorScheme)
                            }
                            MonospacedDigitsText {
                                objectName: "workdayPercent"
                                anchors.right: parent.right
                                text: figures.percent
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: KestovanColor.metaLabel(panel.colorScheme)
                            }
                        }
                        Rectangle {
                            objectName: "workdayBar"
                            width: parent.width
                            height: 6
                            radius: 3
                            color: KestovanColor.withOpacity(panel.primary, 0.08)
                            Rectangle {
                                objectName: "workdayFill"
                                height: parent.height
                                radius: 3
                                width: Math.max(figures.progress > 0 ? 4 : 0, Math.max(0, parent.width * figures.progress))
                                color: panel.teal
                            }
                        }
                        Column {
                            width: parent.width
                            spacing: 2
                            MetaText {
                                objectName: "workdayCaption"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                colorScheme: panel.colorScheme
                                text: figures.caption
                                font.pixelSize: 11
                                font.weight: Font.Medium
                            }
                            MetaText {
                                objectName: "workdayRange"
                                colorScheme: panel.colorScheme
                                text: figures.range
                                font.pixelSize: 11
                                font.weight: Font.Medium
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 6
                        MetaText {
                            colorScheme: panel.colorScheme
                            text: qsTr("On this timeline")
                            font.pixelSize: 11
                            font.weight: Font.Bold
                        }
                        Item {
                            width: parent.width
                            height: 16
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                SymbolImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 14
                                    height: 11
                                    name: "calendar"
                                    color: KestovanColor.metaLabel(panel.colorScheme)
                                }
                                MetaText {
                                    colorScheme: panel.colorScheme
                                    text: qsTr("Events")
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                }
                            }
                            MonospacedDigitsText {
                                objectName: "eventCount"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: figures.eventCount.toString()
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: KestovanColor.metaLabel(panel.colorScheme)
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 6
                        MetaText {
                            colorScheme: panel.colorScheme
                            text: qsTr("Working hours")
                            font.pixelSize: 11
                            font.weight: Font.Bold
                        }
                        // Tab goes from one time to the other, then on out of the pair.
                        DayProgressTimeTile {
                            id: workStart
                            objectName: "workStart"
                            label: qsTr("Start")
                            time: figures.startTime
                            minutes: figures.startMinutes
                            model: figures
                            colorScheme: panel.colorScheme
                            onPicked: minutes => figures.pickStart(minutes)
                        }
                        DayProgressTimeTile {
                            id: workEnd
                            objectName: "workEnd"
                            label: qsTr("End")
                            time: figures.endTime
                            minutes: figures.endMinutes
                            model: figures
                            colorScheme: panel.colorScheme
                            onPicked: minutes => figures.pickEnd(minutes)
                        }
                    }
                }
            }
            Item {
                width: 1
                height: parent.height
                Rectangle {
                    y: 10
                    width: 1
                    height: parent.height - 20
                    color: KestovanColor.withOpacity(panel.primary, 0.08)
                }
            }
            DayProgressTimelineView {
                width: parent.width - sidebar.width - 1
                height: parent.height
                model: figures
                store: panel.store
                colorScheme: panel.colorScheme
            }
        }
    }
}
