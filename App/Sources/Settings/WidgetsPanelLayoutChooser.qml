import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The two looks of the widgets panel as tiles with a miniature of the left screen edge,
// Floating first; `chosen` carries "floating" or "panel" for the owner to store.
Row {
    id: chooser
    property string selection: "floating"
    property int colorScheme: Appearance.colorScheme
    signal chosen(string layout)
    SetupPalette { id: kit; colorScheme: chooser.colorScheme }

    readonly property var options: [
        { layout: "floating", title: qsTr("Floating"), caption: qsTr("Each widget as its own card on the desktop") },
        { layout: "panel", title: qsTr("Panel"), caption: qsTr("Cards on a blurred background shaped around them") }
    ]
    readonly property color ink: kit.faded(kit.isLight ? "black" : "white", kit.pick(0.22, 0.32))
    readonly property color panelFill: kit.faded(kit.isLight ? "black" : "white", kit.pick(0.09, 0.12))

    width: parent ? parent.width : 560
    spacing: 12

    Repeater {
        model: chooser.options
        LayoutTile {
            id: tile
            required property var modelData
            objectName: "widgetsLayoutTile_" + modelData.layout
            width: (chooser.width - chooser.spacing) / 2
            colorScheme: chooser.colorScheme
            title: modelData.title
            caption: modelData.caption
            isSelected: chooser.selection === modelData.layout
            onClicked: chooser.chosen(modelData.layout)
            thumbnail: Component {
                Item {
                    id: thumb
                    readonly property real w: width * 0.3
                    readonly property real h: height - 12
                    readonly property real v: w - 8
                    Item {
                        x: 6
                        y: 6
                        width: thumb.w
                        height: thumb.h
                        ShapeFill {
                            objectName: "widgetsPanelFill"
                            anchors.fill: parent
                            shape: RoundedRectShape { cornerRadius: 7 }
                            color: tile.modelData.layout === "panel" ? chooser.panelFill
                                                                     : Qt.rgba(chooser.panelFill.r, chooser.panelFill.g, chooser.panelFill.b, chooser.panelFill.a * 0.3)
                        }
                        Column {
                            x: 4
                            y: 4
                            spacing: 4
                            Rectangle {
                                width: thumb.v * 0.6
                                height: 4
                                radius: 2
                                color: Qt.rgba(chooser.ink.r, chooser.ink.g, chooser.ink.b, chooser.ink.a * 0.7)
                            }
                            ShapeFill { width: thumb.v; height: 18; shape: RoundedRectShape { cornerRadius: 4 } color: chooser.ink }
                            Row {
                                spacing: 3
                                Repeater {
                                    model: 2
                                    ShapeFill { width: (thumb.v - 3) / 2; height: 18; shape: RoundedRectShape { cornerRadius: 4 } color: chooser.ink }
                                }
                            }
                            ShapeFill { width: thumb.v; height: 18; shape: RoundedRectShape { cornerRadius: 4 } color: chooser.ink }
                        }
                    }
                }
            }
        }
    }
}
