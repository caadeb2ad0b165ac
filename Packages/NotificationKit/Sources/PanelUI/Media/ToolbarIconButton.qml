import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A small round toolbar button: the symbol in the secondary text colour on a faint circle
// that takes the clicks.
Rectangle {
    id: button
    property string symbol
    property string toolTip
    property int colorScheme: Appearance.colorScheme
    signal clicked()

    width: 24
    height: 24
    radius: 12
    color: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), 0.08)
    Accessible.role: Accessible.Button
    Accessible.name: toolTip

    SymbolImage {
        anchors.centerIn: parent
        width: 11
        height: 11
        name: button.symbol
        color: KestovanColor.metaLabel(button.colorScheme)
    }
    MouseArea { id: hover; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
    HelpToolTip { text: button.toolTip; shown: hover.containsMouse }
}
