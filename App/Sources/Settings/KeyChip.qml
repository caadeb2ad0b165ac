import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A fixed keyboard shortcut drawn as a key cap ("⌃⌥N").
Item {
    id: chip
    property string keys: ""
    property int colorScheme: Appearance.colorScheme
    SetupPalette { id: kit; colorScheme: chip.colorScheme }
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    ShapeFill {
        anchors.fill: parent
        shape: CapsuleShape { }
        color: kit.faded(kit.textPrimary, 0.1)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: chip.keys
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: kit.textPrimary
    }
}
