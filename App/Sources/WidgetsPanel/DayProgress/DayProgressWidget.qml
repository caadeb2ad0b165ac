import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The day-progress card: a ring of the working day done with its centre label, the time until
// the start or the time left, one pill per clock hour of the working day and a caption; the
// header shows the working hours. Redrawn every 30 s while on screen; a click opens or closes
// the day-progress detail beside it.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool showsDetail: detailPanel !== null && detailPanel.content === "dayProgress"
    readonly property color teal: "#30B0C7"

    objectName: "dayProgressCard"
    opensDetail: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show Day Progress")
    Accessible.onPressAction: toggle()
    onClicked: toggle()
    Component.onDestruction: {
        if (showsDetail)
            detailPanel.close()
    }
    function toggle() {
        if (detailPanel)
            detailPanel.toggle("dayProgress")
    }

    Timeline {
        id: redraw
        time: card.store ? card.store.time : null
        schedule: Timeline.Every30Seconds
    }
    DayProgressModel {
        id: day
        time: card.store ? card.store.time : null
        instant: redraw.instant
    }

    Column {
        width: parent.width
        height: parent.height
        spacing: 10

        WidgetHeader {
            id: header
            title: qsTr("Day Progress")
            symbol: day.symbol
            tint: card.teal
            colorScheme: card.colorScheme
            Row {
                spacing: 6
                MetaText {
                    objectName: "workingHours"
                    anchors.verticalCenter: parent.verticalCenter
                    colorScheme: card.colorScheme
                    text: day.range
                    font.pixelSize: 10
                    font.weight: Font.Medium
                }
                SymbolImage {
                    objectName: "detailChevron"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: card.showsDetail ? "chevron.left" : "chevron.right"
                    color: KestovanColor.metaLabel(card.colorScheme)
                    Accessible.ignored: true
                }
            }
        }

        Row {
            width: parent.width
            height: parent.height - header.height - parent.spacing
            spacing: 14

            Item {
                id: ring
                objectName: "dayProgressRing"
                readonly property real diameter: 84
                readonly property real lineWidth: 9
                readonly property real progress: day.progress
                anchors.verticalCenter: parent.verticalCenter
                width: diameter
                height: diameter

                Canvas {
                    id: arc
                    anchors.fill: parent
                    readonly property color track: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.08)
                    readonly property real progress: ring.progress
                    onProgressChanged: requestPaint()
                    onTrackChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const c = width / 2
                        const r = (ring.diameter - ring.lineWidth) / 2
                        ctx.lineWidth = ring.lineWidth
                        ctx.strokeStyle = track
                        ctx.beginPath()
                        ctx.arc(c, c, r, 0, 2 * Math.PI)
                        ctx.stroke()
                        if (progress <= 0)
                            return
                        // Conical gradients run counter-clockwise from their angle (12 o'clock
                        // here): clockwise the arc brightens from 45 % to the full tint at its end.
                        const start = -Math.PI / 2
                        const gradient = ctx.createConicalGradient(c, c, Math.PI / 2)
                        const tint = card.teal
                        gradient.addColorStop(0, tint)
                        gradient.addColorStop(Math.min(1 - progress, 0.999), tint)
                        gradient.addColorStop(1, Qt.rgba(tint.r, tint.g, tint.b, 0.45))
                        ctx.strokeStyle = gradient
                        ctx.lineCap = "round"
                        ctx.beginPath()
                        ctx.arc(c, c, r, start, start + 2 * Math.PI * Math.min(progress, 0.99999))
                        ctx.stroke()
                    }
                }
                Rectangle {
                    objectName: "endDot"
                    visible: ring.progress > 0 && ring.progress < 1
                    readonly property real radiusOnRing: (ring.diameter - ring.lineWidth) / 2
                    readonly property real angle: 2 * Math.PI * ring.progress - Math.PI / 2
                    width: 0.45 * ring.lineWidth
                    height: width
                    radius: width / 2
                    color: "white"
                    x: ring.width / 2 + radiusOnRing * Math.cos(angle) - width / 2
                    y: ring.height / 2 + radiusOnRing * Math.sin(angle) - height / 2
                }
                Column {
                    objectName: "ringCenterDuring"
                    visible: day.phase === "during"
                    anchors.centerIn: parent
                    MonospacedDigitsText {
                        objectName: "percent"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: day.percent
                        font.pixelSize: 19
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(card.colorScheme)
                    }
                    MetaText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        colorScheme: card.colorScheme
                        text: qsTr("of day")
                        font.pixelSize: 9
                        font.weight: Font.Medium
                    }
                }
                SymbolImage {
                    objectName: "ringCenterSymbol"
                    visible: day.phase !== "during"
                    anchors.centerIn: parent
                    width: day.phase === "after" ? 24 : 22
                    height: width
                    name: day.phase === "after" ? "checkmark" : "sunrise.fill"
                    color: card.teal
                }
                Accessible.role: Accessible.ProgressBar
                Accessible.name: day.phase === "during" ? day.percent + " " + qsTr("of day") : ""
            }

            Column {
                id: texts
                width: parent.width - ring.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter

                Column {
                    visible: day.phase === "before"
                    MetaText {
                        colorScheme: card.colorScheme
                        text: qsTr("Starts in")
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                    MonospacedDigitsText {
                        objectName: "untilStart"
                        text: day.phase === "before" ? day.duration : ""
                        font.pixelSize: 24
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(card.colorScheme)
                    }
                }
                Row {
                    visible: day.phase === "during"
                    topPadding: 4
                    spacing: 4
                    MonospacedDigitsText {
                        id: remaining
                        objectName: "remaining"
                        text: day.phase === "during" ? day.duration : ""
                        font.pixelSize: 24
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(card.colorScheme)
                    }
                    MetaText {
                        // On the large digits' baseline.
                        anchors.bottom: remaining.bottom
                        anchors.bottomMargin: 5
                        colorScheme: card.colorScheme
                        text: qsTr("left")
                        font.pixelSize: 12
                        font.weight: Font.Medium
                    }
                }
                PlainText {
                    objectName: "doneForToday"
                    visible: day.phase === "after"
                    topPadding: 4
                    text: qsTr("Done for today")
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: KestovanColor.primary(card.colorScheme)
                }
                Item {
                    width: 1
                    height: 10
                }
                Row {
                    id: hourBar
                    objectName: "hourBar"
                    readonly property real available: width - spacing * Math.max(0, day.segments.length - 1)
                    width: parent.width
                    height: 6
                    spacing: 2
                    Accessible.ignored: true
                    Repeater {
                        model: day.segments
                        Rectangle {
                            required property var modelData
                            objectName: "hourPill"
                            width: Math.max(2, hourBar.available * modelData.share)
                            height: hourBar.height
                            radius: height / 2
                            clip: true
                            color: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.1)
                            Rectangle {
                                objectName: "hourFill"
                                width: parent.width * parent.modelData.fill
                                height: parent.height
                                radius: height / 2
                                color: card.teal
                            }
                        }
                    }
                }
                MetaText {
                    objectName: "caption"
                    topPadding: 6
                    width: parent.width
                    colorScheme: card.colorScheme
                    text: day.caption
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
