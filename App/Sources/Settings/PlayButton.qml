import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// The borderless play button beside a sound menu. Tab reaches it, it shows the focus ring while
// it has the keyboard, and Space or Return presses it.
Item {
    id: button
    property int colorScheme: Appearance.colorScheme
    signal clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    FocusRing { colorScheme: button.colorScheme; targetRadius: 10; spread: 2 }
    implicitWidth: 20
    implicitHeight: 20
    SymbolImage {
        anchors.centerIn: parent
        width: 12
        height: 12
        name: "play.fill"
        color: KestovanColor.metaLabel(button.colorScheme)
        opacity: tap.pressed ? 0.6 : 1
    }
    HoverHandler { id: hover }
    HelpToolTip { text: qsTr("Play"); shown: hover.hovered }
    TapHandler { id: tap; onTapped: button.clicked() }
}
