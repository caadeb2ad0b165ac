#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// Pixels of `image` inside `rect` whose colour lies within `tolerance` (the sum of the three
// channel distances) of `colour`: how render checks find a colour where a view should put it.
inline int pixelsNearColour(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 40)
{
    const QRect area = rect.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < tolerance)
                ++count;
        }
    }
    return count;
}
