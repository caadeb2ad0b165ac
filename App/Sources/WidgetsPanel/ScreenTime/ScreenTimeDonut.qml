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
    Column {
        anchors.centerIn: parent
        width: donut.diameter * 0.6
        PlainText {
            objectName: "donutTotal"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ScreenTimeViews.duration(donut.totalSeconds)
            font.pixelSize: Math.max(14, 0.14 * donut.diameter)
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: font.pixelSize * 0.7
            color: KestovanColor.primary(donut.colorScheme)
        }
        MetaText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Today")
            font.pixelSize: Math.max(9, 0.09 * donut.diameter)
            font.weight: Font.Medium
            colorScheme: donut.colorScheme
        }
    }
}
