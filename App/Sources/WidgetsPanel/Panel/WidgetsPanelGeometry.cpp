#include "WidgetsPanel/Panel/WidgetsPanelGeometry.h"

#include <algorithm>
#include <cmath>

namespace WidgetsPanelGeometry {

QRectF openFrame(const QRectF& v)
{
    // The card column starts 10 pt in; the window starts 20 pt left of the column's inset.
    const QRectF column(v.left() + 10, v.top() + 10, 372, v.height() - 20);
    return QRectF(column.left() + 10 - 20, column.top(), panelWidth, column.height());
}

QRectF closedFrame(const QRectF& v)
{
    const QRectF open = openFrame(v);
    return open.translated(-(open.right() - v.left() + closedGap), 0);
}

double settleDuration(double progress, double target, double velocity)
{
    const double duration = std::abs(target - progress) / std::max(std::abs(velocity), 2.5);
    return std::clamp(duration, 0.12, 0.32);
}

double followedProgress(double p)
{
    if (p < 0)
        return 0;
    if (p > 1)
        return 1 + 0.25 * (p - 1) / (6 * (p - 1) + 1);
    return p;
}

bool opensOnRelease(double progress, double velocity)
{
    return progress + 0.18 * velocity > 0.5;
}

DetailPlacement detailPlacement(const QRectF& p, const QRectF& c, const QRectF& v)
{
    // QRectF's top() is the smaller y, i.e. the bottom edge in this space.
    const double panelTop = p.top() + p.height();
    const double cardMidY = panelTop - c.center().y();
    const double height = std::min(v.height() - 20, 560.0);
    double y = cardMidY - height / 2;
    y = std::max(y, v.top() + 10);
    y = std::min(y, v.top() + v.height() - 10 - height); // on a short screen the top margin wins
    DetailPlacement placement;
    placement.frame = QRectF(p.left() + c.right() + 6, y, detailWidth, height);
    placement.caretCenterY = (y + height) - cardMidY;
    return placement;
}

double caretAnchor(double caretCenterY, double height)
{
    if (height >= 76)
        return std::min(height - 38, std::max(caretCenterY, 38.0));
    return height / 2;
}

}
