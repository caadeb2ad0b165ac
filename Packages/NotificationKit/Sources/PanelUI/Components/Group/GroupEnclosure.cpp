/*
 * Derives a group's outline from the measured frames of its children, and its header faces from
 * its notifications. The frames become vertical gaps, which outline() passes to the shape along
 * with fixed radii that depend on the chrome.
 */
#include "PanelUI/Components/Group/GroupEnclosure.h"

#include <algorithm>

namespace GroupEnclosure {

std::vector<PinchedRoundedRect::Seam> seams(const QList<QRectF>& childFrames, bool usesCardShapedOutlines)
{
    std::vector<PinchedRoundedRect::Seam> result;
    if (!usesCardShapedOutlines)
        return result;
    QList<QRectF> frames = childFrames;
    // Frames arrive in report order, so they are sorted from top to bottom before neighbours are
    // compared.
    std::stable_sort(frames.begin(), frames.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const QRectF& upper = frames[i - 1];
        const QRectF& lower = frames[i];
        // Frames spanning 0 to 40 and 48 to 100 give one seam from 40 to 48; touching or
        // overlapping frames give none.
        if (lower.top() > upper.bottom())
            result.push_back({upper.bottom(), lower.top()});
    }
    return result;
}

PinchedRoundedRect outline(const QList<QRectF>& childFrames, bool usesCardShapedOutlines, bool usesFloatingCardChrome)
{
    PinchedRoundedRect shape;
    shape.seams = seams(childFrames, usesCardShapedOutlines);
    shape.cornerRadius = usesFloatingCardChrome ? 22 : 20;
    shape.cardCornerRadius = 16;
    shape.outset = 6;
    shape.fillet = usesFloatingCardChrome ? 3 : 6;
    return shape;
}

QList<QUrl> uniqueSenderImageURLs(const QList<NotificationItem>& items)
{
    QList<QUrl> urls;
    for (const NotificationItem& item : items) {
        const auto& url = item.senderImageURL();
        // Items without a picture or with a repeated one don't use up a face.
        if (!url || urls.contains(*url))
            continue;
        urls.append(*url);
        if (urls.size() == maximumFaces)
            break;
    }
    return urls;
}

}
