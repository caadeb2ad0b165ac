#include "CalendarStore/IcsRepeatRule.h"

#include "CalendarStore/IcsTime.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

std::atomic<qint64> countingTimeLimitNow { IcsRepeatRule::countingTimeLimitMs };
thread_local IcsRepeatRule::QueryCountingBudget* queryCountingBudget = nullptr;

bool hasRuleParts(const short* parts)
{
    return parts[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// Whether BY parts pick among the rule's steps (or add to them).
bool hasByParts(const icalrecurrencetype& rule)
{
    return hasRuleParts(rule.by_second) || hasRuleParts(rule.by_minute) || hasRuleParts(rule.by_hour) || hasRuleParts(rule.by_day)
        || hasRuleParts(rule.by_month_day) || hasRuleParts(rule.by_year_day) || hasRuleParts(rule.by_week_no) || hasRuleParts(rule.by_month)
        || hasRuleParts(rule.by_set_pos);
}

qint64 ruleUnitSeconds(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE: return 1;
    case ICAL_MINUTELY_RECURRENCE: return 60;
    case ICAL_HOURLY_RECURRENCE: return 3600;
    case ICAL_DAILY_RECURRENCE: return 86400;
    case ICAL_WEEKLY_RECURRENCE: return 7 * 86400;
    default: return 0;
    }
}

qint64 wholeSeconds(Date date)
{
    return qint64(std::floor(date.unixSeconds()));
}

// A wall-clock time differs from its instant by the zone's offset: less than 15 hours.
constexpr qint64 zoneOffsetMargin = 15 * 3600;

}

IcsRepeatRule::IcsRepeatRule(const icalrecurrencetype& rule, const icaltimetype& first, QString tzid)
    : m_first(first)
    , m_tzid(std::move(tzid))
{
    if (char* text = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype*>(&rule))) {
        m_text = text;
        icalmemory_free_buffer(text);
    }
    // A sub-daily step from an all-day start has no time of day to step.
    const qint64 unit = ruleUnitSeconds(rule.freq);
    if (unit > 0 && !hasByParts(rule) && !(first.is_date && unit < 86400) && !rule.rscale)
        m_step = unit * std::max<qint64>(1, rule.interval);
    if (rule.freq == ICAL_NO_RECURRENCE) {
        m_lastStartBound = Date{ -std::numeric_limits<double>::infinity() }; // no start at all
    } else if (!icaltime_is_null_time(rule.until)) {
        // In its own zone, UTC, or floating: the margin covers what the zone moves it.
        if (const auto until = IcsTime::instant(rule.until, icaltime_is_utc(rule.until) ? QString() : m_tzid))
            m_lastStartBound = until->addingSeconds(boundMargin);
    } else if (rule.count > 0 && m_step > 0 && rule.count < std::numeric_limits<int>::max()) {
        icaltimetype last = IcsTime::wallTime(IcsTime::wallSeconds(first) + (qint64(rule.count) - 1) * m_step, first);
        if (const auto lastStart = instantOf(last))
            m_lastStartBound = lastStart->addingSeconds(boundMargin);
    }
}

icalrecurrencetype IcsRepeatRule::rule() const
{
    return icalrecurrencetype_from_string(m_text.constData());
}

std::optional<Date> IcsRepeatRule::instantOf(icaltimetype time) const
{
    time.zone = m_first.zone;
    return IcsTime::instant(time, m_tzid);
}

RuleStarts IcsRepeatRule::starts(Date from, Date to, int limit) const
{
    if (m_text.isEmpty() || !(from < to) || limit <= 0)
        return {};
    if (m_prepared && !(from < m_prepared->from) && !(m_prepared->to < to)) {
        RuleStarts result;
        const auto first = std::lower_bound(m_prepared->starts.cbegin(), m_prepared->starts.cend(), from,
                                            [](const RepeatStart& start, Date date) { return start.start < date; });
        for (auto it = first; it != m_prepared->starts.cend() && it->start < to; ++it) {
            if (result.starts.size() == limit) {
                result.laterLeftOut = true;
                break;
            }
            result.starts.append(*it);
        }
        return result;
    }
    icalrecurrencetype parsed = rule();
    // The calendar scale's name is the parse's own copy; the iterators are gone by the end.
    const auto freeScale = qScopeGuard([&] { free(parsed.rscale); });
    if (parsed.freq == ICAL_NO_RECURRENCE)
        return {};
    if (m_step > 0)
        return fixedStepStarts(parsed, from, to, limit);
    if (parsed.count > 0)
        return countedStarts(parsed, from, to, limit);
    return jumpedStarts(parsed, from, to, limit, false);
}

