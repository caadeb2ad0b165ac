#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Palette/SystemColor.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct HexCase {
    const char16_t* text;
    int red, green, blue, alpha;
};

class HexParsing : public testing::TestWithParam<HexCase> { };

TEST_P(HexParsing, ReadsLengthAsLayout)
{
    const HexCase c = GetParam();
    const QColor color = HexColor::color(c.text);
    EXPECT_EQ(color.red(), c.red) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(color.green(), c.green);
    EXPECT_EQ(color.blue(), c.blue);
    EXPECT_EQ(color.alpha(), c.alpha);
}

INSTANTIATE_TEST_SUITE_P(Texts, HexParsing, testing::Values(
    HexCase { u"#454552", 69, 69, 82, 255 },
    HexCase { u"454552", 69, 69, 82, 255 },
    HexCase { u"##454552##", 69, 69, 82, 255 },
    HexCase { u"454552 ", 69, 69, 82, 255 },
    HexCase { u" \n#e8e8f2\t", 232, 232, 242, 255 },      // lower case, blanks around
    HexCase { u"ABC", 170, 187, 204, 255 },               // each digit times 17
    HexCase { u"#F80", 255, 136, 0, 255 },
    HexCase { u"80FF0000", 255, 0, 0, 128 },              // alpha first
    HexCase { u"FF0000", 255, 0, 0, 255 },
    HexCase { u"#FF0000", 255, 0, 0, 255 },
    HexCase { u"12345", 0, 0, 0, 255 },                   // 5 and 7 digits: black
    HexCase { u"1234567", 0, 0, 0, 255 },
    HexCase { u"", 0, 0, 0, 255 },
    HexCase { u"#", 0, 0, 0, 255 },
    HexCase { u"GG0000", 0, 0, 0, 255 },                  // no digit read: value 0
    HexCase { u"FF00ZZ", 0, 255, 0, 255 },                // reading stops at Z: 0xFF00
    HexCase { u"0xFFFF", 0, 255, 255, 255 },              // prefix accepted, six characters
    HexCase { u"#12-34-56", 0, 0, 18, 0 },                // middle characters stay: 8 characters, value 0x12
    HexCase { u"e\u0301F0", 0, 0, 238, 255 }));           // e + accent is one character: 3 characters, value 0xE

TEST(HexColor, WritesUpperCaseRgbAndDropsAlpha)
{
    EXPECT_EQ(HexColor::hexString(HexColor::color(u"#e8e8f2")), "#E8E8F2");
    EXPECT_EQ(HexColor::hexString(HexColor::color(u"80FF0000")), "#FF0000");
    EXPECT_EQ(HexColor::hexString(QColor(Qt::black)), "#000000");
    EXPECT_EQ(HexColor::hexString(QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.5f)), "#FF8000"); // 127.5 rounds away from zero
    EXPECT_EQ(HexColor::hexString(QColor()), "#007AFF");
    for (const char16_t* text : { u"#000000", u"#FFFFFF", u"#454552", u"#8E8EF0", u"#24242B", u"#010203" })
        EXPECT_EQ(HexColor::hexString(HexColor::color(text)), QString::fromUtf16(text));
}

TEST(KestovanColor, PaletteConstants)
{
    EXPECT_EQ(KestovanColor::focusLight(), QColor(232, 232, 242));
    EXPECT_EQ(KestovanColor::focusLightForeground(), QColor(0, 0, 0));
    EXPECT_EQ(KestovanColor::focusDark(), QColor(69, 69, 82));
    EXPECT_EQ(KestovanColor::subtleOrange(), QColor(255, 159, 10));
    // Built once: every read is the same object.
    EXPECT_EQ(&KestovanColor::focusLight(), &KestovanColor::focusLight());
}

TEST(KestovanColor, SchemeDependentColours)
{
    const auto black = [](double alpha) { return QColor::fromRgbF(0, 0, 0, float(alpha)); };
    const ColorScheme light = ColorScheme::Light, dark = ColorScheme::Dark;

    EXPECT_EQ(KestovanColor::focusFill(light), KestovanColor::focusDark());
    EXPECT_EQ(KestovanColor::focusFill(dark), KestovanColor::focusLight());
    EXPECT_EQ(KestovanColor::composerWash(light), black(0.08));
    EXPECT_EQ(KestovanColor::metaLabel(light), black(0.62));
    EXPECT_EQ(KestovanColor::quietLabel(light), black(0.48));

    // Dark takes the system's colours, not the black of the light scheme.
    EXPECT_EQ(KestovanColor::metaLabel(dark), SystemColor::secondary(dark));
    EXPECT_EQ(KestovanColor::quietLabel(dark), SystemColor::tertiaryLabel(dark));
    QColor wash = SystemColor::primary(dark);
    wash.setAlphaF(0.06f);
    EXPECT_EQ(KestovanColor::composerWash(dark), wash);
    EXPECT_NE(KestovanColor::metaLabel(dark), black(0.62));
}

