import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A small round toolbar button: the symbol in the secondary text colour on a faint circle
// that takes the clicks. Tab reaches it, it shows the focus ring while it has the keyboard,
// and Space or Return presses it.
KeyPressable {
    id: button
    property string symbol
    property string toolTip
    signal clicked()

    width: 24
    height: 24
    ringRadius: 12
    ringSpread: 2
    Accessible.role: Accessible.Button
    Accessible.name: toolTip
    onActivated: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), 0.08)
    }
    SymbolImage {
        anchors.centerIn: parent
        width: 11
        height: 11
        name: button.symbol
        color: KestovanColor.metaLabel(button.colorScheme)
    }
    MouseArea { id: hover; anchors.fill: parent; hoverEnabled: true; onClicked: button.activate() }
    HelpToolTip { text: button.toolTip; shown: hover.containsMouse }
}
