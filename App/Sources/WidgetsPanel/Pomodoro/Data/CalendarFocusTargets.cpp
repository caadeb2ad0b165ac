#include "WidgetsPanel/Pomodoro/Data/CalendarFocusTargets.h"

#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"

CalendarFocusTargets::CalendarFocusTargets(StoreCalendarProvider& provider)
    : FocusTargetCalendar(&provider), m_provider(provider)
{
    connect(&provider, &StoreCalendarProvider::accessChanged, this, &FocusTargetCalendar::changed);
    connect(&provider, &StoreCalendarProvider::revisionChanged, this, &FocusTargetCalendar::changed);
}

FocusCalendarAccess CalendarFocusTargets::access() const
{
    switch (m_provider.access()) {
    case CalendarAccess::granted:
        return FocusCalendarAccess::granted;
    case CalendarAccess::denied:
        return FocusCalendarAccess::denied;
    case CalendarAccess::unknown:
        break;
    }
    return FocusCalendarAccess::unknown;
}

qint64 CalendarFocusTargets::revision() const
{
    return m_provider.revision();
}

QList<FocusCalendarEvent> CalendarFocusTargets::events(Date day) const
{
    QList<FocusCalendarEvent> events;
    for (const UpcomingEvent& event : m_provider.eventsOn(day, m_provider.time().calendar()))
        events.append({ event.id, event.title, event.start, event.end, event.isAllDay, event.color });
    return events;
}

bool CalendarFocusTargets::isAuthorizationNotDetermined() const
{
    return m_provider.store().authorizationStatus(CalendarEntity::events) == CalendarAuthorization::notDetermined;
}

void CalendarFocusTargets::openPrivacySettings()
{
    m_provider.openPrivacySettings();
}
