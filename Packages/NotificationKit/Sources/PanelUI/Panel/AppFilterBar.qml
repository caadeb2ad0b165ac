import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The app filter: an "All" chip, then one chip per visible app with its icon and count, in
// a row that scrolls sideways, by either wheel (most mice have only the vertical one). Where
// the row continues past an edge, a round arrow at that edge says so and scrolls on a click.
// Chips only write the selection; the model splits the apps.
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

        readonly property real firstX: -leftMargin
        readonly property real lastX: Math.max(firstX, contentWidth + rightMargin - width)
        readonly property bool continuesBefore: contentX > firstX + 1
        readonly property bool continuesAfter: contentX < lastX - 1
        function scrollTo(x) { contentX = Math.max(firstX, Math.min(lastX, x)) }
        Behavior on contentX {
            enabled: !scroller.moving && !keeper.isRevealing
            NumberAnimation { duration: 180; easing.type: Easing.OutQuad }
        }

        // Only the part of the row clear of the edge arrows is drawn and takes clicks: a chip
        // cut by an arrow ends before the arrow's room instead of lying under it.
        Item {
            id: chipWindow
            objectName: "filterBarChipWindow"
            readonly property real arrowRoom: 26
            x: scroller.contentX + (scroller.continuesBefore ? arrowRoom : 0)
            width: Math.max(0, scroller.width - (scroller.continuesBefore ? arrowRoom : 0) - (scroller.continuesAfter ? arrowRoom : 0))
            height: scroller.height
            clip: true

            Row {
                id: strip
                x: PanelLayoutRules.filterBarStripPadding - chipWindow.x
                y: 2
                spacing: 6

                FilterChip {
                    id: allChip
                    objectName: "allChip"
                    isSelected: bar.model.isAllSelected
                    colorScheme: bar.colorScheme
                    onClicked: bar.model.select("")
                    onIsSelectedChanged: if (isSelected) bar.revealChip(allChip)
                    PlainText {
                        text: qsTr("All")
                        font.pixelSize: TextStyle.callout
                        font.weight: Font.Medium
                        color: allChip.foreground
                    }
                }
                // Rows keyed by app: a chip that stays keeps its item, and with it the keyboard.
                Repeater {
                    model: bar.model.visibleAppRows
                    delegate: FilterChip {
                        id: appChip
                        objectName: "filterChip"
                        required property var value
                        readonly property var modelData: value
                        readonly property string bundleID: modelData.bundleID
                        isSelected: modelData.isSelected
                        colorScheme: bar.colorScheme
                        help: modelData.help
                        tipBounds: bar
                        onClicked: bar.model.select(modelData.bundleID)
                        // An app picked from "More" comes in as the last chip, often beyond
                        // the bar's end: the row scrolls to it.
                        onIsSelectedChanged: if (isSelected) bar.revealChip(appChip)
                        Component.onCompleted: if (isSelected) bar.revealChip(appChip)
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

    // The chosen chip scrolls clear of the edge arrows once the row has placed it.
    property Item chipToReveal: null
    function revealChip(chip) {
        chipToReveal = chip
        Qt.callLater(bar.revealChosenChip)
    }
    function revealChosenChip() {
        if (chipToReveal && chipToReveal.visible) {
            keeper.settle(chipToReveal)
            keeper.move(chipToReveal)
        }
        chipToReveal = null
    }

    // The chip with the keyboard scrolls clear of the edge arrows.
    FocusInView {
        id: keeper
        flickable: scroller
        margin: 4
        leadingInset: chipWindow.arrowRoom
        trailingInset: chipWindow.arrowRoom
    }

    // The row takes the horizontal wheel itself; a vertical one reaches here and scrolls it.
    WheelHandler {
        objectName: "filterBarWheel"
        target: null
        onWheel: event => {
            const delta = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 48
            scroller.scrollTo(scroller.contentX - delta)
        }
    }

    component EdgeArrow: Item {
        id: arrow
        property string symbol
        signal pressed()
        width: 22
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: KestovanColor.windowBackground(bar.colorScheme)
            border.width: 0.5
            border.color: KestovanColor.withOpacity(KestovanColor.primary(bar.colorScheme), 0.16)
        }
        SymbolImage {
            anchors.centerIn: parent
            width: 9
            height: 9
            name: arrow.symbol
            color: KestovanColor.metaLabel(bar.colorScheme)
        }
        InWindowTapHandler { onTapped: arrow.pressed() }
    }
    EdgeArrow {
        objectName: "filterBarScrollBack"
        x: scroller.x
        visible: scroller.continuesBefore
        symbol: "chevron.left"
        onPressed: scroller.scrollTo(scroller.contentX - scroller.width * 0.7)
    }
    EdgeArrow {
        objectName: "filterBarScrollOn"
        x: scroller.x + scroller.width - width
        visible: scroller.continuesAfter
        symbol: "chevron.right"
        onPressed: scroller.scrollTo(scroller.contentX + scroller.width * 0.7)
    }
}
