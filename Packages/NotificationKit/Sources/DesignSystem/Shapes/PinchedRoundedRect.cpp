/*
 * Builds the outline of a rounded rectangle that narrows at the seams between stacked cards.
 * path() walks clockwise from the top left: pinchCurves() yields the right side's notches from top
 * to bottom, and mirroredToLeft() turns them into the left side's, from bottom to top. Curves are
 * polylines whose points path() joins with straight lines, so their order must match the direction
 * of travel.
 */
#include "DesignSystem/Shapes/PinchedRoundedRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Beyond this an arc is already far finer than any screen; it also keeps absurd
// (non-finite or huge) geometry from asking for an unbounded number of points.
constexpr double maximumArcSegments = 4096;

void arcCorner(QPainterPath& path, const QRectF& circleBounds, double startDegrees, QPointF corner, double r)
{
    if (r > 0)
        path.arcTo(circleBounds, startDegrees, -90);
    else
        path.lineTo(corner);
}

}

double PinchedRoundedRect::outerRadius(const QRectF& rect) const
{
    // Whether std::min passes a NaN on depends on its place in the list, so the result and
    // cornerRadius are both tested; a negative size ends as radius 0.
    const double r = std::min({ cornerRadius, rect.width() / 2, rect.height() / 2 });
    return std::isnan(r) || std::isnan(cornerRadius) ? 0.0 : std::max(r, 0.0);
}

PinchedRoundedRect::Curve PinchedRoundedRect::arc(QPointF center, double radius, double from, double to)
{
    // About one segment per two units of arc length, at least 4: a quarter turn at radius 20 is
    // 31.4 long and gets 16. A NaN fails the comparison and also falls to 4.
    const double s = std::ceil(std::abs(to - from) * radius * 0.5);
    double n = s >= 5 ? s : 4;
    if (!std::isfinite(n))
        n = 4;
    n = std::min(n, maximumArcSegments);
    const int segments = int(n);
    Curve points;
    points.reserve(size_t(segments) + 1);
    for (int j = 0; j <= segments; ++j) {
        const double angle = (j * (to - from)) / segments + from;
        points.emplace_back(center.x() + radius * std::cos(angle), center.y() + radius * std::sin(angle));
    }
    return points;
}

std::vector<PinchedRoundedRect::Curve> PinchedRoundedRect::pinchCurves(const QRectF& rect, double radius) const
{
    const double pi = std::numbers::pi;
    const double R = cardCornerRadius + outset;
    const double f = std::isnan(fillet) ? 0.5 : std::max(fillet, 0.5);
    // Distance between the centres of a card corner circle and the fillet circle when they touch
    // from outside, which makes the curves meet without a kink.
    const double D = R + f;
    const double cx = rect.right() - R;
    // The lowest y already taken: first the end of the top corner, then the end of the last
    // accepted pinch. A seam starting above it is skipped.
    double limit = rect.top() + radius;

    std::vector<Seam> sorted = seams;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Seam& a, const Seam& b) { return a.upper < b.upper; });

    std::vector<Curve> curves;
    for (const Seam& seam : sorted) {
        const double a = rect.top() + seam.upper - cardCornerRadius;
        const double b = rect.top() + seam.lower + cardCornerRadius;
        const double h = (b - a) / 2;
        // Written so that any NaN makes the test fail.
        const bool fits = h > 0 && h < D && a >= limit && b <= rect.bottom() - radius;
        if (!fits)
            continue;
        // With R = 12, f = 8 and h = 12, D is 20 and the root 16, so the fillet's centre lies 16
        // right of cx. The neck reaches in to cx + 8, 4 short of the edge at cx + 12.
        const double fx = cx + std::sqrt(D * D - h * h);
        const double fy = a + h;
        const double theta = std::atan2(h, fx - cx);

        Curve curve = arc({ cx, a }, R, 0, theta);
        // Runs with falling angles, against the two corner arcs, so the outline bends inwards
        // here; it starts and ends at the tangent points.
        const Curve neck = arc({ fx, fy }, f, theta + pi, pi - theta);
        const Curve lowerCorner = arc({ cx, b }, R, -theta, 0);
        curve.insert(curve.end(), neck.begin(), neck.end());
        curve.insert(curve.end(), lowerCorner.begin(), lowerCorner.end());
        curves.push_back(std::move(curve));
        limit = b;
    }
    return curves;
}

std::vector<PinchedRoundedRect::Curve> PinchedRoundedRect::mirroredToLeft(const std::vector<Curve>& right, const QRectF& rect)
{
    const double axis = rect.left() + rect.right();
    std::vector<Curve> left;
    left.reserve(right.size());
    // Mirroring flips the direction of travel, so both the curves and the points within each are
    // taken backwards.
    for (auto curve = right.rbegin(); curve != right.rend(); ++curve) {
        Curve mirrored;
        mirrored.reserve(curve->size());
        for (auto point = curve->rbegin(); point != curve->rend(); ++point)
            mirrored.emplace_back(axis - point->x(), point->y());
        left.push_back(std::move(mirrored));
    }
    return left;
}

QPainterPath PinchedRoundedRect::path(const QRectF& rect) const
{
    const double r = outerRadius(rect);
    const double minX = rect.left(), minY = rect.top(), maxX = rect.right(), maxY = rect.bottom();
    const std::vector<Curve> right = pinchCurves(rect, r);

    QPainterPath path;
    path.moveTo(minX + r, minY);
    path.lineTo(maxX - r, minY);
    arcCorner(path, QRectF(maxX - 2 * r, minY, 2 * r, 2 * r), 90, { maxX, minY }, r);
    for (const Curve& curve : right)
        for (const QPointF& point : curve)
            path.lineTo(point);
    path.lineTo(maxX, maxY - r);
    arcCorner(path, QRectF(maxX - 2 * r, maxY - 2 * r, 2 * r, 2 * r), 0, { maxX, maxY }, r);
    path.lineTo(minX + r, maxY);
    arcCorner(path, QRectF(minX, maxY - 2 * r, 2 * r, 2 * r), 270, { minX, maxY }, r);
    for (const Curve& curve : mirroredToLeft(right, rect))
        for (const QPointF& point : curve)
            path.lineTo(point);
    path.lineTo(minX, minY + r);
    arcCorner(path, QRectF(minX, minY, 2 * r, 2 * r), 180, { minX, minY }, r);
    path.closeSubpath();
    return path;
}
