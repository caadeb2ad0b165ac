import QtQuick
import Kestovan.DesignSystem

// A plain symbol button of the composer: the symbol centred in a square frame, a help text
// on hover, dimmed and deaf while disabled. Tab reaches it, it shows the focus ring while it
// has the keyboard, and Space or Return presses it.
Item {
    id: button
    property string symbol: ""
    property int colorScheme: Appearance.colorScheme
    property color color: "black"
    property real glyphSize: 14
    property real frameSize: 24
    property string help: ""
    signal clicked()

    implicitWidth: frameSize
    implicitHeight: frameSize
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: help
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    FocusRing { colorScheme: button.colorScheme; targetRadius: button.width / 2; spread: 2 }

    SymbolImage {
        anchors.centerIn: parent
        width: button.glyphSize
        height: button.glyphSize
        name: button.symbol
        color: button.color
    }
    TapHandler {
        enabled: button.enabled
        onTapped: button.clicked()
    }
    KestovanHelp { key: button.help; visible: button.help !== "" }
}
