#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class Workspace;
struct NotificationItem;

// The ids of the program's own event alerts ("kestovan-event-alert|<start>|<event id>") as
// far as the panel needs them: reading the event back out and opening it in Calendar. The
// alerts themselves are raised by the calendar's alert monitor, which makes the ids.
namespace EventAlertID {

inline const QString prefix = QStringLiteral("kestovan-event-alert|");

bool isEventAlert(const QString& id);
// The calendar item identifier after the start; none when the id is no alert or has none.
std::optional<QString> eventID(const QString& id);
// "ical://ekevent/<percent-encoded event id>?method=show&options=more"; none without an id.
std::optional<QUrl> calendarURL(const QString& id);
// The Calendar application's bundle (under the sample root when one is set).
QUrl calendarApplication();
// Opens the item's event in Calendar, or Calendar itself when the event cannot be named or
// nothing takes the link.
void openInCalendar(const NotificationItem& item, Workspace& workspace);

}
