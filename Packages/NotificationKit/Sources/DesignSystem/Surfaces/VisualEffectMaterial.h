#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The system's visual-effect materials by their raw values. This platform cannot blur
// what lies behind a window, so each material is drawn as a translucent tinted fill of
// its own character for each scheme.
namespace VisualEffectMaterials {
Q_NAMESPACE
QML_NAMED_ELEMENT(VisualEffectMaterial)

enum Material {
    Titlebar = 3,
    Selection = 4,
    Menu = 5,
    Popover = 6,
    Sidebar = 7,
    HeaderView = 10,
    Sheet = 11,
    WindowBackground = 12,
    HudWindow = 13,
    FullScreenUI = 15,
    ToolTip = 17,
    ContentBackground = 18,
    UnderWindowBackground = 21,
    UnderPageBackground = 22,
};
Q_ENUM_NS(Material)

// The fill that stands in for `material` in `scheme`; an unknown raw value draws like
// the window background material.
QColor fill(int material, ColorScheme scheme);

}

using VisualEffectMaterial = VisualEffectMaterials::Material;
