/*
 * Works out how large the setup window opens and where it lies: the remembered size is checked on
 * reading and on writing, and a frame is shrunk and moved until its screen's visible area holds
 * it.
 */
#include "Onboarding/OnboardingWindowMetrics.h"

#include "Defaults/UserDefaults.h"

#include <algorithm>

QSizeF OnboardingWindowMetrics::restoredContentSize(const UserDefaults& defaults)
{
    const double storedWidth = defaults.doubleValue(widthDefaultsKey).value_or(0);
    const double storedHeight = defaults.doubleValue(heightDefaultsKey).value_or(0);
    // A stored size of 1500 × 500 comes back as 1200 × 700: the width is capped, the height is too
    // small and takes the default.
    const double width = storedWidth >= minWidth ? storedWidth : defaultWidth;
    const double height = storedHeight >= minHeight ? storedHeight : defaultHeight;
    return { std::min(width, maxWidth), std::min(height, maxHeight) };
}

QRectF OnboardingWindowMetrics::fittedFrame(const QRectF& frame, const QRectF& visible)
{
    const QSizeF size(std::min(frame.width(), visible.width()), std::min(frame.height(), visible.height()));
    const QPointF shrunk = frame.center() - QPointF(size.width() / 2, size.height() / 2);
    // The size was cut to the visible one first, so the upper bound can't fall below the lower
    // one, which std::clamp requires. In a visible 1000 × 700 at (0, 0), a 980 × 740 frame at
    // (100, 50) becomes 980 × 700, is recentred to (100, 70) and ends at (20, 0).
    const QPointF inside(std::clamp(shrunk.x(), visible.left(), visible.left() + visible.width() - size.width()),
                         std::clamp(shrunk.y(), visible.top(), visible.top() + visible.height() - size.height()));
    return { inside, size };
}

QRectF OnboardingWindowMetrics::centredFrame(QSizeF size, const QRectF& visible)
{
    return fittedFrame(QRectF(visible.center() - QPointF(size.width() / 2, size.height() / 2), size), visible);
}

void OnboardingWindowMetrics::persistContentSize(QSizeF size, UserDefaults& defaults)
{
    // One dimension that is too small drops both, so the stored pair always comes from a single
    // size.
    if (size.width() < minWidth || size.height() < minHeight)
        return;
    defaults.setValue(widthDefaultsKey, size.width());
    defaults.setValue(heightDefaultsKey, size.height());
}
