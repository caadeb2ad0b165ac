#include "CalendarFixture.h"
#include "WidgetsPanel/Pomodoro/Data/FocusTargetCalendar.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using F = CalendarFixture;

}

TEST(CalendarProviderAccess, StartDecidesEventAccessAndOnlyFullAccessReadsEvents)
{
    struct Case {
        CalendarAuthorization status;
        CalendarAuthorization answer;
        const char* requestError;
        CalendarAccess expected;
    } cases[] = {
        { CalendarAuthorization::fullAccess, CalendarAuthorization::fullAccess, "", CalendarAccess::granted },
        { CalendarAuthorization::notDetermined, CalendarAuthorization::fullAccess, "", CalendarAccess::granted },
        { CalendarAuthorization::notDetermined, CalendarAuthorization::denied, "", CalendarAccess::denied },
        { CalendarAuthorization::notDetermined, CalendarAuthorization::fullAccess, "the prompt failed", CalendarAccess::denied },
        { CalendarAuthorization::denied, CalendarAuthorization::fullAccess, "", CalendarAccess::denied },
        { CalendarAuthorization::restricted, CalendarAuthorization::fullAccess, "", CalendarAccess::denied },
        { CalendarAuthorization::writeOnly, CalendarAuthorization::fullAccess, "", CalendarAccess::denied },
    };
    for (const Case& c : cases) {
        F f;
        f.events = { F::event("standup", "Standup", F::local(5, 15, 11), F::local(5, 15, 11, 15)) };
        f.eventsAuthorization = c.status;
        StoreCalendarProvider& provider = f.provider();
        f.store->eventsAnswer = c.answer;
        f.store->accessRequestError = QString::fromUtf8(c.requestError);
        EXPECT_FALSE(provider.isEventAccessDecided());
        provider.start();
        EXPECT_EQ(provider.access(), c.expected) << int(c.status);
        EXPECT_EQ(f.eventTitles(), c.expected == CalendarAccess::granted ? QStringList{ "Standup" } : QStringList{});
        // Only an undecided status asks.
        EXPECT_EQ(f.store->accessRequests, c.status == CalendarAuthorization::notDetermined ? 1 : 0);
    }
}

TEST(CalendarProviderAccess, GrantedInSettingsIsPickedUpAtTheNextRefreshAndNeverTakenBack)
{
    F f;
    f.events = { F::event("standup", "Standup", F::local(5, 15, 11), F::local(5, 15, 11, 15)) };
    f.eventsAuthorization = CalendarAuthorization::denied;
    StoreCalendarProvider& provider = f.provider();
    provider.start();
    ASSERT_EQ(provider.access(), CalendarAccess::denied);
    const qint64 before = provider.revision();
    provider.refresh();
    EXPECT_EQ(provider.revision(), before + 1); // even without access

    f.store->eventsAuthorization = CalendarAuthorization::fullAccess;
    provider.refresh();
    EXPECT_EQ(provider.access(), CalendarAccess::granted);
    EXPECT_EQ(f.eventTitles(), QStringList{ "Standup" });

    // Revoked while running: still granted, and the store's (now empty) answer is taken.
    f.store->eventsAuthorization = CalendarAuthorization::denied;
    provider.refresh();
    EXPECT_EQ(provider.access(), CalendarAccess::granted);
    EXPECT_TRUE(provider.events().isEmpty());
}

TEST(CalendarProviderEvents, TheCardsEventsRunFromNowToTheEndOfTomorrow)
{
    struct Case {
        const char* name;
        Date start;
        Date end;
        bool listed;
    } cases[] = {
        { "began yesterday, ends in an hour", F::local(5, 14, 9), F::local(5, 15, 11), true },
        { "ended a minute ago", F::local(5, 15, 9), F::local(5, 15, 9, 59), false },
        { "ends exactly now", F::local(5, 15, 9), F::local(5, 15, 10), false },
        { "tomorrow 23:30", F::local(5, 16, 23, 30), F::local(5, 16, 23, 45), true },
        { "the day after at 00:10", F::local(5, 17, 0, 10), F::local(5, 17, 1), false },
    };
    for (const Case& c : cases) {
        F f;
        f.events = { F::event("e", c.name, c.start, c.end) };
        f.started();
        EXPECT_EQ(f.eventTitles().size(), c.listed ? 1 : 0) << c.name;
    }
}

