/*
 * Pins down the look of the capsule buttons: the fixed measures and colours of each kind, the
 * opacity and scale for each state, and the live object that combines them. The first two tests
 * call plain functions with a kind and a scheme or state. The last one drives a CapsuleButtonLook
 * through its setters and counts its `changed` signals, since a view bound to it relies on those
 * to update.
 */
#include "DesignSystem/Buttons/CapsuleButtonStyle.h"
#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using CapsuleButtonStyles::metrics;

QColor alpha(QColor color, double a)
{
    color.setAlphaF(float(a));
    return color;
}

// One row of expected values. Sizes and duration appear once because they are compared for the
// light scheme, while text and fill have a value for each scheme.
struct StyleCase {
    CapsuleButtonKind kind;
    double fontSize;
    double paddingH, paddingV;
    QColor lightText, darkText, lightFill, darkFill;
    int duration;
};

TEST(CapsuleButtonStyle, MetricsAndColoursOfEveryStyle)
{
    const QColor white(Qt::white), black(Qt::black);
    const QColor focusDark = HexColor::color(u"#454552"), focusLight = KestovanColor::focusLight();
    const QColor red = HexColor::color(u"#FF453A");
    const StyleCase cases[] = {
        { CapsuleButtonKind::Allow, 11, 16, 8, focusDark, focusLight, alpha(black, 0.12), alpha(white, 0.12), 150 },
        { CapsuleButtonKind::CompactAllow, 11, 10, 5, focusDark, focusLight, alpha(black, 0.12), alpha(white, 0.12), 120 },
        { CapsuleButtonKind::Primary, 12, 11, 6, white, black, focusDark, focusLight, 120 },
        { CapsuleButtonKind::Destructive, 11, 16, 8, HexColor::color(u"#C62828"), HexColor::color(u"#FF8A80"), alpha(red, 0.14), alpha(red, 0.28), 150 },
        { CapsuleButtonKind::CompactDestructive, 11, 10, 5, HexColor::color(u"#C62828"), HexColor::color(u"#FF8A80"), alpha(red, 0.14), alpha(red, 0.28), 120 },
        { CapsuleButtonKind::FocusRegular, 12.5, 14, 6, white, black, focusDark, focusLight, 150 },
        { CapsuleButtonKind::FocusLarge, 14, 22, 9, white, black, focusDark, focusLight, 150 },
    };
    for (const StyleCase& c : cases) {
        // Adds the kind's number to any failure in this round, as the comparisons below do not
        // name it.
        SCOPED_TRACE(int(c.kind));
        const auto light = metrics(c.kind, ColorScheme::Light);
        const auto dark = metrics(c.kind, ColorScheme::Dark);
        EXPECT_EQ(light.fontSize, c.fontSize);
        EXPECT_EQ(light.weight, QFont::DemiBold);
        EXPECT_EQ(light.horizontalPadding, c.paddingH);
        EXPECT_EQ(light.verticalPadding, c.paddingV);
        EXPECT_EQ(light.easeOutMilliseconds, c.duration);
        EXPECT_EQ(light.text, c.lightText);
        EXPECT_EQ(dark.text, c.darkText);
        EXPECT_EQ(light.fill, c.lightFill);
        EXPECT_EQ(dark.fill, c.darkFill);
        // Only the primary style hit-tests on its capsule.
        EXPECT_EQ(light.capsuleHitShape, c.kind == CapsuleButtonKind::Primary);
    }
    // The table above spells out the colours; these two lines also tie the primary fill to the
    // shared palette, so changing one without the other fails.
    EXPECT_EQ(metrics(CapsuleButtonKind::Primary, ColorScheme::Light).fill, KestovanColor::focusFill(ColorScheme::Light));
    EXPECT_EQ(metrics(CapsuleButtonKind::Primary, ColorScheme::Dark).fill, KestovanColor::focusFill(ColorScheme::Dark));
}

TEST(CapsuleButtonStyle, PressedAndDisabledOpacity)
{
    using CapsuleButtonStyles::opacity;
    // The second argument is the pressed state and the third the enabled state. For these kinds a
    // disabled button looks the same as an enabled one, so views cannot rely on opacity to show
    // it.
    for (CapsuleButtonKind kind : { CapsuleButtonKind::Allow, CapsuleButtonKind::CompactAllow, CapsuleButtonKind::Primary,
                                    CapsuleButtonKind::Destructive, CapsuleButtonKind::CompactDestructive }) {
        // These styles have no disabled look of their own.
        EXPECT_EQ(opacity(kind, false, true), 1.0);
        EXPECT_EQ(opacity(kind, true, true), 0.82);
        EXPECT_EQ(opacity(kind, false, false), 1.0);
        EXPECT_EQ(opacity(kind, true, false), 0.82);
    }
    for (CapsuleButtonKind kind : { CapsuleButtonKind::FocusRegular, CapsuleButtonKind::FocusLarge }) {
        EXPECT_EQ(opacity(kind, false, true), 1.0);
        EXPECT_EQ(opacity(kind, true, true), 0.82);
        // Disabled wins over pressed; the press still scales.
        EXPECT_EQ(opacity(kind, false, false), 0.4);
        EXPECT_EQ(opacity(kind, true, false), 0.4);
    }
    EXPECT_EQ(CapsuleButtonStyles::scale(true), 0.96);
    EXPECT_EQ(CapsuleButtonStyles::scale(false), 1.0);
}

TEST(CapsuleButtonLook, FollowsSchemeWithoutBeingRecreated)
{
    CapsuleButtonLook look;
    look.setKind(CapsuleButtonKind::Destructive);
    // Attached after the kind is set, so that setup does not count as a signal.
    QSignalSpy changed(&look, &CapsuleButtonLook::changed);
    EXPECT_EQ(look.textColor(), HexColor::color(u"#C62828"));
    // QColor keeps alpha in 16 bits, so 0.14 comes back as the nearest of 65535 steps and not
    // exactly.
    EXPECT_NEAR(look.fillColor().alphaF(), 0.14, 1.0 / 65535);

    look.setColorScheme(int(ColorScheme::Dark));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(look.textColor(), HexColor::color(u"#FF8A80"));
    EXPECT_NEAR(look.fillColor().alphaF(), 0.28, 1.0 / 65535);

    look.setColorScheme(int(ColorScheme::Dark)); // no change, no signal
    look.setPressed(true);
    // One signal for the switch to dark and one for the press; the repeated scheme added none.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(look.scale(), 0.96);
    EXPECT_EQ(look.opacity(), 0.82);
}

}
