#pragma once

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeCategory.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeRecords.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSlice.h"

#include <QList>

// The numbers of the screen-time views, from a snapshot: category totals, strip and bar
// widths, and the donut's sectors.
namespace ScreenTimeSections {

struct CategoryEntry {
    ScreenTimeCategory category;
    int64_t seconds = 0;
    friend bool operator==(const CategoryEntry&, const CategoryEntry&) = default;
};

// One entry per category with time, largest first (ties in order of first appearance).
QList<CategoryEntry> categoryEntries(const ScreenTimeSnapshot& snapshot);
// The category slices of the panel's donut, in entry order.
QList<ScreenTimeSlice> categorySlices(const QList<CategoryEntry>& entries);
// Each segment's width in a strip `width` wide with 2 pt gaps: its share of `total`, at least 4.
QList<double> stripWidths(const QList<int64_t>& seconds, int64_t total, double width);
// A ranking bar's width in a track `width` wide, relative to the longest app: at least 4.
double barWidth(int64_t seconds, int64_t longest, double width);

// One sector of a donut: angles in degrees clockwise from the top.
struct DonutSector {
    double startAngle = 0;
    double sweepAngle = 0;
    QColor color;
};
// The sectors of a donut of `diameter` with 1 pt of angular inset on each side of a sector
// (measured on the ring's middle); a single slice is a whole ring.
QList<DonutSector> donutSectors(const QList<ScreenTimeSlice>& slices, double diameter);
constexpr double donutInnerRadiusRatio = 0.62;

}
