/*
 * Runs replies and notification actions from start to finish against the simulated Notification
 * Center, and checks the bookkeeping of when the panel was being driven. ReplyFlow finds the
 * item's banner, opens its reply field, enters the text and sends it; ActionFlow presses an action
 * on an incoming banner or in the open panel. A true result has to agree with the simulation's
 * events, which record what was done and to which notification. NotificationCenterDriving is
 * tested without the simulation, on a clock moved by hand.
 */
#include "AccessibilityKit/ActionFlow.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/ReplyFlow.h"
#include "SimulationTest.h"

namespace {

// Builds an action that is carried out by pressing the banner. The title may be null, as for
// "ACTION" further down, and then there is no label to look for among the named actions.
NotificationAction action(const QString& identifier, const QString& title)
{
    return NotificationAction(identifier, title, identifier, false, NotificationAction::Route::pressBanner());
}

// The two names overlap on purpose: "Al" is contained in "Alice", so a reply that goes to the
// first element showing the title would reach the wrong person.
class ReplyFlowTest : public SimulationTest {
protected:
    // Two conversations with similar names, stacked: Alice (newest, shown) and Al.
    Sim& stackedConversations(const Sim::Options& options = Sim::Options())
    {
        // The options have to be settled before this call, since they are handed over when the
        // simulation is installed.
        Sim& s = install(options);
        for (auto n : { notification(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo")),
                        notification(QStringLiteral("alice"), QStringLiteral("Messages"), QStringLiteral("Alice"), QStringLiteral("hi there")) }) {
            // Set before delivery, while the loop still holds its own copy of the notification.
            n.canReply = true;
            s.deliver(n, false);
        }
        s.setPanelOpen(true);
        // Drops the events from the setup, so that the tests can count from zero.
        s.clearEvents();
        return s;
    }
    NotificationItem al = item(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo"));
};

}

TEST_F(ReplyFlowTest, TheReplyLandsInTheBannerOfItsOwnConversation)
{
    Sim& s = stackedConversations();
    EXPECT_TRUE(run(ReplyFlow::send(QStringLiteral("on my way"), al, nc())));
    ASSERT_EQ(s.events().size(), 1);
    // The event's ID is the real check: the text alone would look the same if it had gone to
    // Alice.
    EXPECT_EQ(s.events().first(), (SimEvent { SimEvent::Kind::replied, QStringLiteral("al"), QStringLiteral("on my way") }));
    // Al's notification is gone after the reply and Alice's is untouched.
    EXPECT_EQ(s.notificationIds(), QStringList({ "alice" }));
}

TEST_F(ReplyFlowTest, AFieldThatCannotBeSetIsTypedIntoOnlyWhileItHasTheFocus)
{
    Sim::Options options;
    // Setting the value is refused, so the text has to go in as typed input, which lands wherever
    // the focus is.
    options.replyFieldSettable = false;
    Sim& s = stackedConversations(options);
    EXPECT_TRUE(run(ReplyFlow::send(QStringLiteral("ok 👍"), al, nc())));
    ASSERT_FALSE(s.events().isEmpty());
    // The emoji lies outside the basic plane and takes two UTF-16 units, so typing must not split
    // it. Just the last event is compared, since others may come before it.
    EXPECT_EQ(s.events().last(), (SimEvent { SimEvent::Kind::replied, QStringLiteral("al"), QStringLiteral("ok 👍") }));
    for (const SimEvent& e : s.events())
        EXPECT_NE(e.kind, SimEvent::Kind::strayInput) << "nothing reached another application";
}

TEST_F(SimulationTest, AReplyWhoseSendIsNotConfirmedFails)
{
    // The Send button takes the press but nothing goes: the field keeps the text, the
    // Notification Center stops answering in time, or the field's row folds away while the
    // banner stays.
    for (const char* reaction : { "none", "hang", "collapse" }) {
        SCOPED_TRACE(reaction);
        // Called by hand to give each reaction a fresh simulation within one test; the trace above
        // names the reaction that failed.
        TearDown();
        SetUp();
        // REACTION stands for what the Send button does and is replaced before loading. The reply
        // field is present from the start, so "Name:Reply" needs no effect, and the Emoji button
        // in front of Send must not be mistaken for it.
        const QByteArray fixture = QByteArray(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
            {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Messages, Al, yo", "notification": "al",
             "actions": ["AXPress", "Name:Reply"], "on": {"Name:Reply": "none"},
             "children": [{"role": "AXGroup", "children": [
                {"role": "AXTextField", "settable": ["AXValue", "AXFocused"], "value": ""},
                {"role": "AXButton", "title": "Emoji", "actions": ["AXPress"]},
                {"role": "AXButton", "title": "Send", "actions": ["AXPress"], "on": {"AXPress": "REACTION"}}]}]}]}]})")
                                       .replace("REACTION", reaction);
        load(fixture.constData());
        const NotificationItem al = item(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo"));
        // A press that was accepted is not enough to report success. In the "collapse" round the
        // field disappears while the banner stays, so a missing field alone must not count as sent
        // either.
        EXPECT_FALSE(run(ReplyFlow::send(QStringLiteral("on my way"), al, nc())));
        for (const SimEvent& e : sim->events())
            EXPECT_NE(e.kind, SimEvent::Kind::replied);
    }
}

