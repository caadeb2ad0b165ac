#include "DesignSystem/Palette/KestovanColor.h"

#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/SystemColor.h"

namespace {
QColor black(double alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}
}

// Function-local statics: built once, on first read, safely under concurrent first reads.
const QColor& KestovanColor::focusLight()
{
    static const QColor color = HexColor::color(u"#E8E8F2");
    return color;
}

const QColor& KestovanColor::focusLightForeground()
{
    static const QColor color = HexColor::color(u"#000000");
    return color;
}

const QColor& KestovanColor::focusDark()
{
    static const QColor color = HexColor::color(u"#454552");
    return color;
}

const QColor& KestovanColor::subtleOrange()
{
    static const QColor color = HexColor::color(u"#FF9F0A");
    return color;
}

QColor KestovanColor::focusFill(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? focusDark() : focusLight();
}

QColor KestovanColor::composerWash(ColorScheme scheme)
{
    if (scheme == ColorScheme::Light)
        return black(0.08);
    QColor wash = SystemColor::primary(scheme);
    wash.setAlphaF(0.06f);
    return wash;
}

QColor KestovanColor::metaLabel(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? black(0.62) : SystemColor::secondary(scheme);
}

QColor KestovanColor::quietLabel(ColorScheme scheme)
{
    return scheme == ColorScheme::Light ? black(0.48) : SystemColor::tertiaryLabel(scheme);
}
