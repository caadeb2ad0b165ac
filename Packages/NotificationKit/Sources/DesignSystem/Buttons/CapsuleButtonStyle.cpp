#include "DesignSystem/Buttons/CapsuleButtonStyle.h"

#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Text/TextStyle.h"

namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

}

CapsuleButtonStyles::Metrics CapsuleButtonStyles::metrics(Kind kind, ColorScheme scheme)
{
    const bool dark = scheme == ColorScheme::Dark;
    // The allow and focus styles spell the dark focus colour out rather than reading
    // the palette constant; the value is the same.
    const QColor focusDarkText = HexColor::color(u"#454552");
    const QColor allowFill = withAlpha(dark ? QColor(Qt::white) : QColor(Qt::black), 0.12);
    const QColor destructiveText = HexColor::color(dark ? u"#FF8A80" : u"#C62828");
    const QColor destructiveFill = withAlpha(HexColor::color(u"#FF453A"), dark ? 0.28 : 0.14);
    const QColor solidText = dark ? KestovanColor::focusLightForeground() : QColor(Qt::white);

    Metrics m;
    switch (kind) {
    case Kind::Allow:
        m = { TextStyle::subheadline, QFont::DemiBold, false, 16, 8,
              dark ? KestovanColor::focusLight() : focusDarkText, allowFill, 150, false };
        break;
    case Kind::CompactAllow:
        m = { 11, QFont::DemiBold, true, 10, 5,
              dark ? KestovanColor::focusLight() : focusDarkText, allowFill, 120, false };
        break;
    case Kind::Primary:
        m = { TextStyle::callout, QFont::DemiBold, false, 11, 6,
              solidText, KestovanColor::focusFill(scheme), 120, true };
        break;
    case Kind::Destructive:
        m = { TextStyle::subheadline, QFont::DemiBold, false, 16, 8, destructiveText, destructiveFill, 150, false };
        break;
    case Kind::CompactDestructive:
        m = { 11, QFont::DemiBold, true, 10, 5, destructiveText, destructiveFill, 120, false };
        break;
    case Kind::FocusRegular:
        m = { 12.5, QFont::DemiBold, true, 14, 6,
              solidText, dark ? KestovanColor::focusLight() : focusDarkText, 150, false };
        break;
    case Kind::FocusLarge:
        m = { 14, QFont::DemiBold, true, 22, 9,
              solidText, dark ? KestovanColor::focusLight() : focusDarkText, 150, false };
        break;
    }
    return m;
}

double CapsuleButtonStyles::opacity(Kind kind, bool pressed, bool enabled)
{
    const bool drawsDisabledState = kind == Kind::FocusRegular || kind == Kind::FocusLarge;
    if (drawsDisabledState && !enabled)
        return 0.4;
    return pressed ? 0.82 : 1.0;
}

double CapsuleButtonStyles::scale(bool pressed)
{
    return pressed ? 0.96 : 1.0;
}

void CapsuleButtonLook::setKind(CapsuleButtonKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit changed();
}

void CapsuleButtonLook::setColorScheme(int scheme)
{
    const ColorScheme value = colorSchemeFromInt(scheme);
    if (value == m_scheme)
        return;
    m_scheme = value;
    emit changed();
}

void CapsuleButtonLook::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit changed();
}

void CapsuleButtonLook::setIsEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit changed();
}
