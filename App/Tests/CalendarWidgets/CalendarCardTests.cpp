#include "CalendarFixture.h"
#include "WidgetsPanel/Calendar/CalendarCardRows.h"
#include "WidgetsPanel/Calendar/CalendarTexts.h"
#include "WidgetsPanel/Calendar/CalendarWidgetModel.h"

#include <gtest/gtest.h>

namespace {

using F = CalendarFixture;

UpcomingEvent upcoming(const QString& id, const QString& title, Date start, Date end)
{
    UpcomingEvent event;
    event.id = id;
    event.title = title;
    event.start = start;
    event.end = end;
    return event;
}

DueReminder due(const QString& id, Date when, bool hasTime)
{
    DueReminder reminder;
    reminder.id = id;
    reminder.title = id;
    reminder.due = when;
    reminder.hasDueTime = hasTime;
    return reminder;
}

QList<UpcomingEvent> someEvents(int count)
{
    QList<UpcomingEvent> events;
    for (int i = 0; i < count; ++i)
        events.append(upcoming(QString::number(i), QString("Event %1").arg(i), F::local(5, 15, 11 + i), F::local(5, 15, 12 + i)));
    return events;
}

QList<DueReminder> someReminders(int count)
{
    QList<DueReminder> reminders;
    for (int i = 0; i < count; ++i)
        reminders.append(due(QString::number(i), F::local(5, 15, 0), false));
    return reminders;
}

QString kinds(const QList<CalendarCardRows::Row>& rows)
{
    QString text;
    for (const auto& row : rows)
        text += std::holds_alternative<UpcomingEvent>(row) ? u'e' : u'r';
    return text;
}

}

TEST(CalendarCardRows, EventsAndRemindersShareThreeRows)
{
    struct Case {
        int events;
        int reminders;
        const char* expected;
    } cases[] = {
        { 4, 0, "eee" }, { 4, 2, "eer" }, { 1, 5, "err" }, { 0, 5, "rrr" }, { 0, 0, "" }, { 2, 1, "eer" }, { 1, 0, "e" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinds(CalendarCardRows::rows(someEvents(c.events), someReminders(c.reminders))), c.expected)
            << c.events << " events, " << c.reminders << " reminders";
    const auto rows = CalendarCardRows::rows(someEvents(1), someReminders(1));
    EXPECT_EQ(CalendarCardRows::id(rows[0]), "e-0");
    EXPECT_EQ(CalendarCardRows::id(rows[1]), "r-0");
}

TEST(CalendarCardTexts, EventAndReminderLinesInThreeLocales)
{
    const Date now = F::local(5, 15, 10); // a Wednesday
    const UpcomingEvent today = upcoming("a", "Today", F::local(5, 15, 14), F::local(5, 15, 15, 30));
    const UpcomingEvent tomorrow = upcoming("b", "Tomorrow", F::local(5, 16, 9), F::local(5, 16, 10));
    UpcomingEvent allDay = upcoming("c", "All day", F::local(5, 15, 0), F::local(5, 16, 0));
    allDay.isAllDay = true;
    UpcomingEvent allDayTomorrow = allDay;
    allDayTomorrow.start = F::local(5, 16, 0);
    const UpcomingEvent sinceYesterday = upcoming("d", "Night", F::local(5, 14, 22), F::local(5, 15, 11));
    const DueReminder yesterday = due("r1", F::local(5, 14, 0), false);
    const DueReminder yesterdayAtTime = due("r2", F::local(5, 14, 9, 15), true);
    const DueReminder todayNoTime = due("r3", F::local(5, 15, 0), false);
    const DueReminder todayAtTime = due("r4", F::local(5, 15, 8, 30), true);

    struct Case {
        const char* locale;
        QStringList expected;
    } cases[] = {
        { "en_US",
          { "2:00 PM \u2013 3:30 PM", "Thursday · 9:00 AM \u2013 10:00 AM", "All day", "Thursday · All day",
            "10:00 PM \u2013 11:00 AM", "Overdue · May 14", "Overdue · May 14, 9:15 AM", "Reminder · Today",
            "Reminder · 8:30 AM", "All day", "8:30 AM" } },
        { "en_GB",
          { "14:00 \u2013 15:30", "Thursday · 09:00 \u2013 10:00", "All day", "Thursday · All day", "22:00 \u2013 11:00",
            "Overdue · 14 May", "Overdue · 14 May, 09:15", "Reminder · Today", "Reminder · 08:30", "All day", "08:30" } },
        { "de_DE",
          { "14:00 \u2013 15:30", "Donnerstag · 09:00 \u2013 10:00", "All day", "Donnerstag · All day", "22:00 \u2013 11:00",
            "Overdue · 14. Mai", "Overdue · 14. Mai, 09:15", "Reminder · Today", "Reminder · 08:30", "All day", "08:30" } },
    };
    for (const Case& c : cases) {
        const FixedSystemCalendar calendar(QTimeZone(F::zone), QLocale(c.locale));
        const QStringList texts = {
            CalendarTexts::eventTime(today, now, calendar),
            CalendarTexts::eventTime(tomorrow, now, calendar),
            CalendarTexts::eventTime(allDay, now, calendar),
            CalendarTexts::eventTime(allDayTomorrow, now, calendar),
            CalendarTexts::eventTime(sinceYesterday, now, calendar),
            CalendarTexts::reminderDue(yesterday, false, now, calendar),
            CalendarTexts::reminderDue(yesterdayAtTime, false, now, calendar),
            CalendarTexts::reminderDue(todayNoTime, false, now, calendar),
            CalendarTexts::reminderDue(todayAtTime, false, now, calendar),
            CalendarTexts::reminderDue(todayNoTime, true, now, calendar),
            CalendarTexts::reminderDue(todayAtTime, true, now, calendar),
        };
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].toStdString(), c.expected[i].toStdString()) << c.locale << " #" << i;
    }
}

