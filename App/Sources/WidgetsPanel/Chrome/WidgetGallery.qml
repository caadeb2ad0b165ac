import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// The kinds not in the panel, each with an add button, on a card surface; shown in edit mode.
Item {
    id: gallery

    property var available: []
    property int colorScheme: Appearance.colorScheme
    signal add(string kind)
    // The last row was added from the keyboard: no row is left to take it.
    signal keyboardLeft()
    // Told here, not by the row: the row that was added is gone by now.
    onAvailableChanged: {
        if (available.length === 0 && rows.keyboardRow >= 0) {
            rows.keyboardRow = -1
            Qt.callLater(gallery.keyboardLeft)
        }
    }

    objectName: "widgetGallery"
    width: parent ? parent.width : 352
    height: column.height + 20

    WidgetCardSurface {
        anchors.fill: parent
        colorScheme: gallery.colorScheme
    }
    MouseArea { anchors.fill: parent } // the card's own clicks
    Column {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 6
        Text {
            leftPadding: 6
            bottomPadding: 2
            text: qsTr("Add Widgets")
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: KestovanColor.primary(gallery.colorScheme)
        }
        MetaText {
            visible: gallery.available.length === 0
            leftPadding: 6
            colorScheme: gallery.colorScheme
            text: qsTr("All widgets are in the panel.")
            font.pixelSize: 13
        }
        Repeater {
            id: rows
            model: gallery.available
            // A row added from the keyboard goes; the keyboard moves to the row now in its place.
            property int keyboardRow: -1
            onItemAdded: (index, item) => {
                if (index === Math.min(keyboardRow, gallery.available.length - 1)) {
                    keyboardRow = -1
                    item.forceActiveFocus(Qt.TabFocusReason)
                }
            }
            delegate: GalleryRow {
                required property string modelData
                required property int index
                kind: modelData
                colorScheme: gallery.colorScheme
                onAdd: {
                    rows.keyboardRow = activeFocus ? index : -1
                    gallery.add(modelData)
                }
            }
        }
    }
}
