#include "PanelUI/Components/Backdrop/BackdropPinches.h"

#include <algorithm>

namespace BackdropPinches {

namespace {

bool hasArea(const QRectF& rect)
{
    return !rect.isNull() && rect.width() > 0 && rect.height() > 0;
}

}

QList<QRectF> visibleIslands(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list)
{
    QList<QRectF> result;
    for (const BackdropIsland& island : islands) {
        if (!hasArea(island.frame))
            continue;
        if (!island.isInList || !list) {
            result.append(island.frame);
            continue;
        }
        const QRectF band(island.frame.x(), list->y(), island.frame.width(), list->height());
        const QRectF clipped = island.frame.intersected(band);
        if (clipped.isNull() || clipped.height() < 1)
            continue;
        result.append(clipped);
    }
    return result;
}

std::optional<QRectF> contentBounds(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list)
{
    const QList<QRectF> visible = visibleIslands(islands, list);
    if (visible.isEmpty())
        return std::nullopt;
    QRectF bounds = visible.first();
    for (const QRectF& rect : visible)
        bounds = bounds.united(rect);
    return bounds;
}

std::vector<PinchedRoundedRect::Seam> seams(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list,
                                            double originY, double maxGap)
{
    QList<QRectF> rects = visibleIslands(islands, list);
    std::stable_sort(rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });

    struct Band {
        double lower;
        double upper;
    };
    std::vector<Band> bands;
    for (const QRectF& rect : rects) {
        if (!bands.empty() && rect.top() <= bands.back().upper + 0.5)
            bands.back().upper = std::max(bands.back().upper, rect.bottom());
        else
            bands.push_back({rect.top(), rect.bottom()});
    }

    std::vector<PinchedRoundedRect::Seam> result;
    for (size_t i = 1; i < bands.size(); ++i) {
        const Band& a = bands[i - 1];
        const Band& b = bands[i];
        const double gap = b.lower - a.upper;
        if (!(gap > 0 && gap <= maxGap))
            continue;
        const double middle = (a.upper + b.lower) / 2;
        if (list && !(list->top() - 12 <= middle && middle <= list->bottom()))
            continue;
        result.push_back({a.upper - originY, b.lower - originY});
    }
    return result;
}

std::optional<QRectF> surfaceBounds(const QList<BackdropIsland>& islands, const std::optional<QRectF>& list)
{
    std::optional<QRectF> united = contentBounds(islands, list);
    if (!united)
        return std::nullopt;
    QRectF bounds = *united;
    if (list && list->bottom() < bounds.bottom())
        bounds.setHeight(std::max(0.0, list->bottom() - bounds.top()));
    bounds.adjust(-4, -4, 4, 4);
    if (bounds.height() > 0)
        return bounds;
    return std::nullopt;
}

}
