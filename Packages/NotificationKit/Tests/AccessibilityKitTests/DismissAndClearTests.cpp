/*
 * Checks the two ways of getting rid of notifications: closing one banner and clearing the whole
 * panel. BannerCloser is given a banner element and picks among its named actions, its remove
 * action and a close button inside it; ClearAllFlow searches the panel for a clear button or a
 * menu. Both must leave alone controls that belong to an app or a widget, so the fixtures are full
 * of look-alikes. The simulation's events show what was really pressed, and the return value is
 * checked against them.
 */
#include "AccessibilityKit/BannerCloser.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "SimulationTest.h"

namespace {

// Returns the first element whose subrole is a banner's, or nothing when there is none. An element
// without a subrole is skipped before its value is read.
std::optional<AXElement> firstBanner(const NotificationCenterUI& nc)
{
    return nc.firstElement([](const AXElement& e) {
        const auto subrole = e.subrole();
        return subrole && NotificationCenterSurface::isBannerSubrole(*subrole);
    });
}

}

TEST_F(SimulationTest, DismissClosesTheBannerAndNeverRunsTheAppsOwnAction)
{
    // The app's actions come last, after "Close": the last named action is "Delete".
    Sim& s = install();
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Reminders"), QStringLiteral("Pay rent"), QStringLiteral("Today"),
                           { QStringLiteral("Mark as Completed"), QStringLiteral("Delete") }));
    const auto banner = firstBanner(nc());
    ASSERT_TRUE(banner);
    // Makes sure the trap is set: if "Delete" were not the last action, closing by position could
    // pass unnoticed.
    ASSERT_TRUE(banner->actionNames().last().contains(QStringLiteral("Delete")));
    EXPECT_TRUE(BannerCloser::close(*banner));
    ASSERT_EQ(s.events().size(), 1);
    // A single closed event with an empty detail shows that neither "Mark as Completed" nor
    // "Delete" ran along the way.
    EXPECT_EQ(s.events().first(), (SimEvent { SimEvent::Kind::closed, QStringLiteral("n1"), QString() }));
    EXPECT_TRUE(s.notificationIds().isEmpty());
}

// Each row removes or breaks one means of closing, so the next has to serve: a named close action
// in whatever language, then the remove action, then a close button however deep in the children.
// When none is left the result is false and nothing has been pressed, not even a plain AXPress.
TEST_F(SimulationTest, DismissUsesWhatClosesInTurn)
{
    const struct {
        const char* name;
        const char* banner;
        bool closes;
        const char* how; // what the simulation saw: the label pressed, or "" when nothing was done
    } cases[] = {
        { "namedCloseAmongOthers",
          R"({"actions": ["Name:Archive", "Name:Schließen\nTarget:0x1", "Name:Delete"], "on": {"Name:Schließen\nTarget:0x1": "close"}})",
          true, "closed" },
        { "removeActionWhenNoNamedCloses",
          R"({"actions": ["Name:Delete", "AXRemoveAction"]})", true, "closed" },
        { "namedCloseFailsThenRemove",
          R"({"actions": ["Name:Close", "AXRemoveAction"], "fail": {"Name:Close": -25204}})", true, "closed" },
        { "closeButtonLast",
          R"({"actions": ["Name:Reply", "Name:Delete"], "children": [{"role": "AXGroup", "children": [
              {"role": "AXButton", "subrole": "AXCloseButton", "actions": ["AXPress"]}]}]})", true, "closed" },
        { "aCloseSubroleOnAnotherRoleIsNotAButton",
          R"({"actions": ["Name:Delete"], "children": [{"role": "AXImage", "subrole": "AXCloseButton", "actions": ["AXPress"]}]})", false, "" },
        { "nothingUsable", R"({"actions": ["AXPress", "Name:Delete", "Name:Archive"]})", false, "" },
    };
    for (const auto& c : cases) {
        if (sim)
            sim->uninstall();
        // The rows give just what differs, and the shared role, subrole and notification ID are
        // spliced in at the opening {"actions". Nested children begin with "role" and stay
        // untouched; a row that began with another key would get no banner subrole, and the
        // assertion below would stop the test.
        const QString fixture = QStringLiteral(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [%1]}]})")
                                    .arg(QString::fromUtf8(c.banner).replace(QStringLiteral("{\"actions\""),
                                                                             QStringLiteral("{\"role\": \"AXGroup\", \"subrole\": \"AXNotificationCenterBanner\", \"notification\": \"n\", \"actions\"")));
        Sim& s = load(fixture.toUtf8().constData());
        const auto banner = firstBanner(nc());
        ASSERT_TRUE(banner) << c.name;
        EXPECT_EQ(BannerCloser::close(*banner), c.closes) << c.name;
        QStringList seen;
        // Any event other than a close is written as "other:" with its detail, so a wrong press
        // fails the comparison and names the action. With no events the joined string is empty,
        // which the rows that cannot close expect.
        for (const SimEvent& e : s.events())
            seen.append(e.kind == SimEvent::Kind::closed ? QStringLiteral("closed") : QStringLiteral("other:") + e.detail);
        EXPECT_EQ(seen.join(u','), QString::fromUtf8(c.how)) << c.name;
    }
}

