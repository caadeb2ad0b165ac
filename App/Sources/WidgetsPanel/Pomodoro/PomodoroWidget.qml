import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The pomodoro card: the header with the day's count, the small ring (its centre plays and
// pauses) and, on the right, the timer's name with arrows to switch timers, its status and
// the reset / play-pause / skip controls, or the completion block that offers the next
// session. A click on the card opens or closes the pomodoro detail beside it.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    // The engine (a stand-in provider of the store's tests has none of its properties).
    readonly property QtObject timer: store && store.pomodoro && store.pomodoro.statusText !== undefined ? store.pomodoro : null
    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool detailShown: detailPanel !== null && detailPanel.content === "pomodoro"
    readonly property bool awaiting: timer !== null && timer.isAwaitingNext
    readonly property color timerColor: timer ? timer.displayColor : "gray"

    objectName: "pomodoroCard"
    opensDetail: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show Pomodoro")
    Accessible.onPressAction: toggleDetail()
    onClicked: toggleDetail()
    Component.onDestruction: {
        // A card that goes while its detail shows closes it.
        if (detailShown)
            detailPanel.close()
    }
    function toggleDetail() {
        if (detailPanel)
            detailPanel.toggle("pomodoro")
    }

    // Steps once a second while a session runs and the card is on screen.
    PomodoroTimeline {
        id: timeline
        timer: card.timer
        active: card.visible && card.Window.visibility !== Window.Hidden
    }

    Column {
        width: parent.width
        height: parent.height
        spacing: 8

        WidgetHeader {
            id: header
            title: qsTr("Pomodoro")
            symbol: card.timer ? card.timer.displaySymbol : "timer"
            tint: card.timerColor
            colorScheme: card.colorScheme
            Row {
                spacing: 6
                MetaText {
                    objectName: "pomodoroTodayCount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.timer !== null && card.timer.sessionsToday >= 1
                    colorScheme: card.colorScheme
                    text: card.timer ? card.timer.todayText : ""
                    font.pixelSize: 10
                    font.weight: Font.Medium
                }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: card.detailShown ? "chevron.left" : "chevron.right"
                    color: KestovanColor.metaLabel(card.colorScheme)
                    Accessible.ignored: true
                }
            }
        }

        Row {
            id: body
            width: parent.width
            height: parent.height - header.height - parent.spacing
            spacing: 14

            PomodoroRing {
                id: ring
                anchors.verticalCenter: parent.verticalCenter
                timer: card.timer
                now: timeline.now
                diameter: 92
                lineWidth: 7
                labelSize: 18
                colorScheme: card.colorScheme
            }

            Item {
                id: side
                width: body.width - ring.width - body.spacing
                height: body.height

                // The switcher, the status and the controls.
                Item {
                    anchors.fill: parent
                    visible: !card.awaiting
                    Item {
                        id: switcher
                        width: parent.width
                        height: 22
                        PlainText {
                            objectName: "pomodoroTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 2 * 22 - 6 - 4
                            text: card.timer ? card.timer.displayTitle : ""
                            // The timer's colour, deep enough to read as text on a light card.
                            color: KestovanColor.legibleText(card.timerColor, card.colorScheme)
                            font.pixelSize: 15
                            font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            elide: Text.ElideRight
                        }
                        Row {
                            anchors.right: parent.right
                            spacing: 6
                            PomodoroCircleButton {
                                objectName: "pomodoroPrevious"
                                symbol: "chevron.left"
                                size: 22
                                iconSize: 10
                                label: qsTr("Previous Timer")
                                colorScheme: card.colorScheme
                                onClicked: card.timer.cycle(-1)
                            }
                            PomodoroCircleButton {
                                objectName: "pomodoroNext"
                                symbol: "chevron.right"
                                size: 22
                                iconSize: 10
                                label: qsTr("Next Timer")
                                colorScheme: card.colorScheme
                                onClicked: card.timer.cycle(1)
                            }
                        }
                    }
                    PomodoroStatusText {
                        width: parent.width
                        y: switcher.height + Math.max(4, (controls.y - switcher.height - height) / 2)
                        timer: card.timer
                        colorScheme: card.colorScheme
                    }
                    Row {
                        id: controls
                        anchors.bottom: parent.bottom
                        spacing: 10
                        PomodoroCircleButton {
                            objectName: "pomodoroReset"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.counterclockwise"
                            size: 30
                            iconSize: 12
                            label: qsTr("Reset")
                            colorScheme: card.colorScheme
                            onClicked: card.timer.reset()
                        }
                        PomodoroCircleButton {
                            objectName: "pomodoroPlayPause"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: card.timer && card.timer.isRunning ? "pause.fill" : "play.fill"
                            size: 38
                            iconSize: 15
                            label: card.timer && card.timer.isRunning ? qsTr("Pause") : qsTr("Start")
                            fill: card.timerColor
                            colorScheme: card.colorScheme
                            onClicked: card.timer.toggle()
                        }
                        PomodoroCircleButton {
                            objectName: "pomodoroSkip"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "forward.fill"
                            size: 30
                            iconSize: 12
                            label: qsTr("Skip")
                            colorScheme: card.colorScheme
                            onClicked: card.timer.skip()
                        }
                    }
                }

                // The completion block.
                Item {
                    objectName: "pomodoroCompletion"
                    anchors.fill: parent
                    visible: card.awaiting
                    Column {
                        width: parent.width
                        spacing: 2
                        PlainText {
                            objectName: "pomodoroHeadline"
                            width: parent.width
                            text: card.timer ? card.timer.completionHeadline : ""
                            color: KestovanColor.primary(card.colorScheme)
                            font.pixelSize: 15
                            font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            elide: Text.ElideRight
                        }
                        MetaText {
                            width: parent.width
                            colorScheme: card.colorScheme
                            text: card.timer ? card.timer.completionSubheadline : ""
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }
                    Row {
                        anchors.bottom: parent.bottom
                        spacing: 8
                        PomodoroCapsuleButton {
                            objectName: "pomodoroNextSession"
                            anchors.verticalCenter: parent.verticalCenter
                            maximumTitleWidth: side.width - 2 * 28 - 2 * 8 - 24
                            title: card.timer ? card.timer.nextSessionButtonTitle : ""
                            color: card.timer ? card.timer.nextSessionColor : "gray"
                            onClicked: {
                                card.timer.selectSession(card.timer.nextSession)
                                card.timer.start()
                            }
                        }
                        PomodoroCircleButton {
                            objectName: "pomodoroRepeat"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.clockwise"
                            size: 28
                            iconSize: 11
                            label: qsTr("Repeat")
                            colorScheme: card.colorScheme
                            onClicked: card.timer.repeatSession()
                        }
                        PomodoroCircleButton {
                            objectName: "pomodoroDismiss"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "xmark"
                            size: 28
                            iconSize: 11
                            label: qsTr("Dismiss")
                            colorScheme: card.colorScheme
                            onClicked: card.timer.dismissCompletion()
                        }
                    }
                }
            }
        }
    }
}