// Bob's field is the only text field in the window and would accept both the text and the press. A
// search of the whole window, rather than of Al's banner, would therefore send the reply to Bob.
TEST_F(SimulationTest, NoReplyGoesIntoAnotherConversationsField)
{
    // Bob's banner already has an open reply field; Al's banner has no way to reply.
    load(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Messages, Bob, lunch?", "notification": "bob",
         "actions": ["AXPress"], "children": [{"role": "AXGroup", "children": [
            {"role": "AXTextField", "settable": ["AXValue"], "value": "", "actions": ["AXConfirm"]},
            {"role": "AXButton", "title": "Emoji", "actions": ["AXPress"]},
            {"role": "AXButton", "title": "Send", "actions": ["AXPress"], "on": {"AXPress": "send"}}]}]},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Messages, Al, yo", "notification": "al",
         "actions": ["AXPress", "AXShowMenu"], "on": {"AXShowMenu": "none"}}]}]})");
    const NotificationItem al = item(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo"));
    // Al's menu action exists but does nothing, so the flow has to give up instead of using the
    // field that happens to be open.
    EXPECT_FALSE(run(ReplyFlow::send(QStringLiteral("on my way"), al, nc())));
    for (const SimEvent& e : sim->events())
        EXPECT_NE(e.kind, SimEvent::Kind::replied);
}

