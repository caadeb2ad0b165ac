import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem
import Kestovan.WidgetsPanel
import Kestovan.PanelUI

// One quick toggle: a 40 pt disc with its symbol (a small spinner while busy) over its
// caption. The whole tile is the button; the disc grows a little under the pointer.
// Tab reaches it, with the focus ring round it, and Space or Return presses it.
Item {
    id: tile

    property string toggle
    property bool isActive: false
    property bool isBusy: false
    property bool isConfirming: false
    property bool isStateful: false
    // False for a switch this desktop has no way to act on: dimmed, it takes no click and
    // says why under the pointer.
    property bool isAvailable: true
    property int colorScheme: Appearance.colorScheme
    readonly property bool isHovered: pointer.containsMouse
    signal clicked()

    objectName: "quickToggle-" + toggle
    implicitHeight: disc.height + 5 + label.height
    Accessible.role: Accessible.Button
    Accessible.name: QuickTogglesViews.caption(toggle, false)
    Accessible.description: isAvailable ? "" : QuickTogglesViews.unavailableCaption()
    Accessible.selectable: isStateful
    Accessible.selected: isStateful && isActive
    Accessible.onPressAction: tile.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: tile.clicked()
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    FocusRing { colorScheme: tile.colorScheme; targetRadius: 12; spread: 2 }

    Item {
        id: disc
        objectName: "quickToggleDisc"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        opacity: tile.isAvailable ? 1 : 0.35
        scale: tile.isHovered && tile.isAvailable ? 1.06 : 1
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

        Rectangle {
            objectName: "quickToggleCircle"
            anchors.fill: parent
            radius: width / 2
            color: QuickTogglesViews.circleFill(tile.toggle, tile.isActive, tile.isConfirming, tile.isHovered, tile.colorScheme)
            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutQuad } }
        }
        OnScreenSpinner {
            objectName: "quickToggleSpinner"
            visible: tile.isBusy
            anchors.centerIn: parent
            width: 16
            height: 16
            padding: 0
        }
        SymbolImage {
            id: symbol
            objectName: "quickToggleSymbol"
            visible: !tile.isBusy
            anchors.centerIn: parent
            width: 15
            height: 15
            name: QuickTogglesViews.tileSymbol(tile.toggle, tile.isConfirming)
            color: QuickTogglesViews.symbolColor(tile.isActive, tile.isConfirming, tile.colorScheme)
            // A new image grows in where the old one was.
            onNameChanged: replaced.restart()
            ParallelAnimation {
                id: replaced
                NumberAnimation { target: symbol; property: "scale"; from: 0.6; to: 1; duration: 200; easing.type: Easing.OutQuad }
                NumberAnimation { target: symbol; property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
            }
        }
    }
    PlainText {
        id: label
        // Shrinks to 0.72 of its size before it is cut short: enough for every language's
        // longest caption ("Verborgen bestanden").
        readonly property real fit: implicitWidth > 0 ? Math.max(0.72, Math.min(1, tile.width / implicitWidth)) : 1
        objectName: "quickToggleCaption"
        anchors.top: disc.bottom
        anchors.topMargin: 5
        x: (tile.width - width) / 2
        width: tile.width / fit
        scale: fit
        transformOrigin: Item.Top
        horizontalAlignment: Text.AlignHCenter
        text: QuickTogglesViews.caption(tile.toggle, tile.isConfirming)
        font.pixelSize: 10
        font.weight: Font.Medium
        color: QuickTogglesViews.captionColor(tile.isConfirming, tile.colorScheme)
        opacity: tile.isAvailable ? 1 : 0.45
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tile.isAvailable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (tile.isAvailable) tile.clicked()
    }
    HelpToolTip {
        objectName: "quickToggleUnavailableTip"
        text: QuickTogglesViews.unavailableCaption()
        shown: !tile.isAvailable && tile.isHovered
        colorScheme: tile.colorScheme
    }
}
