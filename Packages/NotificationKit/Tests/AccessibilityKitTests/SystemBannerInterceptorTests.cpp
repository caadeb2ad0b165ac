/*
 * Runs a SystemBannerInterceptor against a simulated Notification Center and checks which banners
 * it reports, where their windows end up and how often it scans. The fixture gives it a callback
 * that collects the reported batches, a clock moved by hand and the record of the program's own
 * driving. A scan comes from switching it on, from calling scan() or tick(), or from
 * processEvents() after the simulation has announced a window. Tests that wait for such an
 * announcement must therefore turn the event loop themselves.
 */
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "SimulationTest.h"

#include <QCoreApplication>

namespace {

// An unreadable frame becomes an empty rectangle, so comparisons still work and a test that needs
// a real frame can check isEmpty().
QRectF frameOf(const AXElement& window)
{
    return window.frame().value_or(QRectF());
}

QStringList titles(const QList<SystemBanner>& banners)
{
    QStringList result;
    for (const SystemBanner& banner : banners)
        result.append(banner.title);
    return result;
}

// Holds what the interceptor works with. The interceptor gets a pointer to driving and its
// callback writes into this fixture, so it must not live longer than either.
class Interceptor : public SimulationTest {
protected:
    void SetUp() override
    {
        SimulationTest::SetUp();
        driving.reset();
    }

    // Builds an interceptor that is still switched off, so a test can prepare the scene and let
    // setEnabled(true) make the first scan. Called again, it constructs the new one before the old
    // one is destroyed.
    SystemBannerInterceptor& makeInterceptor()
    {
        interceptor = std::make_unique<SystemBannerInterceptor>(
            [this](const QList<SystemBanner>& banners) { reports.append(banners); }, clock, &driving);
        return *interceptor;
    }

    // Joins the batches in the order they were reported. The list only grows until a test clears
    // reports, so the sizes compared in the tests are totals, not the result of the last scan.
    QList<SystemBanner> caught() const
    {
        QList<SystemBanner> all;
        for (const QList<SystemBanner>& batch : reports)
            all.append(batch);
        return all;
    }

    // The windows of the Notification Center, in order.
    QList<AXElement> windows() const { return nc().app.windows(); }
    // An index past the last window gives an empty rectangle instead of failing.
    QRectF windowFrame(int index) const
    {
        const QList<AXElement> all = windows();
        return index < all.size() ? frameOf(all[index]) : QRectF();
    }

    FixedClock clock { Date { 800000000 } };
    NotificationCenterDriving driving { clock };
    // Declared after driving and therefore destroyed before it, which keeps the pointer it was
    // given valid to the end.
    std::unique_ptr<SystemBannerInterceptor> interceptor;
    QList<QList<SystemBanner>> reports;
};

// One banner element of a window, as a fixture.
QByteArray bannerFixture(const QString& banner)
{
    return QStringLiteral(R"({"notificationCenterWindows": [{"role": "AXWindow", "frame": [1080, 40, 344, 80],
                              "children": [%1]}]})")
        .arg(banner)
        .toUtf8();
}

}

