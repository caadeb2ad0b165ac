import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A why or how card of the setup window: icon and title, the body, the icons of the related
// installed apps, and the footer line with the System Settings path.
Rectangle {
    id: card

    required property SetupPalette kit
    required property real textScale
    property string title
    property string body
    property string icon
    property string footer
    property bool hasFooter: false
    property var relatedApps: []

    height: column.height + 48
    radius: 16
    color: kit.faded(kit.surface, kit.pick(0.7, 0.45))
    border.width: 0.5
    border.color: kit.faded(kit.border, kit.pick(0.85, 0.5))

    Column {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 12

        Row {
            spacing: 8
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * card.textScale
                height: width
                name: card.icon
                color: card.kit.textQuaternary
            }
            Text {
                text: card.title
                font.pixelSize: 14 * card.textScale
                font.weight: Font.DemiBold
                color: card.kit.textPrimary
            }
        }

        Text {
            objectName: "cardBody"
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.body
            textFormat: Text.PlainText
            font.pixelSize: 14 * card.textScale
            color: card.kit.textSecondary
        }

        Row {
            objectName: "relatedApps"
            visible: card.relatedApps.length > 0
            topPadding: 4
            spacing: -10 * card.textScale
            Repeater {
                model: card.relatedApps
                delegate: AppIconView {
                    required property string modelData
                    required property int index
                    z: card.relatedApps.length - index
                    width: 30 * card.textScale
                    height: width
                    size: width
                    bundleID: modelData
                }
            }
        }

        Row {
            visible: card.hasFooter
            topPadding: 4
            spacing: 8
            SymbolImage {
                y: 1
                width: 12 * card.textScale
                height: width
                name: "arrow.right.circle.fill"
                color: card.kit.textSecondary
            }
            Text {
                width: column.width - 20 * card.textScale
                wrapMode: Text.WordWrap
                text: card.footer
                font.pixelSize: 12 * card.textScale
                font.weight: Font.Medium
                color: card.kit.textSecondary
            }
        }
    }
}
