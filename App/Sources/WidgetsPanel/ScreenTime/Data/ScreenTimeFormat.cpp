#include "WidgetsPanel/ScreenTime/Data/ScreenTimeFormat.h"

namespace ScreenTimeFormat {

QString duration(int64_t seconds)
{
    if (seconds < 60)
        return QStringLiteral("<1m");
    if (seconds < 3600)
        return QStringLiteral("%1m").arg(seconds / 60);
    return QStringLiteral("%1h %2m").arg(seconds / 3600).arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

}