// Loads each case as the only banner of a single window, finds it with the same isIncoming test
// that tells banners from other elements, and compares every part that read() takes from it.
TEST_F(Interceptor, ReadsTheBannersLinesAppNameAndButtons)
{
    // The static texts with something visible in them count as lines, nested ones included. One
    // line is the title; two are title and body; three are title, subtitle and body; of four the
    // third is left out, so One, Two, Three, Four gives One, Two and Four. A first line in
    // capitals is dropped as the app's header when enough lines remain: MESSAGES, Mom, ok gives
    // Mom and ok, while NASA, Launch keeps NASA as its title.
    const struct {
        const char* name;
        // A whole JSON object. The loop cuts off its opening brace and puts a role in front, so
        // the text has to begin with the brace and have at least one field.
        const char* element;
        QString title;
        std::optional<QString> subtitle;
        std::optional<QString> body;
        // Taken from the start of the description, past a piece that only repeats the header:
        // "MAIL, Mail, Invoice, due" gives Mail. A first piece equal to the title is no app name,
        // so "Mom, ok" under the title Mom leaves this empty.
        QString appName;
        // Come from the actions that begin with "Name:", up to the line break if there is one.
        // Snooze, Join and Close give the first two, while Reply and Close alone give none. A
        // plain AXPress is not counted.
        QStringList buttons;
        // Set for a stack of banners only; a stack of alerts has isAlert set and leaves this
        // false.
        bool isStack = false;
        bool isAlert = false;
    } cases[] = {
        { "twoLines", R"({"subrole": "AXNotificationCenterBanner", "description": "Messages, Mom, ok",
            "children": [{"role": "AXStaticText", "value": "Mom"}, {"role": "AXStaticText", "value": "ok"}]})",
          "Mom", std::nullopt, "ok", "Messages", {} },
        { "oneLine", R"({"subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "Build done"}]})",
          "Build done", std::nullopt, std::nullopt, "", {} },
        { "fourLinesSkipTheThird", R"({"subrole": "AXNotificationCenterBanner", "children": [
            {"role": "AXStaticText", "value": "One"}, {"role": "AXStaticText", "value": "Two"},
            {"role": "AXStaticText", "value": "Three"}, {"role": "AXGroup", "children": [{"role": "AXStaticText", "value": "Four"}]}]})",
          "One", "Two", "Four", "", {} },
        { "headerDropped", R"({"subrole": "AXNotificationCenterBanner", "description": "Messages, Mom, ok", "children": [
            {"role": "AXStaticText", "value": "MESSAGES"}, {"role": "AXStaticText", "value": "Mom"}, {"role": "AXStaticText", "value": "ok"}]})",
          "Mom", std::nullopt, "ok", "Messages", {} },
        { "headerPieceSkippedInTheDescription", R"({"subrole": "AXNotificationCenterBanner", "description": "MAIL, Mail, Invoice, due", "children": [
            {"role": "AXStaticText", "value": "MAIL"}, {"role": "AXStaticText", "value": "Invoice"}, {"role": "AXStaticText", "value": "due"}]})",
          "Invoice", std::nullopt, "due", "Mail", {} },
        { "twoLinesKeepACapitalFirstLine", R"({"subrole": "AXNotificationCenterBanner", "children": [
            {"role": "AXStaticText", "value": "NASA"}, {"role": "AXStaticText", "value": "Launch"}]})",
          "NASA", std::nullopt, "Launch", "", {} },
        { "digitsAreNoHeader", R"({"subrole": "AXNotificationCenterBanner", "children": [
            {"role": "AXStaticText", "value": "12:30 - 5"}, {"role": "AXStaticText", "value": "Standup"},
            {"role": "AXStaticText", "value": "Room 4"}]})",
          "12:30 - 5", "Standup", "Room 4", "", {} },
        { "emptyAndInvisibleLinesSkipped", R"({"subrole": "AXNotificationCenterBanner", "children": [
            {"role": "AXStaticText", "value": "\u200B"}, {"role": "AXStaticText"}, {"role": "AXStaticText", "value": "Ana"},
            {"role": "AXStaticText", "value": "lunch?"}]})",
          "Ana", std::nullopt, "lunch?", "", {} },
        { "appNameEqualToTheTitleIsNoAppName", R"({"subrole": "AXNotificationCenterBanner", "description": "Mom, ok",
            "children": [{"role": "AXStaticText", "value": "Mom"}, {"role": "AXStaticText", "value": "ok"}]})",
          "Mom", std::nullopt, "ok", "", {} },
        { "threeNamedActionsGiveTwoButtons", R"({"subrole": "AXNotificationCenterAlert", "description": "Calendar, Standup",
            "actions": ["AXPress", "Name:Snooze\nTarget:0x1", "Name:Join", "Name:Close"],
            "children": [{"role": "AXStaticText", "value": "Standup"}]})",
          "Standup", std::nullopt, std::nullopt, "Calendar", { "Snooze", "Join" }, false, true },
        { "twoNamedActionsGiveNone", R"({"subrole": "AXNotificationCenterBanner", "actions": ["Name:Reply", "Name:Close"],
            "children": [{"role": "AXStaticText", "value": "Ana"}]})",
          "Ana", std::nullopt, std::nullopt, "", {} },
        { "bannerStack", R"({"subrole": "AXNotificationCenterBannerStack", "description": "Slack, 3 notifications",
            "children": [{"role": "AXStaticText", "value": "#general"}]})",
          "#general", std::nullopt, std::nullopt, "Slack", {}, true, false },
        { "alertStackIsAnAlertNotABannerStack", R"({"subrole": "AXNotificationCenterAlertStack",
            "children": [{"role": "AXStaticText", "value": "Reminders"}]})",
          "Reminders", std::nullopt, std::nullopt, "", {}, false, true },
    };
    for (const auto& c : cases) {
        // load() puts a new simulation in place of the old one without uninstalling it, and
        // TearDown() sees only the last, so each case takes down the one before it.
        if (sim)
            sim->uninstall();
        // Every case is a group element with the banner's subrole.
        load(bannerFixture(QStringLiteral("{\"role\": \"AXGroup\", ") + QString::fromUtf8(c.element).mid(1)).constData());
        // Guards the first() below, which must not be called on an empty list.
        ASSERT_EQ(windows().size(), 1) << c.name;
        const QList<AXElement> found = windows().first().descendants(10, SystemBanner::isIncoming);
        ASSERT_EQ(found.size(), 1) << c.name;
        const SystemBanner banner = SystemBanner::read(found.first());
        EXPECT_EQ(banner.title, c.title) << c.name;
        EXPECT_EQ(banner.subtitle, c.subtitle) << c.name;
        EXPECT_EQ(banner.body, c.body) << c.name;
        EXPECT_EQ(banner.appName, c.appName) << c.name;
        EXPECT_EQ(banner.buttonTitles, c.buttons) << c.name;
        EXPECT_EQ(banner.isStack, c.isStack) << c.name;
        EXPECT_EQ(banner.isAlert, c.isAlert) << c.name;
        EXPECT_FALSE(banner.text.isEmpty()) << c.name;
    }
}

