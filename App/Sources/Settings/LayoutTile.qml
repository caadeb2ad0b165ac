import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// One choice of a layout chooser: the miniature (the caller's `thumbnail`), a check mark
// while chosen, the title and a two-line caption. The whole tile takes the click; Tab reaches
// it, its miniature shows the focus ring, and Space or Return chooses it.
Item {
    id: tile
    property string title: ""
    property string caption: ""
    property bool isSelected: false
    property Component thumbnail
    property int colorScheme: Appearance.colorScheme
    signal clicked()
    SetupPalette { id: kit; colorScheme: tile.colorScheme }

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: isSelected
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.clicked()
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    Column {
        id: column
        width: tile.width
        spacing: 8
        Item {
            width: parent.width
            height: 84
            ShapeFill {
                anchors.fill: parent
                shape: RoundedRectShape { cornerRadius: 10 }
                color: kit.faded(kit.isLight ? "black" : "white", kit.pick(0.04, 0.05))
                strokeColor: tile.isSelected ? kit.faded(kit.textPrimary, 0.85) : kit.faded(kit.border, 0.6)
                strokeWidth: tile.isSelected ? 1.5 : 0.5
            }
            Loader {
                anchors.fill: parent
                sourceComponent: tile.thumbnail
            }
            FocusRing { target: tile; colorScheme: tile.colorScheme; targetRadius: 10 }
            SymbolImage {
                objectName: "checkMark"
                x: parent.width - width - 6
                y: 6
                width: 13
                height: 13
                name: "checkmark.circle.fill"
                color: kit.textPrimary
                // The tick in the colour of the page, as if cut out of the disc: white on
                // the dark scheme's white disc would not show.
                markColor: kit.isLight ? "white" : kit.background
                visible: scale > 0.01
                scale: tile.isSelected ? 1 : 0
                opacity: tile.isSelected ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }
        }
        Column {
            width: parent.width
            spacing: 2
            Text {
                objectName: "tileTitle"
                width: parent.width
                text: tile.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: tile.isSelected ? Font.DemiBold : Font.Medium
                color: kit.textPrimary
            }
            Text {
                id: caption
                objectName: "tileCaption"
                width: parent.width
                // Two lines always reserved, of a fixed height: a box sized from the face's
                // metrics came out shorter than the laid-out lines and cut after one.
                height: 2 * lineHeight
                lineHeightMode: Text.FixedHeight
                lineHeight: 14
                text: tile.caption
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 11
                color: kit.textQuaternary
            }
        }
    }
    TapHandler { onTapped: tile.clicked() }
    // A caption longer than its two lines (some languages) reads whole in the tooltip.
    HoverHandler { id: hover }
    HelpToolTip { text: tile.caption; shown: hover.hovered && caption.truncated; colorScheme: tile.colorScheme }
}
