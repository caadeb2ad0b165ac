import QtQuick
import QtQuick.Shapes
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// A donut of sectors (from ScreenTimeViews: start and sweep in degrees from the top) with
// the total and "Today" in its hole.
Item {
    id: donut

    property var sectors: []
    property double totalSeconds: 0
    property real diameter: 92
    property int colorScheme: Appearance.colorScheme

    readonly property real ringWidth: diameter / 2 * (1 - 0.62)
    readonly property real middleRadius: diameter / 2 - ringWidth / 2

    width: diameter
    height: diameter
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Screen time today: ") + ScreenTimeViews.duration(totalSeconds)

    Repeater {
        model: donut.sectors
        delegate: Shape {
            required property var modelData
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: modelData.color
                strokeWidth: donut.ringWidth
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: donut.diameter / 2
                    centerY: donut.diameter / 2
                    radiusX: donut.middleRadius
                    radiusY: donut.middleRadius
                    startAngle: modelData.startAngle - 90
                    sweepAngle: modelData.sweepAngle
                }
            }
        }
    }
    // The total and "Today" inside the hole: a long total ("3 Std. 39 Min.") takes two lines,
    // broken only between its parts, and shrinks before it would reach the ring.
    Column {
        anchors.centerIn: parent
        width: donut.diameter * 0.52
        PlainText {
            id: total
            objectName: "donutTotal"
            // One line while it fits at four fifths of its size, else two.
            readonly property bool wraps: oneLine.advanceWidth * 0.8 > width
            width: parent.width
            height: donut.diameter * 0.3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: ScreenTimeViews.duration(donut.totalSeconds).replace(/(\d) /g, "$1\u00a0")
            font.pixelSize: Math.max(14, 0.14 * donut.diameter)
            font.weight: Font.DemiBold
            wrapMode: wraps ? Text.WordWrap : Text.NoWrap
            maximumLineCount: 2
            lineHeight: 0.9
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            color: KestovanColor.primary(donut.colorScheme)
            TextMetrics { id: oneLine; font.pixelSize: total.font.pixelSize; font.weight: total.font.weight; text: total.text }
        }
        MetaText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Today")
            font.pixelSize: Math.max(9, 0.09 * donut.diameter)
            font.weight: Font.Medium
            elide: Text.ElideRight
            colorScheme: donut.colorScheme
        }
    }
}
