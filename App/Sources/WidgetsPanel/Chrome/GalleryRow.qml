import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel

// One kind the gallery offers: symbol, title and summary, and an "Add" capsule; a click
// anywhere on the row adds it, and so does Space when Tab has brought the keyboard to the row
// (its focus ring round it); Return, as everywhere in edit mode, is the edit bar's Done.
Item {
    id: row

    required property string kind
    property int colorScheme: Appearance.colorScheme
    readonly property bool isDark: colorScheme === ColorScheme.Dark
    signal add()

    objectName: "galleryRow-" + kind
    width: parent ? parent.width : 300
    height: content.height + 12
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Add %1").arg(WidgetViews.title(kind))
    Accessible.onPressAction: row.add()
    activeFocusOnTab: true
    Keys.onSpacePressed: row.add()

    FocusRing { colorScheme: row.colorScheme; targetRadius: 10; spread: 2 }

    ShapeFill {
        anchors.fill: parent
        cornerRadius: 10
        color: KestovanColor.withOpacity(KestovanColor.primary(row.colorScheme), hover.containsMouse ? 0.08 : 0)
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.add()
    }
    Row {
        id: content
        x: 6
        y: 6
        width: parent.width - 12
        spacing: 10
        Item {
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            SymbolImage {
                anchors.centerIn: parent
                width: 18
                height: 18
                name: WidgetViews.symbol(row.kind)
                color: WidgetViews.tint(row.kind)
            }
        }
        Column {
            width: content.width - 30 - addLabel.width - 2 * content.spacing - 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: WidgetViews.title(row.kind)
                font.pixelSize: 13
                font.weight: Font.Medium
                color: KestovanColor.primary(row.colorScheme)
            }
            MetaText {
                width: parent.width
                colorScheme: row.colorScheme
                text: WidgetViews.summary(row.kind)
                font.pixelSize: 11
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Item {
            id: addLabel
            anchors.verticalCenter: parent.verticalCenter
            width: addText.implicitWidth + 20
            height: addText.implicitHeight + 10
            ShapeFill {
                anchors.fill: parent
                shape: CapsuleShape { }
                color: row.isDark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
            }
            Text {
                id: addText
                anchors.centerIn: parent
                text: qsTr("Add")
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: row.isDark ? WidgetViews.focusLight : WidgetViews.focusDark
            }
        }
    }
}