TEST(CalendarProviderEvents, AllDayFirstThenByStartAtMostFour)
{
    F f;
    f.events = {
        F::event("t3", "Timed 14:00", F::local(5, 15, 14), F::local(5, 15, 15)),
        F::event("t1", "Timed 11:00", F::local(5, 15, 11), F::local(5, 15, 12)),
        F::event("a1", "All day A", F::local(5, 15, 0), F::local(5, 16, 0)),
        F::event("t2", "Timed 12:00", F::local(5, 15, 12), F::local(5, 15, 13)),
        F::event("a2", "All day B", F::local(5, 15, 0), F::local(5, 16, 0)),
    };
    f.events[2].event.isAllDay = true;
    f.events[4].event.isAllDay = true;
    f.started();
    EXPECT_EQ(f.eventTitles(), (QStringList{ "All day A", "All day B", "Timed 11:00", "Timed 12:00" }));
}

TEST(CalendarProviderEvents, OnAClockChangeDayTheWindowEndsFortyEightHoursAfterMidnight)
{
    // Berlin's clock goes back on 27 October 2024: that day has 25 hours, so 172800 s after
    // its midnight is 23:00 on the next day.
    F f(at(F::zone, 2024, 10, 27, 10, 0));
    f.events = {
        F::event("late", "Tomorrow 22:30", at(F::zone, 2024, 10, 28, 22, 30), at(F::zone, 2024, 10, 28, 22, 45)),
        F::event("later", "Tomorrow 23:30", at(F::zone, 2024, 10, 28, 23, 30), at(F::zone, 2024, 10, 28, 23, 45)),
    };
    f.started();
    EXPECT_EQ(f.eventTitles(), QStringList{ "Tomorrow 22:30" });
    ASSERT_FALSE(f.store->loadedSpans.isEmpty());
    EXPECT_EQ(f.store->loadedSpans.last().second, at(F::zone, 2024, 10, 28, 23, 0));
}

TEST(CalendarProviderEvents, IdentifiersTitlesLocationsAndIncompleteEvents)
{
    F f;
    auto repeating = F::event("series", "Daily", F::local(5, 15, 11), F::local(5, 15, 11, 30));
    repeating.occurrences = { { F::local(5, 15, 11), F::local(5, 15, 11, 30) }, { F::local(5, 16, 11), F::local(5, 16, 11, 30) } };
    auto anonymous = F::event("", nullptr, F::local(5, 15, 12), F::local(5, 15, 13));
    anonymous.event.location = QString();
    auto located = F::event("located", "Lunch", F::local(5, 15, 13), F::local(5, 15, 14));
    located.event.location = QStringLiteral("Canteen");
    auto withoutCalendar = F::event("orphan", "Orphan", F::local(5, 15, 15), F::local(5, 15, 16), std::nullopt);
    f.events = { repeating, anonymous, located, withoutCalendar };
    StoreCalendarProvider& provider = f.started();

    const QList<UpcomingEvent> first = provider.events();
    ASSERT_EQ(first.size(), 4); // the orphan is left out, the series gives two
    EXPECT_EQ(first[0].id, "series@" + shortestDecimalText(F::local(5, 15, 11).unixSeconds()));
    EXPECT_TRUE(first[0].id.endsWith(".0"));
    // By start: the series today, the untitled event, lunch, the series tomorrow.
    EXPECT_EQ(first[3].id.section('@', 0, 0), "series");
    EXPECT_NE(first[3].id, first[0].id);
    EXPECT_EQ(first[1].title, "");
    EXPECT_FALSE(first[1].location.has_value());
    EXPECT_EQ(first[2].location, QString("Canteen"));
    EXPECT_EQ(first[2].calendarName, QString("Work"));
    EXPECT_EQ(first[2].color, QColor("#3478F6"));

    // The event without an identifier is another at each fetch.
    provider.refresh();
    EXPECT_NE(provider.events()[1].id, first[1].id);
    EXPECT_EQ(provider.events()[0].id, first[0].id);
}

