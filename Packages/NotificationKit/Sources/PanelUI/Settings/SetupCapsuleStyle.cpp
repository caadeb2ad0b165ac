#include "PanelUI/Settings/SetupCapsuleStyle.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"

namespace {

QColor at(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

bool light(ColorScheme scheme)
{
    return scheme == ColorScheme::Light;
}

}

QColor SetupCapsuleStyle::textColor(SetupCapsuleRole role, ColorScheme scheme)
{
    switch (role) {
    case SetupCapsuleRole::Standard:
        return light(scheme) ? HexColor::color(u"#454552") : KestovanColor::focusLight();
    case SetupCapsuleRole::Warning:
        return light(scheme) ? QColor(Qt::black) : QColor(Qt::white);
    case SetupCapsuleRole::Destructive:
        return light(scheme) ? HexColor::color(u"#FF3B30") : HexColor::color(u"#FF453A");
    }
    return {};
}

QColor SetupCapsuleStyle::fillColor(SetupCapsuleRole role, ColorScheme scheme)
{
    switch (role) {
    case SetupCapsuleRole::Standard:
        return light(scheme) ? at(Qt::black, 0.07) : at(Qt::white, 0.12);
    case SetupCapsuleRole::Warning:
        return at(HexColor::color(u"#FF9F0A"), 0.15);
    case SetupCapsuleRole::Destructive:
        return at(light(scheme) ? HexColor::color(u"#FF3B30") : HexColor::color(u"#FF453A"), 0.15);
    }
    return {};
}

double SetupCapsuleStyle::opacity(bool pressed, bool enabled)
{
    if (!enabled)
        return 0.4;
    return pressed ? 0.82 : 1.0;
}

double SetupCapsuleStyle::scale(bool pressed)
{
    return pressed ? 0.96 : 1.0;
}

QColor CapsuleSegmentStyle::selectedText(ColorScheme scheme, bool hasAccent)
{
    if (hasAccent)
        return Qt::black;
    return light(scheme) ? QColor(Qt::white) : QColor(Qt::black);
}

QColor CapsuleSegmentStyle::selectedFill(ColorScheme scheme, const QColor& accent)
{
    if (accent.isValid())
        return accent;
    return light(scheme) ? HexColor::color(u"#454552") : KestovanColor::focusLight();
}

QColor CapsuleSegmentStyle::mutedText(ColorScheme scheme)
{
    return light(scheme) ? HexColor::color(u"#4B4B55") : HexColor::color(u"#A4A4B0");
}

SetupCapsuleLook::SetupCapsuleLook(QObject* parent) : QObject(parent), m_scheme(Appearance::shared().colorScheme()) {}

void SetupCapsuleLook::setRole(SetupCapsuleRole role)
{
    if (role != m_role) {
        m_role = role;
        emit changed();
    }
}

void SetupCapsuleLook::setColorScheme(int scheme)
{
    const ColorScheme next = colorSchemeFromInt(scheme);
    if (next != m_scheme) {
        m_scheme = next;
        emit changed();
    }
}

void SetupCapsuleLook::setPressed(bool pressed)
{
    if (pressed != m_pressed) {
        m_pressed = pressed;
        emit changed();
    }
}

void SetupCapsuleLook::setIsEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        emit changed();
    }
}
