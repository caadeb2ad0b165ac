#pragma once

#include "CalendarKit/EventAlertMonitor.h"
#include "Neighbours/Services.h"

// The calendar's alert monitor behind the launch sequence's interface: the settings and
// the banner hand-off come in through the interface's callbacks, and a change of the
// calendar permission is passed on so the launch sequence refreshes the alerts.
class CalendarEventAlerts final : public EventAlerts {
    Q_OBJECT
public:
    CalendarEventAlerts(EventAlertMonitor::StoreFactory makeStore, const Clock& clock, QObject* parent = nullptr);

    void start() override { m_monitor.start(); }
    void refresh() override { m_monitor.refresh(); }

private:
    EventAlertMonitor m_monitor;
};
