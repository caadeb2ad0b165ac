import QtQuick
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import "../Chrome"

// The quick toggles' detail: what each toggle does, with "On" beside the switches that are on
// as the controller last read them, and a note that some ask for permission first.
Item {
    id: panel

    property QtObject store
    property string content
    property int colorScheme: Appearance.colorScheme

    readonly property QtObject controller: store ? store.quickToggles : null
    readonly property var activeToggles: controller && controller.activeToggles ? controller.activeToggles : []
    readonly property var unavailableToggles: controller && controller.unavailableToggles ? controller.unavailableToggles : []
    readonly property color divider: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.35 * 0.25)

    objectName: "quickTogglesPanel"

    // Header: 18 pt above, 10 below, 20 at the sides.
    Item {
        id: header
        x: 20
        y: 18
        width: parent.width - 40
        height: Math.max(heading.height, close.height)
        PlainText {
            id: heading
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Quick Toggles")
            font.pixelSize: 20
            font.weight: Font.Bold
            color: KestovanColor.primary(panel.colorScheme)
        }
        DetailPanelCloseButton {
            id: close
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: panel.colorScheme
            onClicked: if (panel.store) panel.store.detailPanel.close()
        }
    }
    Rectangle {
        id: topDivider
        y: header.y + header.height + 10
        width: parent.width
        height: 1
        color: panel.divider
    }
    FocusInView { flickable: scroller; margin: 6 }
    Flickable {
        id: scroller
        objectName: "quickTogglesScroller"
        y: topDivider.y + topDivider.height
        width: parent.width
        height: bottomDivider.y - y
        clip: true
        contentHeight: rows.height + 14 + 16
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: rows
            x: 20
            y: 14
            width: scroller.width - 40
            spacing: 14
            Repeater {
                model: QuickTogglesViews.catalogue()
                delegate: QuickTogglesExplanationRow {
                    required property var modelData
                    width: rows.width
                    entry: modelData
                    isActive: QuickTogglesViews.isOn(modelData.id, panel.activeToggles)
                    isAvailable: panel.unavailableToggles.indexOf(modelData.id) < 0
                    colorScheme: panel.colorScheme
                }
            }
        }
    }
    Rectangle {
        id: bottomDivider
        y: footnote.y - 8 - height
        width: parent.width
        height: 1
        color: panel.divider
    }
    MetaText {
        id: footnote
        objectName: "quickTogglesFootnote"
        x: 20
        y: panel.height - 12 - height
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Some switches ask for your permission the first time you use them.")
        font.pixelSize: 11
        colorScheme: panel.colorScheme
    }
}
