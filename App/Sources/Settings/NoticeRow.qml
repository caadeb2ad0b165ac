import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A notice inside a card: a coloured symbol beside a line, an optional caption and an
// optional button.
Row {
    id: notice
    property string symbol: ""
    property color symbolColor: "orange"
    property string text: ""
    property string caption: ""
    property string buttonTitle: ""
    property int colorScheme: Appearance.colorScheme
    signal buttonClicked()
    SetupPalette { id: kit; colorScheme: notice.colorScheme }
    width: parent ? parent.width : implicitWidth
    spacing: 10
    SymbolImage {
        y: 1
        width: 16
        height: 16
        name: notice.symbol
        color: notice.symbolColor
    }
    Column {
        width: notice.width - 26
        spacing: 6
        Text {
            objectName: "noticeText"
            width: parent.width
            text: notice.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.Medium
            color: kit.textPrimary
        }
        Text {
            objectName: "noticeCaption"
            visible: notice.caption !== ""
            width: parent.width
            text: notice.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: kit.textSecondary
        }
        Item {
            visible: notice.buttonTitle !== ""
            width: button.width
            height: visible ? button.height + 2 : 0
            SetupCapsuleButton {
                id: button
                objectName: "noticeButton"
                y: 2
                colorScheme: notice.colorScheme
                text: notice.buttonTitle
                onClicked: notice.buttonClicked()
            }
        }
    }
}