// The label is what stands between "Name:" and the target line, trimmed and compared without
// regard to case. "Name: close " therefore passes, while "Name:Close Account" fails because a
// label that merely starts with the word is another action.
TEST(BannerCloserWords, CloseLabelsAreWholeLabels)
{
    EXPECT_TRUE(BannerCloser::isCloseAction(QStringLiteral("Name:Close\nTarget:0x0")));
    EXPECT_TRUE(BannerCloser::isCloseAction(QStringLiteral("Name: close ")));
    EXPECT_TRUE(BannerCloser::isCloseAction(QStringLiteral("Name:Schlie\u00DFen")));
    EXPECT_FALSE(BannerCloser::isCloseAction(QStringLiteral("Name:Close Account")));
    EXPECT_FALSE(BannerCloser::isCloseAction(QStringLiteral("Name:Delete")));
    // A bare "Close" lacks the "Name:" prefix and so is not a named action.
    EXPECT_FALSE(BannerCloser::isCloseAction(QStringLiteral("Close")));
}

namespace {

class ClearAllTest : public SimulationTest {
protected:
    // Opens a panel with three notifications and the kind of clear control asked for, "button" or
    // "menu".
    Sim& openPanel(const QString& clearControl)
    {
        Sim::Options options;
        options.clearControl = clearControl;
        Sim& s = install(options);
        s.deliver(notification(QStringLiteral("a"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")), false);
        // This body and the next notification's action both read "Clear", so a search that went
        // into the notifications would find the wrong thing.
        s.deliver(notification(QStringLiteral("b"), QStringLiteral("Messages"), QStringLiteral("Bob"), QStringLiteral("Clear")), false);
        s.deliver(notification(QStringLiteral("c"), QStringLiteral("Messages"), QStringLiteral("Ann"), QStringLiteral("hi"),
                               { QStringLiteral("Clear") }), false);
        s.setPanelOpen(true);
        // Emptied last, so that a test sees just the events its own clearing causes.
        s.clearEvents();
        return s;
    }
};

}

TEST_F(ClearAllTest, PressesOnlyThePanelsClearButton)
{
    // The panel also holds a Reminders widget's "Clear Completed" and an alarm's "Silence".
    Sim& s = openPanel(QStringLiteral("button"));
    EXPECT_TRUE(run(ClearAllFlow::clear(nc())));
    ASSERT_EQ(s.events().size(), 1);
    // The detail "3" is the number of notifications cleared, which matches the three deliveries in
    // openPanel.
    EXPECT_EQ(s.events().first(), (SimEvent { SimEvent::Kind::cleared, QString(), QStringLiteral("3") }));
    EXPECT_TRUE(s.notificationIds().isEmpty());
    EXPECT_TRUE(waits.isEmpty());
}

TEST_F(ClearAllTest, UsesThePanelsMenuWhenItHasNoClearButton)
{
    Sim& s = openPanel(QStringLiteral("menu"));
    EXPECT_TRUE(run(ClearAllFlow::clear(nc())));
    EXPECT_EQ(eventKinds(), QList<SimEvent::Kind>({ SimEvent::Kind::cleared }));
    EXPECT_TRUE(s.notificationIds().isEmpty());
    // The menu needs a pause of 0.3 before its entry can be pressed; the button path above has no
    // wait at all.
    EXPECT_EQ(waits, QList<double>({ 0.3 }));
}

TEST_F(ClearAllTest, NothingToPressWhenThePanelIsClosedOrHasNoClearControl)
{
    Sim& s = install();
    s.deliver(notification(QStringLiteral("a"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")));
    EXPECT_FALSE(run(ClearAllFlow::clear(nc()))) << "only banners are on screen";
    // The banner is still there, so the failed attempt did not close it as a substitute.
    EXPECT_EQ(s.notificationIds(), QStringList({ "a" }));

    sim->uninstall();
    // A panel whose list has no clear control: buttons inside notifications and a widget button
    // labelled "Clear" outside the list are left alone.
    Sim& bare = load(R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
        {"role": "AXGroup", "identifier": "AXNotificationListItems", "children": [
            {"role": "AXStaticText", "value": "Today"},
            {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXButton", "title": "Clear", "actions": ["AXPress"]}]},
            {"role": "AXGroup", "subrole": "AXNotificationCenterAlertStack", "children": [{"role": "AXButton", "title": "Clear All", "actions": ["AXPress"]}]}]},
        {"role": "AXGroup", "children": [{"role": "AXButton", "title": "Clear", "actions": ["AXPress"]},
                                         {"role": "AXButton", "identifier": "widget-editor-button", "actions": ["AXPress"]}]}]}]})");
    EXPECT_FALSE(run(ClearAllFlow::clear(nc())));
    EXPECT_TRUE(bare.events().isEmpty());
    // No wait also means that no menu was opened in the search: the widget button outside the list
    // was not taken for the panel's menu.
    EXPECT_TRUE(waits.isEmpty());
}

TEST(ClearAllWords, LabelsMatchWholeInAnyCase)
{
    // Labels are trimmed and compared in any case, so " CLEAR " counts, and other languages are
    // recognised beside English.
    for (const char* label : { "Clear All", "clear all", " CLEAR ", "Alle löschen", "Tout effacer", "すべて消去", "Xóa tất cả" })
        EXPECT_TRUE(ClearAllFlow::isClearLabel(QString::fromUtf8(label))) << label;
    // "Clear Completed" starts with a clear word but is a widget's button, so comparing beginnings
    // would not do. An empty label must fail as well, since a button may have none.
    for (const char* label : { "Clear Completed", "Silence", "Delete", "Apagar alarme", "Classic", "" })
        EXPECT_FALSE(ClearAllFlow::isClearLabel(QString::fromUtf8(label))) << label;
    // Decomposed "ö" still matches.
    EXPECT_TRUE(ClearAllFlow::isClearLabel(QStringLiteral("Alle lo\u0308schen")));
}