// The label is tried first and works with few actions: "Close" and "Reply" are enough. Failing
// that, position decides: with at least three named actions, the last one and those with known
// titles are left out, and exactly one must remain. In the first row "Like" is known once trimmed
// and "Options" is last, which leaves "Respond". The action name is returned whole, with its
// target part, because that is what gets pressed.
TEST(ReplyActionName, TheReplyActionIsPickedByLabelOrAsTheOnlyUnknownOne)
{
    const struct {
        const char* name;
        QStringList actions;
        // The titles of the app's own actions. Blank ones are ignored, so "Name:A" and "Name:B"
        // both remain as candidates in that row and nothing is picked.
        QSet<QString> titles;
        std::optional<QString> expected;
    } cases[] = {
        // By position, for any wording.
        { "the one unknown label between a known one and the last", { "Name:Like", "Name:Respond Target:0x2", "Name:Options" },
          { " Like " }, QStringLiteral("Name:Respond Target:0x2") },
        { "labels are cut before Target:", { "AXPress", "Name:Like Target:0x1", "Name:Respond", "Name:Options" }, { "Like" },
          QStringLiteral("Name:Respond") },
        { "two named actions are too few", { "Name:Like", "Name:Options" }, { "Like" }, std::nullopt },
        { "no titles: every one is a candidate", { "Name:A", "Name:B", "Name:C", "Name:D" }, {}, std::nullopt },
        { "blank titles count as none", { "Name:A", "Name:B", "Name:C" }, { "", "  " }, std::nullopt },
        { "the last one is never a candidate", { "Name:Like", "Name:Mark", "Name:Respond" }, { "Like", "Mark" }, std::nullopt },
        // By label: the system's Close comes first.
        { "a conversation's banner: Close, Reply", { "AXPress", "AXShowMenu", "Name:Close\nTarget:0x0", "Name:Reply\nTarget:0x0" },
          {}, QStringLiteral("Name:Reply\nTarget:0x0") },
        { "Close, Reply and the app's own", { "Name:Close\nTarget:0x0", "Name:Reply\nTarget:0x1", "Name:Mark as Read" },
          { "Mark as Read" }, QStringLiteral("Name:Reply\nTarget:0x1") },
        { "the app's own Reply is a text input too", { "Name:Close", "Name:Reply", "Name:Mark as Read" }, { "Reply", "Mark as Read" },
          QStringLiteral("Name:Reply") },
        { "no named actions", { "AXPress", "AXShowMenu" }, {}, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplyFlow::replyActionName(c.actions, c.titles), c.expected) << c.name;
}

TEST_F(SimulationTest, NamedActionsArePressedOnTheBannerByExactLabelFirst)
{
    Sim& s = install();
    // The longer label starts with the shorter one and comes first, so a search by beginning would
    // press "Snooze for 5 minutes".
    s.deliver(notification(QStringLiteral("n"), QStringLiteral("Calendar"), QStringLiteral("Standup"), QStringLiteral("9:30"),
                           { QStringLiteral("Snooze for 5 minutes"), QStringLiteral("Snooze") }));
    const NotificationItem standup = item(QStringLiteral("n"), QStringLiteral("Calendar"), QStringLiteral("Standup"), QStringLiteral("9:30"));
    // Called without run(), unlike perform() below, because it gives its result at once.
    EXPECT_TRUE(ActionFlow::performOnIncomingBanner(action(QStringLiteral("snooze"), QStringLiteral("Snooze")), standup, nc()));
    ASSERT_EQ(s.events().size(), 1);
    EXPECT_EQ(s.events().first().detail, QStringLiteral("Snooze"));

    // A legacy action button is never pressed on a banner; while the panel is open there are
    // no incoming banners.
    s.deliver(notification(QStringLiteral("m"), QStringLiteral("Calendar"), QStringLiteral("Review"), QStringLiteral("10:00")));
    const NotificationItem review = item(QStringLiteral("m"), QStringLiteral("Calendar"), QStringLiteral("Review"), QStringLiteral("10:00"));
    EXPECT_FALSE(ActionFlow::performOnIncomingBanner(action(QStringLiteral("ACTION"), QString()), review, nc()));
    s.setPanelOpen(true);
    // The notification is still there, but with the panel open it no longer counts as incoming.
    EXPECT_FALSE(ActionFlow::incomingBanner(review, nc()));
    // The same action that was refused on the banner succeeds here: in the open panel it presses
    // the notification, which the simulation records as opened.
    EXPECT_TRUE(run(ActionFlow::perform(action(QStringLiteral("ACTION"), QString()), review, nc())));
    EXPECT_EQ(s.events().last().kind, SimEvent::Kind::opened);
}

TEST(NotificationCenterDrivingPeriods, QuietTimeAndTheLastTwentyPeriods)
{
    // Time moves just when the test advances it, so the limits can be checked to a tenth of a
    // second.
    FixedClock clock(Date { 1000 });
    NotificationCenterDriving driving(clock);
    EXPECT_FALSE(driving.isActive());
    driving.begin();
    clock.advance(1);
    driving.begin();
    clock.advance(1);
    driving.end();
    EXPECT_TRUE(driving.isActive()) << "still nested";
    clock.advance(1);
    // The outermost end starts the quiet time of 1.5 seconds; the inner end at 1002 did not.
    driving.end(); // at 1003: quiet until 1004.5
    clock.advance(1.4);
    EXPECT_TRUE(driving.isActive());
    clock.advance(0.1);
    // At 1004.4 the period was still active; at 1004.5 it is over, so the end itself is excluded.
    EXPECT_FALSE(driving.isActive());
    // The nested calls form one period, from the first begin at 1000 to the end of the quiet time.
    ASSERT_EQ(driving.periods().size(), 1);
    EXPECT_EQ(driving.periods().first().start.secondsSinceReferenceDate, 1000);
    EXPECT_EQ(driving.periods().first().end.secondsSinceReferenceDate, 1004.5);
    EXPECT_TRUE(driving.hadPanelOpen(Date { 1004 }));
    EXPECT_FALSE(driving.hadPanelOpen(Date { 1005 }));

    for (int i = 0; i < 20; ++i) {
        // Ten seconds is longer than the quiet time, so every round makes a period of its own.
        // Together with the first that would be 21, one more than is kept.
        clock.advance(10);
        driving.begin();
        driving.end();
    }
    EXPECT_EQ(driving.periods().size(), 20);
    EXPECT_FALSE(driving.hadPanelOpen(Date { 1004 })) << "the oldest period was pushed out";
    driving.begin();
    // A period that has begun but not ended already covers the present moment.
    EXPECT_TRUE(driving.hadPanelOpen(clock.now()));
    // The clock stands at 1204.5, so this asks about 1199.5. The period before the last ran from
    // 1194.5 to 1196, which puts that moment in a gap.
    EXPECT_FALSE(driving.hadPanelOpen(Date { clock.now().secondsSinceReferenceDate - 5 }));
}
