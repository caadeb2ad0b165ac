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
    // The accent blue, half covering: it reads on a light card, a dark card and the
    // weather's sky alike.
    return scheme == ColorScheme::Light ? QColor(0, 103, 244, 128) : QColor(26, 169, 255, 140);
}
