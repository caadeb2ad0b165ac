/*
 * Runs SystemNotificationCenterWatcher against a simulated Notification Center and checks when it
 * closes the user's panel and calls the open callback in its place. Time comes from a fixed clock
 * that the tests advance by hand, while answers come through signals, because a check may finish
 * after the call that asked for it has returned. The outcome is read from the checked signal's
 * argument, the opened counter, and the simulation's panel state and delivered input events. The
 * menu bar geometry at the end is tested without a simulation.
 */
#include "SimulationTest.h"

#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "AccessibilityKit/SystemNotificationCenterWatcher.h"
#include "TestSupport/Waiting.h"

#include <QSignalSpy>

namespace {

using Screen = SystemNotificationCenterWatcher::Screen;

class WatcherTest : public SimulationTest {
protected:
    void SetUp() override
    {
        SimulationTest::SetUp();
        // The driving state is one object shared by the whole process. It gets this test's clock
        // and a reset so that no quiet time from an earlier test holds back the checks here.
        NotificationCenterDriving::shared().setClock(clock);
        NotificationCenterDriving::shared().reset();
    }
    void TearDown() override
    {
        // The shared object outlives the fixture, so later tests must not find it still on this
        // test's standing clock.
        NotificationCenterDriving::shared().setClock(Clock::system());
        NotificationCenterDriving::shared().reset();
        SimulationTest::TearDown();
    }

