#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>

// The system's own semantic colours for each scheme, as the platform draws them: the
// primary and secondary foregrounds, the tertiary label, the window and control backgrounds,
// the label, the separator and the ring around the control that has the keyboard (with the
// halo drawn along its inner edge).
namespace SystemColor {

QColor primary(ColorScheme scheme);
QColor secondary(ColorScheme scheme);
QColor tertiaryLabel(ColorScheme scheme);
QColor windowBackground(ColorScheme scheme);
QColor controlBackground(ColorScheme scheme);
QColor label(ColorScheme scheme);
QColor separator(ColorScheme scheme);
QColor keyboardFocusIndicator(ColorScheme scheme);
QColor keyboardFocusHalo(ColorScheme scheme);

}
