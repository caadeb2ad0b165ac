#pragma once

#include "Clock/Date.h"

#include <QDate>
#include <QTimeZone>

#include <optional>

// Setting a time of day on a calendar day the way calendars do it across clock changes:
// a wall-clock time that a clock change skips becomes the next time that exists (02:30 on
// a spring-forward night from 02:00 to 03:00 gives 03:00), and one that occurs twice
// becomes its first occurrence. One helper for every "at 09:00 on that day" rule.
namespace CalendarMath {

// `hour`:`minute`:`second` on `day` in `zone`; none when the parts form no time of day or
// the day is invalid.
std::optional<Date> dateAt(QDate day, int hour, int minute, int second, const QTimeZone& zone);

// The day `date` falls on in `zone`.
QDate dayOf(Date date, const QTimeZone& zone);
// Midnight at the start of the day `date` falls on in `zone` (the first existing time).
Date startOfDay(Date date, const QTimeZone& zone);

// The user's time zone.
QTimeZone userZone();

}
