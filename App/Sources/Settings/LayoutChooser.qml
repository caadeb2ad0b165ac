import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The four designs of the notification panel as tiles with a miniature of the right screen
// edge; `chosen` carries the picked design ("panel", "panelClassic", "floating",
// "floatingPlain") for the owner to store.
Row {
    id: chooser
    property string selection: "floating"
    property int colorScheme: Appearance.colorScheme
    signal chosen(string mode)
    SetupPalette { id: kit; colorScheme: chooser.colorScheme }

    readonly property var options: [
        { mode: "panel", title: qsTr("Panel"), caption: qsTr("Side column shaped around the cards") },
        { mode: "panelClassic", title: qsTr("Classic Panel"), caption: qsTr("Plain rounded side column") },
        { mode: "floating", title: qsTr("Floating"), caption: qsTr("Stacked cards on a dark blur") },
        { mode: "floatingPlain", title: qsTr("Plain Floating"), caption: qsTr("Just the cards") }
    ]
    readonly property color ink: kit.faded(kit.isLight ? "black" : "white", kit.pick(0.22, 0.32))
    readonly property color panelFill: kit.faded(kit.isLight ? "black" : "white", kit.pick(0.09, 0.12))

    width: parent ? parent.width : 560
    spacing: 12

    component MiniCard: Item {
        property real cardWidth: 40
        width: cardWidth
        height: 14
        ShapeFill { anchors.fill: parent; shape: RoundedRectShape { cornerRadius: 4 } color: chooser.ink }
        Row {
            x: 3
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Rectangle { width: 6; height: 6; radius: 3; color: Qt.rgba(1, 1, 1, 0.35) }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Rectangle { width: cardWidth * 0.45; height: 2; radius: 1; color: Qt.rgba(1, 1, 1, 0.35) }
                Rectangle { width: cardWidth * 0.3; height: 2; radius: 1; color: Qt.rgba(1, 1, 1, 0.2) }
            }
        }
    }

    component MiniStack: Column {
        property real cardWidth: 40
        spacing: 4
        Rectangle {
            x: parent.width - width
            width: cardWidth * 0.55
            height: 4
            radius: 2
            color: Qt.rgba(chooser.ink.r, chooser.ink.g, chooser.ink.b, chooser.ink.a * 0.7)
        }
        Repeater { model: 3; MiniCard { cardWidth: parent.cardWidth } }
    }

    Repeater {
        model: chooser.options
        LayoutTile {
            id: tile
            required property var modelData
            objectName: "layoutTile_" + modelData.mode
            width: (chooser.width - chooser.spacing * 3) / 4
            colorScheme: chooser.colorScheme
            title: modelData.title
            caption: modelData.caption
            isSelected: chooser.selection === modelData.mode
            onClicked: chooser.chosen(modelData.mode)
            thumbnail: Component {
                Item {
                    id: thumb
                    readonly property real w: width * 0.46
                    readonly property real h: height - 12
                    readonly property real c: w - 8
                    Item {
                        x: thumb.width - thumb.w - 6
                        y: 6
                        width: thumb.w
                        height: thumb.h
                        Column {
                            visible: tile.modelData.mode === "panel"
                            spacing: 2
                            Repeater {
                                model: 3
                                Item {
                                    width: thumb.w
                                    height: 22
                                    ShapeFill { anchors.fill: parent; shape: RoundedRectShape { cornerRadius: 6 } color: chooser.panelFill }
                                    MiniCard { anchors.centerIn: parent; cardWidth: thumb.c }
                                }
                            }
                        }
                        ShapeFill {
                            visible: tile.modelData.mode === "panelClassic"
                            anchors.fill: parent
                            shape: RoundedRectShape { cornerRadius: 7 }
                            color: chooser.panelFill
                        }
                        MiniStack {
                            visible: tile.modelData.mode === "panelClassic"
                            y: 5
                            anchors.horizontalCenter: parent.horizontalCenter
                            cardWidth: thumb.c
                        }
                        Item {
                            visible: tile.modelData.mode === "floating" || tile.modelData.mode === "floatingPlain"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: thumb.c + 8
                            height: floatingStack.height + 8
                            ShapeFill {
                                objectName: "floatingBackdrop"
                                visible: tile.modelData.mode === "floating"
                                anchors.fill: parent
                                shape: RoundedRectShape { cornerRadius: 7 }
                                color: Qt.rgba(0, 0, 0, kit.pick(0.28, 0.45))
                            }
                            MiniStack { id: floatingStack; x: 4; y: 4; cardWidth: thumb.c }
                        }
                    }
                }
            }
        }
    }
}
