/*
 * Checks how the Notification Center's panel is recognized, moved out of sight and back, and
 * toggled through the menu bar clock. A panel is known by a marker element in one of the process's
 * windows, and openPanel() takes a flag that demands the marker lie inside its window. The toggle
 * tests follow its fallbacks in order: a click at the clock's centre, a press when the clock has
 * no frame, and a blind click at the usual place when no clock is found. The geometry is also
 * tested alone with plain rectangles.
 */
#include "AccessibilityKit/MenuBarClock.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "SimulationTest.h"

namespace {

// A window of two incoming banners, shown in a list like the panel's.
const char* twoBannersInOneWindow = R"json({"notificationCenterWindows": [{"role": "AXWindow", "frame": [1080, 40, 344, 170], "children": [
    {"role": "AXGroup", "identifier": "AXNotificationListItems", "children": [
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Mail, A"},
        {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "description": "Mail, B"}]}]}]})json";

// The frames are pasted in as JSON text, such as "[1040, 24, 400, 876]". An empty string leaves
// the whole "frame" key out, which gives an element without a frame, not one with an empty frame.
QString panelFixture(const QString& windowFrame, const QString& markerFrame)
{
    return QStringLiteral(R"json({"notificationCenterWindows": [{"role": "AXWindow" %1, "children": [
        {"role": "AXGroup", "children": [{"role": "AXButton", "identifier": "widget-editor-button" %2}]}]}]})json")
        .arg(windowFrame.isEmpty() ? QString() : QStringLiteral(", \"frame\": ") + windowFrame,
             markerFrame.isEmpty() ? QString() : QStringLiteral(", \"frame\": ") + markerFrame);
}

}

TEST_F(SimulationTest, AWindowOfIncomingBannersIsNotThePanel)
{
    load(twoBannersInOneWindow);
    // The window contains a list with the same identifier that marks the real panel, so the
    // identifier alone must not decide, even in the looser check.
    EXPECT_FALSE(nc().openPanel(false));
    EXPECT_EQ(nc().openPanelSummary(), QStringLiteral("closed"));

    // Delivered banners each come in such a window; none of them is the panel either.
    for (int i = 0; i < 3; ++i)
        sim->deliver(notification(QStringLiteral("n%1").arg(i), QStringLiteral("Mail"), QStringLiteral("T%1").arg(i), QStringLiteral("b")));
    EXPECT_FALSE(nc().openPanel(true));
}

TEST_F(SimulationTest, TheOpenPanelIsFoundByItsListOrItsWidgetButton)
{
    Sim& s = install();
    // Delivered without banners, so that no banner window is on screen beside the panel.
    for (int i = 0; i < 7; ++i)
        s.deliver(notification(QStringLiteral("n%1").arg(i), QStringLiteral("App %1").arg(i), QStringLiteral("T"), QStringLiteral("b")), false);
    s.setPanelOpen(true);
    const auto panel = nc().openPanel(true);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->marker.identifier(), QStringLiteral("AXNotificationListItems"));
    EXPECT_EQ(panel->window.frame(), s.panelWindowFrame());
    // The summary counts 8 items but names just the first six, the button and five banners. The
    // list's height is read from the marker, since it is not a fixed number here.
    EXPECT_EQ(nc().openPanelSummary(),
              QStringLiteral("AXNotificationListItems at 1040,24 400x%1 in window 1040,24 400x876, 8 item(s): AXButton, "
                             "AXNotificationCenterBanner, AXNotificationCenterBanner, AXNotificationCenterBanner, "
                             "AXNotificationCenterBanner, AXNotificationCenterBanner")
                  .arg(qint64(panel->marker.frame()->height())));

    s.setPanelOpen(false);
    EXPECT_FALSE(nc().openPanel(false));
    // The first simulation has to be uninstalled before the fixture is loaded. That fixture has no
    // notification list, which leaves the widget button as the marker.
    sim->uninstall();
    load(panelFixture(QStringLiteral("[1040, 24, 400, 876]"), QStringLiteral("[1100, 800, 80, 24]")).toUtf8().constData());
    EXPECT_EQ(nc().openPanel(true)->marker.identifier(), QStringLiteral("widget-editor-button"));
}

