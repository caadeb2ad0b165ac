import QtQuick
import QtQuick.Shapes
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The Batteries card: up to four rings, the computer's battery first, then the connected
// Bluetooth devices (earbuds followed by their case); "No Batteries" without any.
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject provider: store ? store.batteries : null
    readonly property var rings: provider && provider.rings ? provider.rings : []
    readonly property color green: "#34c759"
    readonly property color red: "#ff3b30"

    objectName: "batteriesWidget"
    Accessible.name: qsTr("Batteries")

    Row {
        objectName: "noBatteries"
        visible: card.rings.length === 0
        anchors.centerIn: parent
        spacing: 6
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 14
            name: "battery.0percent"
            color: KestovanColor.metaLabel(card.colorScheme)
        }
        MetaText {
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: card.colorScheme
            text: qsTr("No Batteries")
            font.pixelSize: 13
        }
    }

    Row {
        visible: card.rings.length > 0
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        Repeater {
            model: KeyedRows {
                objectName: "batteryRings"
                keyField: "id"
                items: card.rings
            }
            delegate: Column {
                required property var value
                required property int index
                objectName: "battery-" + value.id
                width: card.rings.length > 0 ? (card.width - 32) / card.rings.length : 0
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: value.name + ": " + value.text

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 58
                    height: 58
                    Shape {
                        anchors.fill: parent
                        layer.enabled: true
                        layer.samples: 4
                        ShapePath {
                            strokeColor: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.15)
                            strokeWidth: 5
                            fillColor: "transparent"
                            capStyle: ShapePath.FlatCap
                            PathAngleArc { centerX: 29; centerY: 29; radiusX: 26.5; radiusY: 26.5; startAngle: 0; sweepAngle: 360 }
                        }
                    }
                    Shape {
                        id: arc
                        objectName: "levelArc"
                        readonly property color arcColor: value.low ? card.red : card.green
                        property real fill: value.fill
                        anchors.fill: parent
                        visible: fill > 0
                        layer.enabled: true
                        layer.samples: 4
                        Behavior on fill { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
                        ShapePath {
                            strokeColor: arc.arcColor
                            strokeWidth: 5
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            PathAngleArc {
                                centerX: 29; centerY: 29; radiusX: 26.5; radiusY: 26.5
                                startAngle: -90
                                sweepAngle: 360 * arc.fill
                            }
                        }
                    }
                    SymbolImage {
                        anchors.centerIn: parent
                        width: 22
                        height: 20
                        name: value.symbol
                        color: KestovanColor.primary(card.colorScheme)
                    }
                    // The bolt sits on the ring's top edge, on a disc that parts it from the arc.
                    Rectangle {
                        objectName: "chargingBolt"
                        visible: value.isCharging
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -29
                        width: 14
                        height: 14
                        radius: 7
                        color: card.colorScheme === ColorScheme.Dark ? "#3a3a3c" : "#f2f2f7"
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 10
                            height: 10
                            name: "bolt.fill"
                            color: card.green
                        }
                    }
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 4
                    spacing: 1
                    PlainText {
                        objectName: "levelText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: value.text
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: KestovanColor.primary(card.colorScheme)
                    }
                    MetaText {
                        objectName: "batteryName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        colorScheme: card.colorScheme
                        text: value.name
                        font.pixelSize: 10
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
