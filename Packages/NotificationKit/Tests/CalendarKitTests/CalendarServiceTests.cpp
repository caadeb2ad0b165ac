/*
 * Runs CalendarService against a scripted store and a fixed clock, from a notification to the
 * calendar event behind it and on to the answer written back. A lookup starts from either an
 * ordinary Calendar notification, matched by title and subtitle, or one of the program's own
 * alerts, whose id carries event and start. Answers go through the same lookup, so several tests
 * call details first to tie a notification to its event, then change the store and check which
 * error and cause come back. The remaining tests cover access state, the mapping of action titles
 * to answers, and an answer still pending when the program ends.
 */
#include "CalendarFixture.h"

#include "CalendarKit/CalendarRSVPStatus.h"
#include "CalendarKit/CalendarService.h"
#include "CalendarKit/EventAlertID.h"
#include "CalendarStore/CalendarChangeUnderWay.h"
#include "TestSupport/LoggedLines.h"
#include "TestSupport/TemporaryHome.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace CalendarFixture;

namespace {

// Gives each test a fresh service over the fixture's standard events. Tests change the store
// through the raw pointer and see how the service reacts; a test that needs other starting
// conditions calls make again, which replaces both.
struct ServiceFixture : testing::Test {
    TemporaryHome home;
    FixedClock clock{now};
    // Not owned here: the service receives the store, so this pointer is good only as long as that
    // service lives.
    ScriptedCalendarStore* store = nullptr;
    // Declared last and so destroyed first, while the clock and the temporary home still exist.
    std::unique_ptr<CalendarService> service;

    // The qualified name is needed because the member called store hides the function of that
    // name.
    void SetUp() override { make(CalendarFixture::store()); }
    void make(std::unique_ptr<ScriptedCalendarStore> made)
    {
        // The pointer has to be taken before the move on the next statement, which leaves made
        // empty.
        store = made.get();
        service = std::make_unique<CalendarService>(std::move(made), clock);
    }
    // Counts the store queries spanning more than 100 days, which is how the tests tell a broad
    // search by title from a narrow read of a known occurrence. A count that stays the same means
    // the service found the event without searching again.
    int wideQueries() const
    {
        return int(std::count_if(store->queriedSpans.begin(), store->queriedSpans.end(),
                                 [](const auto& span) { return span.second.secondsSince(span.first) > 100 * day; }));
    }
};

}

TEST_F(ServiceFixture, FindsTheNamedOccurrenceAndRemembersIt)
{
    // This id names no event, so the title and subtitle must do the matching. Tomorrow at 3:30 PM
    // is 109800 s, or 30.5 hours, after a now of 9:00 AM.
    const NotificationItem item = calendarItem("com.apple.iCal-7-1.0", "Weekly Sync", "Tomorrow at 3:30 PM");
    const auto details = wait(service->details(item));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->id, "sync") << "not the pending invitation three weeks away";
    EXPECT_EQ(details->startDate, now.addingSeconds(109800)) << "the occurrence the subtitle names, not the series' first";
    EXPECT_EQ(details->calendarName, "Work");
    EXPECT_EQ(details->responseStatus, CalendarRSVPStatus::accepted);
    EXPECT_TRUE(details->isInvitation);
    ASSERT_TRUE(details->meeting);
    EXPECT_EQ(details->meeting->url, QUrl("https://meet.google.com/abc-defg-hij"));
    EXPECT_EQ(wideQueries(), 1);

    const auto again = wait(service->details(item));
    EXPECT_EQ(again, details) << "the cached occurrence again";
    EXPECT_EQ(wideQueries(), 1) << "no second search";

    // Gone from the calendar: matched afresh, and only the invitation has the title now.
    store->scriptedEvents.removeIf([](const auto& e) { return e.event.id == "sync"; });
    // The remembered event no longer exists, so the cached match must be dropped instead of
    // returned. The second wide query shows that a real search took place.
    EXPECT_EQ(wait(service->details(item))->id, "sync-invite");
    EXPECT_EQ(wideQueries(), 2);
}

