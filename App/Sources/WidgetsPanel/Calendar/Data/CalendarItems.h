#pragma once

#include "Clock/Date.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class SystemCalendar;

// Whether the widgets may read one kind of calendar item: undecided (or not looked at yet),
// full access, or anything else (refused, restricted, write-only).
enum class CalendarAccess { unknown, granted, denied };

// "unknown", "granted", "denied", as the views compare them.
QString calendarAccessName(CalendarAccess access);

// One occurrence of an event as the widgets show it.
struct UpcomingEvent {
    // The event's identifier (a fresh UUID when it has none), "@" and the occurrence's start
    // in seconds since 1970, shortest form with a decimal point ("…@1700000000.0").
    QString id;
    QString title;
    Date start;
    Date end;
    bool isAllDay = false;
    QColor color;
    std::optional<QString> location;     // absent when none or empty
    std::optional<QString> calendarName;
    // The store read this repeating event only in part (CalendarEvent says how): the day
    // holds later occurrences not shown, or this one may lie past the series' end.
    bool laterOccurrencesLeftOut = false;
    bool occurrenceCountUnchecked = false;

    friend bool operator==(const UpcomingEvent&, const UpcomingEvent&) = default;
};

// One incomplete reminder with a due date.
struct DueReminder {
    QString id;
    QString title;
    // Midnight at the start of the due day when the reminder has no time.
    Date due;
    bool hasDueTime = false;
    QColor color;

    // With a time: due before now; without: due before the start of today.
    bool isOverdue(Date now, const SystemCalendar& calendar) const;

    friend bool operator==(const DueReminder&, const DueReminder&) = default;
};

// All-day events first, then by start; ties keep their order.
void sortForDisplay(QList<UpcomingEvent>& events);
