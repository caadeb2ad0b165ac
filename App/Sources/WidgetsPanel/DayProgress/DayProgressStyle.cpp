#include "WidgetsPanel/DayProgress/DayProgressStyle.h"

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeFormat.h"
#include "WidgetsPanel/Time/SystemCalendar.h"
#include "WidgetsPanel/Chrome/DateFormats.h"

#include <cmath>

namespace DayProgressStyle {

QString range(const DayProgressSchedule::Day& day, const SystemCalendar& calendar)
{
    return DateFormats::shortTime(day.start, calendar) + QStringLiteral(" \u2013 ") + DateFormats::shortTime(day.end, calendar);
}

QString duration(double seconds)
{
    return ScreenTimeFormat::duration(static_cast<int64_t>(std::trunc(seconds)));
}

QString symbol(Date at, const SystemCalendar& calendar)
{
    const int hour = calendar.local(at).time().hour();
    if (hour >= 5 && hour <= 7)
        return QStringLiteral("sunrise.fill");
    if (hour >= 8 && hour <= 16)
        return QStringLiteral("sun.max.fill");
    if (hour >= 17 && hour <= 20)
        return QStringLiteral("sunset.fill");
    return QStringLiteral("moon.stars.fill");
}

}
