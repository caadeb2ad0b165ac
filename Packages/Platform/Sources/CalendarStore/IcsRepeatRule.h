#pragma once

#include "Clock/Date.h"

#include <libical/ical.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// One start of a repeating event: the instant, and the time as the series writes it (its
// DTSTART's zone or form), which names the occurrence in a RECURRENCE-ID.
struct RepeatStart {
    Date start;
    std::optional<icaltimetype> written; // none: an RDATE in a zone of its own
    // The rule has a COUNT that could not be counted up to here (see IcsRepeatRule): the
    // start follows the rule but may lie past its last occurrence.
    bool countUnchecked = false;
};

// The starts of one rule within a span.
struct RuleStarts {
    QList<RepeatStart> starts;
    // The span holds more starts than were asked for; those after the last are left out.
    bool laterLeftOut = false;
};

// One RRULE of a series, expanded a span at a time at a cost bounded by the span, not by
// the series' age:
// - fixed steps (SECONDLY to WEEKLY with INTERVAL, no BY parts): the n-th start is the
//   first one's wall-clock time plus n steps, so the first start of the span and its index
//   (for COUNT) are found by arithmetic;
// - other rules without COUNT: libical's iterator jumps to just before the span;
// - other rules with COUNT: every earlier occurrence must be counted, once: where counting
//   got to is kept and the next span counts on from there. Counting stops after
//   `countingStepLimit` occurrences or `countingTimeLimitMs` (views query at redraws, on
//   the GUI thread); the span's starts then come from the rule without its COUNT, each
//   marked `countUnchecked`, and the next query counts on. A QueryCountingBudget bounds the
//   counting of a whole query besides.
// Not thread-safe (the kept count); a file's series are used on one thread at a time.
class IcsRepeatRule {
public:
    // `first`: the series' DTSTART with its zone; `tzid`: the DTSTART's TZID.
    IcsRepeatRule(const icalrecurrencetype& rule, const icaltimetype& first, QString tzid);

    // The rule's starts in [from, to), in order, at most `limit`.
    RuleStarts starts(Date from, Date to, int limit) const;
    // A moment after every start of the rule, when the rule says where it ends (an UNTIL, or a
    // COUNT of fixed steps); none for a rule without end, or whose end only counting finds.
    // Later than the last start by a margin wider than any zone or date form moves it.
    std::optional<Date> lastStartBound() const { return m_lastStartBound; }
    static constexpr double boundMargin = 2 * 86400;
    // Works the rule's starts in [from, to) out now, once, when arithmetic does not find them
    // (a rule with BY parts): a later query inside that span only looks them up. Nothing is
    // kept when the span holds more than `limit` starts or they could not all be stepped
    // through or counted: a query inside the span finds every start it would have found by
    // itself. Each call replaces what an earlier one kept.
    void prepare(Date from, Date to, int limit);

    static constexpr qint64 countingStepLimit = 200000;
    static constexpr int countingTimeLimitMs = 50;
    // The time a query may count for, countingTimeLimitMs unless set (for the whole process).
    // Tests of exact counts set it beyond reach: on a loaded machine counting a few thousand
    // occurrences can take longer than a redraw allows, and the step limit alone is exact.
    static void setCountingTimeLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds countingTimeLimit();

    // While one lives, every count on its thread also stops once the budget is spent: one
    // budget for a whole query, however many series it meets (each has its own limit too).
    class QueryCountingBudget {
    public:
        explicit QueryCountingBudget(std::chrono::milliseconds budget);
        ~QueryCountingBudget();
        QueryCountingBudget(const QueryCountingBudget&) = delete;
        QueryCountingBudget& operator=(const QueryCountingBudget&) = delete;
        // The innermost budget of this thread that is spent, if any.
        static bool isSpentOnThisThread();

    private:
        QElapsedTimer m_clock;
        qint64 m_budgetMs;
        QueryCountingBudget* m_outer;
    };

private:
    icalrecurrencetype rule() const;
    std::optional<Date> instantOf(icaltimetype time) const;
    RuleStarts fixedStepStarts(const icalrecurrencetype& rule, Date from, Date to, int limit) const;
    // `complete`, when given, is cleared when the rule's steps ran out before the span's end.
    RuleStarts jumpedStarts(const icalrecurrencetype& rule, Date from, Date to, int limit, bool countUnchecked,
                            bool* complete = nullptr) const;
    RuleStarts countedStarts(const icalrecurrencetype& rule, Date from, Date to, int limit) const;
    // An iterator over the rule without COUNT, started at or before the wall-clock time
    // `wall` (IcsTime::wallSeconds).
    icalrecur_iterator* iteratorFrom(icalrecurrencetype rule, qint64 wall) const;

    QByteArray m_text; // the rule as libical writes it: a few dozen bytes, not its 3 KB form
    icaltimetype m_first;
    QString m_tzid;
    qint64 m_step = 0; // wall-clock seconds between starts; 0: not a rule of fixed steps
    std::optional<Date> m_lastStartBound;
    // Where counting a COUNT rule got to: the occurrence `at` is number `index` (from 0).
    struct Counted {
        icaltimetype at;
        Date start;
        qint64 index = 0;
    };
    mutable std::optional<Counted> m_counted;
    // The starts prepare() worked out, every one of [from, to).
    struct Prepared {
        Date from;
        Date to;
        QList<RepeatStart> starts;
    };
    std::optional<Prepared> m_prepared;
};
