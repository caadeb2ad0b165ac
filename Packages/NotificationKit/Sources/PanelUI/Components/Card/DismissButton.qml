import QtQuick
import QtQuick.Controls.Basic as Controls
import Kestovan.DesignSystem

// The small round cross that dismisses a card or a group. Tab reaches it, it shows the
// focus ring while it has the keyboard, and Space or Return presses it.
Controls.AbstractButton {
    id: button
    property int colorScheme: Appearance.colorScheme

    focusPolicy: Qt.TabFocus
    // A held key is one press: its repeats would dismiss the card taking the keyboard next.
    Keys.onReturnPressed: (event) => { if (!event.isAutoRepeat) button.clicked() }
    Keys.onEnterPressed: (event) => { if (!event.isAutoRepeat) button.clicked() }

    padding: 0
    implicitWidth: 18
    implicitHeight: 18
    hoverEnabled: true
    HelpToolTip { text: qsTr("Dismiss"); shown: button.hovered; delay: 600; colorScheme: button.colorScheme }
    background: Rectangle {
        radius: width / 2
        color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), 0.1)
        border.width: 1
        border.color: KestovanColor.withOpacity(KestovanColor.primary(button.colorScheme), 0.12)
        FocusRing { target: button; colorScheme: button.colorScheme; targetRadius: button.height / 2; spread: 2 }
    }
    // The control stretches its content item over the whole button: the 8 pt glyph sits
    // centred inside it instead.
    contentItem: Item {
        SymbolImage {
            objectName: "dismissGlyph"
            anchors.centerIn: parent
            name: "xmark"
            color: KestovanColor.metaLabel(button.colorScheme)
            width: 8
            height: 8
        }
    }
}
