#include "WidgetsPanel/DayProgress/DayProgressSchedule.h"

#include "WidgetsPanel/Time/SystemCalendar.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DayProgressSchedule {

namespace {

// Minutes past midnight as a moment; none for minutes beyond any useful date (only a
// hand-edited setting holds such values).
std::optional<Date> adding(Date startOfDay, qint64 minutes)
{
    constexpr qint64 limit = qint64(1) << 40; // minutes: about two million years
    if (minutes > limit || minutes < -limit)
        return std::nullopt;
    return startOfDay.addingSeconds(double(minutes) * 60.0);
}

// a + b without overflow: saturates at the ends of the 64-bit range.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

}

Day day(qint64 startMinutes, qint64 endMinutes, Date now, const SystemCalendar& calendar)
{
    const Date startOfDay = calendar.startOfDay(now);
    const Date start = adding(startOfDay, startMinutes).value_or(startOfDay);
    const qint64 effectiveEnd = std::max(endMinutes, saturatingAdd(startMinutes, minimumMinutes));
    const Date end = adding(startOfDay, effectiveEnd).value_or(start);
    return { start, end };
}

Phase Day::phase(Date at) const
{
    if (at < start)
        return Before{ start.secondsSince(at) };
    if (at >= end)
        return After{};
    return During{ at.secondsSince(start), end.secondsSince(at) };
}

double Day::progress(Date at) const
{
    const double total = end.secondsSince(start);
    if (total <= 0)
        return 1;
    return std::clamp(at.secondsSince(start) / total, 0.0, 1.0);
}

QList<std::pair<Date, Date>> Day::hourSegments(const SystemCalendar& calendar) const
{
    QList<std::pair<Date, Date>> segments;
    Date cursor = start;
    // A day of stored minutes may be years long: the bar has no use for more pills than a
    // week's hours, so the last one runs to the end.
    constexpr int limit = 24 * 7;
    while (cursor < end) {
        Date next = end;
        if (segments.size() < limit) {
            // The next moment after the cursor whose minute and second are zero on the
            // clock: the next whole hour in UTC steps of 15 minutes covers every zone.
            const double quarter = 15 * 60;
            Date candidate{ (std::floor(cursor.secondsSinceReferenceDate / quarter) + 1) * quarter };
            for (int step = 0; step < 4 * 26; ++step, candidate = candidate.addingSeconds(quarter)) {
                const QTime time = calendar.local(candidate).time();
                if (time.minute() == 0 && time.second() == 0) {
                    next = candidate;
                    break;
                }
            }
        }
        const Date segmentEnd = std::min(next, end);
        segments.append({ cursor, segmentEnd });
        cursor = segmentEnd;
    }
    return segments;
}

}
