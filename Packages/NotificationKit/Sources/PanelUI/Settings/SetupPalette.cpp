#include "PanelUI/Settings/SetupPalette.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Palette/SystemColor.h"

namespace {

QColor faded(Qt::GlobalColor base, double opacity)
{
    QColor color(base);
    color.setAlphaF(float(opacity));
    return color;
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

}

SetupPalette SetupPalette::forScheme(ColorScheme scheme)
{
    const QColor success = HexColor::color(u"#34C759");
    const QColor warning = HexColor::color(u"#FF9F0A");
    if (scheme == ColorScheme::Light) {
        return {
            SystemColor::windowBackground(scheme),
            withOpacity(SystemColor::controlBackground(scheme), 0.35),
            SystemColor::label(scheme),
            HexColor::color(u"#404040"),
            HexColor::color(u"#505050"),
            SystemColor::controlBackground(scheme),
            faded(Qt::black, 0.06),
            SystemColor::separator(scheme),
            success,
            warning,
            HexColor::color(u"#FF3B30"),
            HexColor::color(u"#454552"),
            faded(Qt::black, 0.08),
        };
    }
    return {
        SystemColor::windowBackground(scheme),
        faded(Qt::white, 0.04),
        SystemColor::label(scheme),
        faded(Qt::white, 0.72),
        faded(Qt::white, 0.45),
        faded(Qt::white, 0.06),
        faded(Qt::white, 0.07),
        faded(Qt::white, 0.12),
        success,
        warning,
        HexColor::color(u"#FF453A"),
        KestovanColor::focusLight(),
        faded(Qt::black, 0.2),
    };
}

SetupPaletteObject::SetupPaletteObject(QObject* parent)
    : QObject(parent), m_scheme(Appearance::shared().colorScheme()), m_palette(SetupPalette::forScheme(m_scheme))
{
}

void SetupPaletteObject::setColorScheme(int scheme)
{
    const ColorScheme next = colorSchemeFromInt(scheme);
    if (next == m_scheme)
        return;
    m_scheme = next;
    m_palette = SetupPalette::forScheme(next);
    emit changed();
}

QColor SetupPaletteObject::switchOn() const
{
    return HexColor::color(isLight() ? u"#007AFF" : u"#0A84FF");
}

QColor SetupPaletteObject::switchOff() const
{
    return isLight() ? ::faded(Qt::black, 0.1) : ::faded(Qt::white, 0.18);
}

QColor SetupPaletteObject::faded(const QColor& color, double opacity) const
{
    return withOpacity(color, opacity);
}
