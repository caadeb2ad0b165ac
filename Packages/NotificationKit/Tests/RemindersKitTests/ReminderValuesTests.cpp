/*
 * Checks the reminder rules that need no store: priority marks, overdue, matching a notification
 * to a reminder, and snooze targets. The current time, zone and locale are passed in, and both
 * helpers work in Berlin time, so the results depend on neither the machine's clock nor its
 * settings.
 */
#include "RemindersKit/ReminderDetails.h"
#include "RemindersKit/ReminderMatcher.h"
#include "RemindersKit/SnoozeOption.h"

#include <gtest/gtest.h>

namespace {

const QTimeZone berlin("Europe/Berlin");

Date at(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), berlin));
}

// A missing date becomes "none", so a table can list "no target" as an ordinary expected text.
QString text(std::optional<Date> date)
{
    return date ? date->toQDateTime().toTimeZone(berlin).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("none");
}

}

TEST(ReminderDetails, PriorityMarksAndOverdue)
{
    // The rows sit at the edges of the ranges: 1 and 4 give three marks, 5 gives two, 6 and 9 give
    // one, and 0 or a value outside 1 to 9 gives none.
    const struct { int value; const char* marks; } priorities[] = {{0, ""}, {1, "!!!"}, {4, "!!!"}, {5, "!!"}, {6, "!"}, {9, "!"}, {10, ""}, {-1, ""}};
    for (const auto& p : priorities)
        EXPECT_EQ(ReminderDetails::marks(ReminderDetails::priorityFromStoreValue(p.value)), QLatin1String(p.marks)) << p.value;

    // One second past 14:00, so a reminder due at 14:00 sharp is just overdue.
    const Date now = at(2026, 3, 16, 14, 0, 1);
    auto reminder = [](std::optional<Date> due, bool hasTime, bool completed = false) {
        ReminderDetails details;
        details.dueDate = due;
        details.hasDueTime = hasTime;
        details.isCompleted = completed;
        return details;
    };
    EXPECT_TRUE(reminder(at(2026, 3, 16, 14), true).isOverdue(now, berlin));
    EXPECT_FALSE(reminder(at(2026, 3, 16, 0), false).isOverdue(at(2026, 3, 16, 23, 59), berlin)) << "due today: not before the day ends";
    EXPECT_TRUE(reminder(at(2026, 3, 15, 0), false).isOverdue(now, berlin));
    // Completion wins over the date: a year late, yet not overdue.
    EXPECT_FALSE(reminder(at(2025, 3, 15, 0), true, true).isOverdue(now, berlin));
    EXPECT_FALSE(reminder(std::nullopt, false).isOverdue(now, berlin));
}

