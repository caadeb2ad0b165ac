/*
 * Reads an event's DTSTART, RRULE, RDATE and EXDATE properties once into plain values, then
 * answers span queries from those values alone. The constructor also works out an outer range that
 * lets a query outside it return before asking the rules. starts() merges the first start, what
 * the rules give and the sorted extra dates, then sorts them, drops duplicates and exceptions and
 * cuts to the limit. prepare() widens its span by the event's length just as starts() does, so a
 * prepared span serves later queries of the same or a shorter length.
 */
#include "CalendarStore/IcsSeries.h"

#include "CalendarStore/IcsTime.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The time's zone as `zones` holds it (libical's zones of the tree go with the tree), or
// libical's own zone of that name; UTC stays UTC.
icaltimetype withLastingZone(icaltimetype time, const QString& tzid, icalcomponent* zones)
{
    if (!time.zone || icaltime_is_utc(time))
        return time;
    const QByteArray name = tzid.toUtf8();
    // The file's own definition is tried first, so it wins over a built-in zone of the same name.
    icaltimezone* zone = zones && !name.isEmpty() ? icalcomponent_get_timezone(zones, name.constData()) : nullptr;
    if (!zone && !name.isEmpty())
        zone = icaltimezone_get_builtin_timezone_from_tzid(name.constData());
    if (!zone && !name.isEmpty())
        zone = icaltimezone_get_builtin_timezone(name.constData());
    // Null when neither lookup finds the name, so the time does not keep pointing at a zone owned
    // by the tree.
    time.zone = zone;
    return time;
}

}

// Rounds to the nearest second, so 9.6 and 10.4 both give 10. Starts and exceptions must both go
// through here, or an EXDATE would miss its occurrence.
qint64 occurrenceKey(Date date)
{
    return qint64(std::llround(date.unixSeconds()));
}

