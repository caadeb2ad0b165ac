/*
 * Supplies the program's colours and keeps tints readable. Fixed colours are parsed from hex once;
 * scheme-dependent ones choose between those, translucent black and the system colours. For tints,
 * deepened() moves the lightness step by step and measures each result with contrastRatio(), which
 * rests on relativeLuminance(); legibleText() and legibleMark() differ in the ratio they ask for
 * and in when they leave the tint alone.
 */
#include "DesignSystem/Palette/KestovanColor.h"

#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/SystemColor.h"

#include <algorithm>
#include <cmath>

namespace {
QColor black(double alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

// Undoes the sRGB curve per channel before weighting. The weights add up to 1, so black gives 0
// and white 1. Alpha is ignored.
double relativeLuminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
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

double KestovanColor::contrastRatio(const QColor& a, const QColor& b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter. White against black gives
    // 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

namespace {
QColor deepened(const QColor& tint, ColorScheme scheme, double minimumContrast)
{
    const bool light = scheme == ColorScheme::Light;
    // The cards' surfaces at their least favourable: a light card over a dark desktop is light
    // grey, a dark card over a light one mid-dark grey.
    const QColor surface = light ? QColor(0xd4, 0xd4, 0xd8) : QColor(0x3a, 0x3a, 0x3c);
    // Contrast is measured on the tint without its alpha, which is put back at the end.
    const QColor opaque = QColor::fromRgbF(tint.redF(), tint.greenF(), tint.blueF());
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    // A grey has no hue and reports -1, which fromHslF accepts, so greys stay grey while they are
    // stepped.
    opaque.getHslF(&hue, &saturation, &lightness);
    QColor text = opaque;
    // Steps of 2 % lightness: at most fifty, and black or white always get there.
    for (int step = 0; step < 50 && KestovanColor::contrastRatio(text, surface) < minimumContrast; ++step) {
        lightness = std::clamp(lightness + (light ? -0.02f : 0.02f), 0.0f, 1.0f);
        text = QColor::fromHslF(hue, saturation, lightness);
    }
    text.setAlphaF(tint.alphaF());
    return text;
}
}

QColor KestovanColor::legibleText(const QColor& tint, ColorScheme scheme)
{
    return deepened(tint, scheme, 4.5);
}

QColor KestovanColor::legibleMark(const QColor& tint, ColorScheme scheme)
{
    // Near black or white even a faint cast has a high HSL saturation, hence the lightness limits
    // too. #FF9F0A has saturation 1 and lightness about 0.52, so it is returned as it is.
    if (tint.hslSaturationF() >= 0.3f && tint.lightnessF() > 0.2f && tint.lightnessF() < 0.8f)
        return tint;
    return deepened(tint, scheme, 3);
}
