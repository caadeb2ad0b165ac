#pragma once

#include "Clock/Date.h"

#include <QString>

// The sample home's calendars (Library/Calendars, one .ics file each): Work, Home and Sport
// in their own colours, with two events around `now` (the first running, a free half hour
// between them), events of all three on several days of the month, and reminders due today
// without a time and tomorrow. Also puts the calendar, day-progress and world-clock widgets
// first in the widgets panel's layout.
namespace SampleCalendars {

void write(const QString& userHome, Date now);

}
