import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A fixed keyboard shortcut ("⌃⌥N") drawn as the keys to press: one small key cap per key,
// outlined with a deeper lower edge, so that it reads as keys on a keyboard. A filled capsule
// is how this window draws its buttons; the shortcut cannot be pressed or changed here.
Row {
    id: chip
    property string keys: ""
    property int colorScheme: Appearance.colorScheme
    SetupPalette { id: kit; colorScheme: chip.colorScheme }
    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: keys

    Repeater {
        model: Array.from(chip.keys)
        Item {
            id: cap
            required property string modelData
            objectName: "keyCap"
            width: Math.max(22, glyph.implicitWidth + 10)
            height: 22
            // The lower edge, a little deeper than the sides, as a key's.
            Rectangle {
                anchors.fill: parent
                radius: 5
                color: kit.faded(kit.textPrimary, kit.pick(0.22, 0.3))
            }
            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: 1.5
                radius: 5
                color: chip.colorScheme === ColorScheme.Dark ? "#3A3A40" : "#FAFAFC"
                border.width: 0.5
                border.color: kit.faded(kit.textPrimary, kit.pick(0.16, 0.22))
            }
            Text {
                id: glyph
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -0.75
                text: cap.modelData
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: kit.textPrimary
            }
        }
    }
}