// The window ends at x = 1440, so a marker at x = 3000 lies outside and passes the loose check
// alone. If either frame is missing, the marker cannot be shown to be outside and passes both.
TEST_F(SimulationTest, AMarkerOutsideItsWindowCountsOnlyWhenTheListNeedNotBeInside)
{
    const struct {
        const char* window;
        const char* marker;
        bool loose;
        bool strict;
    } cases[] = {
        { "[1040, 24, 400, 876]", "[1100, 100, 80, 24]", true, true },
        { "[1040, 24, 400, 876]", "[3000, 100, 80, 24]", true, false },
        { "", "[3000, 100, 80, 24]", true, true },
        { "[1040, 24, 400, 876]", "", true, true },
    };
    for (const auto& c : cases) {
        if (sim)
            sim->uninstall();
        load(panelFixture(QString::fromUtf8(c.window), QString::fromUtf8(c.marker)).toUtf8().constData());
        EXPECT_EQ(nc().openPanel(false).has_value(), c.loose) << c.window << " " << c.marker;
        EXPECT_EQ(nc().openPanel(true).has_value(), c.strict) << c.window << " " << c.marker;
    }
}

TEST_F(SimulationTest, ThePanelGoesBeyondEveryDisplayAndComesBack)
{
    Sim::Options options;
    // The second display reaches to x = 1440 + 1920 = 3360, the rightmost edge of the two.
    options.displays = { QRectF(0, 0, 1440, 900), QRectF(1440, -200, 1920, 1080) };
    Sim& s = install(options);
    nc().moveOnScreen();
    EXPECT_FALSE(s.panelWindowFrame()) << "nothing to move, nothing remembered";

    s.setPanelOpen(true);
    // Kept to show that the round trip restores the exact frame, and not merely some place on
    // screen.
    const QRectF before = *s.panelWindowFrame();
    nc().moveOnScreen();
    EXPECT_EQ(s.panelWindowFrame(), before) << "moveOnScreen before any moveOffScreen does nothing";
    nc().moveOffScreen();
    // The window goes 200 points past the rightmost edge, to x = 3560; its height on the screen
    // and its size do not change.
    EXPECT_EQ(s.panelWindowFrame()->topLeft(), QPointF(3360 + 200, before.y()));
    EXPECT_EQ(s.panelWindowFrame()->size(), before.size());
    EXPECT_TRUE(nc().openPanel(false)) << "out of sight, still open";
    nc().moveOnScreen();
    EXPECT_EQ(s.panelWindowFrame(), before);
}

// Off screen means 200 points right of the rightmost display edge: 1440 + 200 = 1640, or 1440 +
// 1920 + 200 = 3560 whatever the order of the displays. With no displays the window's own right
// edge serves, 1040 + 400 + 200 = 1640. The usual clock point lies 48 points left of the display's
// right edge and 12 below its top: 100 + 800 - 48 = 852 and 50 + 12 = 62.
TEST(NotificationCenterGeometry, OffScreenOriginAndTheClocksUsualPlace)
{
    const QRectF window(1040, 24, 400, 876);
    EXPECT_EQ(NotificationCenterUI::offScreenOrigin(window, { QRectF(0, 0, 1440, 900) }), QPointF(1640, 24));
    EXPECT_EQ(NotificationCenterUI::offScreenOrigin(window, { QRectF(1440, 0, 1920, 1080), QRectF(0, 0, 1440, 900) }), QPointF(3560, 24));
    EXPECT_EQ(NotificationCenterUI::offScreenOrigin(window, {}), QPointF(1640, 24)) << "no displays: past the window itself";

    EXPECT_EQ(NotificationCenterToggle::usualClockPoint({ QRectF(0, 0, 1440, 900) }), QPointF(1392, 12));
    EXPECT_EQ(NotificationCenterToggle::usualClockPoint({ QRectF(-1920, 0, 1920, 1080), QRectF(0, 0, 1440, 900) }), QPointF(1392, 12))
        << "the display at the origin carries the menu bar";
    EXPECT_EQ(NotificationCenterToggle::usualClockPoint({ QRectF(100, 50, 800, 600) }), QPointF(852, 62));
    EXPECT_FALSE(NotificationCenterToggle::usualClockPoint({}));
}

