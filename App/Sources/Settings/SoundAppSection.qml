import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One section of the app picker: its upper-case title over a grid of app tiles (80 to 100
// wide, 20 apart, rows 24 apart). A selected tile has an accent ring and a check badge.
Column {
    id: section

    property string title
    property var apps: []
    property int colorScheme: Appearance.colorScheme
    signal toggled(string bundleID, string name)

    readonly property int columns: Math.max(1, Math.floor((width + 20) / (80 + 20)))
    readonly property real tileWidth: Math.min(100, (width - 20 * (columns - 1)) / columns)

    spacing: 14

    Text {
        text: section.title.toUpperCase()
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.8
        color: KestovanColor.quietLabel(section.colorScheme)
    }

    Grid {
        columns: section.columns
        columnSpacing: 20
        rowSpacing: 24
        Repeater {
            model: section.apps
            delegate: Item {
                id: tile
                required property var modelData
                readonly property bool isSelected: modelData.selected
                objectName: "tile_" + modelData.bundleID
                width: section.tileWidth
                height: 64 + 8 + name.height
                Item {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    AppIconView {
                        anchors.fill: parent
                        bundleID: tile.modelData.bundleID
                        size: 64
                        scale: hover.hovered ? 1.05 : 1
                        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                    }
                    Rectangle {
                        objectName: "selectionRing"
                        anchors.fill: parent
                        anchors.margins: -4
                        radius: 16
                        color: "transparent"
                        border.width: 2
                        border.color: tile.isSelected ? "#0A84FF" : "transparent"
                    }
                    Item {
                        objectName: "selectionBadge"
                        visible: scale > 0.01
                        x: parent.width - width / 2 - 4 + 7
                        y: -height / 2 + 4 - 7
                        width: 22
                        height: 22
                        scale: tile.isSelected ? 1 : 0.00001
                        opacity: tile.isSelected ? 1 : 0
                        Behavior on scale { NumberAnimation { duration: 200 } }
                        Behavior on opacity { NumberAnimation { duration: 200 } }
                        Rectangle { anchors.fill: parent; radius: 11; color: "white" }
                        SymbolImage {
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            name: "checkmark.circle.fill"
                            color: "#0A84FF"
                        }
                    }
                }
                Text {
                    id: name
                    anchors.top: icon.bottom
                    anchors.topMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 90
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: tile.modelData.name
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: tile.isSelected ? KestovanColor.primary(section.colorScheme) : KestovanColor.metaLabel(section.colorScheme)
                }
                HoverHandler { id: hover }
                TapHandler { onTapped: section.toggled(tile.modelData.bundleID, tile.modelData.name) }
            }
        }
    }
}
