import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A setting: its title and wrapping caption on the left, its control (the row's children)
// at the trailing end, centred against them. The caller passes texts already translated.
// Drawn at 0.45 opacity, control included, while the region holding it is disabled.
Item {
    id: row

    property string title: ""
    property string caption: ""
    property int colorScheme: Appearance.colorScheme
    default property alias accessory: accessoryHolder.data

    SetupPalette { id: kit; colorScheme: row.colorScheme }

    width: parent ? parent.width : implicitWidth
    implicitWidth: texts.implicitWidth + 16 + accessoryHolder.width
    implicitHeight: Math.max(texts.implicitHeight, accessoryHolder.height)
    opacity: enabled ? 1 : 0.45

    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 16 - accessoryHolder.width
        spacing: 3
        Text {
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: kit.textPrimary
            elide: Text.ElideRight
        }
        Text {
            objectName: "rowCaption"
            visible: row.caption !== ""
            width: parent.width
            text: row.caption
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: kit.textSecondary
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: accessoryHolder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
