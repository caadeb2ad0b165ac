import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The dismiss button at the corner of a card or a group header while the pointer is over
// it: made when `shown` turns on and grown in from 0.6 while it fades in; let go once it
// has shrunk and faded out again, so a card at rest holds no button.
Loader {
    id: slot
    property bool shown: false
    property bool usesFloatingCardChrome: false
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    // Whether the made button is still drawn: it stays until it has faded out. Set by the
    // button itself, not bound to it, as letting the button go changes its visibility too.
    property bool isDrawn: false

    readonly property point offset: PanelFormat.dismissButtonOffset(usesFloatingCardChrome)
    x: offset.x
    y: offset.y
    active: shown || isDrawn

    sourceComponent: DismissButton {
        objectName: "dismissButton"
        colorScheme: slot.colorScheme
        // Off while the button is made, so the first change to `shown` animates.
        property bool grows: false
        visible: scale > 0.6
        scale: grows ? 1 : 0.6
        opacity: grows ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        Component.onCompleted: grows = Qt.binding(() => slot.shown)
        onVisibleChanged: slot.isDrawn = visible
        onClicked: slot.clicked()
    }
}
