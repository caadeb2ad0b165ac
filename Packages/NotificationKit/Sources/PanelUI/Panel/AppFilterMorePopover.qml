import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The apps without a chip, one clickable row each (icon, name, count badge), scrolling past
// 280 pt. The up and down arrows move the keyboard between the rows, and the list scrolls to
// the row that has it.
Controls.ScrollView {
    id: popover
    property var apps: []
    property int colorScheme: Appearance.colorScheme
    signal selected(string bundleID)

    function focusFirst() { focusRow(0) }
    function focusRow(index) {
        const row = appRows.itemAt(index)
        if (row)
            row.forceActiveFocus(Qt.OtherFocusReason)
    }

    FocusInView { flickable: popover.contentItem; margin: 4 }

    implicitWidth: 220
    implicitHeight: Math.min(280, rows.implicitHeight)
    contentWidth: availableWidth
    Controls.ScrollBar.horizontal.policy: Controls.ScrollBar.AlwaysOff

    Column {
        id: rows
        width: popover.availableWidth
        // Room for the ring of the row with the keyboard, which the scrolling view would cut
        // at the first and last rows and at the sides.
        padding: 3
        spacing: 2

        Repeater {
            id: appRows
            model: popover.apps
            delegate: KeyPressable {
                id: row
                objectName: "moreRow"
                readonly property string bundleID: modelData.bundleID
                required property var modelData
                required property int index
                colorScheme: popover.colorScheme
                ringRadius: 8
                ringSpread: 2
                onActivated: popover.selected(row.modelData.bundleID)
                Keys.onUpPressed: popover.focusRow(Math.max(0, row.index - 1))
                Keys.onDownPressed: popover.focusRow(Math.min(appRows.count - 1, row.index + 1))
                width: rows.width - rows.leftPadding - rows.rightPadding
                height: line.implicitHeight + 16

                Row {
                    id: line
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - 20
                    spacing: 10
                    AppIconView {
                        bundleID: row.modelData.bundleID
                        size: 22
                        width: 22
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: line.width - 22 - badge.width - 2 * line.spacing
                        text: row.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: TextStyle.callout
                        font.weight: Font.Medium
                        color: KestovanColor.primary(popover.colorScheme)
                    }
                    Rectangle {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        width: count.implicitWidth + 14
                        height: count.implicitHeight + 4
                        radius: height / 2
                        color: KestovanColor.withOpacity(KestovanColor.primary(popover.colorScheme), 0.08)
                        MonospacedDigitsText {
                            id: count
                            anchors.centerIn: parent
                            text: row.modelData.countText
                            font.pixelSize: TextStyle.callout
                            font.weight: Font.DemiBold
                            color: KestovanColor.metaLabel(popover.colorScheme)
                        }
                    }
                }
                HoverHandler { id: hover }
                // The press is the row's alone: a tap handler beneath the popover (a card's)
                // that shared it would take the click too.
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: row.activate() }
                HelpToolTip { text: row.modelData.rowHelp; shown: hover.hovered }
            }
        }
    }
}
