import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A titled group of settings: the optional upper-case header (with its symbol), then the
// children 14 apart, padded 20 on a rounded surface outlined in the border colour.
Item {
    id: card

    property string title: ""
    property string icon: ""
    property int colorScheme: Appearance.colorScheme
    default property alias content: body.data

    SetupPalette { id: kit; colorScheme: card.colorScheme }

    implicitWidth: column.implicitWidth + 40
    implicitHeight: column.implicitHeight + 40

    ShapeFill {
        objectName: "cardSurface"
        anchors.fill: parent
        shape: RoundedRectShape { cornerRadius: 14 }
        color: kit.faded(kit.surface, kit.pick(0.7, 0.45))
        strokeColor: kit.faded(kit.border, kit.pick(0.85, 0.5))
        strokeWidth: 0.5
    }

    Column {
        id: column
        x: 20
        y: 20
        width: card.width - 40
        spacing: 14

        Row {
            objectName: "cardHeader"
            visible: card.title !== ""
            spacing: 8
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: card.icon !== ""
                name: card.icon
                color: kit.textQuaternary
                width: 11
                height: 11
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: card.title.toUpperCase()
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 0.8
                color: kit.textQuaternary
            }
        }

        Column {
            id: body
            width: parent.width
            spacing: 14
        }
    }
}
