/*
 * Checks how a notification's actions are titled, drawn, laid out and run, and which text follows
 * an outcome. The first three tests are pure lookups: tables of actions or outcomes go in and the
 * results are compared with fixed strings and flags. The fixture tests drive an ActionRunner over
 * a scripted service that holds its results, so a test can look at the running state before
 * finish() delivers the answer. The runner reports through the shared CardOutcome and its
 * completed signal, and the tests watch both.
 */
#include "DesignSystem/Symbols/Symbols.h"
#include "ItemCatalogue.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Components/ActionRunner.h"
#include "PanelUI/Components/ActionTitle.h"
#include "PanelUI/Components/OutcomeMessage.h"
#include "PanelUI/Onboarding/PermissionGuide.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace ItemCatalogue;

TEST(ActionTitle, TitlesAndSymbolsFollowTheVocabulary)
{
    struct Case {
        NotificationAction action;
        QString title;
        QString symbol;
    };
    // An empty title falls back to the identifier: "snooze" reads "Snooze", the unknown
    // "reply_later" stays raw, and "ACTION" reads "Show". Known titles match whatever their case,
    // but not with a leading space or an accented letter, so " accept" keeps its text and gets the
    // bolt, or the xmark when the destructive flag is set. "Mark Read" keeps its own symbol
    // despite that flag. Links take the arrow even when titled "Accept", and "open-login-items"
    // replaces the given title while "manage-privacy" leaves it alone.
    const QList<Case> cases = {
        {pressAction("1", "", "ACTION"), "Show", "arrow.up.right"},
        {pressAction("2", "ACTION", "ACTION"), "ACTION", "bolt.fill"},
        {pressAction("3", "AcCePt", "x"), "Accept", "checkmark"},
        {pressAction("4", " accept", "x"), " accept", "bolt.fill"},
        {pressAction("5", " accept", "x", true), " accept", "xmark"},
        {pressAction("6", "", "snooze"), "Snooze", "clock"},
        {pressAction("7", "DECLINE", "d", true), "Decline", "xmark"},
        {pressAction("8", "Mute", "m"), "Mute", "bell.slash"},
        {pressAction("9", "View", "v"), "View", "arrow.up.right"},
        {pressAction("10", "", "MARKASREAD"), "Mark as Read", "checkmark.message"},
        {pressAction("11", "Mark Read", "x", true), "Mark as Read", "checkmark.message"},
        {pressAction("12", "Archive", "archive"), "Archive", "bolt.fill"},
        {pressAction("13", "", "reply_later"), "reply_later", "bolt.fill"},
        {linkAction("14", "Accept", "accept"), "Accept", "arrow.up.right"},
        {linkAction("15", "Open Software Update", "open-software-update"), "Open Software Update", "arrow.up.right"},
        {linkAction("16", "Whatever", "open-login-items"), "Open Login Items", "arrow.up.right"},
        {linkAction("17", "Manage", "manage-privacy"), "Manage", "arrow.up.right"},
        {pressAction("18", QString::fromUtf8("\u00C0CCEPT"), "x"), QString::fromUtf8("\u00C0CCEPT"), "bolt.fill"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionTitle::display(c.action), c.title) << c.action.id().toStdString();
        EXPECT_EQ(ActionTitle::symbol(c.action), c.symbol) << c.action.id().toStdString();
        // A misspelt symbol name in the table would still equal a misspelt one in the code, so the
        // name is also looked up among the symbols that exist.
        EXPECT_TRUE(Symbols::exists(c.symbol)) << c.symbol.toStdString();
    }
}

TEST(NotificationActionsRowRules, CentringOnlyShowAndDestructiveStyle)
{
    struct Case {
        const char* what;
        QList<NotificationAction> actions;
        bool centers;
        bool onlyShow;
    };
    // Centring needs at least one action and nothing but links: the empty list and the mixed row
    // both give false. The lone Show button likewise needs all actions to be untitled "ACTION"
    // ones, so two of them still count while one titled neighbour turns it off.
    const QList<Case> cases = {
        {"no actions", {}, false, false},
        {"only untitled ACTION", {pressAction("a", "", "ACTION"), pressAction("b", "", "ACTION")}, false, true},
        {"ACTION among titled", {pressAction("a", "", "ACTION"), pressAction("b", "Reply", "reply")}, false, false},
        {"links only", {linkAction("a", "Open Software Update", "open-software-update")}, true, false},
        {"a link and a press", {linkAction("a", "Manage", "manage-privacy"), pressAction("b", "Accept", "accept")}, false, false},
    };
    for (const Case& c : cases) {
        const auto it = with(item("i"), [&](NotificationItemFields& f) { f.actions = c.actions; });
        EXPECT_EQ(NotificationActionsRowRules::centersButtons(it), c.centers) << c.what;
        EXPECT_EQ(NotificationActionsRowRules::isOnlyShowButton(it), c.onlyShow) << c.what;
    }
    EXPECT_TRUE(NotificationActionsRowRules::usesDestructiveStyle(pressAction("a", "Delete", "delete", true)));
    EXPECT_EQ(NotificationActionsRowRules::layoutPriority(pressAction("a", "Delete", "delete", true)), 0);
    // Marking as read is exempt from the destructive look even with the flag set, and it gets
    // layout priority 1 where the destructive Delete gets 0.
    const auto markRead = pressAction("a", "Mark as read", "mark", true);
    EXPECT_FALSE(NotificationActionsRowRules::usesDestructiveStyle(markRead));
    EXPECT_EQ(NotificationActionsRowRules::layoutPriority(markRead), 1);
}

