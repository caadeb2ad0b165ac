import QtQuick
import Kestovan.DesignSystem

// The light tinted card background: the primary colour at 0.05, or 0.07 when highlighted,
// in a rounded rectangle; it ignores the glass look and the system version.
ShapeFill {
    property bool isHighlighted: false
    property int colorScheme: Appearance.colorScheme

    color: KestovanColor.withOpacity(KestovanColor.primary(colorScheme), isHighlighted ? 0.07 : 0.05)
}
