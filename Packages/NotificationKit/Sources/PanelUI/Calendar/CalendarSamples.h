#pragma once

#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"

// Sample contents of the calendar cards, for showing the program's own alert card when the
// program shows sample notifications; nothing in normal operation uses them.
namespace CalendarSamples {

// An event alert for the sample "Team standup" starting `minutes` after `now`, shaped like
// the alerts the event alert monitor raises; its subtitle says "Starts in <minutes> min"
// also for 0 minutes.
NotificationItem sampleEventAlert(int minutes, Date now);

}
