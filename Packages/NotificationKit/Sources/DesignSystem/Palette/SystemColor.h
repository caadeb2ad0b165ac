#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>

// The system's own semantic colours for each scheme, as the platform draws them: the
// primary and secondary foregrounds, the tertiary label and the window background.
namespace SystemColor {

QColor primary(ColorScheme scheme);
QColor secondary(ColorScheme scheme);
QColor tertiaryLabel(ColorScheme scheme);
QColor windowBackground(ColorScheme scheme);

}
