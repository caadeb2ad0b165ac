#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// Pixels in `rect` that differ clearly from `ground`: something is drawn there.
inline int drawnPixels(const QImage& image, const QRect& rect, const QColor& ground)
{
    const QRect area = rect.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue()) > 60)
                ++count;
        }
    }
    return count;
}

// The same against the colour of the area's top-left pixel.
inline int drawnPixels(const QImage& image, const QRect& rect)
{
    const QRect area = rect.intersected(image.rect());
    return area.isEmpty() ? 0 : drawnPixels(image, area, image.pixelColor(area.topLeft()));
}