TEST(KestovanColor, TintedTextIsDeepenedOnlyAsFarAsItNeedsToRead)
{
    EXPECT_NEAR(KestovanColor::contrastRatio(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(KestovanColor::contrastRatio(Qt::white, Qt::white), 1, 0.01);
    const QColor lightCard(0xd4, 0xd4, 0xd8), darkCard(0x3a, 0x3a, 0x3c);
    struct Case { QColor tint; ColorScheme scheme; bool changes; };
    const Case cases[] = {
        { QColor(0xa2, 0x84, 0x5e), ColorScheme::Light, true },  // the work timer's brown
        { QColor(0x34, 0xc7, 0x59), ColorScheme::Light, true },  // the running green
        { QColor(0x8e, 0x8e, 0x93), ColorScheme::Light, true },  // a grey reminder list
        { QColor(0x1c, 0x1c, 0x1e), ColorScheme::Light, false }, // already dark
        { QColor(0x30, 0xd1, 0x58), ColorScheme::Dark, false },  // the dark scheme's green reads
        { QColor(0xa2, 0x84, 0x5e), ColorScheme::Dark, true },   // the brown is lightened a little
    };
    for (const Case& c : cases) {
        const QColor text = KestovanColor::legibleText(c.tint, c.scheme);
        const QColor card = c.scheme == ColorScheme::Light ? lightCard : darkCard;
        EXPECT_GE(KestovanColor::contrastRatio(text, card), 4.5) << c.tint.name().toStdString();
        EXPECT_EQ(text != c.tint, c.changes) << c.tint.name().toStdString() << " " << text.name().toStdString();
        if (c.changes && c.tint.hslSaturationF() > 0.1) {
            EXPECT_NEAR(text.hslHueF(), c.tint.hslHueF(), 0.02) << "the hue stays " << c.tint.name().toStdString();
        }
    }
    // A mark keeps a vivid tint (it stands out by its hue) and deepens a grey one to 3 : 1.
    EXPECT_EQ(KestovanColor::legibleMark(QColor(0xff, 0x00, 0xff), ColorScheme::Light), QColor(0xff, 0x00, 0xff));
    EXPECT_EQ(KestovanColor::legibleMark(QColor(0xff, 0x95, 0x00), ColorScheme::Light), QColor(0xff, 0x95, 0x00));
    const QColor greyRing = KestovanColor::legibleMark(QColor(0x8e, 0x8e, 0x93), ColorScheme::Light);
    EXPECT_GE(KestovanColor::contrastRatio(greyRing, lightCard), 3);
    EXPECT_LT(KestovanColor::contrastRatio(greyRing, lightCard), 3.4) << "no deeper than it needs";

    // Its opacity is the tint's.
    EXPECT_NEAR(KestovanColor::legibleText(QColor::fromRgbF(0.2f, 0.78f, 0.35f, 0.5f), ColorScheme::Light).alphaF(), 0.5, 0.01);
}


// The keyboard's ring stands out where it is drawn: its colour by 3 : 1 at least against every
// surface of its scheme (window, controls, the cards at their greyest over either desktop,
// sheets, menus), and with its inner halo against any background at all: for every colour one
// of the two lines reaches 3 : 1 (the weather's skies, pictures, tinted cards), and the two
// lines stand apart by as much.
TEST(SystemColor, TheKeyboardRingStandsOutOnEverySurfaceAndAnyBackground)
{
    struct Scheme {
        ColorScheme scheme;
        QList<QColor> surfaces;
    };
    const Scheme schemes[] = {
        { ColorScheme::Light,
          { SystemColor::windowBackground(ColorScheme::Light), SystemColor::controlBackground(ColorScheme::Light),
            QColor(0xd4, 0xd4, 0xd8) /* a card over a dark desktop */, QColor(0xf2, 0xf2, 0xf4) /* a sheet */,
            QColor(0xf6, 0xf6, 0xf7) /* a menu */, KestovanColor::focusLight() } },
        { ColorScheme::Dark,
          { SystemColor::windowBackground(ColorScheme::Dark), SystemColor::controlBackground(ColorScheme::Dark),
            QColor(0x3a, 0x3a, 0x3c) /* a card over a light desktop */, QColor(0x28, 0x28, 0x2b) /* a sheet */,
            QColor(0x2a, 0x2a, 0x2d) /* a menu */, KestovanColor::focusDark() } },
    };
    for (const Scheme& s : schemes) {
        const QColor ring = SystemColor::keyboardFocusIndicator(s.scheme);
        const QColor halo = SystemColor::keyboardFocusHalo(s.scheme);
        SCOPED_TRACE(ring.name().toStdString());
        EXPECT_EQ(ring.alpha(), 255) << "opaque: its contrast does not hang on what shows through";
        EXPECT_EQ(halo.alpha(), 255);
        EXPECT_GE(KestovanColor::contrastRatio(ring, halo), 3);
        for (const QColor& surface : s.surfaces)
            EXPECT_GE(KestovanColor::contrastRatio(ring, surface), 3) << "on " << surface.name().toStdString();
        double worst = 21;
        QColor worstBackground;
        for (int red = 0; red <= 255; red += 15) {
            for (int green = 0; green <= 255; green += 15) {
                for (int blue = 0; blue <= 255; blue += 15) {
                    const QColor background(red, green, blue);
                    const double seen = std::max(KestovanColor::contrastRatio(ring, background), KestovanColor::contrastRatio(halo, background));
                    if (seen < worst) {
                        worst = seen;
                        worstBackground = background;
                    }
                }
            }
        }
        EXPECT_GE(worst, 3) << "on " << worstBackground.name().toStdString();
    }
}

}