TEST_F(Interceptor, ABannerIsReportedOnceAndItsWindowMovedBeyondTheRightmostDisplay)
{
    Sim::Options options;
    options.displays = { QRectF(0, 0, 1440, 900), QRectF(1440, 0, 1920, 1080) };
    Sim& s = install(options);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Messages"), QStringLiteral("Ana"), QStringLiteral("lunch?")));
    const QRectF before = windowFrame(0);
    // The check of the top edge further down would mean little if the frame could not be read
    // here.
    ASSERT_FALSE(before.isEmpty());

    // The banner is already on screen, so the scan made by switching on has to catch it; no tick
    // follows.
    makeInterceptor().setEnabled(true);
    ASSERT_EQ(caught().size(), 1);
    EXPECT_EQ(caught()[0].title, QStringLiteral("Ana"));
    EXPECT_EQ(caught()[0].body, QStringLiteral("lunch?"));
    EXPECT_EQ(caught()[0].appName, QStringLiteral("Messages"));
    // The right display ends at 1440 + 1920 = 3360, and the window goes 200 beyond that, to 3560.
    // Its height on the screen stays as it was. Measured from the main display alone, the window
    // would land in the middle of the second one.
    EXPECT_EQ(windowFrame(0).topLeft(), QPointF(3560, before.top()));

    // Still on screen (in the system's eyes) a while later: never reported again.
    for (int tick = 0; tick < 100; ++tick) {
        // A hundred steps of 0.12 seconds make 12 simulated seconds of dense scanning.
        clock.advance(0.12);
        interceptor->scan();
    }
    EXPECT_EQ(caught().size(), 1);
    // The system still counts the banner as shown: it was moved, not dismissed.
    EXPECT_EQ(s.bannerIds(), QStringList { QStringLiteral("n1") });
    EXPECT_TRUE(s.events().isEmpty()); // nothing was pressed or closed
}

