/*
 * Wires the alert monitor to the callbacks of EventAlerts.
 */
#include "System/CalendarEventAlerts.h"

#include "CalendarKit/CalendarService.h"

CalendarEventAlerts::CalendarEventAlerts(EventAlertMonitor::StoreFactory makeStore, const Clock& clock, QObject* parent)
    : EventAlerts(parent)
    , m_monitor(std::move(makeStore), clock)
{
    // Looked up at each call, so callbacks may be set after construction; until then alerts count
    // as enabled, with a lead of 5.
    m_monitor.isEnabled = [this] { return !isEnabled || isEnabled(); };
    m_monitor.leadMinutes = [this] { return leadMinutes ? leadMinutes() : 5; };
    m_monitor.onAlert = [this](const NotificationItem& item) {
        if (onAlert)
            onAlert(item);
    };
    connect(&CalendarService::shared(), &CalendarService::accessChanged, this, &EventAlerts::calendarAccessChanged);
}