    // The user opened the system panel, with one notification in it.
    Sim& withUsersPanel(const Sim::Options& options = Sim::Options())
    {
        Sim& s = install(options);
        s.deliver(notification(QStringLiteral("a"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")), false);
        s.setPanelOpen(true);
        return s;
    }

    // Runs one check and waits for its answer; whether it replaced the panel.
    bool check(SystemNotificationCenterWatcher& watcher)
    {
        // The spy has to exist before the call, since a check may answer before
        // checkForSystemPanel returns. For the same reason the list is tested before waiting:
        // wait() only notices signals emitted after it starts.
        QSignalSpy checked(&watcher, &SystemNotificationCenterWatcher::checked);
        watcher.checkForSystemPanel(QStringLiteral("poll"));
        if (checked.isEmpty()) {
            EXPECT_TRUE(checked.wait(Waiting::generousMilliseconds)) << "the check answers";
        }
        // A check that never answered reads as false, but the expectation above has then already
        // failed the test.
        return !checked.isEmpty() && checked.first().first().toBool();
    }

    // Counts only button presses, so a press and its release make one click. The clock's frame is
    // looked up now, not at the time of the click, and without a clock the count is 0. A
    // simulation must be installed first.
    int clockClicks() const
    {
        int clicks = 0;
        for (const InputEvent& e : sim->deliveredEvents())
            if (e.type == InputEvent::Type::leftMouseDown && sim->clockFrame() && sim->clockFrame()->contains(e.location))
                ++clicks;
        return clicks;
    }

    // Stands still until a test advances it, so the limits of quiet time and back-off can be
    // approached from both sides without real waiting.
    FixedClock clock { Date { 1000 } };
    int opened = 0;
    std::function<void()> onOpen = [this] { ++opened; };
};

}

TEST_F(WatcherTest, TheUsersPanelIsPushedAwayClosedAndReplaced)
{
    Sim& s = withUsersPanel();
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    QSignalSpy finished(&watcher, &SystemNotificationCenterWatcher::replacementFinished);
    EXPECT_TRUE(check(watcher));
    // A true answer only says that a replacement was begun; closing the panel may still be going
    // on. The results below hold once replacementFinished has arrived, which may already have
    // happened during check().
    if (finished.isEmpty()) {
        ASSERT_TRUE(finished.wait(Waiting::generousMilliseconds));
    }
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(s.isPanelOpen());
    EXPECT_EQ(clockClicks(), 1) << "one click on the clock closed it";
    EXPECT_FALSE(watcher.isClosing());
    EXPECT_FALSE(watcher.isBackedOff());
    // Nothing left to replace.
    EXPECT_FALSE(check(watcher));
    EXPECT_EQ(opened, 1);
}

TEST_F(WatcherTest, ThePanelIsLeftAloneWhileTheProgramDrivesItAndDuringTheQuietTime)
{
    Sim& s = withUsersPanel();
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    NotificationCenterDriving::shared().begin();
    EXPECT_FALSE(check(watcher));
    NotificationCenterDriving::shared().end();
    // The clock has not moved since end(), so this look comes 1.4 s after it and the next one at
    // 1.4 + 0.2 = 1.6 s. The quiet time must run out between the two.
    clock.advance(1.4);
    EXPECT_FALSE(check(watcher)) << "still within the quiet time";
    EXPECT_TRUE(s.isPanelOpen());
    EXPECT_EQ(opened, 0);
    clock.advance(0.2);
    EXPECT_TRUE(check(watcher)) << "the quiet time is over";
}

TEST_F(WatcherTest, WithoutPermissionNothingIsTouched)
{
    Sim::Options options;
    options.trusted = false;
    Sim& s = withUsersPanel(options);
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    // A panel is open and could be replaced, so the false answer comes from the missing permission
    // and not from an empty screen.
    EXPECT_FALSE(check(watcher));
    EXPECT_TRUE(s.isPanelOpen());
    EXPECT_TRUE(s.deliveredEvents().isEmpty());
}

TEST_F(WatcherTest, APanelThatWillNotCloseBacksTheWatcherOffForThirtySeconds)
{
    // No clock in the menu bar: the clicks where it usually is do not close the panel.
    Sim::Options options;
    options.clockHost.clear();
    Sim& s = withUsersPanel(options);
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    QSignalSpy finished(&watcher, &SystemNotificationCenterWatcher::replacementFinished);
    EXPECT_TRUE(check(watcher));
    if (finished.isEmpty()) {
        ASSERT_TRUE(finished.wait(Waiting::generousMilliseconds));
    }
    EXPECT_EQ(opened, 1) << "the program's panel opens all the same";
    EXPECT_TRUE(s.isPanelOpen());
    EXPECT_TRUE(watcher.isBackedOff());
    // Taken after the failed attempt, whose own clicks are already in the list, so that any
    // further click shows as a difference.
    const auto eventsBefore = s.deliveredEvents().size();
    // The clock stood still during the failed attempt, so these steps land 29 s and 29 + 2 = 31 s
    // after it, on either side of the 30 s limit.
    clock.advance(29);
    EXPECT_FALSE(check(watcher)) << "backed off";
    EXPECT_EQ(s.deliveredEvents().size(), eventsBefore) << "backed off: nothing is clicked";
    EXPECT_EQ(opened, 1);
    clock.advance(2);
    EXPECT_TRUE(check(watcher)) << "it tries again after 30 s";
}

TEST_F(WatcherTest, OnlyAUsersClickInTheMenuBarStartsABurst)
{
    Sim& s = install();
    // The first and last rows click the same point, so only the origin of the click can make their
    // results differ.
    const struct {
        const char* name;
        QPointF where;
        bool synthetic;
        bool bursts;
    } cases[] = {
        { "menuBar", QPointF(300, 10), false, true },
        { "belowTheMenuBar", QPointF(300, 200), false, false },
        { "theProgramsOwnClick", QPointF(300, 10), true, false },
    };
    for (const auto& c : cases) {
        // A new watcher for each row keeps a burst started by one click from being seen in the
        // next row.
        SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
        watcher.start();
        if (c.synthetic)
            SyntheticInput::click(c.where);
        else
            s.userClick(c.where);
        QCoreApplication::processEvents(); // the monitor hands the click to the GUI thread
        EXPECT_EQ(watcher.isBursting(), c.bursts) << c.name;
    }
}

TEST_F(WatcherTest, TheUsersPanelIsCaughtFromItsWindowNotificationAndPollingIsRareAtRest)
{
    using namespace std::chrono_literals;
    Sim& s = install();
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    QSignalSpy checked(&watcher, &SystemNotificationCenterWatcher::checked);
    watcher.start();
    ASSERT_TRUE(Waiting::until([&] { return !checked.isEmpty(); }));
    EXPECT_EQ(watcher.schedule().interval(), 5000ms);

    // A banner's window: a few checks 0.4 s apart in case it is the panel, then rare ones again.
    s.deliver(notification(QStringLiteral("a"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")));
    // One answer came from start(), so the second is the one set off by the banner's window.
    ASSERT_TRUE(Waiting::until([&] { return checked.size() >= 2; }));
    EXPECT_EQ(watcher.schedule().interval(), 400ms);
    // Ticking by hand stands in for the timer. The count is taken before each tick because the
    // answer may come at once, and each answer is awaited before the next tick. After
    // pollsAfterNotification ticks the interval must be back at its resting value.
    for (int poll = 0; poll < SystemNotificationCenterWatcher::pollsAfterNotification; ++poll) {
        const qsizetype before = checked.size();
        watcher.tick();
        ASSERT_TRUE(Waiting::until([&] { return checked.size() > before; }));
    }
    EXPECT_EQ(watcher.schedule().interval(), 5000ms);
    EXPECT_EQ(opened, 0);

    // The user opens the panel: its window's notification alone finds it.
    checked.clear();
    QSignalSpy finished(&watcher, &SystemNotificationCenterWatcher::replacementFinished);
    s.setPanelOpen(true);
    ASSERT_TRUE(Waiting::until([&] { return !checked.isEmpty(); }));
    EXPECT_TRUE(checked.first().first().toBool());
    ASSERT_TRUE(Waiting::until([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(s.isPanelOpen());
}

TEST_F(WatcherTest, WhileTheNotificationCenterShowsNoWindowALookAnswersAtOnceOnTheGuiThread)
{
    Sim& s = install();
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    QSignalSpy checked(&watcher, &SystemNotificationCenterWatcher::checked);
    watcher.start();
    ASSERT_TRUE(Waiting::until([&] { return !checked.isEmpty(); }));
    checked.clear();
    // No events are processed between this call and the count, so only a signal emitted directly
    // inside tick() can be seen.
    watcher.tick();
    ASSERT_EQ(checked.size(), 1) << "answered before any event of a worker's result could arrive";
    EXPECT_FALSE(checked.first().first().toBool());

    // A window shows: the look goes to the worker and still finds the open panel.
    checked.clear();
    s.setPanelOpen(true);
    ASSERT_TRUE(Waiting::until([&] { return !checked.isEmpty(); }));
    EXPECT_TRUE(checked.first().first().toBool());
}

TEST_F(WatcherTest, WithoutWindowNotificationsItPollsEveryFourTenthsOfASecond)
{
    using namespace std::chrono_literals;
    Sim::Options options;
    // With no window notifications to rely on, the watcher cannot rest at the 5000 ms interval
    // used otherwise and has to keep the short one.
    options.postsNotifications = false;
    install(options);
    SystemNotificationCenterWatcher watcher(onOpen, {}, clock);
    QSignalSpy checked(&watcher, &SystemNotificationCenterWatcher::checked);
    watcher.start();
    ASSERT_TRUE(Waiting::until([&] { return !checked.isEmpty(); }));
    EXPECT_EQ(watcher.schedule().interval(), 400ms);
}

TEST(MenuBarArea, TheStripAboveTheVisibleFrameOrFortyPoints)
{
    // The first screen's visible frame starts at y 25, which gives a strip 25 points high. On the
    // second both frames are equal, so the strip would have no height and 40 points are used.
    const QList<Screen> screens {
        { QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875) },
        { QRectF(1440, 0, 1920, 1080), QRectF(1440, 0, 1920, 1080) }, // hidden menu bar
    };
    // The points sit close to the limits: y 26 is just below the first strip, and 39 and 41 lie
    // around the second screen's 40. The second screen ends at x 1440 + 1920 = 3360, so 3361 is on
    // no screen, and neither is -1.
    const struct {
        QPointF point;
        bool inMenuBar;
    } cases[] = {
        { { 10, 0 }, true },      { { 1440, 25 }, true },  { { 700, 26 }, false }, { { 2000, 39 }, true },
        { { 2000, 41 }, false },  { { 3361, 5 }, false },  { { -1, 5 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemNotificationCenterWatcher::isInMenuBar(c.point, screens), c.inMenuBar) << c.point.x() << "," << c.point.y();
    // Without screens there is no strip, so even the origin is outside.
    EXPECT_FALSE(SystemNotificationCenterWatcher::isInMenuBar(QPointF(0, 0), {}));
}
