import QtQuick
import Kestovan.DesignSystem

// One small metric of the weather views: a symbol in its tint and the value.
Row {
    id: metric

    property string symbol
    property string value
    property color tint
    property color textColor
    property int symbolSize: 11
    property int valueSize: 12

    spacing: 5
    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: metric.symbolSize
        name: metric.symbol
        color: metric.tint
    }
    MonospacedDigitsText {
        objectName: "weatherMetricValue"
        anchors.verticalCenter: parent.verticalCenter
        text: metric.value
        font.pixelSize: metric.valueSize
        font.weight: Font.Bold
        color: metric.textColor
    }
}
