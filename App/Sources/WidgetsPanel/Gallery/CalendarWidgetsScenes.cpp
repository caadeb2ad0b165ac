#include "WidgetsPanel/Gallery/CalendarWidgetsScenes.h"

#include "CalendarStore/ScriptedCalendarStore.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QCoreApplication>

namespace {

const QTimeZone& berlin()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

Date at(int day, int hour, int minute)
{
    return Date::fromQDateTime(QDateTime(QDate(2024, 5, day), QTime(hour, minute), berlin()));
}

CalendarSource calendar(const char* title, const char* color)
{
    return { QString::fromUtf8(title), CalendarSource::Color::fromText(QString::fromUtf8(color)) };
}

ScriptedCalendarStore::ScriptedEvent event(const char* id, const char* title, Date start, Date end, CalendarSource source,
                                           const char* location = nullptr)
{
    ScriptedCalendarStore::ScriptedEvent scripted;
    scripted.event.id = QString::fromUtf8(id);
    scripted.event.title = QString::fromUtf8(title);
    scripted.event.startDate = start;
    scripted.event.endDate = end;
    scripted.event.calendar = std::move(source);
    if (location)
        scripted.event.location = QString::fromUtf8(location);
    return scripted;
}

CalendarReminder reminder(const char* id, const char* title, int day, std::optional<int> hour, CalendarSource list)
{
    CalendarReminder made;
    made.id = QString::fromUtf8(id);
    made.title = QString::fromUtf8(title);
    made.dueDateComponents = DueDateComponents{ 2024, 5, day, hour, hour ? std::optional(0) : std::nullopt, std::nullopt };
    made.list = std::move(list);
    return made;
}

// Three calendars with a busy week around the scene's Wednesday.
std::unique_ptr<ScriptedCalendarStore> sampleStore(CalendarAuthorization events, CalendarAuthorization reminders)
{
    auto store = std::make_unique<ScriptedCalendarStore>();
    store->eventsAuthorization = events;
    store->remindersAuthorization = reminders;
    const auto work = calendar("Work", "#3478F6");
    const auto home = calendar("Home", "#34C759");
    const auto sport = calendar("Sport", "#FF9500");
    store->scriptedEvents = {
        event("standup", "Team standup", at(15, 9, 30), at(15, 9, 45), work),
        event("review", "Design review", at(15, 13, 0), at(15, 14, 0), work, "Room 4"),
        event("anna", "1:1 with Anna", at(15, 14, 30), at(15, 15, 0), work),
        event("run", "Evening run", at(15, 18, 30), at(15, 19, 15), sport, "Tiergarten"),
        event("dentist", "Dentist", at(16, 8, 0), at(16, 8, 45), home),
        event("planning", "Sprint planning", at(20, 10, 0), at(20, 12, 0), work),
        event("dinner", "Dinner with Jonas", at(20, 19, 0), at(20, 21, 0), home),
        event("swim", "Swimming", at(20, 7, 0), at(20, 8, 0), sport),
        event("trip", "Weekend trip", at(24, 12, 0), at(26, 18, 0), home),
        event("retro", "Retrospective", at(3, 15, 0), at(3, 16, 0), work),
    };
    store->reminders = {
        reminder("invoice", "Pay the invoice", 15, std::nullopt, home),
        reminder("call", "Call the garage", 14, 11, work),
        reminder("gift", "Buy a gift", 16, std::nullopt, home),
    };
    return store;
}

// A store of its own per picture, on the scene's fixed time, its calendar started.
QObject* makeStore(CalendarAuthorization events, CalendarAuthorization reminders, const QString& locale = QStringLiteral("en_US"))
{
    auto time = std::make_shared<SteppedWidgetTime>(at(15, 13, 30), berlin(), QLocale(locale));
    WidgetProviders providers = WidgetProviders::pending(time);
    auto provider = std::make_unique<StoreCalendarProvider>(sampleStore(events, reminders), *time);
    StoreCalendarProvider* calendarProvider = provider.get();
    providers.calendar = std::move(provider);
    auto* store = new WidgetStore(UserDefaults::standard(), std::move(providers), displayTickers(), qApp);
    if (events != CalendarAuthorization::notDetermined)
        calendarProvider->start();
    calendarProvider->startReminders();
    return store;
}

QVariantMap stores()
{
    using A = CalendarAuthorization;
    return {
        { QStringLiteral("granted"), QVariant::fromValue(makeStore(A::fullAccess, A::fullAccess)) },
        { QStringLiteral("noReminders"), QVariant::fromValue(makeStore(A::fullAccess, A::denied)) },
        { QStringLiteral("denied"), QVariant::fromValue(makeStore(A::denied, A::fullAccess)) },
        { QStringLiteral("undecided"), QVariant::fromValue(makeStore(A::notDetermined, A::notDetermined)) },
        { QStringLiteral("german"), QVariant::fromValue(makeStore(A::fullAccess, A::fullAccess, QStringLiteral("de_DE"))) },
    };
}

}

namespace CalendarWidgetsScenes {

void add()
{
    WidgetsPanelQml::registerTypes();
    GalleryScenes::add({ QStringLiteral("calendar-widgets"),
                         QStringLiteral("the calendar, day-progress and world-clock cards in each state, light and dark"),
                         WidgetsPanelScenes::sceneFile("CalendarWidgetsScene.qml"), [] { return stores(); } });
    GalleryScenes::add({ QStringLiteral("calendar-panel"),
                         QStringLiteral("the month calendar with its agenda and reminders, and its access states"),
                         WidgetsPanelScenes::sceneFile("CalendarPanelScene.qml"), [] { return stores(); } });
    GalleryScenes::add({ QStringLiteral("day-progress-panel"),
                         QStringLiteral("the day-progress detail with its working day, hours and timeline, and its access states"),
                         WidgetsPanelScenes::sceneFile("DayProgressPanelScene.qml"), [] { return stores(); } });
}

}
