/*
 * Checks how the menu bar clock is found in the simulated hosts and how clicks on it are
 * intercepted. The lookup tests load small element trees and ask for the clock by identifier, by
 * looks and across hosts. The interceptor tests first wait until the clock's frame is known,
 * because a click can be swallowed only once there is a frame to compare it with; they then send
 * events through the simulation and read the callback count, the delivered events and the panel's
 * state. The last tests cover the delay until the next lookup.
 */
#include "AccessibilityKit/ClockClickInterceptor.h"
#include "AccessibilityKit/MenuBarClock.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "SimulationTest.h"
#include "TestSupport/Waiting.h"

#include <QDateTime>
#include <QSignalSpy>

// One matching field is enough, be it title, description or subrole. A time needs two digits after
// the colon, so "9:41" counts and "9:4" does not; "85 %" has digits but no time.
TEST(MenuBarClockLooks, ClockWordsInAnyCaseAndTimesOfDay)
{
    const struct {
        const char* title;
        const char* description;
        const char* subrole;
        bool clock;
    } cases[] = {
        { "9:41", "", "", true },
        { "Wed 14:05", "", "", true },
        { "", "Mon 9:41 AM", "", true },
        { "9:4", "", "", false },
        { "", "", "", false },
        { "Wi-Fi", "Wi-Fi, connected", "", false },
        { "", "Uhr", "", true },
        { "HORLOGE", "", "", true },
        { "", "", "AXClockExtra", true },
        { "Datum", "", "", true },
        { "Battery", "85 %", "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuBarClock::looksLikeClock(QString::fromUtf8(c.title), QString::fromUtf8(c.description), QString::fromUtf8(c.subrole)), c.clock)
            << c.title << " / " << c.description << " / " << c.subrole;
}

TEST_F(SimulationTest, ClockIsFoundByItsIdentifierBeforeAnythingThatLooksLikeOne)
{
    // The first item only looks like a clock; the identified one comes later.
    load(R"({"hosts": [{"bundleID": "com.apple.controlcenter", "extrasMenuBar": {"role": "AXMenuBar", "children": [
        {"role": "AXMenuBarItem", "title": "Calendar date"},
        {"role": "AXMenuBarItem", "identifier": "com.apple.menuextra.clock", "title": "Wed", "frame": [1300, 0, 100, 24]}]}}]})");
    const auto clock = MenuBarClock::findInAnyHost();
    ASSERT_TRUE(clock);
    // The look-alike before it has another title and no frame, so these two values show which item
    // was chosen.
    EXPECT_EQ(clock->title(), QStringLiteral("Wed"));
    EXPECT_EQ(clock->frame(), QRectF(1300, 0, 100, 24));
}

// "Mi. 9:41" is accepted for the time in its title, and the Wi-Fi item before it is passed over.
TEST_F(SimulationTest, ClockIsFoundByItsLooksWhenItHasNoIdentifier)
{
    load(R"({"hosts": [{"bundleID": "com.apple.systemuiserver", "menuBar": {"role": "AXMenuBar", "children": [
        {"role": "AXMenuBarItem", "title": "Wi-Fi"}, {"role": "AXMenuBarItem", "title": "Mi. 9:41"}]}}]})");
    const auto clock = MenuBarClock::findInAnyHost();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->title(), QStringLiteral("Mi. 9:41"));
}

TEST_F(SimulationTest, OnlyTheMenuBarAgentIsSearchedDeeplyAndSearchesStayInTheHost)
{
    // Control Centre draws a clock in a window: without a deep search it is not looked at.
    // The agent's clock sits in its window, beside an element of another process.
    const char* fixture = R"({"hosts": [
        {"bundleID": "com.apple.controlcenter", "windows": [{"role": "AXWindow", "children": [
            {"role": "AXMenuBarItem", "identifier": "com.apple.menuextra.clock"}]}]},
        {"bundleID": "com.apple.MenuBarAgent", "pid": 700, "windows": [{"role": "AXWindow", "children": [
            {"role": "AXGroup", "pid": 999, "children": [{"role": "AXMenuBarItem", "identifier": "com.apple.menuextra.clock", "title": "foreign"}]},
            {"role": "AXGroup", "children": [{"role": "AXMenuBarItem", "identifier": "com.apple.menuextra.clock", "title": "agent"}]}]}]}]})";
    load(fixture);
    // The host does hold an element with the clock's identifier, but inside a window; finding
    // nothing shows that windows are left out when the second argument is false.
    EXPECT_FALSE(MenuBarClock::find(QStringLiteral("com.apple.controlcenter"), false));
    const auto clock = MenuBarClock::findInAnyHost();
    ASSERT_TRUE(clock);
    // The element titled "foreign" comes first in the tree and has the same identifier, but its
    // group belongs to process 999 while the host is 700. Getting "agent" shows that the search
    // does not enter another process's elements.
    EXPECT_EQ(clock->title(), QStringLiteral("agent"));
}

