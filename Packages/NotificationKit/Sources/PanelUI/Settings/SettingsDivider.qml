import QtQuick
import Kestovan.DesignSystem
import Kestovan.PanelUI

// A hairline between rows, as wide as its container.
Rectangle {
    id: divider
    property int colorScheme: Appearance.colorScheme
    SetupPalette { id: kit; colorScheme: divider.colorScheme }
    width: parent ? parent.width : 0
    height: 0.5
    color: kit.faded(kit.border, kit.pick(0.6, 0.7))
}
