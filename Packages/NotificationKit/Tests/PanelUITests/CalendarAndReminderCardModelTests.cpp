/*
 * Drives the calendar and reminder card models against scripted stores, without any view. A model
 * looks up the event or reminder behind a notification, writes the user's answer through its
 * service to the store, moves to a new phase and schedules a finish callback. Lookups and writes
 * complete through the event loop, so the tests pump events until the expected state appears,
 * while the finish delays sit in a hand-moved queue and run when a test advances it. The last test
 * stands apart and checks the fields and id of a sample event alert.
 */
#include "ManualDelays.h"

#include "CalendarKit/CalendarService.h"
#include "CalendarKit/EventAlertID.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "PanelUI/Calendar/CalendarSamples.h"
#include "PanelUI/Calendar/CalendarServiceCardModel.h"
#include "PanelUI/Reminders/RemindersServiceCardModel.h"
#include "RemindersKit/RemindersService.h"

#include <QJsonDocument>
#include <QPointer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The one moment shared by the clock, the stores and the notifications. Fixture times count
// seconds from it: 600 is 9:10, and 109800 is 30.5 hours, so 15:30 on the next day.
const Date now = Date::fromQDateTime(QDateTime(QDate(2026, 3, 16), QTime(9, 0), QTimeZone::utc()));

const char* fixture = R"({
    "calendars": [{"id": "work", "title": "Work", "color": "#3478F6"}],
    "events": [
        {"id": "review", "calendar": "work", "title": "Design review", "start": 109800, "end": 113400,
         "organizer": {"name": "Anna Berg"}, "attendees": [{"isCurrentUser": true, "status": 1}]},
        {"id": "standup", "calendar": "work", "title": "Team standup", "start": 600, "end": 1500,
         "organizer": {"name": "Me", "isCurrentUser": true}, "attendees": [{"isCurrentUser": false, "status": 2}],
         "location": "https://acme.zoom.us/j/42"}
    ],
    "reminders": [{"id": "bill", "list": "work", "title": "Pay the electricity bill",
                   "due": {"year": 2026, "month": 3, "day": 15}}]
})";

// Builds a notification stamped with the shared moment, which is what subtitles such as "Tomorrow
// at 3:30 PM" are relative to. Title and subtitle have to fit an event of the fixture for a model
// to find it.
NotificationItem item(const char* id, const char* app, const char* title, std::optional<QString> subtitle = std::nullopt,
                      QList<NotificationAction> actions = {})
{
    NotificationItemFields fields;
    fields.id = QLatin1String(id);
    fields.appBundleID = QLatin1String(app);
    fields.title = QLatin1String(title);
    fields.subtitle = std::move(subtitle);
    fields.timestamp = now;
    fields.actions = std::move(actions);
    return NotificationItem(std::move(fields));
}

