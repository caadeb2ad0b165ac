#include "Screens/ScreenSpace.h"
#include "Screens/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Two screens side by side: a 1440x900 laptop with a 25 pt bar and a 1920x1080 display
// to its right whose top is 90 pt lower.
QList<ScreenInfo> twoScreens()
{
    return { ScriptedScreens::screen("laptop", QRectF(0, 0, 1440, 900), 25),
             ScriptedScreens::screen("display", QRectF(1440, 90, 1920, 1080), 0) };
}

}

TEST(Screens, ScreenUnderMouseIsTheFirstWhoseFrameHoldsThePointerElseTheMainScreen)
{
    ScriptedScreens screens(twoScreens());
    struct Case {
        QPointF mouse;
        QString expected;
    };
    const Case cases[] = {
        { { 100, 100 }, "laptop" },
        { { 1439.5, 899.5 }, "laptop" },
        { { 1440, 100 }, "display" },   // the shared edge belongs to the right screen only
        { { 3359, 1169 }, "display" },
        { { 3360, 500 }, "laptop" },    // outside every frame: the main screen
        { { 1500, 50 }, "laptop" },     // above the lower display: outside too
        { { -5, -5 }, "laptop" },
    };
    for (const Case& c : cases) {
        screens.setMouseLocation(c.mouse);
        ASSERT_TRUE(screens.screenUnderMouse().has_value());
        EXPECT_EQ(screens.screenUnderMouse()->name, c.expected) << c.mouse.x() << "," << c.mouse.y();
    }
    EXPECT_FALSE(screens.screenContaining({ 3360, 500 }).has_value());
}

TEST(Screens, NoScreenMeansNoMainScreenAndNothingUnderTheMouse)
{
    ScriptedScreens screens;
    EXPECT_FALSE(screens.mainScreen().has_value());
    EXPECT_FALSE(screens.screenUnderMouse().has_value());
}

TEST(Screens, ScriptedChangesAndWakeAreSignalled)
{
    ScriptedScreens screens(twoScreens());
    QSignalSpy changed(&screens, &Screens::screensChanged);
    QSignalSpy woke(&screens, &Screens::didWake);
    screens.setScreens({ twoScreens().first() });
    screens.simulateWake();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(woke.count(), 1);
    EXPECT_EQ(screens.screens().size(), 1);
}

TEST(Screens, MenuBarHeightIsTheGapAboveTheVisibleFrame)
{
    const QList<ScreenInfo> screens = twoScreens();
    EXPECT_DOUBLE_EQ(screens[0].menuBarHeight(), 25);
    EXPECT_DOUBLE_EQ(screens[1].menuBarHeight(), 0);
    // A dock on the right narrows the visible frame but is no bar at the top.
    ScreenInfo docked = screens[0];
    docked.visibleFrame = QRectF(0, 25, 1370, 875);
    EXPECT_DOUBLE_EQ(docked.menuBarHeight(), 25);
}

TEST(ScreenSpace, ConvertsBetweenTopLeftAndBottomLeftAboutThePrimaryScreen)
{
    const QRectF primary(0, 0, 1440, 900);
    struct Case {
        QRectF qt;
        QRectF bottomLeft;
    };
    const Case cases[] = {
        // The visible frame of a 1440x900 screen with a 25 pt bar.
        { QRectF(0, 25, 1440, 875), QRectF(0, 0, 1440, 875) },
        // The side panel: 850 wide, 8 from the right and bottom, visible height - 16 high.
        { QRectF(582, 33, 850, 859), QRectF(582, 8, 850, 859) },
        // A screen right of the primary whose top is 90 pt lower reaches below y = 0.
        { QRectF(1440, 90, 1920, 1080), QRectF(1440, -270, 1920, 1080) },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenSpace::toBottomLeft(c.qt, primary), c.bottomLeft);
        EXPECT_EQ(ScreenSpace::fromBottomLeft(c.bottomLeft, primary), c.qt);
    }
    EXPECT_EQ(ScreenSpace::toBottomLeft(QPointF(100, 0), primary), QPointF(100, 900));
    EXPECT_EQ(ScreenSpace::fromBottomLeft(QPointF(100, 900), primary), QPointF(100, 0));
    // A primary screen that does not start at the origin shifts both axes.
    EXPECT_EQ(ScreenSpace::toBottomLeft(QRectF(110, 20, 10, 10), QRectF(100, 20, 800, 600)), QRectF(10, 590, 10, 10));
}

TEST(SystemScreens, ReportsQtScreensWithThePrimaryFirst)
{
    SystemScreens screens;
    const QList<ScreenInfo> all = screens.screens();
    ASSERT_EQ(all.size(), QGuiApplication::screens().size());
    ASSERT_FALSE(all.isEmpty());
    const QScreen* primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(all.first().name, primary->name());
    EXPECT_EQ(all.first().frame, QRectF(primary->geometry()));
    EXPECT_EQ(all.first().visibleFrame, QRectF(primary->availableGeometry()));
}
