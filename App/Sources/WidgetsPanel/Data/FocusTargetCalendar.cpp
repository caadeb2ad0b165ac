#include "WidgetsPanel/Data/FocusTargetCalendar.h"

FocusTargetCalendar* focusTargetCalendar(QObject* calendarProvider)
{
    if (!calendarProvider)
        return nullptr;
    // A provider that is itself a focus-target calendar, or carries one as a child (tests,
    // the scripted sample), is used as it is; the calendar widgets' provider gets its
    // adapter here once it reads events.
    if (auto* calendar = qobject_cast<FocusTargetCalendar*>(calendarProvider))
        return calendar;
    return calendarProvider->findChild<FocusTargetCalendar*>(QString(), Qt::FindDirectChildrenOnly);
}
