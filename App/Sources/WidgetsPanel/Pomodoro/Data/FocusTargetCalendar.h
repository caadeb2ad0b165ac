#pragma once

#include "Clock/Date.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

// What the focus-target list reads of the calendar widgets' provider: the event access,
// the refresh count, one day's events and the privacy link. The provider of the calendar
// widgets is adapted to this; tests use a scripted one.
enum class FocusCalendarAccess { unknown, granted, denied };

// One occurrence of a calendar event.
struct FocusCalendarEvent {
    QString id;
    QString title;
    Date start;
    Date end;
    bool isAllDay = false;
    QColor color;
};

class FocusTargetCalendar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual FocusCalendarAccess access() const = 0;
    // Raised by every refresh of the provider.
    virtual qint64 revision() const = 0;
    // The events overlapping the day that contains `day`, all-day ones first, then by start;
    // empty unless access is granted.
    virtual QList<FocusCalendarEvent> events(Date day) const = 0;
    // Whether the calendar store has never asked the user for event access.
    virtual bool isAuthorizationNotDetermined() const = 0;
    virtual void openPrivacySettings() = 0;

signals:
    // The access or the revision changed.
    void changed();
};

// The focus-target calendar of a widget store's calendar provider (the provider itself or its
// child), or none while that provider cannot give events.
FocusTargetCalendar* focusTargetCalendar(QObject* calendarProvider);