RuleStarts IcsRepeatRule::fixedStepStarts(const icalrecurrencetype& rule, Date from, Date to, int limit) const
{
    RuleStarts result;
    const qint64 firstWall = IcsTime::wallSeconds(m_first);
    const qint64 lastIndex = rule.count > 0 ? qint64(rule.count) - 1 : std::numeric_limits<qint64>::max();
    const bool hasUntil = !icaltime_is_null_time(rule.until);
    const auto timeAt = [&](qint64 index) {
        icaltimetype time = IcsTime::wallTime(firstWall + index * m_step, m_first);
        time.zone = m_first.zone;
        return time;
    };
    // The start of step `index`, or none past the span's reach; a time that forms no
    // instant counts as before the span.
    const auto startAt = [&](qint64 index) { return instantOf(timeAt(index)); };

    // The first step at or after `from`: starts only grow with the step (a time a clock
    // change skips reads as the next one that exists), so between the steps of the wall
    // clock `from` can lie on, the first one is searched for.
    const qint64 fromSeconds = wholeSeconds(from);
    qint64 low = std::max<qint64>(0, IcsTime::floorDiv(fromSeconds - zoneOffsetMargin - firstWall, m_step));
    qint64 high = std::max<qint64>(0, IcsTime::floorDiv(fromSeconds + zoneOffsetMargin - firstWall, m_step) + 1);
    if (low > lastIndex)
        return result;
    high = std::min(high, lastIndex);
    if (const auto atHigh = startAt(high); !atHigh || *atHigh < from)
        low = high + 1;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        const auto start = startAt(middle);
        if (start && !(*start < from))
            high = middle;
        else
            low = middle + 1;
    }
    for (qint64 index = low; index <= lastIndex; ++index) {
        const icaltimetype time = timeAt(index);
        if (hasUntil && icaltime_compare(time, rule.until) > 0)
            break;
        const auto start = instantOf(time);
        if (!start)
            continue;
        if (!(*start < to))
            break;
        // Wall-clock steps a clock change skips all read as the same instant.
        if (!result.starts.isEmpty() && result.starts.last().start == *start)
            continue;
        if (result.starts.size() == limit) {
            result.laterLeftOut = true;
            break;
        }
        result.starts.append({*start, time});
    }
    return result;
}

icalrecur_iterator* IcsRepeatRule::iteratorFrom(icalrecurrencetype rule, qint64 wall) const
{
    rule.count = 0;
    const qint64 unit = ruleUnitSeconds(rule.freq);
    const qint64 firstWall = IcsTime::wallSeconds(m_first);
    if (unit > 0 && unit < 86400) {
        // libical restarts a sub-daily rule's steps wherever it is started, losing their
        // INTERVAL's phase: the rule starts afresh on one of its own steps instead, which
        // gives the same occurrences from there (its BY parts pick within a day or less,
        // and its minutes and seconds are the first start's).
        const qint64 step = unit * std::max<qint64>(1, rule.interval);
        wall = firstWall + IcsTime::floorDiv(wall - firstWall, step) * step;
        icaltimetype start = wall > firstWall ? IcsTime::wallTime(wall, m_first) : m_first;
        start.zone = m_first.zone;
        return icalrecur_iterator_new(rule, start);
    }
    icalrecur_iterator* iterator = icalrecur_iterator_new(rule, m_first);
    wall -= 2 * 86400;
    if (iterator && wall > firstWall) {
        icaltimetype jump = IcsTime::wallTime(wall, m_first);
        jump.zone = m_first.zone;
        icalrecur_iterator_set_start(iterator, jump);
    }
    return iterator;
}

void IcsRepeatRule::prepare(Date from, Date to, int limit)
{
    m_prepared.reset();
    // Fixed steps are found by arithmetic at every query already.
    if (m_step > 0 || m_text.isEmpty() || !(from < to) || limit <= 0)
        return;
    icalrecurrencetype parsed = rule();
    const auto freeScale = qScopeGuard([&] { free(parsed.rscale); });
    if (parsed.freq == ICAL_NO_RECURRENCE)
        return;
    bool complete = true;
    RuleStarts found = parsed.count > 0 ? countedStarts(parsed, from, to, limit) : jumpedStarts(parsed, from, to, limit, false, &complete);
    const bool counted = std::none_of(found.starts.cbegin(), found.starts.cend(), [](const RepeatStart& start) { return start.countUnchecked; });
    if (complete && counted && !found.laterLeftOut)
        m_prepared = Prepared { from, to, std::move(found.starts) };
}