TEST(CalendarProviderReminders, DueTodayOverdueAndDays)
{
    F f;
    f.reminders = {
        F::reminder("tomorrow", F::due(5, 16)),
        F::reminder("todayNoTime", F::due(5, 15)),
        F::reminder("noDue", std::nullopt),
        F::reminder("todayPastHour", F::due(5, 15, 8, 30)),
        F::reminder("yesterdayNoTime", F::due(5, 14)),
        F::reminder("lastWeek", F::due(5, 8, 9)),
        F::reminder("badDate", DueDateComponents{ 2024, 2, 31, std::nullopt, std::nullopt, std::nullopt }),
    };
    StoreCalendarProvider& provider = f.started();
    const Date now = f.time.now();
    const SystemCalendar& calendar = f.time.calendar();

    EXPECT_EQ(F::ids(provider.reminders()), (QStringList{ "lastWeek", "yesterdayNoTime", "todayNoTime", "todayPastHour", "tomorrow" }));
    EXPECT_EQ(F::ids(provider.remindersDueToday()), (QStringList{ "lastWeek", "yesterdayNoTime", "todayNoTime", "todayPastHour" }));
    struct Expectation {
        const char* id;
        bool overdue;
    } overdue[] = { { "lastWeek", true }, { "yesterdayNoTime", true }, { "todayNoTime", false }, { "todayPastHour", true }, { "tomorrow", false } };
    for (const auto& [id, expected] : overdue) {
        const auto it = std::find_if(provider.reminders().cbegin(), provider.reminders().cend(), [&](const DueReminder& r) { return r.id == id; });
        ASSERT_NE(it, provider.reminders().cend()) << id;
        EXPECT_EQ(it->isOverdue(now, calendar), expected) << id;
    }
    EXPECT_EQ(provider.reminders().first().color, QColor(0xFF, 0x95, 0x00)); // no list: orange

    EXPECT_EQ(F::ids(provider.remindersOn(now, calendar)), (QStringList{ "lastWeek", "yesterdayNoTime", "todayNoTime", "todayPastHour" }));
    EXPECT_EQ(F::ids(provider.remindersOn(F::local(5, 16, 12), calendar)), QStringList{ "tomorrow" });
    EXPECT_EQ(F::ids(provider.remindersOn(F::local(5, 14, 12), calendar)), QStringList{ "yesterdayNoTime" });
}

TEST(CalendarProviderReminders, RemindersAreFetchedOnlyOnceStartedAndAgainAtEachRefresh)
{
    F f;
    f.reminders = { F::reminder("todayNoTime", F::due(5, 15)) };
    StoreCalendarProvider& provider = f.provider();
    provider.start();
    EXPECT_EQ(provider.reminderAccess(), CalendarAccess::unknown);
    EXPECT_EQ(f.store->reminderFetches, 0);
    provider.startReminders();
    EXPECT_EQ(f.store->reminderFetches, 1);
    provider.refresh();
    EXPECT_EQ(f.store->reminderFetches, 2);
    provider.startReminders();
    EXPECT_EQ(f.store->reminderFetches, 3);
}

TEST(CalendarProviderReminders, AFetchFinishingOnTheStoresThreadIsHandedToTheGuiThread)
{
    F f;
    f.reminders = { F::reminder("todayNoTime", F::due(5, 15)) };
    StoreCalendarProvider& provider = f.provider();
    f.store->holdsReminderFetches = true;
    QThread* appliedOn = nullptr;
    QObject::connect(&provider, &StoreCalendarProvider::remindersChanged, [&] { appliedOn = QThread::currentThread(); });
    provider.startReminders();
    ASSERT_EQ(f.store->heldReminderFetches(), 1);
    f.store->releaseReminderFetch(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return appliedOn != nullptr; }, 10000));
    EXPECT_EQ(appliedOn, QThread::currentThread());
    EXPECT_EQ(F::ids(provider.reminders()), QStringList{ "todayNoTime" });
}

