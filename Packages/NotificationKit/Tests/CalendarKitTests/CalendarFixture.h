/*
 * Supplies a scripted calendar store and notification items that all hang on one fixed moment, so
 * tests can expect exact times. Event times in the JSON are offsets that store() hands over
 * together with now, and calendarItem() stamps its items with the same now. A small helper lets
 * ordinary test code wait for a coroutine's result.
 */
#pragma once

#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "NotificationModels/NotificationItem.h"

#include <QJsonDocument>

#include <qcoro/qcorotask.h>

#include <ctime>

// The calendars the service and monitor tests share, around a fixed Monday morning in
// Berlin (the process's zone is pinned to Europe/Berlin).
namespace CalendarFixture {

// Only the initialiser matters here; the value is just true. tzset() makes the C library take up
// the new TZ for its local time conversions.
inline const bool zonePinned = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

// Names the zone itself, so the result does not depend on the process's zone.
inline Date berlinTime(int year, int month, int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")));
}

// Monday 16 March 2026, 09:00.
inline const Date now = berlinTime(2026, 3, 16, 9, 0);

// This is elapsed time, not a calendar day. Berlin's clocks go forward on 29 March 2026, so now +
// 14 * day falls on Monday 30 March at 10:00, not 09:00.
inline constexpr double day = 86400;

// Dates are seconds after `now`.
inline const char* json = R"({
    "calendars": [{"id": "work", "title": "Work", "color": "#3478F6"}, {"id": "home", "title": "Home"}],
    "events": [
        {"id": "sync", "calendar": "work", "title": "Weekly Sync",
         "organizer": {"name": "Boss", "isCurrentUser": false},
         "attendees": [{"isCurrentUser": true, "status": 2}, {"isCurrentUser": false, "status": 1}],
         "notes": "Agenda: https://meet.google.com/abc-defg-hij).",
         "occurrences": [{"start": -495000, "end": -493200}, {"start": 109800, "end": 111600}, {"start": 714600, "end": 716400}]},
        {"id": "sync-invite", "calendar": "work", "title": "Weekly Sync", "start": 1924200, "end": 1926000,
         "organizer": {"name": "Boss"}, "attendees": [{"isCurrentUser": true, "status": 1}]},
        {"id": "review", "calendar": "work", "title": "Design review", "start": 109800, "end": 113400,
         "organizer": {"name": "Anna Berg"}, "attendees": [{"isCurrentUser": true, "status": 1}],
         "location": "  Room 4 \n", "notes": "\n\n"},
        {"id": "standup", "calendar": "work", "title": "Team standup", "start": 600, "end": 1500,
         "organizer": {"name": "Me", "isCurrentUser": true}, "attendees": [{"isCurrentUser": false, "status": 2}],
         "location": "https://acme.zoom.us/j/42"},
        {"id": "soon", "calendar": "home", "title": "Dentist", "start": 180, "end": 3600},
        {"id": "started", "calendar": "home", "title": "", "start": -30, "end": 1800},
        {"id": "long-started", "calendar": "home", "title": "Gym", "start": -120, "end": 1800},
        {"id": "allday", "calendar": "home", "title": "Holiday", "start": 0, "end": 86400, "allDay": true},
        {"id": "cancelled", "calendar": "work", "title": "Retro", "start": 900, "end": 1800, "status": "cancelled"},
        {"id": "declined", "calendar": "work", "title": "Sales call", "start": 1200, "end": 1800,
         "organizer": {"name": "Sam"}, "attendees": [{"isCurrentUser": true, "status": 3}]}
    ]
})";

// Every call parses the JSON again and gives the caller a store of its own. An offset of 109800 is
// 86400 + 23400 seconds, one day and six and a half hours, so the design review starts on Tuesday
// 17 March at 15:30. A syntax slip in the JSON raises no error in Qt: the document is null and its
// object empty.
inline std::unique_ptr<ScriptedCalendarStore> store()
{
    return ScriptedCalendarStore::fromJson(QJsonDocument::fromJson(json).object(), now);
}

// Items differ only in what the caller passes; the app fields are those of Calendar. A subtitle of
// std::nullopt means none at all, which is not the same as an empty string.
inline NotificationItem calendarItem(const QString& id, const QString& title, std::optional<QString> subtitle,
                                     QList<NotificationAction> actions = {})
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.apple.iCal");
    fields.appName = QStringLiteral("Calendar");
    fields.title = title;
    fields.subtitle = std::move(subtitle);
    fields.timestamp = now;
    fields.actions = std::move(actions);
    return NotificationItem(std::move(fields));
}

// Runs a nested event loop until the task ends, so a Qt application object must exist, and a task
// that never finishes hangs the test. The task is moved in and cannot be awaited again.
template <typename T>
T wait(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}

}
