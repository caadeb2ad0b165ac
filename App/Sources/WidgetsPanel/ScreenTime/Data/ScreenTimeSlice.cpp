#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSlice.h"

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeCategory.h"

QColor ScreenTimeSlice::remainderColor()
{
    return QColor(142, 142, 147); // the system grey
}

QList<ScreenTimeSlice> ScreenTimeSlice::topApps(const ScreenTimeSnapshot& snapshot)
{
    QList<ScreenTimeSlice> slices;
    int64_t shown = 0;
    for (qsizetype index = 0; index < std::min<qsizetype>(5, snapshot.apps.size()); ++index) {
        const AppUsage& app = snapshot.apps.at(index);
        slices.append({app.bundleID, app.seconds,
                       ScreenTimeCategories::color(ScreenTimeCategories::fromBundleID(app.bundleID))});
        shown += app.seconds;
    }
    const int64_t remainder = snapshot.totalSeconds - shown;
    if (remainder > 0)
        slices.append({QStringLiteral("other"), remainder, remainderColor()});
    return slices;
}
