#include "WidgetsPanel/Time/SystemCalendar.h"

#include "Clock/CalendarMath.h"

namespace {

class CurrentSystemCalendar final : public SystemCalendar {
public:
    QTimeZone timeZone() const override { return QTimeZone::systemTimeZone(); }
    QLocale locale() const override { return QLocale(); }
};

}

QDate SystemCalendar::dayOf(Date date) const
{
    return CalendarMath::dayOf(date, timeZone());
}

Date SystemCalendar::startOfDay(QDate day) const
{
    const QTimeZone zone = timeZone();
    return CalendarMath::dateAt(day, 0, 0, 0, zone).value_or(Date::fromQDateTime(day.startOfDay(zone)));
}

std::optional<Date> SystemCalendar::dateAt(QDate day, int hour, int minute, int second) const
{
    return CalendarMath::dateAt(day, hour, minute, second, timeZone());
}

QDateTime SystemCalendar::local(Date date) const
{
    return date.toQDateTime().toTimeZone(timeZone());
}

const SystemCalendar& SystemCalendar::current()
{
    static const CurrentSystemCalendar calendar;
    return calendar;
}
