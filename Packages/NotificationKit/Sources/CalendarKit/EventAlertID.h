#pragma once

#include "Clock/Date.h"

#include <QString>
#include <QUrl>

#include <optional>

class NotificationItem;
class Workspace;
struct CalendarEvent;

// The ids of the program's own event alerts: "kestovan-event-alert|<start>|<event id>",
// the start in whole seconds since 1970 (cut toward zero, may be negative) and the event's
// calendar item identifier unchanged (it may hold "|" itself). The id names the alerted
// occurrence, so any part of the program can find and open it without a table of alerts.
// An event without an identifier has none to name: its alerts are told apart by its calendar
// (the calendar's own identity, not its title, which two calendars may share) and its title.
namespace EventAlertID {

inline const QString prefix = QStringLiteral("kestovan-event-alert|");

QString make(const QString& eventID, Date startDate);
// The id of an alert for an event that has no identifier (a calendar file's event without a
// UID): after the start, the unit separator and `distinct`, what tells the event from others
// starting then (its calendar and title). It names no event: eventID() and calendarURL() give none.
QString makeWithoutEvent(const QString& distinct, Date startDate);
// What tells an event without an identifier from others starting with it: its calendar's
// identity (its title where the store gives none) and its title.
QString distinctWithoutEvent(const CalendarEvent& event);
// The id of the alert for `event`'s occurrence: by its identifier, else as makeWithoutEvent()
// makes it from distinctWithoutEvent(). None for an occurrence without a start.
std::optional<QString> forOccurrence(const CalendarEvent& event);
bool isEventAlert(const QString& id);
bool isEventAlert(const NotificationItem& item);
// The calendar item identifier after the start; none when the id is no alert or names none.
std::optional<QString> eventID(const QString& id);
// The occurrence's start; none when the id is no alert or its start does not read as a
// finite number of seconds a date can hold.
std::optional<Date> startDate(const QString& id);
// "ical://ekevent/<percent-encoded event id>?method=show&options=more"; none without an id.
std::optional<QUrl> calendarURL(const QString& id);
// The Calendar application's bundle (under the sample root when one is set).
QUrl calendarApplication();
// Opens the item's event in Calendar, or Calendar itself when the event cannot be named or
// nothing takes the link.
void openInCalendar(const NotificationItem& item, Workspace& workspace);

}
