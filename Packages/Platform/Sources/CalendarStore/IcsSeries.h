#pragma once

#include "CalendarStore/IcsRepeatRule.h"

#include <QSet>

#include <vector>

// Whole seconds, the key occurrences are told apart by.
qint64 occurrenceKey(Date date);

// The starts of a repeating event as its VEVENT writes them: DTSTART, RRULEs, RDATEs and
// EXDATEs, read out of libical's tree so that the tree need not be kept.
class IcsSeries {
public:
    // `zones`: a calendar holding the file's VTIMEZONEs, kept for as long as the series.
    // `keepWritten`: each RDATE's time as written is kept too (for writing an override).
    IcsSeries(icalcomponent* master, icalcomponent* zones, bool keepWritten);

    // The starts of occurrences overlapping [from, to) for an event of `length` seconds,
    // in order, exceptions left out: at most `limit`, `laterLeftOut` set when the span has
    // more.
    RuleStarts starts(Date from, Date to, double length, int limit) const;

private:
    icaltimetype m_first = icaltime_null_time();
    QString m_tzid;
    std::optional<Date> m_firstStart;
    std::vector<IcsRepeatRule> m_rules;
    std::vector<Date> m_extraStarts; // RDATEs, sorted
    std::vector<std::optional<icaltimetype>> m_extraWritten; // alongside, with keepWritten
    QSet<qint64> m_excluded;
};