TEST(CalendarProviderReminders, OnlyTheNewestFetchIsApplied)
{
    F f;
    f.reminders = { F::reminder("first", F::due(5, 15)) };
    StoreCalendarProvider& provider = f.provider();
    f.store->holdsReminderFetches = true;
    provider.startReminders();
    f.store->reminders.append(F::reminder("second", F::due(5, 15, 12)));
    provider.refresh();
    ASSERT_EQ(f.store->heldReminderFetches(), 2);
    f.store->releaseReminderFetch(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().size() == 2; }, 10000));
    // The older fetch finishing late changes nothing.
    f.store->releaseReminderFetch(0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(F::ids(provider.reminders()), (QStringList{ "first", "second" }));
}

TEST(CalendarProviderCompletion, ACompletionIsSavedAfterItsPauseAndTheReminderLeaves)
{
    F f;
    CalendarReminder stored = F::reminder("pay", F::due(5, 15));
    stored.notes = QStringLiteral("invoice 42");
    f.reminders = { stored, F::reminder("call", F::due(5, 15, 16)) };
    StoreCalendarProvider& provider = f.started();

    provider.complete("pay");
    provider.complete("pay"); // a second tap while it completes does nothing
    EXPECT_TRUE(provider.completingReminderIDs().contains("pay"));
    EXPECT_EQ(F::ids(provider.reminders()), (QStringList{ "pay", "call" }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.completingReminderIDs().contains("pay"); }, 10000));
    ASSERT_EQ(f.store->savedReminders.size(), 1);
    EXPECT_TRUE(f.store->savedReminders[0].isCompleted);
    EXPECT_EQ(f.store->savedReminders[0].notes, "invoice 42"); // the rest as stored
    EXPECT_EQ(F::ids(provider.reminders()), QStringList{ "call" });
}

