/*
 * Tests a floating guide that opens a System Settings privacy pane, places itself beside that
 * window, and closes once the permission is granted. Probes, window list, running applications,
 * scheduler and activation are scripted, so a test changes what the guide will see, calls tick()
 * and then reads the result. The close after a grant waits in the scripted scheduler until
 * fireNext() runs it. A fixture puts its doubles into process-wide shared slots, so two fixtures
 * must not be alive at once.
 */
#include "Activation/ApplicationActivation.h"
#include "Onboarding/FloatingPermissionGuide.h"
#include "PanelUI/Onboarding/PermissionGuideModel.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "Scheduler/Scheduler.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WindowServer/WindowList.h"
#include "Workspace/Workspace.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the scheduler and the activation must stay above the
// guide, whose initializer takes them.
struct GuideFixture {
    GuideFixture()
    {
        // The shared slots receive addresses of this fixture's own members, which is why the
        // destructor has to replace them before those members go.
        PermissionProbes::setShared(&probes);
        WindowList::setShared(&windows);
        // A test compares the whole list of opened URLs, so entries left by earlier tests have to
        // go first.
        Workspace::shared().clearOpenedURLs();
        Workspace::shared().setScriptedOpenAnswer([](const QUrl&) { return true; });
        // Read before the next line overwrites the list, so that the destructor can put it back.
        previousRunning = Workspace::shared().runningApplications();
        // The 77 here is repeated as the first value of the window entry in the first test, which
        // ties that window to System Settings.
        Workspace::shared().setRunningApplications({ { QStringLiteral("com.apple.systempreferences"), QStringLiteral("System Settings"), QString(), 77 } });
        // Records isShowing() as it stands at each signal, so the list is a history: a close and a
        // reopening stay visible in it even when the final state is unchanged.
        QObject::connect(&PermissionGuideEvents::shared(), &PermissionGuideEvents::visibilityDidChange, &guide,
                         [this] { visibility.append(guide.isShowing()); });
    }
    ~GuideFixture()
    {
        PermissionProbes::setShared(nullptr);
        WindowList::setShared(nullptr);
        Workspace::shared().setRunningApplications(previousRunning);
        Workspace::shared().clearOpenedURLs();
    }

    TemporaryHome home;
    ScriptedPermissionProbes probes;
    ScriptedWindowList windows;
    ScriptedScheduler scheduler;
    ScriptedApplicationActivation activation;
    FloatingPermissionGuide guide { scheduler, activation };
    QList<bool> visibility;
    QList<RunningApplication> previousRunning;
};

}