TEST(OutcomeMessage, TextPerOutcomeAndTheSettingsLink)
{
    using OutcomeMessage::Content;
    // No outcome and a success both give no message at all, rather than an empty one.
    EXPECT_FALSE(OutcomeMessage::content(std::nullopt, "Mail", OutcomeMessage::defaultFailureText, false));
    EXPECT_FALSE(OutcomeMessage::content(ActionOutcome::succeeded, "Mail", OutcomeMessage::defaultFailureText, false));
    // The app's name appears in the openedApp text alone, and the passed failure text is used for
    // failed alone, which is why the other calls pass "ignored". The second member of Content says
    // whether the settings link is offered.
    EXPECT_EQ(OutcomeMessage::content(ActionOutcome::openedApp, "Mail", "ignored", true),
              Content({"Opened Mail so you can continue there.", false}));
    EXPECT_EQ(OutcomeMessage::content(ActionOutcome::needsAccessibilityPermission, "Mail", "ignored", false),
              Content({"Kestovan needs Accessibility access for this.", true}));
    // The last argument changes which permission the text names; the settings link stays in both
    // cases.
    EXPECT_EQ(OutcomeMessage::content(ActionOutcome::needsAccessibilityPermission, "Mail", "ignored", true),
              Content({"Kestovan needs Override System Protections for this.", true}));
    EXPECT_EQ(OutcomeMessage::content(ActionOutcome::failed, "Mail", OutcomeMessage::defaultFailureText, false),
              Content({"Couldn't run this action.", false}));
    EXPECT_EQ(OutcomeMessage::content(ActionOutcome::notificationCenterUnreachable, "Mail", "ignored", false),
              Content({"No Notification Center is reachable on this computer.", false}));

    RecordingPermissionGuide guide;
    OutcomeMessage::openSettings(guide);
    EXPECT_EQ(guide.shown, QList<PermissionGuide::Kind>({PermissionGuide::Kind::controlOtherApps}));
    EXPECT_TRUE(guide.finishers.isEmpty());
}

// Gives the runner one item with an accept, a destructive decline and a link, over a service whose
// results wait until finish() is called.
class ActionRunnerTest : public ::testing::Test {
protected:
    ActionRunnerTest()
    {
        // Without holding, an action might be over before a test could check runningActionID() or
        // try a second run.
        service.holdsResults = true;
        runner.setItem(with(item("item"), [](NotificationItemFields& f) {
            f.actions = {pressAction("accept", "Accept", "accept"), pressAction("decline", "Decline", "decline", true),
                         linkAction("link", "Open", "open")};
        }));
    }

    // Lets the continuation of the finished action run on the event loop.
    void finish()
    {
        // A false return means no action was waiting, so a test that calls finish() without a
        // started action fails here.
        ASSERT_TRUE(service.finishNext());
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    // The runner is declared last because it takes pointers to the other two: members are built in
    // this order and destroyed in reverse, so both outlive it.
    ScriptedNotificationActionService service;
    CardOutcome outcome;
    ActionRunner runner {&service, &outcome};
};

TEST_F(ActionRunnerTest, RunsOneActionAtATimeAndReportsTheOutcome)
{
    QSignalSpy completed(&runner, &ActionRunner::completed);
    // Seeds an old outcome so that the clearing at the start of the next action can be seen.
    outcome.setOutcome(ActionOutcome::failed);
    service.setOutcome(QStringLiteral("decline"), ActionOutcome::needsAccessibilityPermission);
    runner.run(QStringLiteral("decline"));
    EXPECT_EQ(runner.runningActionID(), QStringLiteral("decline"));
    EXPECT_FALSE(outcome.outcome().has_value()) << "the previous outcome is cleared when an action starts";
    // Decline is still held, so this run is dropped, not queued: the service's call list keeps its
    // single entry, and accept has to be run again below.
    runner.run(QStringLiteral("accept"));
    EXPECT_EQ(service.calls(), QStringList({"perform decline item"}));

    finish();
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(outcome.outcome(), ActionOutcome::needsAccessibilityPermission);
    // A missing permission ends the run but does not count as completion; the success below raises
    // the count to 1.
    EXPECT_EQ(completed.count(), 0);

    runner.run(QStringLiteral("accept"));
    finish();
    EXPECT_EQ(outcome.outcome(), ActionOutcome::succeeded);
    EXPECT_EQ(completed.count(), 1);
    // An identifier the item does not have starts nothing, so there is no held result to finish.
    runner.run(QStringLiteral("missing"));
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(ActionRunnerTest, AnOpenedLinkLeavesNoOutcomeAndAFailedOneShowsIt)
{
    QSignalSpy completed(&runner, &ActionRunner::completed);
    service.setOutcome(QStringLiteral("link"), ActionOutcome::openedApp);
    runner.run(QStringLiteral("link"));
    finish();
    // The opened app is itself the visible result of a link, so openedApp is not stored, whereas a
    // failure is. Neither emits completed.
    EXPECT_FALSE(outcome.outcome().has_value());
    service.setOutcome(QStringLiteral("link"), ActionOutcome::failed);
    runner.run(QStringLiteral("link"));
    finish();
    EXPECT_EQ(outcome.outcome(), ActionOutcome::failed);
    EXPECT_EQ(completed.count(), 0);
}
