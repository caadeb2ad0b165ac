#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSections.h"

#include <algorithm>
#include <cmath>

namespace ScreenTimeSections {

QList<CategoryEntry> categoryEntries(const ScreenTimeSnapshot& snapshot)
{
    QList<CategoryEntry> entries;
    for (const AppUsage& app : snapshot.apps) {
        const ScreenTimeCategory category = ScreenTimeCategories::fromBundleID(app.bundleID);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const CategoryEntry& e) { return e.category == category; });
        if (entry != entries.end())
            entry->seconds += app.seconds;
        else
            entries.append({category, app.seconds});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CategoryEntry& a, const CategoryEntry& b) { return a.seconds > b.seconds; });
    return entries;
}

QList<ScreenTimeSlice> categorySlices(const QList<CategoryEntry>& entries)
{
    QList<ScreenTimeSlice> slices;
    for (const CategoryEntry& entry : entries)
        slices.append({ScreenTimeCategories::rawValue(entry.category), entry.seconds,
                       ScreenTimeCategories::color(entry.category)});
    return slices;
}

QList<double> stripWidths(const QList<int64_t>& seconds, int64_t total, double width)
{
    const double gaps = 2.0 * std::max<qsizetype>(seconds.size() - 1, 0);
    QList<double> widths;
    for (const int64_t value : seconds)
        widths.append(std::max(4.0, double(value) * (width - gaps) / double(std::max<int64_t>(total, 1))));
    return widths;
}

double barWidth(int64_t seconds, int64_t longest, double width)
{
    const double reference = double(std::max<int64_t>(longest, 1));
    return std::max(4.0, double(seconds) * width / reference);
}

QList<DonutSector> donutSectors(const QList<ScreenTimeSlice>& slices, double diameter)
{
    int64_t total = 0;
    for (const ScreenTimeSlice& slice : slices)
        total += std::max<int64_t>(0, slice.seconds);
    QList<DonutSector> sectors;
    if (total <= 0)
        return sectors;
    const double outer = diameter / 2;
    const double middle = outer * (1 + donutInnerRadiusRatio) / 2;
    const double inset = slices.size() > 1 ? 1.0 / middle * 180.0 / M_PI : 0.0;
    double angle = 0;
    for (const ScreenTimeSlice& slice : slices) {
        const double sweep = 360.0 * double(std::max<int64_t>(0, slice.seconds)) / double(total);
        const double shown = std::max(0.0, sweep - 2 * inset);
        sectors.append({angle + (sweep - shown) / 2, shown, slice.color});
        angle += sweep;
    }
    return sectors;
}

}
