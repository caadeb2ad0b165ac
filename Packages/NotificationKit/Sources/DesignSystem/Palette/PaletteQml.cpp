/*
 * Puts the C++ palette within reach of QML, forwarding to KestovanColor, SystemColor and HexColor;
 * only withOpacity() computes a colour here. The scheme arrives in two ways: `meta` and `quiet`
 * ask the shared Appearance whenever they are read, while the functions use the integer passed by
 * the caller and do not look at Appearance, which lets a subtree differ from the current scheme.
 */
#include "DesignSystem/Palette/PaletteQml.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Palette/SystemColor.h"

PaletteQml::PaletteQml(QObject* parent)
    : QObject(parent)
{
    // Relays one signal to the other, the NOTIFY of `meta` and `quiet`. Without it, QML bindings
    // on them would keep the colours of the previous scheme.
    connect(&Appearance::shared(), &Appearance::colorSchemeChanged, this, &PaletteQml::colorSchemeChanged);
}

QColor PaletteQml::focusLight() const { return KestovanColor::focusLight(); }
QColor PaletteQml::focusLightForeground() const { return KestovanColor::focusLightForeground(); }
QColor PaletteQml::focusDark() const { return KestovanColor::focusDark(); }
QColor PaletteQml::subtleOrange() const { return KestovanColor::subtleOrange(); }
// Nothing is cached, so a binding that re-evaluates after the signal gets the colour of the scheme
// then in force.
QColor PaletteQml::meta() const { return KestovanColor::metaLabel(Appearance::shared().colorScheme()); }
QColor PaletteQml::quiet() const { return KestovanColor::quietLabel(Appearance::shared().colorScheme()); }

// QML hands the scheme over as a plain int, so it is converted to ColorScheme before the palette
// sees it, here and in the functions below.
QColor PaletteQml::focusFill(int colorScheme) const { return KestovanColor::focusFill(colorSchemeFromInt(colorScheme)); }
QColor PaletteQml::composerWash(int colorScheme) const { return KestovanColor::composerWash(colorSchemeFromInt(colorScheme)); }
QColor PaletteQml::metaLabel(int colorScheme) const { return KestovanColor::metaLabel(colorSchemeFromInt(colorScheme)); }
QColor PaletteQml::legibleText(const QColor& tint, int colorScheme) const
{
    return KestovanColor::legibleText(tint, colorSchemeFromInt(colorScheme));
}
QColor PaletteQml::legibleMark(const QColor& tint, int colorScheme) const
{
    return KestovanColor::legibleMark(tint, colorSchemeFromInt(colorScheme));
}
QColor PaletteQml::quietLabel(int colorScheme) const { return KestovanColor::quietLabel(colorSchemeFromInt(colorScheme)); }

QColor PaletteQml::hex(const QString& text) const { return HexColor::color(text); }
QString PaletteQml::hexString(const QColor& color) const { return HexColor::hexString(color); }

QColor PaletteQml::withOpacity(const QColor& color, double opacity) const
{
    QColor result = color;
    // Scales the existing alpha instead of replacing it: a colour at alpha 0.5 with opacity 0.5
    // ends at 0.25.
    result.setAlphaF(float(color.alphaF() * opacity));
    return result;
}

QColor PaletteQml::primary(int colorScheme) const { return SystemColor::primary(colorSchemeFromInt(colorScheme)); }
QColor PaletteQml::secondary(int colorScheme) const { return SystemColor::secondary(colorSchemeFromInt(colorScheme)); }
QColor PaletteQml::windowBackground(int colorScheme) const { return SystemColor::windowBackground(colorSchemeFromInt(colorScheme)); }
QColor PaletteQml::keyboardFocusIndicator(int colorScheme) const
{
    return SystemColor::keyboardFocusIndicator(colorSchemeFromInt(colorScheme));
}

QColor PaletteQml::keyboardFocusHalo(int colorScheme) const
{
    return SystemColor::keyboardFocusHalo(colorSchemeFromInt(colorScheme));
}
