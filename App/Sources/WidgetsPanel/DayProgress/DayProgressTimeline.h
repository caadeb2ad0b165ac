#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/Calendar/Data/CalendarItems.h"

#include <QString>

#include <optional>

class SystemCalendar;

// The rules of the day-progress timeline: the free time between two events and its message,
// how far an event has run, the time-range label and the heights of an event's row.
namespace DayProgressTimeline {

// Seconds free before `next` (from `now` or the end of `event`, whichever is later), when
// that is at least a quarter of an hour and `next` has not begun; none otherwise.
std::optional<double> gap(const UpcomingEvent& event, const std::optional<UpcomingEvent>& next, Date now);
// "Quick 20m breather." and the like; empty under 15 minutes.
QString gapMessage(double seconds);
// "zzz" for two hours or more, else "sparkles".
QString gapSymbol(double seconds);
// How much of the event has run at `at`, 0...1 (an event without length is 0 before its
// start and 1 from it on).
double progress(Date start, Date end, Date at);
// "10:00 AM – 11:30 AM (1h 30m)"; no parenthesis under a minute.
QString rangeLabel(const UpcomingEvent& event, const SystemCalendar& calendar);
// The pill: 1.2 pt a minute, 50 to 110 pt; the spacer between the start and end times.
double pillHeight(const UpcomingEvent& event);
double timeSpacerHeight(const UpcomingEvent& event);

}