TEST_F(ServiceFixture, OwnAlertsResolveToTheirOccurrence)
{
    // One week after the occurrence used above: 109800 + 604800 = 714600. The id alone must pick
    // this later occurrence, as the title fits every week of the series.
    const Date second = now.addingSeconds(714600);
    EXPECT_EQ(wait(service->details(calendarItem(EventAlertID::make("sync", second), "Weekly Sync", "Starts in 5 min")))->startDate, second);
    // The word in the start's place is not a number, so only the event id can be read. The answer
    // is then the series item's own start, a week before tomorrow's occurrence: 109800 - 604800 =
    // -495000.
    EXPECT_EQ(wait(service->details(calendarItem(EventAlertID::prefix + "soon|sync", "Weekly Sync", std::nullopt)))->startDate,
              now.addingSeconds(-495000)) << "no start: the series item";
    EXPECT_EQ(wideQueries(), 0);

    NotificationItemFields chat;
    chat.id = "chat";
    chat.appBundleID = "com.apple.MobileSMS";
    chat.title = "Weekly Sync";
    // The title matches a calendar event, so only the app's bundle id can be what rules this one
    // out.
    EXPECT_FALSE(wait(service->details(NotificationItem(std::move(chat))))) << "only Calendar notifications";
}

TEST_F(ServiceFixture, AnswersInvitationsAndChecksTheAnswerWasKept)
{
    const NotificationItem review = calendarItem("com.apple.iCal-8-1.0", "Design review", "Tomorrow at 3:30 PM");
    const auto details = wait(service->details(review));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->location, "Room 4");
    EXPECT_FALSE(details->notes) << "notes of only line ends";
    EXPECT_EQ(details->organizerName, "Anna Berg");
    EXPECT_FALSE(details->responseStatus);

    // The answer brings back details that already show the new status, and the store must have
    // received exactly one write, under the event's id.
    const CalendarService::Answer answer = wait(service->respond(CalendarRSVPStatus::accepted, review));
    EXPECT_FALSE(answer.error);
    ASSERT_TRUE(answer.details);
    EXPECT_EQ(answer.details->responseStatus, CalendarRSVPStatus::accepted);
    ASSERT_EQ(store->invitationWrites.size(), 1);
    EXPECT_EQ(store->invitationWrites.first(), std::pair(ParticipantStatus::accepted, QString("review")));

    // Each failure says why as far as the store tells.
    const struct { ScriptedCalendarStore::RSVPResult result; CalendarStoreResult::Cause cause; } failing[] = {
        {ScriptedCalendarStore::RSVPResult::refused, CalendarStoreResult::Cause::none},
        {ScriptedCalendarStore::RSVPResult::error, CalendarStoreResult::Cause::other},
        {ScriptedCalendarStore::RSVPResult::ignored, CalendarStoreResult::Cause::notKept}, // reports success, keeps nothing
    };
    // The error is the same for all three results; only the cause tells them apart. The result
    // must be set before each answer, since the store acts on it when the write arrives.
    for (const auto& c : failing) {
        store->rsvpResult = c.result;
        const CalendarService::Answer failed = wait(service->respond(CalendarRSVPStatus::declined, review));
        EXPECT_EQ(failed.error, CalendarService::CalendarError::rsvpFailed) << int(c.result);
        EXPECT_EQ(failed.cause, c.cause) << int(c.result);
    }

    // The user's own event, and a title nothing has: never written.
    store->rsvpResult = ScriptedCalendarStore::RSVPResult::ok;
    // Taken after the loop, so whatever the failed attempts recorded is part of the baseline and
    // only a new write can change the count.
    const int writes = int(store->invitationWrites.size());
    // This title does match an event, but one without an invitation, and it gives the same error
    // as a title that matches nothing.
    EXPECT_EQ(wait(service->respond(CalendarRSVPStatus::accepted, calendarItem("x-1", "Team standup", "Today at 9:10 AM"))).error,
              CalendarService::CalendarError::notFound);
    EXPECT_EQ(wait(service->respond(CalendarRSVPStatus::accepted, calendarItem("x-2", "Nothing", std::nullopt))).error,
              CalendarService::CalendarError::notFound);
    EXPECT_EQ(store->invitationWrites.size(), writes);
}

