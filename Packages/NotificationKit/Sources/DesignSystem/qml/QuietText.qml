import QtQuick
import Kestovan.DesignSystem

// Tertiary text: black at 0.48 in light, the tertiary label colour in dark.
PlainText {
    property int colorScheme: Appearance.colorScheme
    color: KestovanColor.quietLabel(colorScheme)
}