// As on the system, a burst shows only its newest banners: the others stay in the panel.
TEST_F(Interceptor, ABurstShowsItsNewestThreeBannersAndKeepsEveryNotification)
{
    Sim& s = install();
    makeInterceptor().setEnabled(true);
    QStringList ids;
    for (int i = 1; i <= 5; ++i) {
        ids.append(QStringLiteral("n%1").arg(i));
        s.deliver(notification(ids.last(), QStringLiteral("Messages"), QStringLiteral("Ana %1").arg(i), QStringLiteral("ping")));
    }
    // The only scan after the burst. No events were processed between the deliveries, so the first
    // two banners were pushed out before the interceptor could see them.
    interceptor->scan();

    // mid(2) skips n1 and n2, which leaves n3, n4 and n5.
    EXPECT_EQ(s.bannerIds(), ids.mid(2));
    EXPECT_EQ(s.notificationIds(), ids);
    // Each shown banner has a window of its own.
    EXPECT_EQ(nc().app.windows().size(), 3);
    QStringList titles;
    for (const SystemBanner& banner : caught())
        titles.append(banner.title);
    EXPECT_EQ(titles, (QStringList { QStringLiteral("Ana 3"), QStringLiteral("Ana 4"), QStringLiteral("Ana 5") }));

    // The oldest shown banner's time ends: the two newest remain.
    s.retractBanner(QStringLiteral("n3"));
    EXPECT_EQ(s.bannerIds(), ids.mid(3));
}

// Banners are told apart by the element on screen, not by their text: equal texts must neither
// merge two banners into one report nor send an action to the wrong one.
TEST_F(Interceptor, TwoDistinctBannersWithTheSameTextAreBothReported)
{
    Sim& s = install();
    makeInterceptor().setEnabled(true);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Messages"), QStringLiteral("Mom"), QStringLiteral("ok")));
    interceptor->scan();
    clock.advance(2);
    s.deliver(notification(QStringLiteral("n2"), QStringLiteral("Messages"), QStringLiteral("Mom"), QStringLiteral("ok")));
    interceptor->scan();
    clock.advance(0.12);
    // A third scan with both banners still showing must not report either again.
    interceptor->scan();

    ASSERT_EQ(caught().size(), 2);
    EXPECT_EQ(caught()[0].text, caught()[1].text);
    // Each stands for its own system banner: closing the second closes that one.
    EXPECT_TRUE(interceptor->close(caught()[1]));
    EXPECT_EQ(s.bannerIds(), QStringList { QStringLiteral("n1") });
    EXPECT_TRUE(interceptor->isWaiting(caught()[0]));
    EXPECT_TRUE(interceptor->open(caught()[0]));
    // The first event is the closing of n2, the second the opening of n1.
    ASSERT_EQ(s.events().size(), 2);
    EXPECT_EQ(s.events()[1], (SimEvent { SimEvent::Kind::opened, QStringLiteral("n1"), QString() }));
}

