#include "CalendarKit/EventAlertSchedule.h"

#include "CalendarKit/EventAlertID.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// An occurrence that started longer ago than this is not alerted any more.
constexpr double startedGraceSeconds = 60;

bool declinedByCurrentUser(const CalendarEvent& event)
{
    for (const CalendarParticipant& attendee : event.attendees) {
        if (attendee.isCurrentUser)
            return attendee.status == ParticipantStatus::declined;
    }
    return false;
}

// An occurrence the store could not count up to (its series ends after a number of
// occurrences) may lie past the series' end, which can be long gone: it never alerts.
bool wantsAlert(const CalendarEvent& event)
{
    return !event.isAllDay && event.status != CalendarEventStatus::cancelled && !declinedByCurrentUser(event)
        && event.startDate && !event.occurrenceCountUnchecked;
}

// The series an occurrence belongs to: its event's id; an event without one is a series of
// its own, told by its start, calendar and title.
QString seriesKey(const CalendarEvent& event)
{
    if (!event.id.isEmpty())
        return event.id;
    return QStringLiteral("\x1f%1\x1f").arg(qint64(std::floor(event.startDate->unixSeconds()))) + EventAlertID::distinctWithoutEvent(event);
}

// The id of the alert for the occurrence (one with a start); one of an event without an id
// names the calendar and title that tell it apart (two such events of one title in one
// calendar stay one).
QString alertID(const CalendarEvent& event)
{
    return EventAlertID::forOccurrence(event).value_or(QString());
}

// One series' occurrences as a refresh sees them.
struct SeriesOccurrences {
    // Due now: the first one still to start, the last one already started, how many.
    qsizetype firstToStart = -1;
    QString firstToStartID;
    qsizetype lastStarted = -1;
    QString lastStartedID;
    int dueCount = 0;
    Date lastDueStart;
    // The next one ahead.
    qsizetype next = -1;
    QString nextID;
    Date nextFireDate;
};

}

EventAlertSchedule EventAlertSchedule::plan(const QList<CalendarEvent>& events, Date now, double lead,
                                            const QSet<QString>& alerted, const QHash<QString, SeriesAlertState>& series)
{
    // A dense series gives thousands of occurrences: ids are made only for those that
    // can matter, not for every one.
    QHash<QString, SeriesOccurrences> found;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const CalendarEvent& event = events[i];
        if (!wantsAlert(event))
            continue;
        const Date start = *event.startDate;
        if (start.secondsSince(now) <= -startedGraceSeconds)
            continue;
        const QString key = seriesKey(event);
        const auto state = series.constFind(key);
        if (state != series.constEnd() && state->coveredThrough && start <= *state->coveredThrough)
            continue;
        SeriesOccurrences& occurrences = found[key];
        const Date fireDate = start.addingSeconds(-lead);
        if (fireDate > now) {
            if (occurrences.next >= 0 && fireDate >= occurrences.nextFireDate)
                continue;
            QString id = alertID(event);
            if (alerted.contains(id))
                continue;
            occurrences.next = i;
            occurrences.nextID = std::move(id);
            occurrences.nextFireDate = fireDate;
            continue;
        }
        QString id = alertID(event);
        if (alerted.contains(id))
            continue;
        if (occurrences.dueCount == 0 || start > occurrences.lastDueStart)
            occurrences.lastDueStart = start;
        ++occurrences.dueCount;
        if (start >= now) {
            if (occurrences.firstToStart < 0 || start < *events[occurrences.firstToStart].startDate) {
                occurrences.firstToStart = i;
                occurrences.firstToStartID = std::move(id);
            }
        } else if (occurrences.lastStarted < 0 || start > *events[occurrences.lastStarted].startDate) {
            occurrences.lastStarted = i;
            occurrences.lastStartedID = std::move(id);
        }
    }

    EventAlertSchedule schedule;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const SeriesOccurrences& occurrences = it.value();
        const SeriesAlertState state = series.value(it.key());
        const std::optional<Date> quietUntil =
            state.lastAlert ? std::optional(state.lastAlert->addingSeconds(seriesQuietSeconds)) : std::nullopt;
        const bool quiet = quietUntil && *quietUntil > now;
        if (occurrences.dueCount > 0) {
            // The alert names the occurrence that starts next, or else the one that began last.
            const bool upcoming = occurrences.firstToStart >= 0;
            const QString& id = upcoming ? occurrences.firstToStartID : occurrences.lastStartedID;
            if (quiet) {
                // What is due now waits for the series' quiet minute to end.
                schedule.wakes.append({id, *quietUntil});
                continue;
            }
            Due due{id, upcoming ? occurrences.firstToStart : occurrences.lastStarted, it.key(), std::nullopt};
            if (occurrences.dueCount > 1)
                due.coveredThrough = occurrences.lastDueStart;
            schedule.due.append(std::move(due));
            if (occurrences.next >= 0)
                schedule.wakes.append({occurrences.nextID, std::max(occurrences.nextFireDate, now.addingSeconds(seriesQuietSeconds))});
        } else if (occurrences.next >= 0) {
            schedule.wakes.append({occurrences.nextID, quiet ? std::max(occurrences.nextFireDate, *quietUntil) : occurrences.nextFireDate});
        }
    }
    return schedule;
}

bool EventAlertSchedule::matters(const SeriesAlertState& state, Date now)
{
    const bool quiet = state.lastAlert && state.lastAlert->addingSeconds(seriesQuietSeconds) > now;
    const bool covers = state.coveredThrough && state.coveredThrough->secondsSince(now) > -startedGraceSeconds;
    return quiet || covers;
}