TEST_F(SimulationTest, TheProcessIsFoundByItsIdentifierElseByItsOldName)
{
    // Before anything is registered as running there is no process to find.
    EXPECT_FALSE(NotificationCenterUI::processIdentifier());
    RunningApplication usernoted;
    usernoted.localizedName = QStringLiteral("usernoted");
    usernoted.processIdentifier = 77;
    RunningApplication other;
    other.bundleIdentifier = QStringLiteral("com.apple.finder");
    other.processIdentifier = 5;
    // The entry found here has a name but no bundle identifier, so it can be matched by name
    // alone; the unrelated application listed before it must be skipped.
    Workspace::shared().setRunningApplications({ other, usernoted });
    EXPECT_EQ(NotificationCenterUI::processIdentifier(), 77);
    install();
    // With the simulated Notification Center installed, its process is the one returned, not the
    // one known by name.
    EXPECT_EQ(NotificationCenterUI::processIdentifier(), Sim::notificationCenterPid);
}

// --- The toggle ---

TEST_F(SimulationTest, ToggleClicksTheClockOnceAtItsCentre)
{
    Sim& s = install();
    EXPECT_TRUE(run(NotificationCenterToggle::toggle()));
    EXPECT_TRUE(s.isPanelOpen());
    // Mouse-down and mouse-up of a single click; a second click would close the panel again.
    ASSERT_EQ(s.deliveredEvents().size(), 2);
    EXPECT_EQ(s.deliveredEvents()[0].location, s.clockFrame()->center());
    // The clock was found on the first attempt, so no pause was needed.
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_TRUE(run(NotificationCenterToggle::toggle()));
    EXPECT_FALSE(s.isPanelOpen());
}

TEST_F(SimulationTest, ToggleWithoutAClockFramePressesTheClock)
{
    Sim::Options options;
    // Without a frame there is no point to click, so the toggle must use the element's press
    // action, which leaves no mouse events behind.
    options.clockHasFrame = false;
    Sim& s = install(options);
    EXPECT_TRUE(run(NotificationCenterToggle::toggle()));
    EXPECT_TRUE(s.isPanelOpen());
    EXPECT_TRUE(s.deliveredEvents().isEmpty()) << "pressed, not clicked";
}

TEST_F(SimulationTest, ABlindClickCountsOnlyWhenThePanelIsSeenToChange)
{
    // No clock anywhere: two attempts 0.3 s apart, then a click at the usual place, which
    // here hits nothing.
    Sim::Options options;
    options.clockHost.clear();
    Sim& s = install(options);
    EXPECT_FALSE(run(NotificationCenterToggle::toggle()));
    EXPECT_EQ(waits, QList<double>({ 0.3, 0.3 }));
    // The click was really sent, yet toggle() reports false, because success is judged by the
    // panel changing and not by the click going out.
    ASSERT_EQ(s.deliveredEvents().size(), 2);
    EXPECT_EQ(s.deliveredEvents()[0].location, QPointF(1392, 12));
    EXPECT_FALSE(s.isPanelOpen());
}

TEST_F(SimulationTest, ABlindClickThatOpensThePanelCounts)
{
    // A menu extra the finder does not know (no identifier, no clock words) sits where the
    // clock usually is and opens the panel.
    load(R"({"hosts": [{"bundleID": "com.example.menubar", "extrasMenuBar": {"role": "AXMenuBar", "children": [
        {"role": "AXMenuBarItem", "title": "•", "frame": [1380, 0, 60, 24], "actions": ["AXPress"], "on": {"AXPress": "togglePanel"}}]}}]})");
    // Makes sure the blind path is the one tested. The item spans x 1380 to 1440 and y 0 to 24, so
    // the usual point (1392, 12) falls on it.
    EXPECT_FALSE(MenuBarClock::findInAnyHost());
    EXPECT_TRUE(run(NotificationCenterToggle::toggle()));
    EXPECT_TRUE(sim->isPanelOpen());
}
