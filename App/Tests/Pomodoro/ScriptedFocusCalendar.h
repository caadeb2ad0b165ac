#pragma once

#include "WidgetsPanel/Pomodoro/Data/FocusTargetCalendar.h"

#include <QStringList>

// Events and access set by the test; records the privacy-pane requests.
class ScriptedFocusCalendar final : public FocusTargetCalendar {
public:
    using FocusTargetCalendar::FocusTargetCalendar;

    FocusCalendarAccess accessState = FocusCalendarAccess::unknown;
    bool notDetermined = true;
    QList<FocusCalendarEvent> dayEvents;
    int privacyRequests = 0;
    qint64 refreshes = 0;

    FocusCalendarAccess access() const override { return accessState; }
    qint64 revision() const override { return refreshes; }
    QList<FocusCalendarEvent> events(Date) const override
    {
        return accessState == FocusCalendarAccess::granted ? dayEvents : QList<FocusCalendarEvent>();
    }
    bool isAuthorizationNotDetermined() const override { return notDetermined; }
    void openPrivacySettings() override { ++privacyRequests; }

    void refresh()
    {
        ++refreshes;
        emit changed();
    }
};
