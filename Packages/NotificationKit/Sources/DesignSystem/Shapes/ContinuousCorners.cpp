#include "DesignSystem/Shapes/ContinuousCorners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double preferredSmoothing = 0.6;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Lengths of one corner, measured from the corner point along the edges.
struct CornerMetrics {
    double extent;      // how far along each edge the corner begins
    double a, b, c, d;  // control lengths of the easing curves
    double radius;
};

CornerMetrics metrics(double radius, double smoothing)
{
    const double extent = (1 + smoothing) * radius;
    const double arcDegrees = 90 * (1 - smoothing);
    const double arcChord = std::sin(radians(arcDegrees / 2)) * radius * std::sqrt(2.0);
    const double alpha = (90 - arcDegrees) / 2;
    const double tangentLength = radius * std::tan(radians(alpha / 2));
    const double beta = 45 * smoothing;
    const double c = tangentLength * std::cos(radians(beta));
    const double d = c * std::tan(radians(beta));
    const double b = (extent - arcChord - c - d) / 3;
    return { extent, 2 * b, b, c, d, radius };
}

// A circular arc (under a quarter turn) from the current point to `end` around `centre`,
// as one cubic whose ends are exactly the given points, so the pieces around it join
// without a step.
void addArc(QPainterPath& path, QPointF centre, QPointF end)
{
    const QPointF from = path.currentPosition() - centre;
    const QPointF to = end - centre;
    const double cross = from.x() * to.y() - from.y() * to.x();
    const double dot = from.x() * to.x() + from.y() * to.y();
    const double angle = std::atan2(std::abs(cross), dot);
    const double handle = 4.0 / 3.0 * std::tan(angle / 4);
    // The direction of travel: a quarter turn of the radius, towards the end point.
    const double turn = cross >= 0 ? 1 : -1;
    const QPointF startTangent(-from.y() * turn, from.x() * turn);
    const QPointF endTangent(-to.y() * turn, to.x() * turn);
    path.cubicTo(centre + from + startTangent * handle, centre + to - endTangent * handle, end);
}

// Adds one corner, arriving along `in` (unit direction of the edge that ends at `corner`)
// and leaving along `out`. Points are given as (distance before the corner along `in`,
// distance after it along `out`).
void addCorner(QPainterPath& path, QPointF corner, QPointF in, QPointF out, const CornerMetrics& m)
{
    const auto at = [&](double before, double after) { return corner - in * before + out * after; };
    const double e = m.extent;
    path.lineTo(at(e, 0));
    path.cubicTo(at(e - m.a, 0), at(e - m.a - m.b, 0), at(e - m.a - m.b - m.c, m.d));

    if (m.radius > 0)
        addArc(path, at(m.radius, m.radius), at(m.d, e - m.a - m.b - m.c));

    path.cubicTo(at(0, e - m.a - m.b), at(0, e - m.a), at(0, e));
}

}

QPainterPath ContinuousCorners::roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    const double half = std::min(rect.width(), rect.height()) / 2;
    const double r = std::isnan(radius) ? 0.0 : std::clamp(radius, 0.0, std::max(half, 0.0));
    if (r <= 0 || rect.isEmpty()) {
        path.addRect(rect);
        return path;
    }
    const double smoothing = std::clamp(half / r - 1, 0.0, preferredSmoothing);
    const CornerMetrics m = metrics(r, smoothing);
    const QPointF right(1, 0), down(0, 1), left(-1, 0), up(0, -1);

    path.moveTo(rect.left() + m.extent, rect.top());
    addCorner(path, rect.topRight(), right, down, m);
    addCorner(path, rect.bottomRight(), down, left, m);
    addCorner(path, rect.bottomLeft(), left, up, m);
    addCorner(path, rect.topLeft(), up, right, m);
    path.closeSubpath();
    return path;
}
