import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One app of the sound app picker: its icon (a little larger under the pointer) with an
// accent ring and a check badge while the app has a sound of its own, and its name below.
// The current tile of a grid that has the keyboard has it too, and wears the focus ring.
Item {
    id: tile

    required property string bundleID
    required property string name
    required property bool selected
    property int colorScheme: Appearance.colorScheme
    signal toggled(string bundleID, string name)

    objectName: "tile_" + bundleID
    height: 64 + 8 + label.height

    function toggle() { tile.toggled(tile.bundleID, tile.name) }

    Item {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        AppIconView {
            anchors.fill: parent
            bundleID: tile.bundleID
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
            border.color: tile.selected ? "#0A84FF" : "transparent"
            FocusRing {
                target: tile
                colorScheme: tile.colorScheme
                targetRadius: 16
            }
        }
        Item {
            objectName: "selectionBadge"
            visible: scale > 0.01
            x: parent.width - width / 2 - 4 + 7
            y: -height / 2 + 4 - 7
            width: 22
            height: 22
            scale: tile.selected ? 1 : 0.00001
            opacity: tile.selected ? 1 : 0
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
        id: label
        anchors.top: icon.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: 90
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: tile.name
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Medium
        color: tile.selected ? KestovanColor.primary(tile.colorScheme) : KestovanColor.metaLabel(tile.colorScheme)
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: tile.toggle() }
}
