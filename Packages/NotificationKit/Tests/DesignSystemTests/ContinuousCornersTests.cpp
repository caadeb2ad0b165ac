/*
 * Checks the outline of the rounded rectangle by its geometry, without drawing it. The tests ask
 * the path for its bounds, for points inside and outside, and for its single elements, using one
 * wide card with radii from ordinary to unusable.
 */
#include "DesignSystem/Shapes/ContinuousCorners.h"

#include <QPainterPath>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Spans 10 to 210 across and 20 to 76 down. Half the height is 28, the largest radius that fits.
const QRectF card(10, 20, 200, 56);

TEST(ContinuousCorners, FillsTheRectangleSymmetrically)
{
    for (double radius : { 4.0, 16.0, 28.0, 100.0 }) {
        const QPainterPath path = ContinuousCorners::roundedRect(card, radius);
        const QRectF bounds = path.boundingRect();
        EXPECT_NEAR(bounds.left(), card.left(), 1e-6) << radius;
        EXPECT_NEAR(bounds.right(), card.right(), 1e-6) << radius;
        EXPECT_NEAR(bounds.top(), card.top(), 1e-6) << radius;
        EXPECT_NEAR(bounds.bottom(), card.bottom(), 1e-6) << radius;
        // Half a pixel in from the corner must be cut away, even at the smallest radius of 4.
        EXPECT_FALSE(path.contains(card.topLeft() + QPointF(0.5, 0.5))) << radius;
        for (double fx = 0.01; fx < 0.2; fx += 0.013)
            for (double fy = 0.01; fy < 0.5; fy += 0.031) {
                const QPointF p(card.left() + fx * card.width(), card.top() + fy * card.height());
                // Mirrors through the centre of the card, so the top left is compared with the
                // bottom right: (12, 20.56) goes to (208, 75.44).
                const QPointF mirrored(card.left() + card.right() - p.x(), card.top() + card.bottom() - p.y());
                EXPECT_EQ(path.contains(p), path.contains(mirrored)) << radius << " " << fx << " " << fy;
            }
    }
}

TEST(ContinuousCorners, EdgesCurvesAndArcsJoinWithoutSteps)
{
    // Every straight piece runs along an edge: the easing curves, arcs and edges meet
    // exactly, with no diagonal jump between them.
    for (double radius : { 8.0, 16.0, 28.0 }) {
        const QPainterPath path = ContinuousCorners::roundedRect(card, radius);
        QPointF previous = path.elementAt(0);
        for (int i = 1; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF point(e.x, e.y);
            if (e.type == QPainterPath::LineToElement) {
                const bool alongAnEdge = std::abs(point.x() - previous.x()) < 1e-6 || std::abs(point.y() - previous.y()) < 1e-6;
                EXPECT_TRUE(alongAnEdge) << radius << ": step from " << previous.x() << "," << previous.y() << " to " << point.x() << "," << point.y();
            }
            // Updated for curve elements as well, including their control points. A curve's last
            // element is its end point, so a line that follows is measured from where the curve
            // really stopped.
            previous = point;
        }
    }
}

TEST(ContinuousCorners, DegenerateRadii)
{
    // No radius: the plain rectangle. A radius of half the height: semicircular ends.
    EXPECT_TRUE(ContinuousCorners::roundedRect(card, 0).contains(card.topLeft() + QPointF(0.1, 0.1)));
    EXPECT_TRUE(ContinuousCorners::roundedRect(card, -5).contains(card.topLeft() + QPointF(0.1, 0.1)));
    // NaN fails every ordered comparison, so a plain "radius <= 0" test would let it through.
    EXPECT_TRUE(ContinuousCorners::roundedRect(card, std::nan("")).contains(card.topLeft() + QPointF(0.1, 0.1)));
    // Far too large, so it has to be cut down to 28.
    const QPainterPath capsule = ContinuousCorners::roundedRect(card, 1000);
    QPainterPath circular;
    circular.addRoundedRect(card, 28, 28);
    for (double angle = 0.05; angle < 3.1; angle += 0.1) {
        const QPointF centre(card.left() + 28, card.top() + 28);
        for (double distance : { 27.5, 28.5 }) {
            // Walks down the left end from top to bottom, half a pixel inside and half a pixel
            // outside the circle of radius 28.
            const QPointF p = centre + QPointF(-std::sin(angle), -std::cos(angle)) * distance;
            EXPECT_EQ(capsule.contains(p), circular.contains(p)) << angle << " " << distance;
        }
    }
}

}
