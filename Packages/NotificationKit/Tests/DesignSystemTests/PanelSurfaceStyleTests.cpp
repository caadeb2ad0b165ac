/*
 * Checks which layers a panel surface is made of and how they are coloured, as a plain function of
 * its inputs, with no window or QML. `layers` turns one `Inputs` value into an ordered list of
 * drawn layers. The first test compares only the kinds in that list, and the other two look at the
 * colours by position, so they rely on the order the first one fixes.
 */
#include "DesignSystem/Palette/SystemColor.h"
#include "DesignSystem/Surfaces/PanelSurfaceStyle.h"
#include "DesignSystem/Surfaces/VisualEffectMaterial.h"

#include <gtest/gtest.h>

namespace {

using namespace PanelSurfaceStyle;

// Drops the colours and keeps the order, so comparing two results checks kinds, count and sequence
// together.
std::vector<Layer> kinds(const Inputs& inputs)
{
    std::vector<Layer> result;
    for (const DrawnLayer& layer : layers(inputs))
        result.push_back(layer.layer);
    return result;
}

// A disabled surface has no layers. Light ignores both glass flags and adds the black wash only
// when not behind the window. Dark ignores `behindWindow` and takes glass only if it is both
// offered and on, else the single HUD material.
TEST(PanelSurface, EveryCombinationOfSchemeSwitchesAndGlass)
{
    const ColorScheme light = ColorScheme::Light, dark = ColorScheme::Dark;
    const struct {
        bool enabled;
        ColorScheme scheme;
        bool behindWindow, glassOffered, glassOn;
        std::vector<Layer> expected;
    } cases[] = {
        { false, light, true, true, true, {} },
        { false, dark, true, true, true, {} },
        { true, light, true, true, true, { Layer::PopoverMaterial, Layer::WindowBackground } },
        { true, light, false, true, true, { Layer::PopoverMaterial, Layer::WindowBackground, Layer::BlackWash } },
        { true, light, false, false, false, { Layer::PopoverMaterial, Layer::WindowBackground, Layer::BlackWash } },
        { true, dark, true, true, true, { Layer::Glass, Layer::GlassTint } },
        { true, dark, false, true, true, { Layer::Glass, Layer::GlassTint } },
        { true, dark, true, true, false, { Layer::HudMaterial } },
        { true, dark, false, true, false, { Layer::HudMaterial } },
        { true, dark, true, false, true, { Layer::HudMaterial } }, // glass wanted, not offered
    };
    for (const auto& c : cases) {
        // The darkness of 0.2 is arbitrary here, since `kinds` discards the tint's colour.
        const Inputs inputs { c.enabled, c.scheme, c.behindWindow, c.glassOffered, c.glassOn, 0.2 };
        EXPECT_EQ(kinds(inputs), c.expected) << c.enabled << int(c.scheme) << c.behindWindow << c.glassOffered << c.glassOn;
    }
}

TEST(PanelSurface, LightWindowBackgroundOpacityAndDarkSameEitherWay)
{
    Inputs behind { true, ColorScheme::Light, true, false, false, 0 };
    Inputs inWindow = behind;
    inWindow.behindWindow = false;
    // Index 1 is the window background and index 2 the black wash. The tolerance is one step of
    // the 16 bits in which `QColor` stores a channel.
    EXPECT_NEAR(layers(behind)[1].color.alphaF(), 0.75, 1.0 / 65535);
    EXPECT_NEAR(layers(inWindow)[1].color.alphaF(), 0.55, 1.0 / 65535);
    EXPECT_NEAR(layers(inWindow)[2].color.alphaF(), 0.08, 1.0 / 65535);
    // `rgb()` leaves out the alpha, so this compares the hue of the layer apart from its opacity.
    EXPECT_EQ(layers(behind)[1].color.rgb(), SystemColor::windowBackground(ColorScheme::Light).rgb());

    Inputs darkBehind { true, ColorScheme::Dark, true, false, false, 0 };
    Inputs darkInWindow = darkBehind;
    darkInWindow.behindWindow = false;
    ASSERT_EQ(layers(darkBehind).size(), 1u);
    EXPECT_EQ(layers(darkBehind)[0].color, layers(darkInWindow)[0].color);
    EXPECT_EQ(layers(darkBehind)[0].color, VisualEffectMaterials::fill(VisualEffectMaterial::HudWindow, ColorScheme::Dark));
}

TEST(PanelSurface, GlassTintIsTheClampedDarkness)
{
    // The stored value is held between 0 and 0.35: 0.5 comes down to 0.35, -0.2 goes up to 0, and
    // values in between pass through unrounded.
    const struct { double stored, tint; } cases[] = {
        { 0.5, 0.35 }, { -0.2, 0.0 }, { 0.26949999999999996, 0.26949999999999996 }, { 0.1, 0.1 },
    };
    for (const auto& c : cases) {
        // Scheme dark with glass offered and on is the combination that yields a tint at all; it
        // is the second layer, above index 0 for the glass.
        const auto drawn = layers({ true, ColorScheme::Dark, true, true, true, c.stored });
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[1].color.rgb(), QColor(Qt::black).rgb());
        EXPECT_NEAR(drawn[1].color.alphaF(), c.tint, 1.0 / 65535) << c.stored;
    }
}

}
