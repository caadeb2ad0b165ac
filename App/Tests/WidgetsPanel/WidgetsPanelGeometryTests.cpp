#include "DesignSystem/Palette/HexColor.h"
#include "WidgetsPanel/Panel/WidgetsPanelGeometry.h"
#include "WidgetsPanel/Chrome/LeftPointerBubble.h"
#include "WidgetsPanel/Store/WidgetCardSize.h"
#include "WidgetsPanel/Chrome/WidgetsBackdropGeometry.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <gtest/gtest.h>

namespace G = WidgetsPanelGeometry;

TEST(WidgetsPanelGeometry, OpenAndClosedFramesAre430PointsApart)
{
    // A 1440 x 900 screen with a 25 pt bar: visible frame 0, 0, 1440, 875 (bottom-left space).
    const QRectF visible(0, 0, 1440, 875);
    EXPECT_EQ(G::openFrame(visible), QRectF(0, 10, 400, 855));
    EXPECT_EQ(G::closedFrame(visible), QRectF(-430, 10, 400, 855));
    const QRectF second(1440, -90, 1920, 1080);
    EXPECT_EQ(G::openFrame(second), QRectF(1440, -80, 400, 1060));
    EXPECT_EQ(G::closedFrame(second).x(), 1440 - 430);
}

