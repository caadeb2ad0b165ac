import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A framed block of notes under a "Notes" heading, wrapping fully and selectable.
Item {
    id: block
    objectName: "notesBlock"

    property string notes: ""
    property int colorScheme: Appearance.colorScheme

    implicitHeight: column.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: KestovanColor.withOpacity(KestovanColor.primary(block.colorScheme), block.colorScheme === ColorScheme.Dark ? 0.07 : 0.05)
    }
    Column {
        id: column
        x: 12
        y: 10
        width: parent.width - 24
        spacing: 6
        Row {
            spacing: 4
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "note.text"
                color: KestovanColor.metaLabel(block.colorScheme)
                width: TextStyle.caption
                height: TextStyle.caption
            }
            MetaText {
                colorScheme: block.colorScheme
                text: qsTr("Notes")
                font.pixelSize: TextStyle.caption
                font.weight: Font.DemiBold
            }
        }
        PlainTextEdit {
            objectName: "notesText"
            width: parent.width
            text: block.notes
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font.pixelSize: TextStyle.body
            color: KestovanColor.primary(block.colorScheme)
        }
    }
}
