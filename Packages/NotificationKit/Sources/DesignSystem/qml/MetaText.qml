import QtQuick
import Kestovan.DesignSystem

// Secondary text: in the meta colour of its scheme (black at 0.62 in light, the system
// secondary colour in dark). A subtree that forces a scheme sets `colorScheme`.
PlainText {
    property int colorScheme: Appearance.colorScheme
    color: KestovanColor.metaLabel(colorScheme)
}
