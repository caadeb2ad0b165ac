/*
 * Runs the reminders service against a scripted store filled from JSON, with the clock fixed at
 * 09:00. A notification is matched to a stored reminder by link or title; its details are then
 * read, or a completion or snooze is written back, and the tests inspect what the store saved and
 * how often it was asked. The last two tests cover refused access and a program end that arrives
 * while lookups are still held.
 */
#include "CalendarStore/CalendarChangeUnderWay.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "RemindersKit/RemindersService.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

namespace {

// Runs during static initialisation, before any test, so local time is Berlin on every machine;
// tzset() makes the C library take up the changed variable.
const bool zonePinned = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

const Date now = Date::fromQDateTime(QDateTime(QDate(2026, 3, 16), QTime(9, 0), QTimeZone("Europe/Berlin")));

// The reminders cover a due time, a due day without an hour, and no due date at all. The bill also
// has one dated and one location alarm, so a snooze shows which of them it replaces.
const char* fixture = R"({
    "calendars": [{"id": "reminders", "title": "Reminders", "color": "#8E8E93"}, {"id": "home", "title": "Home"}],
    "reminders": [
        {"id": "6F1C2E9A-3B4D-4C5E-8F70-112233445566", "list": "reminders", "title": "Call the plumber",
         "due": {"year": 2026, "month": 3, "day": 16, "hour": 9, "minute": 30, "timeZone": "Europe/Berlin"}},
        {"id": "bill", "list": "reminders", "title": "Pay the electricity bill", "priority": 1, "notes": "  \n ",
         "due": {"year": 2026, "month": 3, "day": 15},
         "alarms": [{"date": -3600}, {"location": true}]},
        {"id": "untitled", "list": "home"}
    ]
})";

NotificationItem reminderItem(const QString& id, const QString& title, std::optional<QString> link = std::nullopt)
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.apple.reminders");
    fields.title = title;
    fields.timestamp = now;
    fields.reminderLink = std::move(link);
    return NotificationItem(std::move(fields));
}

// Runs the event loop until the task is done. It takes the task as an rvalue, so a task kept in a
// variable has to be moved in.
template <typename T>
T wait(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}

struct RemindersFixture : testing::Test {
    FixedClock clock{now};
    // Owned by the service and valid only as long as it lives; the tests use it to script failures
    // and look at saved reminders.
    ScriptedCalendarStore* store = nullptr;
    std::unique_ptr<RemindersService> service;

    void SetUp() override
    {
        auto made = ScriptedCalendarStore::fromJson(QJsonDocument::fromJson(fixture).object(), now);
        // Taken before the move below, which leaves the unique_ptr empty.
        store = made.get();
        service = std::make_unique<RemindersService>(std::move(made), clock);
    }
};

}

TEST_F(RemindersFixture, FindsCompletesAndReopensTheMatchedReminder)
{
    // The link has the UUID in lower case while the store's id is in upper case; they still match.
    const NotificationItem plumber = reminderItem("com.apple.reminders-3-1.0", "Call the plumber",
                                                  "x-apple-reminderkit://REMCDReminder/6f1c2e9a-3b4d-4c5e-8f70-112233445566");
    const auto details = wait(service->details(plumber));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->listName, "Reminders");
    // Due at 09:30 with the clock at 09:00: 1800 seconds.
    EXPECT_EQ(details->dueDate, now.addingSeconds(1800));
    EXPECT_TRUE(details->hasDueTime);

    const auto completed = wait(service->setCompleted(true, plumber));
    ASSERT_FALSE(completed.error);
    EXPECT_TRUE(completed.details->isCompleted);
    // The count includes the details() call above: its lookup was the only one, and the completion
    // reused the match.
    EXPECT_EQ(store->reminderFetches, 1);
    const auto reopened = wait(service->setCompleted(false, plumber));
    ASSERT_FALSE(reopened.error) << "the completed one is found through the remembered match";
    EXPECT_FALSE(reopened.details->isCompleted);
    EXPECT_EQ(store->reminderFetches, 1);

    EXPECT_FALSE(wait(service->details(reminderItem("r-9", "Nothing like it"))));
    // Same title as a stored reminder, but from another app, so the title alone must not be
    // enough.
    NotificationItemFields calendar;
    calendar.id = "c";
    calendar.appBundleID = "com.apple.iCal";
    calendar.title = "Call the plumber";
    EXPECT_FALSE(wait(service->details(NotificationItem(std::move(calendar))))) << "only Reminders notifications";
}

