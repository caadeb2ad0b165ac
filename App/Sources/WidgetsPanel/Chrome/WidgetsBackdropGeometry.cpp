#include "WidgetsPanel/Chrome/WidgetsBackdropGeometry.h"

#include <algorithm>

namespace {

QList<QRectF> nonEmpty(const QList<QRectF>& islands)
{
    QList<QRectF> result;
    for (const QRectF& island : islands)
        if (!island.isNull() && island.width() > 0 && island.height() > 0)
            result.append(island);
    return result;
}

}

namespace WidgetsBackdropGeometry {

std::optional<QRectF> bounds(const QList<QRectF>& islands)
{
    const QList<QRectF> shown = nonEmpty(islands);
    if (shown.isEmpty())
        return std::nullopt;
    QRectF united = shown.first();
    for (const QRectF& island : shown)
        united = united.united(island);
    return united.adjusted(-boundsOutset, -boundsOutset, boundsOutset, boundsOutset);
}

std::vector<PinchedRoundedRect::Seam> seams(const QList<QRectF>& islands, double originY)
{
    QList<QRectF> sorted = nonEmpty(islands);
    std::stable_sort(sorted.begin(), sorted.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    struct Run {
        double lower;
        double upper;
    };
    std::vector<Run> runs;
    for (const QRectF& island : sorted) {
        if (!runs.empty() && island.top() <= runs.back().upper + touchTolerance)
            runs.back().upper = std::max(runs.back().upper, island.bottom());
        else
            runs.push_back({ island.top(), island.bottom() });
    }
    std::vector<PinchedRoundedRect::Seam> result;
    for (size_t i = 1; i < runs.size(); ++i) {
        const double gap = runs[i].lower - runs[i - 1].upper;
        if (gap > 0 && gap <= widestSeamGap)
            result.push_back({ runs[i - 1].upper - originY, runs[i].lower - originY });
    }
    return result;
}

PinchedRoundedRect outline(const QList<QRectF>& islands, double originY)
{
    PinchedRoundedRect shape;
    shape.seams = seams(islands, originY);
    shape.cornerRadius = 28;
    shape.cardCornerRadius = 24;
    shape.outset = 4;
    shape.fillet = 7;
    return shape;
}

}