TEST(CalendarProviderCompletion, AFailedSaveKeepsTheReminderListed)
{
    F f;
    f.reminders = { F::reminder("pay", F::due(5, 15)) };
    StoreCalendarProvider& provider = f.started();
    f.store->saveError = QStringLiteral("The calendar file could not be written.");
    provider.complete("pay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !provider.completingReminderIDs().contains("pay"); }, 10000));
    EXPECT_EQ(f.store->savedReminders.size(), 1);
    EXPECT_EQ(F::ids(provider.reminders()), QStringList{ "pay" });
    // It can be tapped again.
    f.store->saveError.clear();
    provider.complete("pay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().isEmpty(); }, 10000));
}

TEST(CalendarProviderCompletion, AReminderGoneFromTheStoreStillLeaves)
{
    F f;
    f.reminders = { F::reminder("pay", F::due(5, 15)) };
    StoreCalendarProvider& provider = f.started();
    f.store->reminders.clear();
    provider.complete("pay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().isEmpty(); }, 10000));
    EXPECT_TRUE(f.store->savedReminders.isEmpty());
    EXPECT_TRUE(provider.completingReminderIDs().isEmpty());
}

TEST(CalendarProviderCompletion, AFetchStartedBeforeTheSaveNeverBringsTheReminderBack)
{
    F f;
    f.reminders = { F::reminder("pay", F::due(5, 15)), F::reminder("call", F::due(5, 15, 16)) };
    StoreCalendarProvider& provider = f.started();
    f.store->holdsReminderFetches = true;
    provider.refresh(); // a fetch that still sees "pay" incomplete
    const int before = f.store->heldReminderFetches();
    ASSERT_GE(before, 1);
    provider.complete("pay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().size() == 1; }, 10000));
    // The save's own change notification started another fetch, held as well; the old one
    // finishing now is dropped, the newest is applied.
    f.store->releaseReminderFetch(before - 1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(F::ids(provider.reminders()), QStringList{ "call" });
    f.store->releaseReminderFetch(f.store->heldReminderFetches() - 1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(F::ids(provider.reminders()), QStringList{ "call" });
}

TEST(CalendarProviderCompletion, SavingNowWritesATapStillInItsPauseOnceAndItLeaves)
{
    F f;
    f.reminders = { F::reminder("pay", F::due(5, 15)), F::reminder("call", F::due(5, 15, 16)) };
    StoreCalendarProvider& provider = f.started();
    provider.complete("pay");
    // The program ends before the pause does: no turn of the event loop.
    provider.saveCompletionsNow();
    ASSERT_EQ(f.store->savedReminders.size(), 1);
    EXPECT_TRUE(f.store->savedReminders[0].isCompleted);
    EXPECT_EQ(f.store->savedReminders[0].id, "pay");
    // Should the program go on, the reminder leaves and its pause's end writes nothing again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().size() == 1; }, 10000));
    QTest::qWait(StoreCalendarProvider::completionDelayMs + 200);
    EXPECT_EQ(f.store->savedReminders.size(), 1);
    EXPECT_EQ(F::ids(provider.reminders()), QStringList{ "call" });
    EXPECT_TRUE(provider.completingReminderIDs().isEmpty());
}

// The pause has ended and the read for the write is under way (a busy store answers it late):
// an end then still writes the completion.
TEST(CalendarProviderCompletion, SavingNowWritesAReminderWhoseReadForItsWriteIsUnderWay)
{
    F f;
    f.reminders = { F::reminder("pay", F::due(5, 15)), F::reminder("call", F::due(5, 15, 16)) };
    StoreCalendarProvider& provider = f.started();
    f.store->holdsReads = true;
    provider.complete("pay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.store->itemLookups.contains("pay"); }, 10000));
    // Answered, but the loop does not turn again before the end.
    f.store->releaseReads();
    provider.saveCompletionsNow();
    ASSERT_EQ(f.store->savedReminders.size(), 1);
    EXPECT_TRUE(f.store->savedReminders[0].isCompleted);
    EXPECT_EQ(f.store->savedReminders[0].id, "pay");
    // Should the program go on, the read's answer writes nothing again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().size() == 1; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.store->savedReminders.size(), 1);
    EXPECT_TRUE(provider.completingReminderIDs().isEmpty());
}

TEST(CalendarProviderCompletion, SavingNowWaitsForAStoreThatDoesNotAnswerOnlyUntilItsLimit)
{
    F f;
    f.reminders = { F::reminder("pay", F::due(5, 15)), F::reminder("call", F::due(5, 15, 16)) };
    StoreCalendarProvider& provider = f.started();
    f.store->holdsReminderSaves = true;
    provider.complete("pay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.store->savedReminders.size() == 1; }, 10000)); // being written
    provider.complete("call");
    QElapsedTimer waited;
    waited.start();
    provider.saveCompletionsNow();
    EXPECT_EQ(f.store->savedReminders.size(), 2);
    EXPECT_GE(waited.elapsed(), StoreCalendarProvider::finalSaveLimitMs - 50);
    EXPECT_LT(waited.elapsed(), 10 * StoreCalendarProvider::finalSaveLimitMs);
    // Answered later, both leave as after their pause.
    f.store->releaseReminderSaves();
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.reminders().isEmpty(); }, 10000));
    EXPECT_TRUE(provider.completingReminderIDs().isEmpty());
}

TEST(CalendarProviderMonth, ColoursPerDayInsideTheMonth)
{
    F f;
    const auto red = F::calendar("Home", "#FF3B30");
    const auto green = F::calendar("Sport", "#34C759");
    const auto blue = F::calendar("Work", "#3478F6");
    const auto purple = F::calendar("Family", "#AF52DE");
    f.events = {
        F::event("a", "A", F::local(5, 20, 9), F::local(5, 20, 10), red),
        F::event("b", "B", F::local(5, 20, 11), F::local(5, 20, 12), green),
        F::event("c", "C", F::local(5, 20, 13), F::local(5, 20, 14), red),
        F::event("d", "D", F::local(5, 20, 15), F::local(5, 20, 16), blue),
        F::event("e", "E", F::local(5, 20, 17), F::local(5, 20, 18), purple),
        F::event("spanning", "Trip", F::local(5, 30, 12), F::local(6, 2, 12), green),
        F::event("midnight", "Ends at midnight", F::local(5, 10, 22), F::local(5, 11, 0), blue),
        F::event("zero", "Zero", F::local(5, 12, 0), F::local(5, 12, 0), purple),
        F::event("before", "From April", F::local(4, 30, 20), F::local(5, 1, 8), red),
    };
    StoreCalendarProvider& provider = f.started();
    const SystemCalendar& calendar = f.time.calendar();
    const QMap<Date, QList<QColor>> colors = provider.eventColors(F::local(5, 15, 12), calendar);

    auto day = [&](int d) { return calendar.startOfDay(QDate(2024, 5, d)); };
    EXPECT_EQ(colors.value(day(20)), (QList<QColor>{ QColor("#FF3B30"), QColor("#34C759"), QColor("#3478F6") }));
    EXPECT_EQ(colors.value(day(30)), QList<QColor>{ QColor("#34C759") });
    EXPECT_EQ(colors.value(day(31)), QList<QColor>{ QColor("#34C759") });
    EXPECT_EQ(colors.value(day(10)), QList<QColor>{ QColor("#3478F6") });
    EXPECT_EQ(colors.value(day(1)), QList<QColor>{ QColor("#FF3B30") });
    EXPECT_FALSE(colors.contains(day(11)));
    EXPECT_FALSE(colors.contains(day(12)));
    EXPECT_EQ(colors.size(), 5);
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        EXPECT_EQ(calendar.dayOf(it.key()).month(), 5);
}

TEST(CalendarProviderMonth, ADaysEventsIncludeWhatIsOverAndWhatBeganBefore)
{
    F f;
    f.events = {
        F::event("night", "Night shift", F::local(5, 14, 22), F::local(5, 15, 1)),
        F::event("morning", "Morning", F::local(5, 15, 8), F::local(5, 15, 9)),
        F::event("allDay", "Holiday", F::local(5, 15, 0), F::local(5, 16, 0)),
        F::event("tomorrow", "Tomorrow", F::local(5, 16, 8), F::local(5, 16, 9)),
    };
    f.events[2].event.isAllDay = true;
    StoreCalendarProvider& provider = f.started();
    QStringList titles;
    for (const UpcomingEvent& event : provider.eventsOn(f.time.now(), f.time.calendar()))
        titles.append(event.title);
    EXPECT_EQ(titles, (QStringList{ "Holiday", "Night shift", "Morning" }));
}

TEST(CalendarProviderFocusTargets, ThePomodoroReadsTheDaysEventsAndAccessThroughOneAdapter)
{
    F f;
    f.events = { F::event("standup", "Standup", F::local(5, 15, 11), F::local(5, 15, 11, 15)),
                 F::event("review", "Review", F::local(5, 16, 9), F::local(5, 16, 10)) };
    f.eventsAuthorization = CalendarAuthorization::notDetermined;
    StoreCalendarProvider& provider = f.provider();
    FocusTargetCalendar* calendar = focusTargetCalendar(&provider);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(focusTargetCalendar(&provider), calendar) << "one adapter per provider";
    EXPECT_TRUE(calendar->isAuthorizationNotDetermined());
    EXPECT_EQ(calendar->access(), FocusCalendarAccess::unknown);
    EXPECT_TRUE(calendar->events(F::local(5, 15, 8)).isEmpty());

    int changes = 0;
    QObject::connect(calendar, &FocusTargetCalendar::changed, [&] { ++changes; });
    provider.start();
    EXPECT_GE(changes, 1);
    EXPECT_FALSE(calendar->isAuthorizationNotDetermined());
    EXPECT_EQ(calendar->access(), FocusCalendarAccess::granted);
    EXPECT_EQ(calendar->revision(), provider.revision());
    const QList<FocusCalendarEvent> today = calendar->events(F::local(5, 15, 8));
    ASSERT_EQ(today.size(), 1);
    EXPECT_EQ(today[0].title, "Standup");
    EXPECT_EQ(today[0].start, F::local(5, 15, 11));
    EXPECT_EQ(calendar->events(F::local(5, 16, 23)).value(0).title, "Review");

    const int before = changes;
    provider.refresh();
    EXPECT_GT(changes, before) << "a refresh tells the focus targets";
}
