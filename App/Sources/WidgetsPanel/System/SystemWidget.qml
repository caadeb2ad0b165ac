import QtQuick
import QtQuick.Shapes
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The System card: CPU, memory and disk rings from the summary sampler, and More / Hide to
// open and close the system detail panel (so does a click anywhere on the card).
WidgetCard {
    id: card

    property QtObject store
    property string kind
    property Item scroller

    readonly property QtObject provider: store ? store.system : null
    readonly property QtObject detailPanel: store ? store.detailPanel : null
    readonly property bool showingDetails: detailPanel !== null && detailPanel.content === "system"

    objectName: "systemWidget"
    opensDetail: true
    Accessible.name: qsTr("System")
    Accessible.onPressAction: toggleDetails()
    Component.onDestruction: if (showingDetails) detailPanel.close()
    onClicked: toggleDetails()
    function toggleDetails() {
        if (detailPanel)
            detailPanel.toggle("system")
    }

    Column {
        width: parent.width
        height: parent.height
        spacing: 8

        WidgetHeader {
            title: qsTr("System")
            symbol: "cpu"
            tint: WidgetViews.tint("system")
            colorScheme: card.colorScheme

            // More / Hide: a stop of its own after the card's, pressed by Space or Return.
            KeyPressable {
                id: moreButton
                objectName: "systemMoreButton"
                width: moreRow.width + 16
                height: moreRow.height + 6
                colorScheme: card.colorScheme
                ringRadius: height / 2
                ringSpread: 2
                onActivated: card.toggleDetails()
                Accessible.role: Accessible.Button
                Accessible.name: moreLabel.text
                Accessible.onPressAction: card.toggleDetails()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.08)
                }
                Row {
                    id: moreRow
                    anchors.centerIn: parent
                    spacing: 3
                    MetaText {
                        id: moreLabel
                        objectName: "systemMoreLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        colorScheme: card.colorScheme
                        text: card.showingDetails ? qsTr("Hide") : qsTr("More")
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9
                        height: 9
                        name: card.showingDetails ? "chevron.left" : "chevron.right"
                        color: KestovanColor.metaLabel(card.colorScheme)
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: moreButton.activate()
                }
            }
        }

        Row {
            width: parent.width
            Repeater {
                model: KeyedRows {
                    objectName: "systemRings"
                    keyField: "symbol"
                    items: card.provider && card.provider.rings ? card.provider.rings : []
                }
                delegate: Column {
                    required property var value
                    required property int index
                    objectName: "systemRing" + index
                    width: card.width > 32 ? (card.width - 32) / 3 : 0
                    spacing: 8

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 52
                        height: 52
                        Shape {
                            anchors.fill: parent
                            layer.enabled: true
                            layer.samples: 4
                            ShapePath {
                                strokeColor: KestovanColor.withOpacity(KestovanColor.primary(card.colorScheme), 0.15)
                                strokeWidth: 5
                                fillColor: "transparent"
                                PathAngleArc { centerX: 26; centerY: 26; radiusX: 23.5; radiusY: 23.5; startAngle: 0; sweepAngle: 360 }
                            }
                        }
                        Shape {
                            id: arc
                            objectName: "ringArc"
                            property real fill: value.fill
                            readonly property color arcColor: value.tint
                            anchors.fill: parent
                            layer.enabled: true
                            layer.samples: 4
                            Behavior on fill { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
                            ShapePath {
                                strokeColor: arc.arcColor
                                strokeWidth: 5
                                fillColor: "transparent"
                                capStyle: ShapePath.RoundCap
                                PathAngleArc {
                                    centerX: 26; centerY: 26; radiusX: 23.5; radiusY: 23.5
                                    startAngle: -90
                                    sweepAngle: 360 * Math.max(0, Math.min(1, arc.fill))
                                }
                            }
                            visible: arc.fill > 0
                        }
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 17
                            height: 17
                            name: value.symbol
                            color: KestovanColor.primary(card.colorScheme)
                        }
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 1
                        width: parent.width - 4
                        PlainText {
                            objectName: "ringDetail"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: value.detail
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            elide: Text.ElideRight
                            color: KestovanColor.primary(card.colorScheme)
                        }
                        MetaText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            colorScheme: card.colorScheme
                            text: value.title
                            font.pixelSize: 10
                        }
                    }
                }
            }
        }
    }
}
