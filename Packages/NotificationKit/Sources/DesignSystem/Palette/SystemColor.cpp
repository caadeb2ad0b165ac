#include "DesignSystem/Palette/SystemColor.h"

namespace {
QColor withAlpha(Qt::GlobalColor base, double alpha)
{
    QColor c(base);
    c.setAlphaF(float(alpha));
    return c;
}
}

QColor SystemColor::primary(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? QColor(Qt::black) : QColor(Qt::white);
}

QColor SystemColor::secondary(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.5) : withAlpha(Qt::white, 0.55);
}

QColor SystemColor::tertiaryLabel(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.26) : withAlpha(Qt::white, 0.25);
}

QColor SystemColor::windowBackground(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? QColor(236, 236, 236) : QColor(50, 50, 50);
}

QColor SystemColor::controlBackground(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? QColor(Qt::white) : QColor(30, 30, 30);
}

QColor SystemColor::label(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.85) : withAlpha(Qt::white, 0.85);
}

QColor SystemColor::separator(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? withAlpha(Qt::black, 0.1) : withAlpha(Qt::white, 0.1);
}

QColor SystemColor::keyboardFocusIndicator(ColorScheme scheme)
{
    // Opaque, and far from the scheme's surfaces: a deep blue on the light ones, a pale blue
    // on the dark ones, each at least 4.8 : 1 against every card, page and sheet of its scheme.
    return scheme == ColorScheme::Light ? QColor(0x00, 0x40, 0xA0) : QColor(0x7C, 0xC0, 0xFF);
}

QColor SystemColor::keyboardFocusHalo(ColorScheme scheme)
{
    // The ring's inner line, the scheme's other end: on a background near the ring's own
    // lightness (a sky, a picture, a tinted card) one of the two stands out by 3 : 1 or more.
    return scheme == ColorScheme::Light ? QColor(Qt::white) : QColor(Qt::black);
}
