#pragma once

#include "CalendarStore/CalendarStoreTypes.h"
#include "Clock/Date.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What the event alerts remember of one series (the occurrences sharing an event id; an
// event without an id is a series of its own) between refreshes.
struct SeriesAlertState {
    // When the series last raised an alert.
    std::optional<Date> lastAlert;
    // Occurrences starting at or before this went into an alert already (one alert stood
    // for several occurrences due together).
    std::optional<Date> coveredThrough;
};

// Which alerts are due among the queried occurrences, and when each series next needs a
// look. A series is taken as a whole: its occurrences due at the same time (or missed
// while asleep) give one alert, and it raises at most one alert a minute, so an event
// repeating every second or minute cannot flood banners and sounds. Single events and
// series whose occurrences are far apart alert once per occurrence at its lead time.
// Occurrences the store could not count up to (CalendarEvent::occurrenceCountUnchecked)
// never alert. Pure: the monitor applies the result.
struct EventAlertSchedule {
    struct Due {
        QString id; // the alert id of the occurrence the alert names
        qsizetype event = -1; // that occurrence, as an index into the queried events
        QString series;
        // Set when the alert stands for several occurrences: the last of them.
        std::optional<Date> coveredThrough;
    };
    struct Wake {
        QString id;
        Date fireDate;
    };

    QList<Due> due; // to raise now, at most one per series
    QList<Wake> wakes; // one per series with something ahead

    // A series' alerts are at least this far apart.
    static constexpr double seriesQuietSeconds = 60;

    // `lead`: seconds before a start at which to alert; `alerted`: the alert ids already
    // raised.
    static EventAlertSchedule plan(const QList<CalendarEvent>& events, Date now, double lead, const QSet<QString>& alerted,
                                   const QHash<QString, SeriesAlertState>& series);

    // Whether the state still matters at `now`; a state that does not can be dropped.
    static bool matters(const SeriesAlertState& state, Date now);
};
