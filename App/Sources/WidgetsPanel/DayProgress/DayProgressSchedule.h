#pragma once

#include "Clock/Date.h"

#include <QList>

#include <utility>
#include <variant>

class SystemCalendar;

// The working day from two stored settings, minutes after local midnight
// ("widgetsPanel.dayProgress.startMinutes", default 540; ".endMinutes", default 1080),
// and where an instant lies in it. Minutes are elapsed time from the start of the local day,
// so on a clock-change day 540 is 10:00 or 08:00 on the clock. Values are used as stored:
// any size is taken, never an error.
namespace DayProgressSchedule {

inline constexpr int defaultStartMinutes = 540;
inline constexpr int defaultEndMinutes = 1080;
inline constexpr int minimumMinutes = 15;

struct Before {
    double untilStart;
    friend bool operator==(const Before&, const Before&) = default;
};
struct During {
    double elapsed;
    double remaining;
    friend bool operator==(const During&, const During&) = default;
};
struct After {
    friend bool operator==(const After&, const After&) = default;
};
using Phase = std::variant<Before, During, After>;

struct Day {
    Date start;
    Date end;

    Phase phase(Date at) const;
    // The fraction done, 0...1 (1 for a day without length).
    double progress(Date at) const;
    // The day cut at every full clock hour: (start, end) pairs from start to end.
    QList<std::pair<Date, Date>> hourSegments(const SystemCalendar& calendar) const;

    friend bool operator==(const Day&, const Day&) = default;
};

// Today's working day: at least 15 minutes long.
Day day(qint64 startMinutes, qint64 endMinutes, Date now, const SystemCalendar& calendar);

}
