#pragma once

#include "DesignSystem/Shapes/PinchedRoundedRect.h"

#include <QList>
#include <QRectF>

#include <optional>
#include <vector>

// A card-like view's frame in "panelRoot", as the floating backdrop collects it.
struct BackdropIsland {
    QRectF frame;
    bool isInList = false; // inside the notification list, so clipped by it
    friend bool operator==(const BackdropIsland&, const BackdropIsland&) = default;
};

// The geometry of the frosted surface around the islands: which parts show, their bounds and
// where the surface pinches in between neighbouring cards.
namespace BackdropPinches {

// Islands without area are dropped; list islands are clipped vertically to the list and
// dropped when less than 1 pt of them is left.
QList<QRectF> visibleIslands(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list);
// The union of the visible islands (the list frame itself is not added).
std::optional<QRectF> contentBounds(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list);
// One seam per gap of at most `maxGap` between bands of touching islands, relative to
// `originY`; with a list, only gaps whose middle lies between 12 pt above its top and its bottom.
std::vector<PinchedRoundedRect::Seam> seams(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list,
                                            double originY, double maxGap);
// The area the surface covers: the visible islands, cut at the list's bottom, grown by 4 pt.
std::optional<QRectF> surfaceBounds(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list);

}