// Pumps the event loop for at most 500 rounds of up to 10 ms and stops as soon as the condition
// holds. The condition is tested once more at the end, so a timeout is reported as a failure. The
// assertion returns from this helper, not from the calling test.
void waitFor(auto condition)
{
    for (int i = 0; i < 500 && !condition(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(condition());
}

struct CardModelFixture : testing::Test {
    // Declared before the services that are given it, so it is destroyed after them.
    FixedClock clock{now};
    // Both store pointers are borrowed: the services own the stores, and the pointers stay valid
    // as long as those services live. Tests use them to script answers and to inspect what was
    // written.
    ScriptedCalendarStore* calendarStore = nullptr;
    ScriptedCalendarStore* remindersStore = nullptr;
    std::unique_ptr<CalendarService> calendar;
    std::unique_ptr<RemindersService> reminders;
    ManualDelays delays;
    int finished = 0;

    // Builds each service on its own store from the same fixture, so writes to reminders never
    // show up in the calendar store. Calling it again replaces the services and with them the
    // stores, which one test uses to start afresh for each case.
    void SetUp() override
    {
        auto made = ScriptedCalendarStore::fromJson(QJsonDocument::fromJson(fixture).object(), now);
        // Taken before the move, because the unique pointer is empty once the service has it.
        calendarStore = made.get();
        calendar = std::make_unique<CalendarService>(std::move(made), clock);
        auto madeReminders = ScriptedCalendarStore::fromJson(QJsonDocument::fromJson(fixture).object(), now);
        remindersStore = madeReminders.get();
        reminders = std::make_unique<RemindersService>(std::move(madeReminders), clock);
    }
    // The callback holds the fixture's address, so scheduled jobs may run only while the fixture
    // lives.
    std::function<void()> onFinished() { return [this] { ++finished; }; }
};

}

TEST_F(CardModelFixture, AnAnswerIsShownThenTheCardFinishesAfterOnePointFourSeconds)
{
    CalendarServiceCardModel model(*calendar, delays.schedule());
    const NotificationItem review = item("c-1", "com.apple.iCal", "Design review", "Tomorrow at 3:30 PM",
                                         {NotificationAction("a", "Accept", "accept", false, {})});
    // The future ending is not enough: the details reach the model through the event loop, hence
    // the wait that follows.
    model.load(review).waitForFinished();
    waitFor([&] { return model.details().has_value(); });
    EXPECT_TRUE(model.bannerOffersRSVP());
    EXPECT_TRUE(model.usesSmartActions());

    model.respond(CalendarRSVPStatus::accepted, review, onFinished());
    waitFor([&] { return model.phase().kind == CalendarCardModel::PhaseKind::responded; });
    EXPECT_EQ(model.phase().status, CalendarRSVPStatus::accepted);
    EXPECT_EQ(calendarStore->invitationWrites.size(), 1);
    EXPECT_EQ(model.details()->responseStatus, CalendarRSVPStatus::accepted);
    // Answering schedules exactly one job. The count of finishes stays 0 until the queue is
    // advanced to 1.4, which shows that the card is not closed by the answer itself.
    ASSERT_EQ(delays.jobs.size(), 1);
    EXPECT_DOUBLE_EQ(delays.jobs.first().seconds, 1.4);
    EXPECT_EQ(finished, 0);
    delays.runUpTo(1.4);
    EXPECT_EQ(finished, 1);
}

TEST_F(CardModelFixture, CalendarFailuresFallBackOrFail)
{
    // The user's own event is no invitation: the card keeps the notification's actions.
    CalendarServiceCardModel own(*calendar, delays.schedule());
    // The fixture's standup starts 600 seconds after 9:00, which is the 9:10 in the subtitle, so
    // the event is found and is then turned down for being the user's own.
    const NotificationItem standup = item("c-2", "com.apple.iCal", "Team standup", "Today at 9:10 AM");
    own.load(standup).waitForFinished();
    waitFor([&] { return own.details().has_value(); });
    EXPECT_FALSE(own.usesSmartActions());
    own.respond(CalendarRSVPStatus::accepted, standup, onFinished());
    waitFor([&] { return own.isUnmatched(); });
    EXPECT_EQ(own.phase().kind, CalendarCardModel::PhaseKind::idle);

    CalendarServiceCardModel failing(*calendar, delays.schedule());
    calendarStore->rsvpResult = ScriptedCalendarStore::RSVPResult::error;
    const NotificationItem review = item("c-3", "com.apple.iCal", "Design review", "Tomorrow at 3:30 PM");
    // No load comes first: respond looks the event up by itself, so a press made before the
    // details are there still reaches the store.
    failing.respond(CalendarRSVPStatus::declined, review, onFinished());
    waitFor([&] { return failing.phase().kind == CalendarCardModel::PhaseKind::failed; });
    // Neither the unmatched answer nor the failed one may schedule a finish, since either would
    // close a card the user still needs.
    EXPECT_TRUE(delays.jobs.isEmpty());

    // Undecided access: asked on the first press; a refusal leaves the card idle.
    calendarStore->eventsAuthorization = CalendarAuthorization::notDetermined;
    calendarStore->eventsAnswer = CalendarAuthorization::denied;
    // The service has to hear of the changed access; setting the store's fields alone announces
    // nothing.
    calendarStore->notifyChanged();
    CalendarServiceCardModel undecided(*calendar, delays.schedule());
    undecided.respond(CalendarRSVPStatus::accepted, review, onFinished());
    waitFor([&] { return undecided.phase().kind == CalendarCardModel::PhaseKind::idle; });
    // The earlier answers ran with access already given, so this single request belongs to the
    // last press.
    EXPECT_EQ(calendarStore->accessRequests, 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(CardModelFixture, CompletionFinishesAfterFiveSecondsUnlessUndoneBefore)
{
    const NotificationItem bill = item("r-1", "com.apple.reminders", "Pay the electricity bill");
    RemindersServiceCardModel model(*reminders, delays.schedule());
    model.load(bill).waitForFinished();
    waitFor([&] { return model.details().has_value(); });
    EXPECT_TRUE(model.usesSmartActions());

    model.complete(bill, onFinished());
    waitFor([&] { return model.phase().kind == ReminderCardModel::PhaseKind::completed; });
    EXPECT_EQ(remindersStore->savedReminders.size(), 1);
    // The details held by the model change along with the saved reminder, so a view bound to them
    // needs no second lookup.
    EXPECT_TRUE(model.details()->isCompleted);
    ASSERT_EQ(delays.jobs.size(), 1);
    EXPECT_DOUBLE_EQ(delays.jobs.first().seconds, 5.0);

    // Undo at 4.9 s: the finish never comes, the reminder is open again.
    EXPECT_EQ(delays.runUpTo(4.9), 0);
    // The undo comes while the finish job is still waiting. Advancing to 5.0 afterwards would run
    // that job if it were still in force, and the count of 0 proves that it is not.
    model.undoComplete(bill);
    waitFor([&] { return model.phase().kind == ReminderCardModel::PhaseKind::idle; });
    delays.runUpTo(5.0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(model.details()->isCompleted);

    // Complete again and let it finish.
    model.complete(bill, onFinished());
    waitFor([&] { return model.phase().kind == ReminderCardModel::PhaseKind::completed; });
    delays.runUpTo(5.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(CardModelFixture, SnoozeFinishesAfterOnePointFourSecondsAndFailuresShow)
{
    const NotificationItem bill = item("r-2", "com.apple.reminders", "Pay the electricity bill");
    RemindersServiceCardModel model(*reminders, delays.schedule());
    // Nine hours after 9:00 is 18:00; the model must report this same moment back as its snooze
    // target.
    const Date evening = now.addingSeconds(9 * 3600);
    model.snooze(bill, evening, onFinished());
    waitFor([&] { return model.phase().kind == ReminderCardModel::PhaseKind::snoozed; });
    EXPECT_EQ(model.phase().snoozedUntil, evening);
    ASSERT_EQ(delays.jobs.size(), 1);
    EXPECT_DOUBLE_EQ(delays.jobs.first().seconds, 1.4);
    delays.runUpTo(1.4);
    EXPECT_EQ(finished, 1);

    remindersStore->saveError = QStringLiteral("read-only");
    RemindersServiceCardModel failing(*reminders, delays.schedule());
    // The save error makes the completion end in the failed phase. The finish count, still 1 from
    // the snooze, is checked at the end of the test.
    failing.complete(bill, onFinished());
    waitFor([&] { return failing.phase().kind == ReminderCardModel::PhaseKind::failed; });

    RemindersServiceCardModel unmatched(*reminders, delays.schedule());
    // No reminder in the fixture has this title, so the card counts as unmatched and returns to
    // idle, which differs from a failed save.
    unmatched.complete(item("r-3", "com.apple.reminders", "Nothing like it"), onFinished());
    waitFor([&] { return unmatched.isUnmatched(); });
    EXPECT_FALSE(unmatched.usesSmartActions());
    EXPECT_EQ(unmatched.phase().kind, ReminderCardModel::PhaseKind::idle);

    // A card gone before its finish finishes nothing.
    remindersStore->saveError.clear();
    // Made on the heap so that it can be deleted between its completion and the job at 5.0. The
    // job may still be queued then, and running it must neither call the callback nor touch the
    // deleted model.
    auto* gone = new RemindersServiceCardModel(*reminders, delays.schedule());
    gone->complete(bill, onFinished());
    waitFor([&] { return gone->phase().kind == ReminderCardModel::PhaseKind::completed; });
    delete gone;
    delays.runUpTo(5.0);
    EXPECT_EQ(finished, 1);
}

// A reminder card loaded before the store can tell its reminder (access not decided yet, the
// lists still being read) shows the reminder and its smart actions once the store has it.
TEST_F(CardModelFixture, AReminderCardLoadedBeforeItsReminderIsReadGetsItWhenItArrives)
{
    // Each case puts the store into a state that hides the reminder. The second empties the
    // store's list with an exchange and keeps the content in heldBack, so it can be handed back
    // later.
    const struct {
        const char* name;
        std::function<void(ScriptedCalendarStore&, QList<CalendarReminder>& heldBack)> before;
    } cases[] = {
        {"access not decided yet",
         [](ScriptedCalendarStore& store, QList<CalendarReminder>&) { store.remindersAuthorization = CalendarAuthorization::notDetermined; }},
        {"lists still being read", [](ScriptedCalendarStore& store, QList<CalendarReminder>& heldBack) { heldBack = std::exchange(store.reminders, {}); }},
    };
    for (const auto& late : cases) {
        SCOPED_TRACE(late.name);
        // The previous case left its store changed, so new ones are built. The model of that case
        // has already been destroyed at the end of its loop body, before its service is replaced.
        SetUp();
        QList<CalendarReminder> heldBack;
        late.before(*remindersStore, heldBack);
        remindersStore->notifyChanged();
        RemindersServiceCardModel model(*reminders, delays.schedule());
        model.load(item("r-4", "com.apple.reminders", "Pay the electricity bill")).waitForFinished();
        // An absence cannot be waited for, so a fixed 20 rounds give a mistaken early match the
        // chance to appear.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        ASSERT_FALSE(model.details().has_value()) << "the store had nothing to give yet";

        remindersStore->remindersAuthorization = CalendarAuthorization::fullAccess;
        // One release serves both cases: the first held nothing back, so this adds nothing, and in
        // the second the access was already full.
        remindersStore->reminders += heldBack;
        remindersStore->notifyChanged();
        waitFor([&] { return model.details().has_value(); });
        EXPECT_EQ(model.details()->title, QStringLiteral("Pay the electricity bill"));
        EXPECT_FALSE(model.isUnmatched());
        EXPECT_TRUE(model.usesSmartActions());
    }
}

// The sample alert is shaped like the monitor's own alerts: its id names the sample event
// and the start, and it says "Starts in … min" even at 0 minutes.
TEST(CalendarSamples, TheSampleEventAlertIsAnEventAlertOfTheSampleStandup)
{
    // Zero is the edge case: the alert must still carry a start equal to the current moment and
    // the text "Starts in 0 min".
    for (const int minutes : {5, 0}) {
        SCOPED_TRACE(minutes);
        const NotificationItem alert = CalendarSamples::sampleEventAlert(minutes, now);
        EXPECT_TRUE(EventAlertID::isEventAlert(alert));
        // The id alone must give back both the event and its start, with no other field of the
        // alert consulted.
        EXPECT_EQ(EventAlertID::eventID(alert.id()), QStringLiteral("sample-team-standup"));
        EXPECT_EQ(EventAlertID::startDate(alert.id()), now.addingSeconds(minutes * 60.0));
        EXPECT_TRUE(alert.isCalendar());
        EXPECT_EQ(alert.appName(), QStringLiteral("Calendar"));
        EXPECT_EQ(alert.title(), QStringLiteral("Team standup"));
        EXPECT_EQ(alert.subtitle(), QStringLiteral("Starts in %1 min").arg(minutes));
        EXPECT_EQ(alert.body(), std::nullopt);
        EXPECT_EQ(alert.timestamp(), now);
        EXPECT_EQ(alert.source(), NotificationSource::accessibility);
        EXPECT_TRUE(alert.actions().isEmpty());
    }
}
