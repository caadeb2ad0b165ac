#pragma once

#include "CalendarStore/ScriptedCalendarStore.h"
#include "TimeFixtures.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

// A provider over a scripted store at a fixed time in Berlin: Wednesday 15 May 2024, 10:00.
struct CalendarFixture {
    static constexpr const char* zone = "Europe/Berlin";

    explicit CalendarFixture(Date now = at(zone, 2024, 5, 15, 10, 0), const char* locale = "en_US")
        : time(now, QTimeZone(zone), QLocale(locale))
    {
    }

    // Local wall-clock instants of the fixture's zone.
    static Date local(int month, int day, int hour, int minute = 0) { return at(zone, 2024, month, day, hour, minute); }

    static CalendarSource calendar(const char* title, const char* color)
    {
        return { QString::fromUtf8(title), CalendarSource::Color::fromText(QString::fromUtf8(color)) };
    }
    static ScriptedCalendarStore::ScriptedEvent event(const char* id, const char* title, Date start, Date end,
                                                      std::optional<CalendarSource> source = calendar("Work", "#3478F6"))
    {
        ScriptedCalendarStore::ScriptedEvent scripted;
        scripted.event.id = QString::fromUtf8(id);
        if (title)
            scripted.event.title = QString::fromUtf8(title);
        scripted.event.startDate = start;
        scripted.event.endDate = end;
        scripted.event.calendar = std::move(source);
        return scripted;
    }
    static CalendarReminder reminder(const char* id, std::optional<DueDateComponents> due, std::optional<CalendarSource> list = std::nullopt)
    {
        CalendarReminder made;
        made.id = QString::fromUtf8(id);
        made.title = QString::fromUtf8(id);
        made.dueDateComponents = std::move(due);
        made.list = std::move(list);
        return made;
    }
    static DueDateComponents due(int month, int day, std::optional<int> hour = std::nullopt, int minute = 0)
    {
        DueDateComponents components{ 2024, month, day, hour, std::nullopt, std::nullopt };
        if (hour)
            components.minute = minute;
        return components;
    }

    // Makes the provider over the scripted store (kept reachable as `store`).
    StoreCalendarProvider& provider()
    {
        if (!m_provider) {
            auto owned = std::make_unique<ScriptedCalendarStore>();
            store = owned.get();
            store->scriptedEvents = events;
            store->reminders = reminders;
            store->eventsAuthorization = eventsAuthorization;
            store->remindersAuthorization = remindersAuthorization;
            m_provider = std::make_unique<StoreCalendarProvider>(std::move(owned), time);
        }
        return *m_provider;
    }
    // Started as the widget store starts it for the calendar card.
    StoreCalendarProvider& started()
    {
        provider().start();
        provider().startReminders();
        return provider();
    }
    QStringList eventTitles() const
    {
        QStringList titles;
        for (const UpcomingEvent& event : m_provider->events())
            titles.append(event.title);
        return titles;
    }
    static QStringList ids(const QList<DueReminder>& reminders)
    {
        QStringList list;
        for (const DueReminder& reminder : reminders)
            list.append(reminder.id);
        return list;
    }

    SteppedWidgetTime time;
    QList<ScriptedCalendarStore::ScriptedEvent> events;
    QList<CalendarReminder> reminders;
    CalendarAuthorization eventsAuthorization = CalendarAuthorization::fullAccess;
    CalendarAuthorization remindersAuthorization = CalendarAuthorization::fullAccess;
    ScriptedCalendarStore* store = nullptr;

private:
    std::unique_ptr<StoreCalendarProvider> m_provider;
};