IcsSeries::IcsSeries(icalcomponent* master, icalcomponent* zones, bool keepWritten)
{
    icalproperty* startProperty = icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY);
    // Without a DTSTART `m_firstStart` stays empty, which makes starts() and prepare() return at
    // once.
    if (!startProperty)
        return;
    m_tzid = IcsTime::tzidOf(startProperty);
    m_first = withLastingZone(icalproperty_get_datetime_with_component(startProperty, master), m_tzid, zones);
    m_firstStart = IcsTime::instant(m_first, m_tzid);

    for (icalproperty* rule = icalcomponent_get_first_property(master, ICAL_RRULE_PROPERTY); rule;
         rule = icalcomponent_get_next_property(master, ICAL_RRULE_PROPERTY))
        m_rules.emplace_back(icalproperty_get_rrule(rule), m_first, m_tzid);

    std::vector<RepeatStart> extras;
    for (icalproperty* extra = icalcomponent_get_first_property(master, ICAL_RDATE_PROPERTY); extra;
         extra = icalcomponent_get_next_property(master, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(extra);
        // An RDATE holds either a time or a period; a null time means a period, of which only the
        // start matters here.
        icaltimetype time = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        if (!time.zone && m_first.zone && !icaltime_is_utc(time))
            time.zone = m_first.zone;
        const QString extraTzid = IcsTime::tzidOf(extra);
        const bool ownZone = !extraTzid.isEmpty() && extraTzid != m_tzid;
        const auto start = IcsTime::instant(time, extraTzid.isEmpty() ? m_tzid : extraTzid);
        if (!start)
            continue;
        // A written time names an occurrence in the series' own zone, so an RDATE with a different
        // TZID keeps its instant only.
        if (keepWritten)
            extras.push_back({*start, ownZone ? std::nullopt : std::optional(withLastingZone(time, m_tzid, zones))});
        else
            m_extraStarts.push_back(*start);
    }
    if (keepWritten) {
        // Sorted as pairs, so that each entry of `m_extraWritten` stays at the index of its start.
        std::stable_sort(extras.begin(), extras.end(), [](const RepeatStart& a, const RepeatStart& b) { return a.start < b.start; });
        for (const RepeatStart& extra : extras) {
            m_extraStarts.push_back(extra.start);
            m_extraWritten.push_back(extra.written);
        }
    } else {
        std::sort(m_extraStarts.begin(), m_extraStarts.end());
    }

    for (icalproperty* exception = icalcomponent_get_first_property(master, ICAL_EXDATE_PROPERTY); exception;
         exception = icalcomponent_get_next_property(master, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype time = icalproperty_get_datetime_with_component(exception, master);
        const QString exceptionTzid = IcsTime::tzidOf(exception);
        // An EXDATE without a TZID is read in the series' zone, unless it is in UTC.
        if (const auto date = IcsTime::instant(time, exceptionTzid.isEmpty() && !icaltime_is_utc(time) ? m_tzid : exceptionTzid))
            m_excluded.insert(occurrenceKey(*date));
    }

    // A rule's starts begin at DTSTART; RDATEs may lie before it.
    if (!m_firstStart)
        return;
    Date earliest = *m_firstStart;
    Date latest = *m_firstStart;
    if (!m_extraStarts.empty()) {
        earliest = std::min(earliest, m_extraStarts.front());
        latest = std::max(latest, m_extraStarts.back());
    }
    // Set before the rules are looked at, so a series without a known end still has its lower
    // bound.
    m_earliest = earliest.addingSeconds(-IcsRepeatRule::boundMargin);
    for (const IcsRepeatRule& rule : m_rules) {
        const std::optional<Date> bound = rule.lastStartBound();
        if (!bound)
            return; // no end it tells
        latest = std::max(latest, *bound);
    }
    m_latest = latest.addingSeconds(IcsRepeatRule::boundMargin);
}

void IcsSeries::prepare(Date from, Date to, double length, int limit)
{
    // The rules are asked from this far before a span (starts()).
    const Date earliest = from.addingSeconds(-length - 1);
    // The same test as in starts(): a span that starts() answers without the rules needs no
    // preparing.
    if (!m_firstStart || (m_earliest && !(*m_earliest < to)) || (m_latest && *m_latest < earliest))
        return;
    for (IcsRepeatRule& rule : m_rules)
        rule.prepare(earliest, to, limit);
}

RuleStarts IcsSeries::starts(Date from, Date to, double length, int limit) const
{
    RuleStarts result;
    QList<RepeatStart>& starts = result.starts;
    bool& laterLeftOut = result.laterLeftOut;
    if (!m_firstStart)
        return result;
    // An event begun up to `length` seconds before the span still reaches into it. With a length
    // of 3600 and a span from 10:00:00, starts are looked for from 08:59:59.
    const Date earliest = from.addingSeconds(-length - 1);
    // A series begun after the span, or ended before it, has none of its starts there.
    if ((m_earliest && !(*m_earliest < to)) || (m_latest && *m_latest < earliest))
        return result;
    // DTSTART is a start even when no rule gives it; when one does, the duplicate is dropped
    // below.
    if (!(*m_firstStart < earliest) && *m_firstStart < to)
        starts.append({*m_firstStart, m_first});
    // Each source gives its first `limit` starts at most (and one more to tell there are
    // more), so the first `limit` of them all are among them.
    for (const IcsRepeatRule& rule : m_rules) {
        RuleStarts found = rule.starts(earliest, to, limit);
        laterLeftOut = laterLeftOut || found.laterLeftOut;
        starts += found.starts;
    }
    const auto first = std::lower_bound(m_extraStarts.begin(), m_extraStarts.end(), earliest);
    for (auto it = first; it != m_extraStarts.end() && *it < to; ++it) {
        // `limit` extra dates are taken already and this one is in the span too, so there are
        // more.
        if (it - first == limit) {
            laterLeftOut = true;
            break;
        }
        const size_t index = size_t(it - m_extraStarts.begin());
        starts.append({*it, index < m_extraWritten.size() ? m_extraWritten[index] : std::nullopt});
    }
    // Being stable, the sort keeps equal instants in the order they were added, and the first is
    // the one kept: DTSTART, then the rules' starts, then the RDATEs.
    std::stable_sort(starts.begin(), starts.end(), [](const RepeatStart& a, const RepeatStart& b) { return a.start < b.start; });
    starts.erase(std::unique(starts.begin(), starts.end(), [](const RepeatStart& a, const RepeatStart& b) { return a.start == b.start; }),
                 starts.end());
    starts.removeIf([&](const RepeatStart& start) { return m_excluded.contains(occurrenceKey(start.start)); });
    if (starts.size() > limit) {
        starts.resize(limit);
        laterLeftOut = true;
    }
    return result;
}
