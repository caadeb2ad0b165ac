/*
 * Turns calendar-file times into instants, and into zone-free wall-clock seconds and back. For an
 * instant the form of the value picks the zone: dates and floating times use the user's, UTC
 * values are read directly, and zoned times go through the zone lookup or the file's own
 * definition. The wall-clock pair undo each other, so a fixed step can be added to the seconds
 * between the two calls.
 */
#include "CalendarStore/IcsTime.h"

#include "Clock/CalendarMath.h"

namespace {

constexpr qint64 julianDayOf1970 = 2440588;

}

QTimeZone IcsTime::zone(const QString& tzid)
{
    if (tzid.isEmpty())
        return CalendarMath::userZone();
    QTimeZone named(tzid.toUtf8());
    if (named.isValid())
        return named;
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid.toUtf8());
    if (!iana.isEmpty())
        return QTimeZone(iana);
    return CalendarMath::userZone();
}

std::optional<Date> IcsTime::instant(icaltimetype time, const QString& tzid)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return std::nullopt;
    const QDate day(time.year, time.month, time.day);
    if (time.is_date)
        return CalendarMath::dateAt(day, 0, 0, 0, CalendarMath::userZone());
    if (icaltime_is_utc(time))
        return Date::fromUnixSeconds(double(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone())));
    // The file's own zone definition serves when Qt does not know the TZID; a name Qt knows is
    // resolved by zone() below instead.
    if (time.zone && !tzid.isEmpty() && !QTimeZone(tzid.toUtf8()).isValid())
        return Date::fromUnixSeconds(double(icaltime_as_timet_with_zone(time, time.zone)));
    return CalendarMath::dateAt(day, time.hour, time.minute, time.second, zone(tzid));
}

qint64 IcsTime::wallSeconds(const icaltimetype& time)
{
    const qint64 days = QDate(time.year, time.month, time.day).toJulianDay() - julianDayOf1970;
    return days * 86400 + (time.is_date ? 0 : time.hour * 3600 + time.minute * 60 + time.second);
}

icaltimetype IcsTime::wallTime(qint64 seconds, const icaltimetype& like)
{
    // For -1 this gives day -1 and a rest of 86399, so 1969-12-31 23:59:59; plain division would
    // give day 0 and a negative rest.
    const qint64 days = floorDiv(seconds, 86400);
    const qint64 rest = seconds - days * 86400;
    const QDate day = QDate::fromJulianDay(days + julianDayOf1970);
    // The copy carries over the zone and is_date of `like`; a date drops the rest of the day.
    icaltimetype time = like;
    time.year = day.year();
    time.month = day.month();
    time.day = day.day();
    if (!like.is_date) {
        time.hour = int(rest / 3600);
        time.minute = int(rest / 60 % 60);
        time.second = int(rest % 60);
    }
    return time;
}

QString IcsTime::tzidOf(icalproperty* property)
{
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    return tzid ? QString::fromUtf8(tzid) : QString();
}

qint64 IcsTime::floorDiv(qint64 value, qint64 by)
{
    const qint64 quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}