TEST(ReminderMatcher, LinkFirstThenTitleThenNearestDue)
{
    const Date now = at(2026, 3, 16, 9);
    const QString uuidA = "6F1C2E9A-3B4D-4C5E-8F70-112233445566";
    const QString uuidB = "0A0B0C0D-1111-2222-3333-444455556666";
    // The link holds two UUIDs; the last one is taken and returned in upper case although the link
    // has it in lower case.
    EXPECT_EQ(ReminderMatcher::uuid("x-apple-reminderkit://REMCDReminder/" + uuidB.toLower() + "/" + uuidA.toLower()), uuidA);
    EXPECT_FALSE(ReminderMatcher::uuid("x-apple-reminderkit://nothing"));

    // The two plumbers are due 600 seconds either side of now, a tie on purpose. The third can
    // only be found by its id, the fourth by the UUID inside its external id.
    const QList<ReminderCandidate> candidates = {
        {"plumber-1", std::nullopt, "Call the plumber", now.addingSeconds(-600)},
        {"plumber-2", std::nullopt, "call the plumber", now.addingSeconds(600)},
        {uuidA.toLower(), std::nullopt, "Something else", std::nullopt},
        {"other", "ext-" + uuidB, "", std::nullopt},
    };
    EXPECT_EQ(ReminderMatcher::bestMatch("x-apple-reminderkit://" + uuidB + "/" + uuidA, "Call the plumber", now, candidates)->id,
              uuidA.toLower()) << "the last UUID, in any case, beats a title match";
    EXPECT_EQ(ReminderMatcher::bestMatch("x-apple-reminderkit://" + uuidB.toLower(), "", now, candidates)->id, "other")
        << "the external id counts";
    EXPECT_EQ(ReminderMatcher::bestMatch("x-apple-reminderkit://99999999-1111-2222-3333-444455556666", "  Call the PLUMBER\n", now, candidates)->id,
              "plumber-1") << "an unknown UUID falls back to the title; equal distances: the first";
    // Case and surrounding white space are ignored, but the rest must be equal: one added "!" and
    // nothing matches.
    EXPECT_FALSE(ReminderMatcher::bestMatch(std::nullopt, "Call the plumber!", now, candidates));
    // A blank title matches nothing, not even the candidate whose own title is empty.
    EXPECT_FALSE(ReminderMatcher::bestMatch(std::nullopt, "   ", now, candidates));

    QList<ReminderCandidate> undated = {{"a", {}, "Tea", {}}, {"b", {}, "Tea", {}}, {"c", {}, "Tea", {}}};
    EXPECT_EQ(ReminderMatcher::bestMatch(std::nullopt, "Tea", now, undated)->id, "a");
    // A due date, even one 365 days away, beats candidates without one, although they come earlier
    // in the list.
    undated.append({"d", {}, "Tea", now.addingSeconds(365 * 86400)});
    EXPECT_EQ(ReminderMatcher::bestMatch(std::nullopt, "Tea", now, undated)->id, "d");
}

TEST(SnoozeOption, TargetsUnderSundayAndMondayFirstWeeks)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates); // weeks start on Sunday
    const QLocale german(QLocale::German, QLocale::Germany);    // on Monday
    // This evening means 18:00 and is offered up to 17:30:00 inclusive; one second later there is
    // no target. Next week is 09:00 on the locale's next first weekday, so a Sunday in a
    // Sunday-first locale moves on seven days, from the 22nd to the 29th. Berlin's clocks go
    // forward on 29 March 2026, so that row also shows that 09:00 is wall time: adding seven times
    // 86400 seconds to 09:00 on the 22nd would give 10:00.
    const struct { SnoozeOption option; Date from; QLocale locale; const char* expected; } cases[] = {
        {SnoozeOption::in15Minutes, at(2026, 3, 16, 9), us, "2026-03-16 09:15:00"},
        {SnoozeOption::in1Hour, at(2026, 3, 16, 9), us, "2026-03-16 10:00:00"},
        {SnoozeOption::thisEvening, at(2026, 3, 16, 17, 30), us, "2026-03-16 18:00:00"},
        {SnoozeOption::thisEvening, at(2026, 3, 16, 17, 30, 1), us, "none"},
        {SnoozeOption::thisEvening, at(2026, 3, 16, 17, 45), us, "none"},
        {SnoozeOption::thisEvening, at(2026, 3, 16, 19), us, "none"},
        {SnoozeOption::tomorrowMorning, at(2026, 3, 16, 23, 59), us, "2026-03-17 09:00:00"},
        // Monday 16 March: the next Sunday-first week starts on the 22nd, the next
        // Monday-first week on the 23rd.
        {SnoozeOption::nextWeek, at(2026, 3, 16, 10), us, "2026-03-22 09:00:00"},
        {SnoozeOption::nextWeek, at(2026, 3, 16, 10), german, "2026-03-23 09:00:00"},
        {SnoozeOption::nextWeek, at(2026, 3, 22, 10), german, "2026-03-23 09:00:00"}, // last weekday
        {SnoozeOption::nextWeek, at(2026, 3, 22, 10), us, "2026-03-29 09:00:00"},     // first weekday
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(Snooze::date(c.option, c.from, berlin, c.locale)), QLatin1String(c.expected))
            << Snooze::rawValue(c.option).toStdString() << " from " << text(c.from).toStdString();
    EXPECT_EQ(Snooze::fromRawValue("in15Minutes"), SnoozeOption::in15Minutes);
    // Raw values are case-sensitive; an unknown one gives no option.
    EXPECT_FALSE(Snooze::fromRawValue("In15Minutes"));
}
