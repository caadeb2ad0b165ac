#include "Onboarding/OnboardingWindowMetrics.h"

#include "Defaults/UserDefaults.h"

#include <algorithm>

QSizeF OnboardingWindowMetrics::restoredContentSize(const UserDefaults& defaults)
{
    const double storedWidth = defaults.doubleValue(widthDefaultsKey).value_or(0);
    const double storedHeight = defaults.doubleValue(heightDefaultsKey).value_or(0);
    const double width = storedWidth >= minWidth ? storedWidth : defaultWidth;
    const double height = storedHeight >= minHeight ? storedHeight : defaultHeight;
    return { std::min(width, maxWidth), std::min(height, maxHeight) };
}

void OnboardingWindowMetrics::persistContentSize(QSizeF size, UserDefaults& defaults)
{
    if (size.width() < minWidth || size.height() < minHeight)
        return;
    defaults.setValue(widthDefaultsKey, size.width());
    defaults.setValue(heightDefaultsKey, size.height());
}
