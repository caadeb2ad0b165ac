#include "DesignSystem/Surfaces/PanelSurfaceStyle.h"

#include "DesignSystem/Palette/SystemColor.h"
#include "DesignSystem/Surfaces/LiquidGlassPreferences.h"
#include "DesignSystem/Surfaces/VisualEffectMaterial.h"

namespace {
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}
}

std::vector<PanelSurfaceStyle::DrawnLayer> PanelSurfaceStyle::layers(const Inputs& in)
{
    if (!in.enabled)
        return {};
    if (in.scheme == ColorScheme::Light) {
        // The flat light surface: never glass, whatever the switch says.
        std::vector<DrawnLayer> result {
            { Layer::PopoverMaterial, VisualEffectMaterials::fill(VisualEffectMaterial::Popover, in.scheme) },
            { Layer::WindowBackground, withAlpha(SystemColor::windowBackground(in.scheme), in.behindWindow ? 0.75 : 0.55) },
        };
        if (!in.behindWindow)
            result.push_back({ Layer::BlackWash, withAlpha(Qt::black, 0.08) });
        return result;
    }
    // Dark: the same surface whether or not it blends with what lies behind the window.
    if (in.glassEffectAvailable && in.usesLiquidGlass) {
        // Regular glass has no blur here: a faint veil of the foreground colour that
        // lets the desktop show through, under the user's black tint.
        return {
            { Layer::Glass, withAlpha(SystemColor::primary(in.scheme), 0.10) },
            { Layer::GlassTint, withAlpha(Qt::black, LiquidGlassPreferences::clampedDarkness(in.darknessStorage)) },
        };
    }
    return { { Layer::HudMaterial, VisualEffectMaterials::fill(VisualEffectMaterial::HudWindow, in.scheme) } };
}
