/*
 * Checks the outline of a rounded rectangle that is drawn in at the seams between stacked cards.
 * Each usable seam gives one curve on the right edge, made of three sampled arcs: round the upper
 * card's corner, back through a fillet, and round the lower card's corner. The curves are mirrored
 * for the left edge and joined into the path. The tests take these stages one by one, from a case
 * worked by hand to limits on radius, seams, fillet and sample count.
 */
#include "DesignSystem/Shapes/PinchedRoundedRect.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using Seam = PinchedRoundedRect::Seam;
using Curve = PinchedRoundedRect::Curve;

// The defaults are the numbers the worked values below rest on. A seam holds the y where the upper
// card ends and the y where the lower one starts, so a second value smaller than the first means
// the cards overlap.
PinchedRoundedRect shape(std::vector<Seam> seams, double cornerRadius = 20, double cardCornerRadius = 16,
                         double outset = 6, double fillet = 8)
{
    return { std::move(seams), cornerRadius, cardCornerRadius, outset, fillet };
}

const QRectF workedRect(0, 0, 300, 200);

void expectPoint(QPointF actual, QPointF expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

TEST(PinchedRoundedRect, WorkedCase)
{
    // The corner centres lie 16 above 90 and 16 below 102, at y 74 and 118. Their circles have
    // radius 16 + 6 = 22, so the centres' x is 300 - 22 = 278 and the curve starts and ends on the
    // edge at x 300.
    const PinchedRoundedRect s = shape({ { 90, 102 } });
    ASSERT_EQ(s.outerRadius(workedRect), 20);
    const std::vector<Curve> curves = s.pinchCurves(workedRect, 20);
    ASSERT_EQ(curves.size(), 1u);
    const Curve& curve = curves[0];
    ASSERT_EQ(curve.size(), 30u); // 11 + 8 + 11
    expectPoint(curve.front(), { 300, 74 });
    expectPoint(curve.back(), { 300, 118 });

    // The arcs meet where the fillet circle (centre (298.396.., 96), radius 8) touches
    // the corner circles; each shared point stands twice.
    const double theta = std::atan2(22.0, std::sqrt(30.0 * 30 - 22 * 22));
    EXPECT_NEAR(theta, 0.8232, 1e-4);
    // The three arcs fill indexes 0 to 10, 11 to 18 and 19 to 29, so the joints are the pairs
    // 10/11 and 18/19.
    expectPoint(curve[10], curve[11]);
    expectPoint(curve[18], curve[19]);
    const auto innermost = std::min_element(curve.begin(), curve.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    EXPECT_NEAR(innermost->x(), 290.45, 0.005);
    // The sampled neck stays just outside the fillet circle's own innermost x (290.396..).
    EXPECT_GT(innermost->x(), 278 + std::sqrt(30.0 * 30 - 22 * 22) - 8);
    // Eight samples leave none at the exact middle of the fillet; the two nearest lie about 0.94
    // above and below y 96.
    EXPECT_NEAR(innermost->y(), 96, 2);

    // Mirrored on the left: from (0, 118) up to (0, 74), point for point.
    const std::vector<Curve> left = PinchedRoundedRect::mirroredToLeft(curves, workedRect);
    // The order is reversed as well as the side: the outline runs down the right edge and up the
    // left, so the mirrored curve must start at the bottom.
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(left[0].size(), curve.size());
    expectPoint(left[0].front(), { 0, 118 });
    expectPoint(left[0].back(), { 0, 74 });
    for (size_t i = 0; i < curve.size(); ++i)
        expectPoint(left[0][i], { 300 - curve[curve.size() - 1 - i].x(), curve[curve.size() - 1 - i].y() });
}

TEST(PinchedRoundedRect, OutlineFollowsThePinchOnBothSides)
{
    const QPainterPath path = shape({ { 90, 102 } }).path(workedRect);
    // At the neck's height the outline is pulled in on both sides; above it is not.
    EXPECT_FALSE(path.contains(QPointF(295, 96)));
    // The neck reaches x 290.45 on the right and so 9.55 on the left: 5 is cut away while 11 is
    // still inside.
    EXPECT_FALSE(path.contains(QPointF(5, 96)));
    EXPECT_TRUE(path.contains(QPointF(289, 96)));
    EXPECT_TRUE(path.contains(QPointF(11, 96)));
    EXPECT_TRUE(path.contains(QPointF(299, 50)));
    // The corners are rounded with radius 20.
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    EXPECT_TRUE(path.contains(QPointF(20, 1)));
    // A pinch only cuts inwards, so the bounds stay those of the rectangle.
    EXPECT_EQ(path.boundingRect(), workedRect);
}

TEST(PinchedRoundedRect, OuterRadiusIsLimited)
{
    // The radius is held between 0 and half the shorter side: 500 becomes 100 for a height of 200
    // and 15 for a width of 30. NaN counts as 0.
    const struct { double wanted; QRectF rect; double radius; } cases[] = {
        { 20, { 0, 0, 300, 200 }, 20 },
        { 500, { 0, 0, 300, 200 }, 100 },
        { 500, { 0, 0, 30, 200 }, 15 },
        { -4, { 0, 0, 300, 200 }, 0 },
        { std::nan(""), { 0, 0, 300, 200 }, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape({}, c.wanted).outerRadius(c.rect), c.radius) << c.wanted;

    // No seams: a plain rounded rectangle.
    QPainterPath expected;
    expected.addRoundedRect(workedRect, 20, 20);
    const QPainterPath path = shape({}).path(workedRect);
    // The probes lie on either side of the corner arc: (2, 2) is about 25.5 from the corner's
    // centre (20, 20) and outside, (6, 6) about 19.8 and just inside.
    for (QPointF probe : { QPointF(2, 2), QPointF(6, 6), QPointF(150, 100), QPointF(298, 198), QPointF(294, 194), QPointF(0.5, 100) })
        EXPECT_EQ(path.contains(probe), expected.contains(probe)) << probe.x() << "," << probe.y();
}

TEST(PinchedRoundedRect, SeamsThatDoNotFitAreLeftOut)
{
    // Outset 6, fillet 8: D = 30, so the gap must stay below 2 * (6 + 8) = 28 and above
    // an overlap of 2 * 16 = 32; both corner centres lie within [20, 180].
    const struct { const char* why; std::vector<Seam> seams; size_t pinches; } cases[] = {
        { "narrow gap", { { 90, 102 } }, 1 },
        { "gap of exactly 2 * (outset + fillet)", { { 90, 118 } }, 0 },
        { "wider gap", { { 90, 130 } }, 0 },
        { "small overlap", { { 100, 90 } }, 1 },
        { "overlap of 2 * cardCornerRadius", { { 100, 68 } }, 0 },
        { "too close to the top", { { 35, 40 } }, 0 },
        { "just low enough under the top corner", { { 36, 40 } }, 1 },
        { "too close to the bottom", { { 160, 165 } }, 0 },
        { "overlapping pinches: only the upper", { { 90, 102 }, { 100, 104 } }, 1 },
        { "two separate pinches", { { 60, 66 }, { 130, 136 } }, 2 },
        { "not a number", { { std::nan(""), 102 } }, 0 },
    };
    // The limits follow from the corner centres. A seam of 90 to 118 puts them at 74 and 134, 60
    // apart, which is exactly twice D and too far. For 100 to 68 both fall on 84 and coincide. At
    // the top, 35 gives 19 and fails where 36 gives 20; at the bottom, 165 gives 181, past 180. Of
    // two overlapping pinches, the one from 84 is dropped because the upper still runs to 118.
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.seams).pinchCurves(workedRect, 20).size(), c.pinches) << c.why;
}

TEST(PinchedRoundedRect, SeamOrderDoesNotMatter)
{
    const std::vector<Seam> ordered { { 60, 66 }, { 130, 136 } };
    const std::vector<Seam> reversed { { 130, 136 }, { 60, 66 } };
    // Compared exactly, without tolerance: the same seams must give the same points in the same
    // sequence, from top to bottom.
    EXPECT_EQ(shape(ordered).pinchCurves(workedRect, 20), shape(reversed).pinchCurves(workedRect, 20));
    const auto curves = shape(reversed).pinchCurves(workedRect, 20);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_LT(curves[0].front().y(), curves[1].front().y());
}

TEST(PinchedRoundedRect, FilletBelowHalfAPointCountsAsHalf)
{
    // 0 and -3 must both act as 0.5, point for point.
    const auto zero = shape({ { 90, 102 } }, 20, 16, 6, 0).pinchCurves(workedRect, 20);
    const auto half = shape({ { 90, 102 } }, 20, 16, 6, 0.5).pinchCurves(workedRect, 20);
    const auto negative = shape({ { 90, 102 } }, 20, 16, 6, -3).pinchCurves(workedRect, 20);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero, half);
    EXPECT_EQ(negative, half);
}

