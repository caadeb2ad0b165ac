import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The app filter: an "All" chip, then one chip per visible app with its icon and count, in
// a row that scrolls sideways. Chips only write the selection; the model splits the apps.
Item {
    id: bar
    required property AppFilterModel model
    property int colorScheme: Appearance.colorScheme

    implicitWidth: 420
    implicitHeight: strip.implicitHeight + 4

    // Padded at the sides; the chips scroll through a content margin inside that, and the
    // row of chips has padding of its own.
    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: PanelLayoutRules.filterBarPadding
        anchors.rightMargin: PanelLayoutRules.filterBarPadding
        contentWidth: strip.implicitWidth + 2 * PanelLayoutRules.filterBarStripPadding
        contentHeight: height
        leftMargin: PanelLayoutRules.filterBarContentMargin
        rightMargin: PanelLayoutRules.filterBarContentMargin
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: strip
            x: PanelLayoutRules.filterBarStripPadding
            y: 2
            spacing: 6

            FilterChip {
                id: allChip
                objectName: "allChip"
                isSelected: bar.model.isAllSelected
                colorScheme: bar.colorScheme
                onClicked: bar.model.select("")
                PlainText {
                    text: qsTr("All")
                    font.pixelSize: TextStyle.callout
                    font.weight: Font.Medium
                    color: allChip.foreground
                }
            }
            Repeater {
                model: bar.model.visibleApps
                delegate: FilterChip {
                    id: appChip
                    objectName: "filterChip"
                    required property var modelData
                    readonly property string bundleID: modelData.bundleID
                    isSelected: modelData.isSelected
                    colorScheme: bar.colorScheme
                    help: modelData.help
                    onClicked: bar.model.select(modelData.bundleID)
                    AppIconView {
                        bundleID: appChip.modelData.bundleID
                        size: 16
                        width: 16
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: appChip.modelData.countText
                        font.pixelSize: TextStyle.callout
                        font.weight: Font.Medium
                        color: appChip.foreground
                    }
                }
            }
        }
    }
}
