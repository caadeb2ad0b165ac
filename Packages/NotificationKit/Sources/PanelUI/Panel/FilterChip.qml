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
    HelpToolTip { text: chip.help; shown: hover.hovered }
}
