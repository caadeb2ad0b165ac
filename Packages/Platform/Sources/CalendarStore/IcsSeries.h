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
    // Works out now what starts() needs of the rules for spans inside [from, to)
    // (IcsRepeatRule::prepare), at most `limit` starts a rule.
    void prepare(Date from, Date to, double length, int limit);

private:
    // Where the starts can lie, with room to spare (IcsRepeatRule::boundMargin): from
    // `m_earliest` on and, unless a rule has no end it tells, until `m_latest`. A query of a
    // span outside them looks at no rule.
    std::optional<Date> m_earliest;
    std::optional<Date> m_latest;

    icaltimetype m_first = icaltime_null_time();
    QString m_tzid;
    std::optional<Date> m_firstStart;
    std::vector<IcsRepeatRule> m_rules;
    std::vector<Date> m_extraStarts; // RDATEs, sorted
    std::vector<std::optional<icaltimetype>> m_extraWritten; // alongside, with keepWritten
    QSet<qint64> m_excluded;
};
