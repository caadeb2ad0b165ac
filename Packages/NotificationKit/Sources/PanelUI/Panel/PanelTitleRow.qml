import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The panel's title: "Notification Center", the count, "Clear" or "Clear All", and the
// "More" chip of the app filter. Count and clear button appear only with something to count.
Item {
    id: title
    required property AppFilterModel filter
    property int count: 0
    property bool isFiltered: false
    // False while notifications cannot be shown: then there are no apps, so no "More" chip.
    property bool showsApps: true
    property int countWeight: Font.Normal
    property real horizontalPadding: 18
    property int colorScheme: Appearance.colorScheme
    signal clear()

    // Opens the "More" popover (when there is one), as a click on the chip does.
    function openMoreMenu() { more.isPresented = more.overflowCount > 0 }

    implicitWidth: 420
    implicitHeight: Math.max(heading.implicitHeight, trailing.implicitHeight)

    Row {
        id: leading
        x: title.horizontalPadding
        // The heading gives way (elided) before the count, the clear button and "More" do.
        width: title.width - 2 * title.horizontalPadding - trailing.width - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        PlainText {
            id: heading
            objectName: "heading"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, leading.width - (countText.visible ? countText.implicitWidth + leading.spacing : 0))
            elide: Text.ElideRight
            text: qsTr("Notification Center")
            font.pixelSize: TextStyle.title2
            font.weight: Font.DemiBold
            color: KestovanColor.primary(title.colorScheme)
        }
        // The count rolls its digits as it changes.
        RollingNumberText {
            id: countText
            objectName: "count"
            anchors.verticalCenter: parent.verticalCenter
            visible: title.count > 0
            text: PanelFormat.localizedNumber(title.count)
            font.pixelSize: TextStyle.title3
            font.weight: title.countWeight
            color: KestovanColor.metaLabel(title.colorScheme)
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: title.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        KeyPressable {
            id: clearButton
            objectName: "clearButton"
            colorScheme: title.colorScheme
            ringRadius: height / 2
            onActivated: title.clear()
            anchors.verticalCenter: parent.verticalCenter
            visible: title.count > 0
            implicitWidth: clearLabel.implicitWidth + 20
            implicitHeight: clearLabel.implicitHeight + 8
            width: visible ? implicitWidth : 0
            height: implicitHeight
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: KestovanColor.withOpacity(KestovanColor.primary(title.colorScheme), 0.07)
            }
            PlainText {
                id: clearLabel
                anchors.centerIn: parent
                text: PanelLayoutRules.clearButtonTitle(title.isFiltered)
                font.pixelSize: TextStyle.callout
                font.weight: Font.Medium
                color: KestovanColor.primary(title.colorScheme)
            }
            TapHandler { onTapped: clearButton.activate() }
        }
        AppFilterMoreMenu {
            id: more
            objectName: "moreMenu"
            enabled: title.showsApps
            anchors.verticalCenter: parent.verticalCenter
            model: title.filter
            colorScheme: title.colorScheme
        }
    }
}
