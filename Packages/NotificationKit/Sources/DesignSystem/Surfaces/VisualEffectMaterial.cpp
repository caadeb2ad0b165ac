/*
 * Maps a raw material value and a colour scheme to one translucent colour. A table holds a light
 * and a dark fill for each material, and the public function picks the one for the scheme.
 */
#include "DesignSystem/Surfaces/VisualEffectMaterial.h"

namespace {
// Both colours carry their own alpha, the fourth argument of qRgba: 210 of 255 for the light
// popover is about 82 percent opaque.
struct Fill {
    QRgb light;
    QRgb dark;
};

Fill fillOf(int material)
{
    using namespace VisualEffectMaterials;
    switch (material) {
    case Titlebar:              return { qRgba(234, 234, 236, 214), qRgba(46, 46, 50, 214) };
    case Selection:             return { qRgba(0, 100, 225, 200), qRgba(0, 88, 208, 200) };
    case Menu:                  return { qRgba(240, 240, 242, 220), qRgba(38, 38, 42, 220) };
    case Popover:               return { qRgba(246, 246, 248, 210), qRgba(42, 42, 46, 214) };
    case Sidebar:               return { qRgba(232, 232, 236, 200), qRgba(36, 36, 40, 200) };
    case HeaderView:            return { qRgba(244, 244, 246, 220), qRgba(44, 44, 48, 220) };
    case Sheet:                 return { qRgba(240, 240, 242, 230), qRgba(40, 40, 44, 230) };
    case HudWindow:             return { qRgba(222, 222, 226, 214), qRgba(24, 24, 27, 216) };
    case FullScreenUI:          return { qRgba(236, 236, 238, 200), qRgba(30, 30, 33, 200) };
    case ToolTip:               return { qRgba(248, 248, 248, 235), qRgba(52, 52, 56, 235) };
    case ContentBackground:     return { qRgba(255, 255, 255, 235), qRgba(30, 30, 32, 235) };
    case UnderWindowBackground: return { qRgba(226, 226, 230, 200), qRgba(28, 28, 30, 200) };
    case UnderPageBackground:   return { qRgba(220, 220, 224, 225), qRgba(34, 34, 36, 225) };
    // Takes a plain int, so values outside the enum, such as 8, can arrive and end here.
    case WindowBackground:
    default:                    return { qRgba(236, 236, 236, 235), qRgba(50, 50, 50, 235) };
    }
}
}

QColor VisualEffectMaterials::fill(int material, ColorScheme scheme)
{
    const Fill f = fillOf(material);
    // fromRgba keeps the alpha; constructing a QColor directly from a QRgb would ignore it and
    // make each fill opaque.
    return QColor::fromRgba(scheme == ColorScheme::Light ? f.light : f.dark);
}