// An invitation a card showed whose event has since left the calendars, and an own alert whose
// event went: the answer fails as the event gone (the card keeps its answers and says so),
// not as a notification never tied to an event (which would drop them without a word).
TEST_F(ServiceFixture, AnAnswerAfterItsEventLeftFailsAsTheEventGone)
{
    const NotificationItem review = calendarItem("com.apple.iCal-8-1.0", "Design review", "Tomorrow at 3:30 PM");
    // This lookup ties the notification to its event. Without it the item would be in the position
    // of x-3 below and fail as notFound.
    ASSERT_TRUE(wait(service->details(review)));
    const Date alerted = now.addingSeconds(109800);
    // Needs no earlier lookup: the id itself names the event, which is enough to report it as
    // gone.
    const NotificationItem alert = calendarItem(EventAlertID::make("review", alerted), "Design review", "Starts in 5 min");
    store->scriptedEvents.removeIf([](const auto& e) { return e.event.id == "review"; });

    for (const NotificationItem& item : { review, alert }) {
        SCOPED_TRACE(item.id().toStdString());
        const CalendarService::Answer answer = wait(service->respond(CalendarRSVPStatus::accepted, item));
        EXPECT_EQ(answer.error, CalendarService::CalendarError::rsvpFailed);
        EXPECT_EQ(answer.cause, CalendarStoreResult::Cause::itemGone);
        EXPECT_FALSE(answer.details);
    }
    EXPECT_EQ(wait(service->respond(CalendarRSVPStatus::accepted, calendarItem("x-3", "Design review", std::nullopt))).error,
              CalendarService::CalendarError::notFound) << "never tied to an event, and none matches now";
}

// An invitation a card showed whose event has since lost the user's attendee line: the answer
// fails saying so, in the log too, and writes nothing; the user's own event a card showed is
// still no invitation to answer.
TEST_F(ServiceFixture, AnAnswerToAnEventThatNoLongerInvitesTheUserSaysWhy)
{
    const NotificationItem review = calendarItem("com.apple.iCal-8-1.0", "Design review", "Tomorrow at 3:30 PM");
    ASSERT_TRUE(wait(service->details(review))->isInvitation);
    const NotificationItem alert = calendarItem(EventAlertID::make("review", now.addingSeconds(109800)), "Design review", "Starts in 5 min");
    // The event stays in the store and only its attendees go, so the lookup still succeeds and the
    // cause must be notInvited, not itemGone.
    for (auto& scripted : store->scriptedEvents) {
        if (scripted.event.id == "review")
            scripted.event.attendees.clear();
    }
    // Set up before the answers so that their lines are caught; two items answered make the two
    // lines expected below.
    const LoggedLines log("Calendar");
    for (const NotificationItem& item : { review, alert }) {
        SCOPED_TRACE(item.id().toStdString());
        const CalendarService::Answer answer = wait(service->respond(CalendarRSVPStatus::accepted, item));
        EXPECT_EQ(answer.error, CalendarService::CalendarError::rsvpFailed);
        EXPECT_EQ(answer.cause, CalendarStoreResult::Cause::notInvited);
    }
    EXPECT_EQ(log.count(QStringLiteral("RSVP failed: the event no longer has the user among its attendees")), 2) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(store->invitationWrites.isEmpty());

    // Looked up beforehand like the review, yet never an invitation. The result must therefore be
    // notFound, not the rsvpFailed kept for invitations that were withdrawn.
    const NotificationItem standup = calendarItem("x-1", "Team standup", "Today at 9:10 AM");
    ASSERT_TRUE(wait(service->details(standup)));
    EXPECT_EQ(wait(service->respond(CalendarRSVPStatus::accepted, standup)).error, CalendarService::CalendarError::notFound);
    EXPECT_TRUE(store->invitationWrites.isEmpty());
}

TEST_F(ServiceFixture, RefusesAnswersWithoutSupportOrAccess)
{
    const NotificationItem review = calendarItem("com.apple.iCal-8-1.0", "Design review", "Tomorrow at 3:30 PM");
    store->eventsAuthorization = CalendarAuthorization::denied;
    // The service keeps the access state it last read, so without this call it would go on as if
    // access were still granted.
    store->notifyChanged();
    EXPECT_EQ(service->access(), CalendarService::Access::denied);
    EXPECT_EQ(wait(service->respond(CalendarRSVPStatus::accepted, review)).error, CalendarService::CalendarError::notAuthorized);
    EXPECT_FALSE(wait(service->details(review)));
    // Access is still denied at this point, so the error returned shows which of the two checks
    // comes first.
    store->rsvpSupported = false;
    EXPECT_EQ(wait(service->respond(CalendarRSVPStatus::accepted, review)).error, CalendarService::CalendarError::rsvpUnsupported)
        << "unsupported before anything else";
    EXPECT_TRUE(store->invitationWrites.isEmpty());
}