TEST_F(RemindersFixture, SnoozingMovesTheDueTimeAndKeepsLocationAlarms)
{
    const NotificationItem bill = reminderItem("com.apple.reminders-4-1.0", "Pay the electricity bill");
    const auto before = wait(service->details(bill));
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->hasDueTime);
    EXPECT_FALSE(before->notes) << "white space only";
    EXPECT_EQ(before->priority, ReminderDetails::Priority::high);
    // The list colour #8E8E93 is split into its three bytes, each divided by 255.
    EXPECT_EQ(before->listColor, (ReminderDetails::ListColor{0x8E / 255.0, 0x8E / 255.0, 0x93 / 255.0}));

    // 3630 seconds after 09:00 is 10:00:30. The due time is cut to 10:00:00, while the alarm stays
    // at 10:00:30.
    const Date until = now.addingSeconds(3600 + 30);
    const auto snoozed = wait(service->snooze(bill, until));
    ASSERT_FALSE(snoozed.error);
    EXPECT_TRUE(snoozed.details->hasDueTime);
    EXPECT_EQ(snoozed.details->dueDate, now.addingSeconds(3600)) << "seconds dropped from the due time";
    const CalendarReminder& saved = store->savedReminders.last();
    // The bill had only a day before; snoozing gives it an hour, a minute and a time zone.
    EXPECT_EQ(saved.dueDateComponents, (DueDateComponents{2026, 3, 16, 10, 0, QStringLiteral("Europe/Berlin")}));
    // Still two alarms: the location one is kept and the dated one is replaced by the snooze
    // alarm.
    ASSERT_EQ(saved.alarms.size(), 2);
    EXPECT_TRUE(saved.alarms[0].isLocationBased);
    EXPECT_EQ(saved.alarms[1].absoluteDate, until) << "the alarm keeps its seconds";

    // Makes the store refuse the next write; its text must reach the caller unchanged next to the
    // error code.
    store->saveError = "The list is read-only.";
    const auto failed = wait(service->snooze(bill, until));
    EXPECT_EQ(failed.error, RemindersService::ReminderError::saveFailed);
    EXPECT_EQ(failed.message, "The list is read-only.");
}

TEST_F(RemindersFixture, WithoutAccessNothingIsReadOrWritten)
{
    store->remindersAuthorization = CalendarAuthorization::denied;
    QSignalSpy changes(service.get(), &RemindersService::accessChanged);
    // Changing the field alone tells the service nothing; the store's change notice leads to the
    // signal, once.
    store->notifyChanged();
    EXPECT_EQ(changes.size(), 1);
    const NotificationItem bill = reminderItem("r-4", "Pay the electricity bill");
    EXPECT_FALSE(wait(service->details(bill)));
    EXPECT_EQ(wait(service->setCompleted(true, bill)).error, RemindersService::ReminderError::notAuthorized);
    EXPECT_FALSE(wait(service->requestAccess()));
    EXPECT_EQ(store->accessRequests, 0) << "a refusal is not asked again";
    // Write-only access counts as denied, as it does not allow a reminder to be looked up.
    EXPECT_EQ(RemindersService::accessFrom(CalendarAuthorization::writeOnly), RemindersService::Access::denied);
    // Access is checked before the lookup, so even a reminder that does not exist reports
    // notAuthorized.
    EXPECT_EQ(wait(service->setCompleted(true, reminderItem("r-5", "Unknown"))).error, RemindersService::ReminderError::notAuthorized);
}

// Completed and snoozed from their cards while the store is slow to find the reminder: the
// program's end lets each lookup finish and hand its write over, within its deadline.
TEST_F(RemindersFixture, AnEndLetsACompletionAndASnoozeStillLookingUpTheirReminderWrite)
{
    const NotificationItem plumber = reminderItem("com.apple.reminders-3-1.0", "Call the plumber",
                                                  "x-apple-reminderkit://REMCDReminder/6f1c2e9a-3b4d-4c5e-8f70-112233445566");
    const NotificationItem bill = reminderItem("com.apple.reminders-4-1.0", "Pay the electricity bill");
    store->holdsReminderFetches = true;
    // Both tasks run up to their held fetch as soon as they are called. They are kept unawaited
    // here, since waiting now would block on a fetch that nobody has released.
    auto completing = service->setCompleted(true, plumber);
    auto snoozing = service->snooze(bill, now.addingSeconds(3600));
    ASSERT_EQ(store->heldReminderFetches(), 2);
    // A change counts as under way from its lookup on, not only once it writes.
    EXPECT_EQ(CalendarChangeUnderWay::count(), 2);

    // A store that does not answer holds the end only until the deadline.
    EXPECT_FALSE(CalendarChangeUnderWay::handOverAll(QDeadlineTimer(50)));
    EXPECT_TRUE(store->savedReminders.isEmpty());

    store->releaseReminderFetch(0);
    store->releaseReminderFetch(1);
    // The minute is only an upper limit; the call returns once both writes are handed over.
    EXPECT_TRUE(CalendarChangeUnderWay::handOverAll(QDeadlineTimer(60000)));
    ASSERT_EQ(store->savedReminders.size(), 2);
    EXPECT_EQ(CalendarChangeUnderWay::count(), 0);
    // Looks up by id, so the test does not depend on which of the two writes came first.
    const auto saved = [&](const QString& id) {
        return *std::find_if(store->savedReminders.begin(), store->savedReminders.end(),
                             [&](const CalendarReminder& reminder) { return reminder.id == id; });
    };
    EXPECT_TRUE(saved("6F1C2E9A-3B4D-4C5E-8F70-112233445566").isCompleted);
    // 09:00 plus 3600 seconds: hour 10.
    EXPECT_EQ(saved("bill").dueDateComponents->hour, 10);
    EXPECT_FALSE(wait(std::move(completing)).error);
    EXPECT_FALSE(wait(std::move(snoozing)).error);
}
