#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>

// The program's own colours: four fixed palette colours and the fills and label colours
// derived from them for each scheme.
namespace KestovanColor {

const QColor& focusLight();           // "#E8E8F2"
const QColor& focusLightForeground(); // "#000000", text on focusLight
const QColor& focusDark();            // "#454552"
const QColor& subtleOrange();         // "#FF9F0A"

QColor focusFill(ColorScheme scheme);    // focusDark in light, focusLight in dark
QColor composerWash(ColorScheme scheme); // black 0.08 / primary 0.06
QColor metaLabel(ColorScheme scheme);    // black 0.62 / the system secondary colour
QColor quietLabel(ColorScheme scheme);   // black 0.48 / the tertiary label colour

}