TEST_F(SimulationTest, NoClockWithoutAnyHost)
{
    Sim::Options options;
    // An empty clock host gives a simulation without a clock.
    options.clockHost.clear();
    install(options);
    EXPECT_FALSE(MenuBarClock::findInAnyHost());
}

namespace {

class ClockInterceptorTest : public SimulationTest {
protected:
    // Needs an installed simulation. The spy is connected before start(), so that the first
    // refresh cannot be missed. A failed ASSERT here leaves just this helper, not the calling
    // test.
    void startInterceptor()
    {
        interceptor = std::make_unique<ClockClickInterceptor>([this] { ++clicks; });
        QSignalSpy refreshed(interceptor.get(), &ClockClickInterceptor::clockFrameRefreshed);
        interceptor->start();
        ASSERT_TRUE(refreshed.wait(Waiting::generousMilliseconds));
        ASSERT_TRUE(interceptor->clockFrame());
    }
    void TearDown() override
    {
        // Destroyed before the base class takes the simulation down, since the interceptor's tap
        // is installed in it.
        interceptor.reset();
        SimulationTest::TearDown();
    }

    std::unique_ptr<ClockClickInterceptor> interceptor;
    // Counts callbacks, both of the member interceptor and of those the tests create locally.
    int clicks = 0;
};

}

TEST_F(ClockInterceptorTest, AClickOnTheClockOpensOursInsteadOfTheSystemPanel)
{
    Sim& s = install();
    startInterceptor();
    EXPECT_EQ(interceptor->clockFrame(), s.clockFrame());
    s.userClick(s.clockFrame()->center());
    // A click is two events, mouse-down and mouse-up, but calls back once.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.isPanelOpen());
    EXPECT_TRUE(s.deliveredEvents().isEmpty()) << "both the mouse-down and its mouse-up were swallowed";
    EXPECT_FALSE(interceptor->isSwallowingClick());
}

TEST_F(ClockInterceptorTest, ClicksWithModifiersElsewhereOrOfOurOwnPass)
{
    Sim& s = install();
    startInterceptor();
    const QPointF clock = s.clockFrame()->center();
    // Running total of events that got through, two for each click: 8 after the four modifiers,
    // then 10 with the click beside the clock.
    qsizetype delivered = 0;
    for (quint64 modifier : { InputEvent::commandFlag, InputEvent::optionFlag, InputEvent::controlFlag, InputEvent::shiftFlag }) {
        s.userClick(clock, modifier);
        delivered += 2;
        EXPECT_EQ(s.deliveredEvents().size(), delivered) << "modifier " << modifier;
        EXPECT_TRUE(s.isPanelOpen()) << "the system clock got the click";
        // The system clock toggles the panel, so a panel left open would be closed by the next
        // click and fail the check.
        s.setPanelOpen(false);
    }
    s.userClick(QPointF(10, 10));
    EXPECT_EQ(s.deliveredEvents().size(), delivered + 2) << "a click beside the clock passes";
    EXPECT_EQ(clicks, 0);

    s.setPanelOpen(false);
    // Same point and no modifier, as in a user click that would be swallowed; what differs is that
    // the program made it.
    SyntheticInput::click(clock);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(s.isPanelOpen()) << "our own click reaches the system clock";

    // A mouse-up that follows no swallowed mouse-down passes.
    InputEvent up;
    up.type = InputEvent::Type::leftMouseUp;
    up.location = clock;
    EXPECT_FALSE(interceptor->shouldSwallow(up));
}

