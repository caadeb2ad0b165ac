import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A notice under the panel's title, on a background of its own so that it reads in every
// design mode (floatingPlain draws nothing behind the column) and both schemes: a sign, the
// text, an optional link and an optional ×. Takes no room while it has nothing to say.
Item {
    id: notice
    property string text: ""
    property string symbol: "exclamationmark.triangle.fill"
    // The names its tests find its parts by.
    property string backgroundName: "panelNotice"
    property string textName: "panelNoticeText"
    property string linkName: "panelNoticeLink"
    property string closeName: "panelNoticeClose"
    property string linkText: ""
    property bool closable: false
    property int colorScheme: Appearance.colorScheme
    signal linkActivated()
    signal close()

    SetupPalette { id: kit; colorScheme: notice.colorScheme }
    visible: text !== ""
    implicitWidth: 420
    implicitHeight: visible ? background.height + 8 : 0

    Rectangle {
        id: background
        objectName: notice.backgroundName
        x: 10
        y: 4
        width: parent.width - 20
        height: row.implicitHeight + 16
        radius: 12
        color: kit.isLight ? Qt.rgba(1, 0.97, 0.88, 0.97) : Qt.rgba(0.27, 0.22, 0.10, 0.97)
        border.width: 1
        border.color: kit.border

        Row {
            id: row
            x: 12
            y: 8
            width: parent.width - 24
            spacing: 8
            SymbolImage {
                id: sign
                y: 1
                width: 14
                height: 14
                name: notice.symbol
                color: kit.warning
            }
            Text {
                objectName: notice.textName
                width: row.width - sign.width - row.spacing - (link.visible ? link.width + row.spacing : 0)
                       - (closeButton.visible ? closeButton.width + row.spacing : 0)
                text: notice.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.Medium
                color: kit.textPrimary
            }
            PlainText {
                id: link
                objectName: notice.linkName
                visible: notice.linkText !== ""
                text: notice.linkText
                color: kit.accent
                font.pixelSize: 12
                font.weight: Font.Medium
                TapHandler { onTapped: notice.linkActivated() }
            }
            SymbolImage {
                id: closeButton
                objectName: notice.closeName
                visible: notice.closable
                y: 2
                width: 10
                height: 10
                name: "xmark"
                color: kit.textSecondary
                TapHandler { margin: 6; onTapped: notice.close() }
            }
        }
    }
}
