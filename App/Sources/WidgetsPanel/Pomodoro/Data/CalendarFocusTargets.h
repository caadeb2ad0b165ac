#pragma once

#include "WidgetsPanel/Pomodoro/Data/FocusTargetCalendar.h"

class StoreCalendarProvider;

// The pomodoro's focus targets read from the calendar widgets' provider: its event access,
// its refresh count and the day's events in the widgets' calendar. Lives as the provider's
// child, so it goes with it.
class CalendarFocusTargets final : public FocusTargetCalendar {
    Q_OBJECT
public:
    explicit CalendarFocusTargets(StoreCalendarProvider& provider);

    FocusCalendarAccess access() const override;
    qint64 revision() const override;
    QList<FocusCalendarEvent> events(Date day) const override;
    bool isAuthorizationNotDetermined() const override;
    void openPrivacySettings() override;

private:
    StoreCalendarProvider& m_provider;
};