TEST_F(ClockInterceptorTest, TheTapIsSwitchedBackOnWhenTheSystemSwitchesItOff)
{
    Sim& s = install();
    startInterceptor();
    // The interceptor has to react to this event by enabling its tap again; otherwise the click
    // below would open the system panel and the count would stay 0.
    s.disableTaps(InputEvent::Type::tapDisabledByTimeout);
    s.userClick(s.clockFrame()->center());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.isPanelOpen());
}

TEST_F(ClockInterceptorTest, UntilTheClockIsKnownEveryClickPasses)
{
    install();
    // Never started, so it has no clock frame to compare the point with; shouldSwallow() is asked
    // directly.
    ClockClickInterceptor early([this] { ++clicks; });
    InputEvent down;
    down.type = InputEvent::Type::leftMouseDown;
    down.location = QPointF(1390, 12);
    EXPECT_FALSE(early.shouldSwallow(down));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClockInterceptorTest, WithoutPermissionThereIsNoTapUntilItIsGranted)
{
    Sim& s = load(R"({"options": {"trusted": false}})");
    ClockClickInterceptor waiting([this] { ++clicks; });
    // One look is made by hand, without a timer. The simulation's own tap count confirms that
    // nothing was installed.
    waiting.tick();
    EXPECT_FALSE(waiting.hasTap());
    EXPECT_EQ(s.installedTapCount(), 0);
}

// Once settled, the delay runs to the next minute turn plus one second: 20 s into a minute leaves
// 40,000 + 1,000 = 41,000 ms, and exactly on the turn a whole minute is added, giving 61,000.
// Until then it is a flat 2,000 ms.
TEST_F(ClockInterceptorTest, OnceTheClockIsFoundItIsLookedUpAtEachMinuteTurnAndWhenTheDisplaysChange)
{
    using std::chrono::milliseconds;
    constexpr qint64 minute = 60'000;
    const struct {
        const char* name;
        bool settled;
        qint64 now;
        milliseconds delay;
    } cases[] = {
        { "tap or clock still to find", false, 5 * minute + 30'000, milliseconds(2000) },
        { "at the minute turn", true, 5 * minute, milliseconds(61'000) },
        { "mid-minute", true, 5 * minute + 20'000, milliseconds(41'000) },
        { "just before the turn", true, 5 * minute + 59'500, milliseconds(1'500) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockClickInterceptor::nextTickDelay(c.settled, c.now), c.delay) << c.name;

    install();
    startInterceptor();
    const auto next = interceptor->armedDelay();
    ASSERT_TRUE(next);
    const milliseconds expected = ClockClickInterceptor::nextTickDelay(true, QDateTime::currentMSecsSinceEpoch());
    // (A minute may turn between the two readings.)
    const qint64 apart = ((expected - *next).count() % minute + minute) % minute;
    // The distance is taken around the minute. If the timer was armed 5 ms before a turn (1,005
    // ms) and the second reading falls 10 ms after it (60,990 ms), the difference is 59,985, which
    // is 15 ms short of a full minute and passes.
    EXPECT_TRUE(apart <= 500 || apart >= minute - 500) << "found: the next look waits for the minute turn, in " << next->count() << " ms";

    QSignalSpy refreshed(interceptor.get(), &ClockClickInterceptor::clockFrameRefreshed);
    interceptor->displaysChanged();
    EXPECT_TRUE(refreshed.wait(Waiting::generousMilliseconds)) << "a change of the displays looks at once";
}

TEST_F(ClockInterceptorTest, WithoutPermissionTheTimerLooksEveryTwoSeconds)
{
    load(R"({"options": {"trusted": false}})");
    ClockClickInterceptor waiting([this] { ++clicks; });
    waiting.start();
    const auto next = waiting.armedDelay();
    ASSERT_TRUE(next);
    // Without a tap the interceptor stays unsettled, so the fixed interval applies and not the
    // minute turn.
    EXPECT_EQ(next->count(), ClockClickInterceptor::refreshIntervalMs);
    EXPECT_FALSE(waiting.hasTap());
}
