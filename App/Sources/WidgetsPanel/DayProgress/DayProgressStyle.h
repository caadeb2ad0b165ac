#pragma once

#include "Clock/Date.h"
#include "WidgetsPanel/DayProgress/DayProgressSchedule.h"

#include <QString>

class SystemCalendar;

// The day-progress texts and images the card and its detail share.
namespace DayProgressStyle {

// The working hours as short times: "9:00 AM – 6:00 PM".
QString range(const DayProgressSchedule::Day& day, const SystemCalendar& calendar);
// A duration of the working day or an event: truncated to whole seconds, then "<1m", "45m"
// or "2h 05m".
QString duration(double seconds);
// The time-of-day image for the hour of `at`: sunrise 5–7, sun 8–16, sunset 17–20, moon else.
QString symbol(Date at, const SystemCalendar& calendar);

}
