#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>

#include <vector>

// What the panel surface draws behind a view, bottom layer first, for one combination of
// switches, scheme, system and glass preference. An empty list means no surface at all.
namespace PanelSurfaceStyle {

enum class Layer {
    PopoverMaterial,   // the popover visual-effect material
    WindowBackground,  // the window background colour at 0.75 or 0.55
    BlackWash,         // black at 0.08
    HudMaterial,       // the heads-up-display window material
    Glass,             // the regular glass
    GlassTint,         // black at the clamped darkness over the glass
};

struct DrawnLayer {
    Layer layer;
    QColor color;
};

struct Inputs {
    bool enabled = true;
    ColorScheme scheme = ColorScheme::Light;
    bool behindWindow = true;
    bool glassEffectAvailable = false; // the system offers glass
    bool usesLiquidGlass = false;      // the user's switch
    double darknessStorage = 0;        // raw; clamped here
};

std::vector<DrawnLayer> layers(const Inputs& inputs);

}
