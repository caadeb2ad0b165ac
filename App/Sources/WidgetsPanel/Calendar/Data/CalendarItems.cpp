#include "WidgetsPanel/Calendar/Data/CalendarItems.h"

#include "WidgetsPanel/Time/SystemCalendar.h"

#include <algorithm>

QString calendarAccessName(CalendarAccess access)
{
    switch (access) {
    case CalendarAccess::unknown:
        return QStringLiteral("unknown");
    case CalendarAccess::granted:
        return QStringLiteral("granted");
    case CalendarAccess::denied:
        return QStringLiteral("denied");
    }
    return QStringLiteral("unknown");
}

bool DueReminder::isOverdue(Date now, const SystemCalendar& calendar) const
{
    return hasDueTime ? due < now : due < calendar.startOfDay(now);
}

void sortForDisplay(QList<UpcomingEvent>& events)
{
    std::stable_sort(events.begin(), events.end(), [](const UpcomingEvent& a, const UpcomingEvent& b) {
        if (a.isAllDay != b.isAllDay)
            return a.isAllDay;
        return a.start < b.start;
    });
}
