#include "CalendarStore/IcsCalendarStore.h"
#include "TestSupport/TemporaryHome.h"
#include "TimeFixtures.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QByteArray workCalendar = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
NAME:Work
COLOR:#3478F6
BEGIN:VEVENT
UID:daily-standup
DTSTAMP:20240101T000000Z
DTSTART;TZID=Europe/Berlin:20240513T093000
DTEND;TZID=Europe/Berlin:20240513T094500
RRULE:FREQ=DAILY;COUNT=10
SUMMARY:Standup
END:VEVENT
END:VCALENDAR
)";

const QByteArray remindersCalendar = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
NAME:Errands
COLOR:#FF9500
BEGIN:VTODO
UID:pay-invoice
DTSTAMP:20240101T000000Z
SUMMARY:Pay the invoice
DUE;VALUE=DATE:20240515
X-KEEP-ME:unknown to us
END:VTODO
END:VCALENDAR
)";

const QByteArray newEvent = R"(BEGIN:VEVENT
UID:lunch
DTSTAMP:20240101T000000Z
DTSTART;TZID=Europe/Berlin:20240515T123000
DTEND;TZID=Europe/Berlin:20240515T133000
SUMMARY:Lunch with Jonas
END:VEVENT
)";

struct Files {
    Files()
    {
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::reminders), QStringLiteral("fullAccess"));
        work = home.writeFile("Users/me/Library/Calendars/Work.ics", workCalendar);
        errands = home.writeFile("Users/me/Library/Calendars/Errands.ics", remindersCalendar);
    }

    TemporaryHome home;
    QString work;
    QString errands;
    SteppedWidgetTime time{ at("Europe/Berlin", 2024, 5, 15, 9, 0), QTimeZone("Europe/Berlin"), QLocale("en_GB") };
};

QStringList titles(const QList<UpcomingEvent>& events)
{
    QStringList list;
    for (const UpcomingEvent& event : events)
        list.append(event.title);
    return list;
}

}

TEST(CalendarProviderOverFiles, RepeatsCompletionAndOutsideEdits)
{
    Files files;
    StoreCalendarProvider provider(std::make_unique<IcsCalendarStore>(IcsCalendarStore::defaultFolder()), files.time);
    provider.start();
    provider.startReminders();
    ASSERT_EQ(provider.access(), CalendarAccess::granted);

    // The calendars are read off the GUI thread, then the provider refreshes by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.events().isEmpty() && !provider.reminders().isEmpty(); }, 20000));
    EXPECT_EQ(titles(provider.events()), (QStringList{ "Standup", "Standup" })); // today and tomorrow, in the window
    EXPECT_EQ(provider.events()[0].id.section('@', 0, 0), "daily-standup");
    EXPECT_NE(provider.events()[0].id, provider.events()[1].id);
    EXPECT_EQ(provider.events()[0].color, QColor("#3478F6"));
    EXPECT_EQ(titles(provider.eventsOn(at("Europe/Berlin", 2024, 5, 20, 12, 0), files.time.calendar())), QStringList{ "Standup" });
    EXPECT_TRUE(provider.eventsOn(at("Europe/Berlin", 2024, 5, 25, 12, 0), files.time.calendar()).isEmpty());
    const auto colors = provider.eventColors(files.time.now(), files.time.calendar());
    EXPECT_EQ(colors.size(), 10); // 13 to 22 May

    // A completion is written as COMPLETED, with what we do not know kept.
    ASSERT_EQ(provider.remindersDueToday().size(), 1);
    provider.complete("pay-invoice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().isEmpty(); }, 20000));
    QFile written(files.errands);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("STATUS:COMPLETED")) << text.toStdString();
    EXPECT_TRUE(text.contains("X-KEEP-ME:unknown to us")) << text.toStdString();
    // Another program adds an event: the file watch refreshes the provider.
    QByteArray edited = workCalendar;
    edited.replace("END:VCALENDAR", newEvent + "END:VCALENDAR");
    files.home.writeFile("Users/me/Library/Calendars/Work.ics", edited);
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles(provider.events()).contains("Lunch with Jonas"); }, 20000));
    EXPECT_EQ(titles(provider.events()), (QStringList{ "Standup", "Lunch with Jonas", "Standup" }));
    EXPECT_TRUE(provider.reminders().isEmpty());
}

TEST(CalendarProviderOverFiles, ATapJustBeforeTheEndIsInTheFileWithoutTheEventLoop)
{
    Files files;
    StoreCalendarProvider provider(std::make_unique<IcsCalendarStore>(IcsCalendarStore::defaultFolder()), files.time);
    provider.start();
    provider.startReminders();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.reminders().isEmpty(); }, 20000));
    provider.complete("pay-invoice");
    provider.saveCompletionsNow();
    QFile written(files.errands);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("STATUS:COMPLETED")) << text.toStdString();
    EXPECT_TRUE(text.contains("X-KEEP-ME:unknown to us")) << text.toStdString();
}