// Each case sets up a reason to leave the windows alone, then checks both halves of standing
// still: nothing is reported, and every window keeps the frame it had before the interceptor was
// switched on.
TEST_F(Interceptor, StandsStillForTheListThePanelAndTheProgramsOwnDriving)
{
    // Four banners share one window here, whereas a burst shows at most three, each in its own.
    // That is how the list is told from banners when no panel is announced.
    const char* fourBanners = R"({"notificationCenterWindows": [{"role": "AXWindow", "frame": [1080, 40, 344, 400], "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "A"}]},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "B"}]},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "C"}]},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "D"}]}]}]})";
    const char* oneBanner = R"({"notifications": [{"id": "n1", "app": "Mail", "title": "Invoice", "body": "due"}]})";
    const char* panelOpen = R"({"notifications": [{"id": "n1", "app": "Mail", "title": "Invoice", "body": "due"}], "panelOpen": true})";
    const struct {
        const char* name;
        const char* fixture;
        bool driving;
        // Above zero, the driving period is begun and ended and the clock then moved on by this
        // much; zero means that no period has ended.
        double afterDriving; // seconds since the driving period ended
    } cases[] = {
        { "aWindowOfFourIsTheList", fourBanners, false, 0 },
        { "thePanelIsOpen", panelOpen, false, 0 },
        { "whileDriving", oneBanner, true, 0 },
        { "withinTheQuietTime", oneBanner, false, 1.4 },
    };
    for (const auto& c : cases) {
        if (sim)
            sim->uninstall();
        // The case that is still driving never calls end(), so without the reset it would go on
        // into the next case and hide what that one checks.
        driving.reset();
        reports.clear();
        load(c.fixture);
        if (c.driving || c.afterDriving > 0)
            driving.begin();
        if (c.afterDriving > 0) {
            driving.end();
            clock.advance(c.afterDriving);
        }
        // Taken before the interceptor exists, since switching it on already scans and could move
        // a window.
        QList<QRectF> before;
        for (const AXElement& window : windows())
            before.append(frameOf(window));
        makeInterceptor().setEnabled(true);
        EXPECT_TRUE(caught().isEmpty()) << c.name;
        QList<QRectF> after;
        for (const AXElement& window : windows())
            after.append(frameOf(window));
        EXPECT_EQ(after, before) << c.name;
    }
    // Once the quiet time is over, the banner is caught.
    clock.advance(0.2);
    // Goes on from the last case, whose simulation and interceptor are still in place, so that row
    // has to stay last in the table. Now 1.4 + 0.2 = 1.6 seconds have passed since the driving
    // ended: the quiet time runs out somewhere between the two.
    interceptor->scan();
    EXPECT_EQ(titles(caught()), QStringList { QStringLiteral("Invoice") });
}

TEST_F(Interceptor, AWindowWithAnUnreadableBannerStaysOnScreenWhileTheOtherIsReported)
{
    // The window's position is marked settable, so it stays in place because of the second banner
    // and not because it could not be moved. That banner's only text is a zero-width space, which
    // gives no line to report; moved away, it would be lost to the user without a replacement.
    load(R"({"notificationCenterWindows": [{"role": "AXWindow", "frame": [1080, 40, 344, 160], "settable": ["AXPosition"], "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "Ana"}]},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "\u200B"}]}]}]})");
    makeInterceptor().setEnabled(true);
    EXPECT_EQ(titles(caught()), QStringList { QStringLiteral("Ana") });
    EXPECT_EQ(windowFrame(0).topLeft(), QPointF(1080, 40));
}

TEST_F(Interceptor, SwitchedOffItPutsEveryBannerWindowBackOnScreen)
{
    Sim& s = install();
    makeInterceptor().setEnabled(true);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    interceptor->scan();
    s.deliver(notification(QStringLiteral("n2"), QStringLiteral("Slack"), QStringLiteral("Deploy"), QStringLiteral("green")));
    // Read before the scan that moves the window, as this is the place it has to return to.
    const QRectF secondBefore = windowFrame(1);
    interceptor->scan();
    ASSERT_EQ(caught().size(), 2);
    // The display ends at 1440, and 200 beyond it is the same distance as with two displays above.
    for (const AXElement& window : windows())
        EXPECT_GE(frameOf(window).left(), 1440 + 200);

    interceptor->setEnabled(false);
    const QList<AXElement> after = windows();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(frameOf(after[0]).topLeft(), QPointF(0, 0)); // stranded: to the main display's corner
    EXPECT_EQ(frameOf(after[1]).topLeft(), secondBefore.topLeft()); // the last one: where it came from

    // Switched on again, the banners still on screen are new to it.
    interceptor->setEnabled(true);
    // Two reports from before and two new ones: switching off makes the interceptor forget what it
    // has reported, while the fixture keeps its list.
    EXPECT_EQ(caught().size(), 4);
}

