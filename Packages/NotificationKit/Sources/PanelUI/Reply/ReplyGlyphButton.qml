import QtQuick
import Kestovan.DesignSystem

// A plain symbol button of the composer: the symbol centred in a square frame, a help text
// on hover, dimmed and deaf while disabled. Tab reaches it, it shows the focus ring while it
// has the keyboard, and Space or Return presses it. Unavailable (`available` false) it is
// dimmed and deaf too, but its help still shows on hover and while it has the keyboard, and
// `unavailableReason` is its accessible description, so the user learns why.
Item {
    id: button
    property string symbol: ""
    property int colorScheme: Appearance.colorScheme
    property color color: "black"
    property real glyphSize: 14
    property real frameSize: 24
    property string help: ""
    property bool available: true
    property string unavailableReason: ""
    readonly property bool actionable: enabled && available
    signal clicked()

    implicitWidth: frameSize
    implicitHeight: frameSize
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.description: available ? "" : unavailableReason
    activeFocusOnTab: true
    // A held key is one press.
    Keys.onSpacePressed: (event) => { if (button.actionable && !event.isAutoRepeat) button.clicked() }
    Keys.onReturnPressed: (event) => { if (button.actionable && !event.isAutoRepeat) button.clicked() }
    Keys.onEnterPressed: (event) => { if (button.actionable && !event.isAutoRepeat) button.clicked() }

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.width / 2; spread: 2 }

    // The symbol is dimmed, not the button: its help bubble stays readable.
    SymbolImage {
        anchors.centerIn: parent
        opacity: button.actionable ? 1 : 0.4
        width: button.glyphSize
        height: button.glyphSize
        name: button.symbol
        color: button.color
    }
    TapHandler {
        enabled: button.actionable
        onTapped: button.clicked()
    }
    // Dimmed, it tells why while it has the keyboard too, not only under the pointer.
    KestovanHelp { key: button.help; visible: button.help !== ""; showsForKeyboard: !button.available && button.activeFocus }
}
