#pragma once

#include "DesignSystem/Shapes/PinchedRoundedRect.h"

#include <QList>
#include <QRectF>

#include <optional>
#include <vector>

// The outline behind the column of cards: the cards' union grown by 4 pt, pinched at each
// gap of at most 40 pt between runs of touching cards (top-left space, y downwards).
namespace WidgetsBackdropGeometry {

constexpr double boundsOutset = 4;
constexpr double touchTolerance = 0.5;
constexpr double widestSeamGap = 40;

std::optional<QRectF> bounds(const QList<QRectF>& islands);
std::vector<PinchedRoundedRect::Seam> seams(const QList<QRectF>& islands, double originY);
// The outline's shape: corner radius 28 around cards of radius 24, 4 pt out, fillet 7.
PinchedRoundedRect outline(const QList<QRectF>& islands, double originY);

}