TEST_F(Interceptor, ActsOnTheSystemsBannerOnlyWhereThatIsSafe)
{
    // Puts two kinds of banner side by side: one of a single notification, which may be closed,
    // and one that stands for two. The stack offers a remove action, so a refusal to close it is
    // the interceptor's own decision.
    Sim& s = load(R"({"notifications": [{"id": "n1", "app": "Mail", "title": "Invoice", "body": "due"}],
        "notificationCenterWindows": [{"role": "AXWindow", "frame": [1080, 200, 344, 80], "children": [
            {"role": "AXGroup", "subrole": "AXNotificationCenterBannerStack", "app": "Slack", "description": "Slack, 2 notifications",
             "actions": ["AXPress", "AXRemoveAction"], "children": [{"role": "AXStaticText", "value": "Deploy"}]}]}]})");
    makeInterceptor().setEnabled(true);
    ASSERT_EQ(caught().size(), 2);
    // Picked by title, so the test does not depend on which window is scanned first.
    const SystemBanner mail = caught()[0].title == u"Invoice" ? caught()[0] : caught()[1];
    const SystemBanner stack = caught()[0].title == u"Invoice" ? caught()[1] : caught()[0];
    ASSERT_TRUE(stack.isStack);

    // A stack stands for more than one notification: it is never closed for one banner.
    EXPECT_FALSE(interceptor->close(stack));
    EXPECT_TRUE(s.events().isEmpty());

    EXPECT_TRUE(interceptor->isWaiting(mail));
    EXPECT_TRUE(interceptor->close(mail));
    EXPECT_EQ(s.events(), (QList<SimEvent> { { SimEvent::Kind::closed, QStringLiteral("n1"), QString() } }));
    // The banner has gone from the system, so it no longer waits, and opening it has to fail
    // rather than press something else.
    EXPECT_FALSE(interceptor->isWaiting(mail));
    EXPECT_FALSE(interceptor->open(mail));

    // With the panel open nothing is pressed, and a waiting alert cannot be judged.
    s.setPanelOpen(true);
    EXPECT_FALSE(interceptor->open(stack));
    // The answer is yes although this banner was closed above: as long as the panel hides the
    // truth, an alert counts as waiting rather than as gone.
    EXPECT_TRUE(interceptor->isWaiting(mail));
}

TEST_F(Interceptor, WindowNotificationsBringABannerInBetweenTicks)
{
    Sim& s = install();
    makeInterceptor().setEnabled(true);
    EXPECT_TRUE(interceptor->isObserving());
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    EXPECT_TRUE(caught().isEmpty()); // scanned on the next turn of the event loop, not inside the change
    // Neither tick() nor scan() is called in this test, so the report can only come from the
    // window notification.
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(caught()), QStringList { QStringLiteral("Invoice") });
}

// Without the permission the interceptor can neither see nor press anything. Its answers have to
// differ in kind: open and close report failure, while isWaiting says yes, because a banner that
// cannot be looked for must not be taken for gone.
TEST_F(Interceptor, WithoutAccessibilityNothingIsCaughtAndAlertsCountAsWaiting)
{
    Sim::Options options;
    options.trusted = false;
    Sim& s = install(options);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    makeInterceptor().setEnabled(true);
    EXPECT_TRUE(caught().isEmpty());
    EXPECT_FALSE(interceptor->isObserving());
    // Made by hand, since nothing is caught here that could be passed in.
    SystemBanner banner;
    banner.title = QStringLiteral("Invoice");
    EXPECT_FALSE(interceptor->open(banner));
    EXPECT_FALSE(interceptor->close(banner));
    EXPECT_TRUE(interceptor->isWaiting(banner));
    EXPECT_TRUE(s.events().isEmpty());
    EXPECT_EQ(s.bannerIds(), QStringList { QStringLiteral("n1") });
}