TEST(PermissionGuide, OpensThePaneFollowsSystemSettingsAndClosesAfterTheGrant)
{
    GuideFixture fixture;
    int finishes = 0;
    fixture.guide.show(PermissionGuide::Kind::fullDiskAccess, [&] { ++finishes; });
    EXPECT_TRUE(fixture.guide.isShowing());
    EXPECT_EQ(fixture.visibility, QList<bool>({ true }));
    EXPECT_TRUE(fixture.guide.isTicking());
    EXPECT_EQ(Workspace::shared().openedURLs(),
              QList<QUrl>({ QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles")) }));
    ASSERT_NE(fixture.guide.panel(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fixture.guide.panel()));
    EXPECT_EQ(fixture.guide.panel()->width(), FloatingPermissionGuide::width);

    // No System Settings window yet: the top right corner, 20 in.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1. On an available area 1920 wide starting
    // at 0, a panel 300 wide lands at x = 1919 + 1 - 20 - 300 = 1600.
    EXPECT_EQ(fixture.guide.panel()->position(), QPoint(available.right() + 1 - 20 - fixture.guide.panel()->width(), available.top() + 20));

    // System Settings appears at the left edge: the guide moves to its right, 14 apart, tops
    // aligned, on the next check.
    const int screenHeight = QGuiApplication::screens().first()->geometry().height();
    fixture.windows.windows = { { 77, 0, { { "X", available.left() }, { "Y", 60 }, { "Width", 200 }, { "Height", screenHeight - 200 } } } };
    fixture.guide.tick();
    EXPECT_EQ(fixture.guide.panel()->position(), QPoint(available.left() + 200 + 14, 60));

    // Granted: the success line, then 1.2 s later the guide closes and the program returns.
    fixture.probes.fullDisk = true;
    // The second tick still sees the grant, yet one close must be pending: repeated checks may not
    // queue further ones.
    fixture.guide.tick();
    fixture.guide.tick();
    ASSERT_EQ(fixture.scheduler.pending().size(), 1);
    EXPECT_DOUBLE_EQ(fixture.scheduler.pending().first().seconds, 1.2);
    QQuickItem* success = QuickItems::named(fixture.guide.panel()->rootObject(), QStringLiteral("guideSuccess"));
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->isVisible());
    // Revoked again within the 1.2 s: the close still happens.
    fixture.probes.fullDisk = false;
    // Nothing waits for real time here; the delayed close runs inside this call.
    fixture.scheduler.fireNext();
    EXPECT_FALSE(fixture.guide.isShowing());
    EXPECT_FALSE(fixture.guide.isTicking());
    EXPECT_EQ(fixture.visibility, QList<bool>({ true, false }));
    EXPECT_EQ(fixture.activation.activations, 1);
    EXPECT_EQ(finishes, 1);
}

TEST(PermissionGuide, ShowingAnotherGuideDropsTheFirstsFinishAndAStaleCloseDoesNothing)
{
    GuideFixture fixture;
    int firstFinishes = 0;
    int secondFinishes = 0;
    // Granted before the guide is shown, so a single tick is enough to queue the close.
    fixture.probes.fullDisk = true;
    fixture.guide.show(PermissionGuide::Kind::fullDiskAccess, [&] { ++firstFinishes; });
    fixture.guide.tick();
    ASSERT_EQ(fixture.scheduler.pending().size(), 1);
    // Replacing a guide reports a hide and then a show, but the first guide's finish callback is
    // dropped rather than run.
    fixture.guide.show(PermissionGuide::Kind::controlOtherApps, [&] { ++secondFinishes; });
    EXPECT_EQ(fixture.visibility, QList<bool>({ true, false, true }));
    EXPECT_EQ(Workspace::shared().openedURLs().last(),
              QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility")));
    // The first guide's delayed close finds another guide and leaves it alone.
    while (fixture.scheduler.fireNext()) { }
    EXPECT_TRUE(fixture.guide.isShowing());
    EXPECT_EQ(firstFinishes, 0);
    // Being replaced does not count as an end that brings the program forward, so no activation
    // was requested.
    EXPECT_EQ(fixture.activation.activations, 0);

    // The close button ends it at once, running its finish once.
    Waiting::queuedWorkRun();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fixture.guide.panel()));
    QQuickItem* close = QuickItems::named(fixture.guide.panel()->rootObject(), QStringLiteral("guideClose"));
    ASSERT_NE(close, nullptr);
    // The click needs a position in the window, so the middle of the button is mapped from the
    // item's own coordinates to the scene's.
    QTest::mouseClick(fixture.guide.panel(), Qt::LeftButton, {}, close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    Waiting::queuedWorkRun();
    EXPECT_FALSE(fixture.guide.isShowing());
    EXPECT_EQ(secondFinishes, 1);
    // Closing a guide that is already closed must not run the finish callback a second time.
    fixture.guide.close();
    EXPECT_EQ(secondFinishes, 1);
}

TEST(PermissionGuide, TheLimitedAccessibilityKeepsTheStepsWithItsNotice)
{
    GuideFixture fixture;
    fixture.probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    fixture.guide.show(PermissionGuide::Kind::controlOtherApps);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fixture.guide.panel()));
    QQuickItem* root = fixture.guide.panel()->rootObject();
    EXPECT_TRUE(QuickItems::named(root, QStringLiteral("guideLimitedNote"))->isVisible());
    EXPECT_TRUE(QuickItems::named(root, QStringLiteral("guideSteps"))->isVisible());
    EXPECT_FALSE(QuickItems::named(root, QStringLiteral("guideSuccess"))->isVisible());
    fixture.guide.tick();
    // Limited access is not taken as a grant: even after a check, no delayed close is queued.
    EXPECT_TRUE(fixture.scheduler.pending().isEmpty());
}