RuleStarts IcsRepeatRule::jumpedStarts(const icalrecurrencetype& rule, Date from, Date to, int limit, bool countUnchecked,
                                       bool* complete) const
{
    RuleStarts result;
    // The wall clock is at most the zone's offset from the instant; a series in UTC has none,
    // and stepping through 15 hours of a dense rule before the span costs more than the span.
    const qint64 margin = icaltime_is_utc(m_first) ? 0 : zoneOffsetMargin;
    icalrecur_iterator* iterator = iteratorFrom(rule, wholeSeconds(from) - margin);
    if (!iterator)
        return result;
    // Rules whose BY parts rarely match are stepped through a bounded number of times.
    qint64 steps = 0;
    for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next);
         next = icalrecur_iterator_next(iterator)) {
        if (++steps > countingStepLimit) {
            if (complete)
                *complete = false;
            break;
        }
        const auto start = instantOf(next);
        if (!start || *start < from)
            continue;
        if (!(*start < to))
            break;
        if (result.starts.size() == limit) {
            result.laterLeftOut = true;
            break;
        }
        next.zone = m_first.zone;
        result.starts.append({*start, next, countUnchecked});
    }
    icalrecur_iterator_free(iterator);
    return result;
}

void IcsRepeatRule::setCountingTimeLimit(std::chrono::milliseconds limit)
{
    countingTimeLimitNow.store(limit.count(), std::memory_order_relaxed);
}

std::chrono::milliseconds IcsRepeatRule::countingTimeLimit()
{
    return std::chrono::milliseconds(countingTimeLimitNow.load(std::memory_order_relaxed));
}

IcsRepeatRule::QueryCountingBudget::QueryCountingBudget(std::chrono::milliseconds budget)
    : m_budgetMs(budget.count())
    , m_outer(queryCountingBudget)
{
    m_clock.start();
    queryCountingBudget = this;
}

IcsRepeatRule::QueryCountingBudget::~QueryCountingBudget()
{
    queryCountingBudget = m_outer;
}

bool IcsRepeatRule::QueryCountingBudget::isSpentOnThisThread()
{
    for (const QueryCountingBudget* budget = queryCountingBudget; budget; budget = budget->m_outer)
        if (budget->m_clock.elapsed() >= budget->m_budgetMs)
            return true;
    return false;
}

RuleStarts IcsRepeatRule::countedStarts(const icalrecurrencetype& rule, Date from, Date to, int limit) const
{
    RuleStarts result;
    QElapsedTimer clock;
    clock.start();
    icalrecur_iterator* iterator = nullptr;
    qint64 index = 0; // of the next occurrence the iterator gives
    // Counting on from where an earlier span got to, when that lies before this one: the
    // rule without COUNT, started there, gives the same occurrences from there on.
    std::optional<icaltimetype> pending;
    if (m_counted && !(from < m_counted->start)) {
        iterator = iteratorFrom(rule, IcsTime::wallSeconds(m_counted->at));
        for (icaltimetype next = iterator ? icalrecur_iterator_next(iterator) : icaltime_null_time(); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(iterator)) {
            const int order = icaltime_compare(next, m_counted->at);
            if (order < 0)
                continue;
            if (order == 0) {
                pending = next;
                index = m_counted->index;
            }
            break;
        }
        if (!pending) {
            // Not found where it was: counted again from the first occurrence.
            if (iterator)
                icalrecur_iterator_free(iterator);
            iterator = nullptr;
            m_counted.reset();
        }
    }
    if (!iterator) {
        iterator = icalrecur_iterator_new(rule, m_first);
        index = 0;
    }
    if (!iterator)
        return result;

    std::optional<Counted> lastBefore; // its start is read once counting ends
    // Times this far before the span on the wall clock are before it whatever the zone:
    // counting them needs no instant.
    const qint64 surelyBefore = wholeSeconds(from) - zoneOffsetMargin;
    qint64 steps = 0;
    bool outOfTime = false;
    for (;;) {
        icaltimetype next = pending ? *pending : icalrecur_iterator_next(iterator);
        pending.reset();
        if (icaltime_is_null_time(next) || index >= rule.count)
            break;
        next.zone = m_first.zone;
        const bool before = IcsTime::wallSeconds(next) < surelyBefore;
        const auto start = before ? std::nullopt : instantOf(next);
        if (before || (start && *start < from)) {
            lastBefore = Counted{next, {}, index};
            ++index;
            // The clock is read now and then: it costs more than a step.
            if (++steps > countingStepLimit
                || (steps % 1024 == 0 && (clock.elapsed() > countingTimeLimit().count() || QueryCountingBudget::isSpentOnThisThread()))) {
                outOfTime = true;
                break;
            }
            continue;
        }
        ++index;
        if (!start)
            continue;
        if (!(*start < to))
            break;
        if (result.starts.size() == limit) {
            result.laterLeftOut = true;
            break;
        }
        result.starts.append({*start, next});
    }
    icalrecur_iterator_free(iterator);
    if (lastBefore) {
        if (const auto start = instantOf(lastBefore->at))
            lastBefore->start = *start;
        else
            lastBefore.reset();
    }
    if (lastBefore && (!m_counted || m_counted->start < lastBefore->start))
        m_counted = lastBefore;
    if (outOfTime)
        return jumpedStarts(rule, from, to, limit, true);
    return result;
}