// Follows the scan interval through a banner's life: 5000 ms with nothing to catch, 120 ms while a
// banner shows that may not be touched yet, and 5000 ms again once it has been caught and moved
// away.
TEST_F(Interceptor, ScansEveryFiveSecondsAtRestAndDenselyOnlyWhileABannerIsLeftToCatch)
{
    using namespace std::chrono_literals;
    Sim& s = install();
    makeInterceptor().setEnabled(true);
    EXPECT_EQ(interceptor->schedule().interval(), 5000ms) << "nothing shows: the slow scan for a lost notification";

    // A banner that cannot be caught yet: the program drives the Notification Center.
    driving.begin();
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    // The window notification arrives, but nothing may be caught while the program is driving. The
    // interceptor then has to look again by itself, because no second notification will announce
    // the same banner.
    QCoreApplication::processEvents();
    EXPECT_TRUE(caught().isEmpty());
    EXPECT_EQ(interceptor->schedule().interval(), 120ms);
    driving.end();
    clock.advance(1);
    // tick() stands for one wake of the timer and counts towards the dense looks. One second after
    // the driving is still within the quiet time; the next advance makes it two.
    interceptor->tick();
    EXPECT_TRUE(caught().isEmpty()) << "the quiet time after driving";
    EXPECT_EQ(interceptor->schedule().interval(), 120ms);

    clock.advance(1);
    interceptor->tick();
    EXPECT_EQ(titles(caught()), QStringList { QStringLiteral("Invoice") });
    EXPECT_GT(windowFrame(0).left(), 1440);
    EXPECT_EQ(interceptor->schedule().interval(), 5000ms) << "caught and out of sight: back to the slow scan";

    // A banner caught from its own notification never makes the scans dense for long.
    s.deliver(notification(QStringLiteral("n2"), QStringLiteral("Mail"), QStringLiteral("Receipt"), QStringLiteral("paid")));
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(caught()), (QStringList { QStringLiteral("Invoice"), QStringLiteral("Receipt") }));
    // Caught at once from its notification, it leaves nothing to look for, so the scan is settled
    // within the same turn of the event loop.
    EXPECT_EQ(interceptor->schedule().interval(), 5000ms);
}

// While the panel is open, a new banner is left alone but keeps the scans dense. Closing the panel
// is itself announced, so the banner is caught on the next turn of the event loop, without a tick.
TEST_F(Interceptor, BannersThatShowWhileThePanelIsOpenAreCaughtWhenItsWindowGoes)
{
    using namespace std::chrono_literals;
    Sim& s = install();
    s.setPanelOpen(true);
    makeInterceptor().setEnabled(true);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(caught().isEmpty());
    EXPECT_EQ(interceptor->schedule().interval(), 120ms);

    s.setPanelOpen(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(caught()), QStringList { QStringLiteral("Invoice") });
    EXPECT_EQ(interceptor->schedule().interval(), 5000ms);
}

TEST_F(Interceptor, AWindowThatCannotBeMovedKeepsTheScansDenseForAboutTenSecondsAtMost)
{
    using namespace std::chrono_literals;
    // Unlike the fixture with the unreadable banner, this one does not mark the position as
    // settable, so Ana's window stays in sight after it has been reported.
    Sim& s = load(R"({"notificationCenterWindows": [{"role": "AXWindow", "frame": [1080, 40, 344, 80], "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXStaticText", "value": "Ana"}]}]}]})");
    makeInterceptor().setEnabled(true);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    QCoreApplication::processEvents();
    // A banner is reported even if its window cannot be moved; only the settling of the scans
    // depends on the move.
    EXPECT_EQ(titles(caught()), (QStringList { QStringLiteral("Ana"), QStringLiteral("Invoice") }));
    for (int tick = 0; tick < 10; ++tick)
        interceptor->tick();
    EXPECT_EQ(interceptor->schedule().interval(), 120ms) << "Ana's window is still in sight";
    // Goes on from the ten ticks above, so denseScans ticks are made in all. The clock stands
    // still meanwhile: the limit counts looks, not elapsed time.
    for (int tick = 10; tick < SystemBannerInterceptor::denseScans; ++tick)
        interceptor->tick();
    EXPECT_EQ(interceptor->schedule().interval(), 5000ms);
    // Ana was in sight for every one of those scans and is still reported only once.
    EXPECT_EQ(caught().size(), 2);
}

