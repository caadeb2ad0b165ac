import QtQuick
import Kestovan.DesignSystem

// A capsule chip of the app filter: the selected look is the focus fill, the plain look the
// primary colour at 0.07. The whole capsule takes the click; Tab reaches it and Space or
// Return presses it.
KeyPressable {
    id: chip
    property bool isSelected: false
    property int colorScheme: Appearance.colorScheme
    property real verticalPadding: 5
    property real labelSpacing: 5
    property string help: ""
    // The item whose width the tooltip keeps within (the chip bar); none: centred on the chip.
    property Item tipBounds: null
    default property alias label: row.data
    readonly property color foreground: isSelected
        ? (colorScheme === ColorScheme.Dark ? KestovanColor.focusLightForeground : "white")
        : KestovanColor.primary(colorScheme)
    signal clicked()
    ringRadius: height / 2
    // The filter row leaves two points round its chips.
    ringSpread: 2
    onActivated: chip.clicked()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.isSelected ? KestovanColor.focusFill(chip.colorScheme)
                               : KestovanColor.withOpacity(KestovanColor.primary(chip.colorScheme), 0.07)
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: chip.labelSpacing
    }
    HoverHandler { id: hover }
    InWindowTapHandler { onTapped: chip.activate() }
    // Below the chip, within the bar's width: above it the tooltip would cover the panel's
    // title, and beside the last chip the "More" chip. Placed anew each time the pointer
    // comes, as the row may have scrolled since.
    HelpToolTip {
        id: tip
        text: chip.help
        shown: hover.hovered
        y: chip.height + 6
        x: hover.hovered ? chip.tipX(tip.implicitWidth) : 0
    }
    function tipX(tipWidth) {
        const centred = (chip.width - tipWidth) / 2
        if (!chip.tipBounds)
            return centred
        const left = chip.tipBounds.mapToItem(chip, 0, 0).x
        return Math.max(left, Math.min(centred, left + chip.tipBounds.width - tipWidth))
    }
}