TEST(WidgetsPanelGeometry, SettleDurationsFollowDistanceAndSpeed)
{
    struct Case {
        double progress, target, velocity, seconds;
    };
    const QList<Case> cases = {
        { 0, 1, 0, 0.32 },     // a full move without speed: 0.4, held at 0.32
        { 1, 0, 0, 0.32 },
        { 0.3, 1, 10, 0.12 },  // a flick: 0.07, raised to 0.12
        { 0.5, 1, 0, 0.2 },    // half way at the base speed of 2.5
        { 0.5, 0, -2, 0.2 },   // only the speed's size counts
        { 0.2, 1, 4, 0.2 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(G::settleDuration(c.progress, c.target, c.velocity), c.seconds, 1e-9)
            << c.progress << " -> " << c.target << " at " << c.velocity;
}

TEST(WidgetsPanelGeometry, SwipesRubberBandAndDecideOnRelease)
{
    EXPECT_EQ(G::followedProgress(-0.3), 0);
    EXPECT_EQ(G::followedProgress(0.6), 0.6);
    EXPECT_EQ(G::followedProgress(1), 1);
    EXPECT_NEAR(G::followedProgress(2), 1 + 0.25 / 7, 1e-12);
    for (double p : { 1.5, 3.0, 10.0, 1000.0 })
        EXPECT_LE(G::followedProgress(p), 1 + 0.25 / 6) << p;
    EXPECT_GT(G::followedProgress(1000), 1.0416);
    EXPECT_LT((G::followedProgress(1000) - 1) * 430, 18) << "at most about 18 pt past open";

    EXPECT_TRUE(G::opensOnRelease(0.40, 0.6)) << "0.40 + 0.108 > 0.5";
    EXPECT_FALSE(G::opensOnRelease(0.5, 0)) << "strictly greater";
    EXPECT_FALSE(G::opensOnRelease(0.9, -3));
    EXPECT_TRUE(G::opensOnRelease(1.2, 0)) << "the unclamped progress";
}

TEST(WidgetsPanelGeometry, DetailWindowSitsBesideItsCard)
{
    struct Case {
        const char* name;
        QRectF panel, card, visible;
        QRectF frame;
        double caret;
    };
    const QList<Case> cases = {
        // Panel 10 pt above the bottom of an 875 pt high visible frame; card 100 pt down.
        { "middle of a tall screen", QRectF(0, 10, 400, 855), QRectF(20, 300, 352, 158), QRectF(0, 0, 1440, 875),
          QRectF(378, 206, 474, 560), 280 },
        { "near the top: held 10 pt below it", QRectF(0, 10, 400, 855), QRectF(20, 10, 352, 158), QRectF(0, 0, 1440, 875),
          QRectF(378, 305, 474, 560), 89 },
        { "at the bottom: held 10 pt above it", QRectF(0, 10, 400, 855), QRectF(20, 800, 352, 60), QRectF(0, 0, 1440, 875),
          QRectF(378, 10, 474, 560), 535 },
        { "a short screen", QRectF(0, 10, 400, 300), QRectF(20, 10, 352, 158), QRectF(0, 0, 800, 320),
          QRectF(378, 10, 474, 300), 89 },
    };
    for (const Case& c : cases) {
        const auto placement = G::detailPlacement(c.panel, c.card, c.visible);
        EXPECT_EQ(placement.frame, c.frame) << c.name;
        EXPECT_DOUBLE_EQ(placement.caretCenterY, c.caret) << c.name;
    }
}

TEST(DetailBubble, CaretIsHeldClearOfTheCorners)
{
    EXPECT_EQ(LeftPointerBubble::minimumCaretDistance(), 38);
    struct Case {
        double caret, height, anchor;
    };
    const QList<Case> cases = { { 0, 560, 38 }, { 100, 560, 100 }, { 600, 560, 522 }, { 10, 76, 38 }, { 50, 75, 37.5 }, { 0, 40, 20 } };
    for (const Case& c : cases)
        EXPECT_EQ(G::caretAnchor(c.caret, c.height), c.anchor) << c.caret << " in " << c.height;

    LeftPointerBubble bubble;
    for (const Case& c : cases) {
        bubble.setCaretCenterY(c.caret);
        const QRectF rect(0, 0, 474, c.height);
        EXPECT_EQ(bubble.caretY(rect), c.anchor) << c.caret << " in " << c.height;
        const QPainterPath path = bubble.path(rect);
        // The rounded tip (radius 3) points at the left edge at the caret's height.
        EXPECT_NEAR(path.boundingRect().left(), 1.62, 0.05);
        EXPECT_NEAR(path.boundingRect().right(), 474, 0.01);
        EXPECT_TRUE(path.contains(QPointF(2.5, c.anchor))) << c.caret << " in " << c.height;
        EXPECT_FALSE(path.contains(QPointF(2, c.anchor + 14)));
    }
    bubble.setCaretCenterY(100);
    bubble.setRevealScale(QSizeF(0.5, 0.5));
    bubble.setRevealOffsetX(-13);
    const QRectF shrunk = bubble.path(QRectF(0, 0, 474, 560)).boundingRect();
    EXPECT_NEAR(shrunk.left(), 1.62 / 2 - 13, 0.05) << "scaled about the tip, then moved";
    EXPECT_NEAR(shrunk.width(), (474 - 1.62) / 2, 0.05);
    EXPECT_NEAR(shrunk.top(), 50, 0.5);
}

TEST(WidgetsBackdrop, SeamsFollowTheGapsBetweenRunsOfCards)
{
    using Seams = std::vector<PinchedRoundedRect::Seam>;
    struct Case {
        const char* name;
        QList<QRectF> islands;
        std::optional<QRectF> bounds;
        Seams seams;
    };
    const QRectF first(0, 0, 352, 158);
    const QList<Case> cases = {
        { "none", {}, std::nullopt, {} },
        { "only empty ones", { QRectF(), QRectF(0, 0, 0, 40), QRectF(0, 10, 352, 0) }, std::nullopt, {} },
        { "one card", { first }, QRectF(-4, -4, 360, 166), {} },
        { "10 pt apart", { first, QRectF(0, 168, 352, 158) }, QRectF(-4, -4, 360, 334), { { 162, 172 } } },
        { "30 pt apart", { first, QRectF(0, 188, 352, 100) }, QRectF(-4, -4, 360, 296), { { 162, 192 } } },
        { "41 pt apart", { first, QRectF(0, 199, 352, 100) }, QRectF(-4, -4, 360, 307), {} },
        { "0.5 pt apart: one run", { first, QRectF(0, 158.5, 352, 100) }, QRectF(-4, -4, 360, 266.5), {} },
        { "overlapping", { first, QRectF(0, 100, 352, 100) }, QRectF(-4, -4, 360, 208), {} },
        { "out of order", { QRectF(0, 168, 352, 158), first }, QRectF(-4, -4, 360, 334), { { 162, 172 } } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WidgetsBackdropGeometry::bounds(c.islands), c.bounds) << c.name;
        const double origin = c.bounds ? c.bounds->top() : 0;
        EXPECT_EQ(WidgetsBackdropGeometry::seams(c.islands, origin), c.seams) << c.name;
    }
    // 10 pt gaps are pinched, 30 pt gaps are not.
    const QList<QRectF> pair = { first, QRectF(0, 168, 352, 158) };
    const QPainterPath pinched = WidgetsBackdropGeometry::outline(pair, -4).path(QRectF(-4, -4, 360, 334));
    EXPECT_FALSE(pinched.contains(QPointF(-3, 163))) << "the side dips in at the gap";
    const QList<QRectF> wide = { first, QRectF(0, 188, 352, 100) };
    const QPainterPath straight = WidgetsBackdropGeometry::outline(wide, -4).path(QRectF(-4, -4, 360, 296));
    EXPECT_TRUE(straight.contains(QPointF(-3, 173)));
}

TEST(WidgetCardChrome, HeightsAndPanelColours)
{
    EXPECT_EQ(WidgetCardSizes::height(WidgetCardSize::medium), 158);
    EXPECT_EQ(WidgetCardSizes::height(WidgetCardSize::large), 340);
    WidgetViews views;
    EXPECT_EQ(views.cardHeight("medium"), 158);
    EXPECT_EQ(views.cardHeight("large"), 340);
    EXPECT_EQ(WidgetViews::focusLight(), QColor(0xE8, 0xE8, 0xF2));
    EXPECT_EQ(WidgetViews::focusLightForeground(), QColor(0, 0, 0));
    EXPECT_EQ(WidgetViews::focusDark(), QColor(0x45, 0x45, 0x52));
    struct Case {
        const char* text;
        QColor color;
    };
    const QList<Case> cases = { { "#FFF", QColor(255, 255, 255) },      { "#12345", QColor(0, 0, 0) },
                                { "80FF0000", QColor(255, 0, 0, 128) }, { "#E8E8F2", QColor(0xE8, 0xE8, 0xF2) } };
    for (const Case& c : cases)
        EXPECT_EQ(HexColor::color(QString::fromLatin1(c.text)), c.color) << c.text;
}
