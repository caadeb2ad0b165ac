#include "Clock/CalendarMath.h"

#include <QTime>

namespace CalendarMath {

namespace {

// The instant `time` on `day` reads as in `zone`, when the clock shows that time at all.
std::optional<QDateTime> existing(QDate day, QTime time, const QTimeZone& zone)
{
    QDateTime candidate(day, time, zone);
    if (!candidate.isValid() || candidate.date() != day || candidate.time() != time)
        return std::nullopt;
    // A time shown twice (the clock set back): the earlier instant. Clock changes move by
    // at most a few hours, in steps of 15 minutes.
    for (int back = 15 * 60; back <= 3 * 3600; back += 15 * 60) {
        const QDateTime earlier = candidate.addSecs(-back);
        if (earlier.date() == day && earlier.time() == time)
            candidate = earlier;
    }
    return candidate;
}

}

std::optional<Date> dateAt(QDate day, int hour, int minute, int second, const QTimeZone& zone)
{
    const QTime time(hour, minute, second);
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    if (auto found = existing(day, time, zone))
        return Date::fromQDateTime(*found);
    // Skipped by a clock change: walk forward to the first minute the clock shows again.
    const QDateTime wallClock(day, time, QTimeZone::utc());
    for (int step = 1; step <= 6 * 60; ++step) {
        const QDateTime next = wallClock.addSecs(qint64(step) * 60);
        QTime nextTime = next.time();
        nextTime.setHMS(nextTime.hour(), nextTime.minute(), 0);
        if (auto found = existing(next.date(), nextTime, zone))
            return Date::fromQDateTime(*found);
    }
    return std::nullopt;
}

QDate dayOf(Date date, const QTimeZone& zone)
{
    return date.toQDateTime().toTimeZone(zone).date();
}

Date startOfDay(Date date, const QTimeZone& zone)
{
    const QDate day = dayOf(date, zone);
    return dateAt(day, 0, 0, 0, zone).value_or(Date::fromQDateTime(day.startOfDay(zone)));
}

QTimeZone userZone()
{
    return QTimeZone::systemTimeZone();
}

}
