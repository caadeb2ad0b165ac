import QtQuick
import Kestovan.DesignSystem

// The smiley that shows and hides the composer's emoji panel; filled in the focus colour
// while the panel shows.
ReplyGlyphButton {
    property bool isActive: false
    symbol: isActive ? "face.smiling.fill" : "face.smiling"
    color: isActive ? KestovanColor.focusFill(colorScheme) : KestovanColor.metaLabel(colorScheme)
    glyphSize: 15
    help: qsTr("Emoji")
}
