#include "WidgetsPanel/ScreenTime/Data/ScreenTimeFormat.h"

#include <QCoreApplication>

namespace ScreenTimeFormat {

QString duration(int64_t seconds)
{
    // Compact units, "1h 05m" in English; each language writes its own.
    if (seconds < 60)
        return QCoreApplication::translate("ScreenTime", "<1m");
    if (seconds < 3600)
        return QCoreApplication::translate("ScreenTime", "%1m").arg(seconds / 60);
    return QCoreApplication::translate("ScreenTime", "%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

}
