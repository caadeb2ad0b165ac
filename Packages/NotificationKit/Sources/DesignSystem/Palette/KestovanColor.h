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

// Text drawn in a tint (a timer's brown, the running green): the tint itself where it reads
// on the scheme's cards, else the tint darkened (light scheme) or lightened (dark scheme),
// hue kept, until it stands at least 4.5 : 1 against the scheme's greyest card (a light one
// over a dark desktop, a dark one over a light desktop). Bright tints meant for fills and
// arcs are too faint as text on a light card.
QColor legibleText(const QColor& tint, ColorScheme scheme);
// A mark drawn in a tint (a reminder list's ring): a vivid tint stands out by its hue and is
// kept; a greyish one is deepened as text is, to 3 : 1, the least a control's outline needs.
QColor legibleMark(const QColor& tint, ColorScheme scheme);
// The WCAG contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}
