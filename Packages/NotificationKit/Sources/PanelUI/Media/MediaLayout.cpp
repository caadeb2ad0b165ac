/*
 * Hands both sizing calls from QML on to MediaFormat unchanged, so the rules live in one place.
 */
#include "PanelUI/Media/MediaLayout.h"

#include "PanelUI/Media/MediaFormat.h"

QSizeF MediaLayout::imageDisplaySize(const QSizeF& natural, const QSizeF& area) const
{
    return MediaFormat::imageDisplaySize(natural, area);
}

QSizeF MediaLayout::videoFit(double aspectRatio, const QSizeF& box) const
{
    return MediaFormat::fit(aspectRatio, box);
}