// When window notifications cannot be had, looking is the only way to notice a banner. The
// interval therefore stays at 120 ms both with an empty screen and after a catch, where it would
// otherwise fall back to 5000 ms.
TEST_F(Interceptor, WithoutNotificationsItScansEveryTwelfthOfASecond)
{
    using namespace std::chrono_literals;
    Sim::Options options;
    options.postsNotifications = false;
    Sim& s = install(options);
    makeInterceptor().setEnabled(true);
    EXPECT_FALSE(interceptor->isObserving());
    EXPECT_EQ(interceptor->schedule().interval(), 120ms);
    s.deliver(notification(QStringLiteral("n1"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("due")));
    // No event loop turn would help here, as the simulation announces nothing; the tick alone has
    // to find the banner.
    interceptor->tick();
    EXPECT_EQ(titles(caught()), QStringList { QStringLiteral("Invoice") });
    EXPECT_EQ(interceptor->schedule().interval(), 120ms);

    interceptor->setEnabled(false);
    EXPECT_FALSE(interceptor->schedule().isRunning());
}

// Puts very long texts into one place of the banner at a time, then checks two things: what is
// kept stays short, and the shortened banner still matches the full item while rejecting one that
// differs at its start.
TEST_F(Interceptor, AHugeNotificationIsReadByTheStartOfItsTextsAndStillMatchesItsItem)
{
    // 20 MB of text in each place a banner shows it, as one line and as short lines; the
    // banner is read (normalised, split into characters) on the GUI thread at every scan.
    const QString oneLine(20'000'000, u'x');
    // Eleven characters, 1,800,000 times, make 19.8 million. Many short lines test the cut apart
    // from the single long line, because the line breaks have to be normalised as well.
    const QString shortLines = QStringLiteral("short line\n").repeated(1'800'000);
    const struct {
        const char* name;
        QString title;
        QString subtitle;
        QString body;
    } cases[] = {
        { "bodyOneLine", QStringLiteral("Ana"), QString(), oneLine },
        { "bodyShortLines", QStringLiteral("Ana"), QString(), shortLines },
        { "title", oneLine, QString(), QStringLiteral("lunch?") },
        { "titleShortLines", shortLines, QString(), QStringLiteral("lunch?") },
        { "subtitle", QStringLiteral("Ana"), shortLines, QStringLiteral("lunch?") },
    };
    for (const auto& c : cases) {
        if (sim)
            sim->uninstall();
        // Without this, caught() would still hold the banner of the case before, and the size
        // check and first() would speak of that one.
        reports.clear();
        Sim& s = install();
        Sim::Notification n = notification(QStringLiteral("n1"), QStringLiteral("Messages"), c.title, c.body);
        n.subtitle = c.subtitle;
        s.deliver(n);
        makeInterceptor().setEnabled(true);
        ASSERT_EQ(caught().size(), 1) << c.name;
        const SystemBanner banner = caught().first();
        // What is kept and compared of each text is its start, a few times what a banner shows.
        const qsizetype bound = NotificationBannerMatcher::shownTextLength + 1;
        EXPECT_LE(banner.title.size(), bound) << c.name;
        EXPECT_LE(banner.subtitle.value_or(QString()).size(), bound) << c.name;
        EXPECT_LE(banner.body.value_or(QString()).size(), bound) << c.name;
        EXPECT_LE(banner.appName.size(), bound) << c.name;
        EXPECT_LE(banner.text.size(), 6 * bound) << c.name;
        // The banner keeps normalised text, so the expected start is normalised too before the
        // comparison. A title under 100 characters, such as Ana, is compared whole.
        EXPECT_TRUE(banner.title.startsWith(NotificationBannerMatcher::normalized(c.title.left(100)))) << c.name;

        // The record's whole item is still recognised in it, and another one is not.
        NotificationItem whole = item(QStringLiteral("i"), QStringLiteral("Messages"), c.title, c.body);
        // item() sets no subtitle, so in the subtitle case the notification has to be recognised
        // by its other texts, with the long subtitle standing in between.
        EXPECT_TRUE(banner.shows(whole)) << c.name;
        EXPECT_TRUE(interceptor->shows(banner, whole)) << c.name;
        // The added letter comes first because only the start of each text is kept: a difference
        // past the cut could not be seen in the banner.
        const NotificationItem other = item(QStringLiteral("j"), QStringLiteral("Messages"), u'y' + c.title, c.body);
        EXPECT_FALSE(banner.shows(other)) << c.name;
        const NotificationItem otherBody = item(QStringLiteral("k"), QStringLiteral("Messages"), c.title, u'y' + c.body);
        // The title is the same here, so the body alone has to tell the two apart.
        EXPECT_FALSE(banner.shows(otherBody)) << c.name;
    }
}