TEST(PinchedRoundedRect, ArcSampling)
{
    const double pi = std::numbers::pi;
    // The counts fit segments at most 2 long, at least 4 of them, plus one closing point. A radius
    // of 100 over a full turn is 628.3 long, which makes 315 segments and 316 points. The second
    // row runs from the larger angle to the smaller, so the sweep counts by its size and not its
    // sign.
    const struct { double radius, from, to; size_t points; } cases[] = {
        { 22, 0, 0.8232, 11 },       // ceil(9.06) = 10 segments
        { 8, 0.8232 + pi, pi - 0.8232, 8 },
        { 1, 0, 0.1, 5 },            // very short: still 4 segments
        { 0, 0, pi, 5 },
        { 10, 0, 0.9, 6 },           // exactly 5 segments
        { 100, 0, 2 * pi, 316 },
    };
    for (const auto& c : cases) {
        const Curve points = PinchedRoundedRect::arc({ 10, 20 }, c.radius, c.from, c.to);
        ASSERT_EQ(points.size(), c.points) << c.radius << " " << c.to;
        expectPoint(points.front(), { 10 + c.radius * std::cos(c.from), 20 + c.radius * std::sin(c.from) });
        expectPoint(points.back(), { 10 + c.radius * std::cos(c.to), 20 + c.radius * std::sin(c.to) });
    }
    // Absurd geometry stays bounded instead of asking for unbounded points.
    EXPECT_LE(PinchedRoundedRect::arc({ 0, 0 }, 1e300, 0, 1).size(), 4097u);
    // A NaN length cannot give a segment count, so the minimum of 4 segments applies.
    EXPECT_EQ(PinchedRoundedRect::arc({ 0, 0 }, std::nan(""), 0, 1).size(), 5u);
}

}
