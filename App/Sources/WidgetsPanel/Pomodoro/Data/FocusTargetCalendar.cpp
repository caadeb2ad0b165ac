#include "WidgetsPanel/Pomodoro/Data/FocusTargetCalendar.h"

#include "WidgetsPanel/Pomodoro/Data/CalendarFocusTargets.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"

FocusTargetCalendar* focusTargetCalendar(QObject* calendarProvider)
{
    if (!calendarProvider)
        return nullptr;
    // A provider that is itself a focus-target calendar, or carries one as a child (tests,
    // the scripted sample), is used as it is; the calendar widgets' provider gets its
    // adapter as a child the first time it is asked.
    if (auto* calendar = qobject_cast<FocusTargetCalendar*>(calendarProvider))
        return calendar;
    if (auto* calendar = calendarProvider->findChild<FocusTargetCalendar*>(QString(), Qt::FindDirectChildrenOnly))
        return calendar;
    if (auto* provider = qobject_cast<StoreCalendarProvider*>(calendarProvider))
        return new CalendarFocusTargets(*provider);
    return nullptr;
}