TEST_F(ServiceFixture, AccessFollowsTheStoreAndAsksOnlyWhileUndecided)
{
    // The state is set before the service is made, so it is what the service starts from and no
    // change signal is involved.
    auto undecided = CalendarFixture::store();
    undecided->eventsAuthorization = CalendarAuthorization::writeOnly;
    make(std::move(undecided));
    EXPECT_EQ(service->access(), CalendarService::Access::notDetermined) << "write-only still asks for full access";
    QSignalSpy changes(service.get(), &CalendarService::accessChanged);
    EXPECT_TRUE(wait(service->requestAccess()));
    EXPECT_EQ(store->accessRequests, 1);
    EXPECT_EQ(changes.size(), 1);

    store->notifyChanged();
    EXPECT_EQ(changes.size(), 1) << "an unchanged state tells nobody";
    // Changed without notifying, so the service's kept state and the store's now differ. The next
    // request must bring them together, which raises the signal count from 1 to 2 while
    // accessRequests stays at 1.
    store->eventsAuthorization = CalendarAuthorization::denied;
    EXPECT_EQ(service->access(), CalendarService::Access::granted) << "kept until the store tells or a request reads again";
    EXPECT_FALSE(wait(service->requestAccess())) << "a request that asks nothing still reads the state again";
    EXPECT_EQ(service->access(), CalendarService::Access::denied);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_FALSE(wait(service->requestAccess()));
    EXPECT_EQ(store->accessRequests, 1) << "a refusal is not asked again";
}

TEST(CalendarRSVP, MapsNotificationActionsToAnswers)
{
    // Title and identifier both count, and letter case in the identifier does not matter. Where
    // they disagree, as with the title Decline and the identifier accept, the result is accepted.
    // An action matching no answer gives no status.
    const struct { const char* title; const char* identifier; std::optional<CalendarRSVPStatus> status; } cases[] = {
        {"Accept", "x", CalendarRSVPStatus::accepted},
        {"Yes", "com.apple.ACCEPT", CalendarRSVPStatus::accepted},
        {"Maybe", "m", CalendarRSVPStatus::tentative},
        {"", "tentative-action", CalendarRSVPStatus::tentative},
        {"Decline", "accept", CalendarRSVPStatus::accepted},
        {"Decline", "d", CalendarRSVPStatus::declined},
        {"Join", "join", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarRSVP::fromAction(c.title, c.identifier), c.status) << c.title;
    EXPECT_EQ(CalendarRSVP::fromRawValue("tentative"), CalendarRSVPStatus::tentative);
    // Unlike action names, raw values must match in exact case.
    EXPECT_FALSE(CalendarRSVP::fromRawValue("Tentative"));
    // Compared as a plain number, so renumbering the enumeration fails here.
    EXPECT_EQ(int(CalendarRSVP::participantStatus(CalendarRSVPStatus::tentative)), 4);
}

// Answered from the panel while the store is slow to find the event: the program's end lets the
// lookup finish and hand the answer's write over.
TEST_F(ServiceFixture, AnEndLetsAnAnswerStillLookingUpItsEventWrite)
{
    const NotificationItem review = calendarItem("com.apple.iCal-8-1.0", "Design review", "Tomorrow at 3:30 PM");
    // Held reads keep the lookup from finishing, so the answer is under way with nothing written.
    // The short deadline must then run out and return false.
    store->holdsReads = true;
    auto answering = service->respond(CalendarRSVPStatus::accepted, review);
    ASSERT_GT(store->heldReads(), 0);
    EXPECT_EQ(CalendarChangeUnderWay::count(), 1);
    EXPECT_FALSE(CalendarChangeUnderWay::handOverAll(QDeadlineTimer(50)));
    EXPECT_TRUE(store->invitationWrites.isEmpty());

    // Holding is switched off before the release; otherwise any further read by the lookup would
    // be held again.
    store->holdsReads = false;
    store->releaseReads();
    EXPECT_TRUE(CalendarChangeUnderWay::handOverAll(QDeadlineTimer(60000)));
    ASSERT_EQ(store->invitationWrites.size(), 1);
    EXPECT_EQ(store->invitationWrites.first(), std::pair(ParticipantStatus::accepted, QString("review")));
    EXPECT_EQ(CalendarChangeUnderWay::count(), 0);
    // The future is collected only now, so the write checked above was brought about by
    // handOverAll and not by waiting for the answer.
    EXPECT_FALSE(CalendarFixture::wait(std::move(answering)).error);
}