TEST(CalendarCardTexts, DayAndMonthTitles)
{
    const Date now = F::local(5, 15, 10);
    const FixedSystemCalendar us(QTimeZone(F::zone), QLocale("en_US"));
    EXPECT_EQ(CalendarTexts::dayTitle(F::local(5, 15, 0), now, us), "Today · Wednesday, May 15");
    EXPECT_EQ(CalendarTexts::dayTitle(F::local(5, 16, 0), now, us), "Tomorrow · Thursday, May 16");
    EXPECT_EQ(CalendarTexts::dayTitle(F::local(5, 14, 0), now, us), "Tuesday, May 14");
    EXPECT_EQ(CalendarTexts::monthTitle(F::local(5, 1, 0), us), "May 2024");
    const FixedSystemCalendar german(QTimeZone(F::zone), QLocale("de_DE"));
    EXPECT_EQ(CalendarTexts::dayTitle(F::local(5, 14, 0), now, german), "Dienstag, 14. Mai");
    EXPECT_EQ(CalendarTexts::monthTitle(F::local(5, 1, 0), german), "Mai 2024");
}

TEST(CalendarCardModel, StatesFollowAccessAndOverdueIsRedUnlessCompleting)
{
    F f;
    f.events = { F::event("review", "Design review", F::local(5, 15, 14), F::local(5, 15, 15)) };
    f.reminders = { F::reminder("call", F::due(5, 14, 9)), F::reminder("today", F::due(5, 15)) };
    CalendarWidgetModel model;
    model.setTime(&f.time);
    model.setProvider(&f.provider());
    EXPECT_EQ(model.state(), "loading");
    f.provider().start();
    EXPECT_EQ(model.state(), "rows");
    EXPECT_EQ(model.rows().size(), 1); // reminders not started: events only
    f.provider().startReminders();
    ASSERT_EQ(model.rows().size(), 3);
    const QVariantMap overdue = model.rows()[1].toMap();
    EXPECT_EQ(overdue["id"], "r-call");
    EXPECT_TRUE(overdue["detailIsRed"].toBool());
    EXPECT_FALSE(model.rows()[2].toMap()["detailIsRed"].toBool());
    f.provider().complete("call");
    EXPECT_FALSE(model.rows()[1].toMap()["detailIsRed"].toBool());
    EXPECT_TRUE(model.rows()[1].toMap()["isCompleting"].toBool());

    EXPECT_EQ(model.weekdayAbbreviation(f.time.now().secondsSinceReferenceDate), "WED");
    EXPECT_EQ(model.dayNumber(f.time.now().secondsSinceReferenceDate), "15");
}

TEST(CalendarCardModel, NothingMoreAndDenied)
{
    F empty;
    CalendarWidgetModel model;
    model.setTime(&empty.time);
    model.setProvider(&empty.started());
    EXPECT_EQ(model.state(), "empty");

    F refused;
    refused.eventsAuthorization = CalendarAuthorization::denied;
    refused.reminders = { F::reminder("today", F::due(5, 15)) };
    CalendarWidgetModel deniedModel;
    deniedModel.setTime(&refused.time);
    deniedModel.setProvider(&refused.started());
    EXPECT_EQ(deniedModel.state(), "denied");
    EXPECT_TRUE(deniedModel.rows().isEmpty());
}
