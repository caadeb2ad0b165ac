#pragma once

#include <QPainterPath>
#include <QRectF>

// Rounded rectangles with continuous ("smooth") corners: each corner eases out of the
// straight edge along a curve before its circular arc, so the curvature grows gradually
// instead of jumping at the tangent point. The arc keeps the given radius; the eased part
// uses up to 1.6 x radius of each edge and shrinks to a plain circular corner when the
// sides leave no room (a capsule's ends stay semicircles).
namespace ContinuousCorners {

QPainterPath roundedRect(const QRectF& rect, double radius);

}
