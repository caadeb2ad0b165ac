/*
 * Follows the gesture tutorial from its step model, through the arithmetic of its looping drawing,
 * to the live window and a rendered picture. Swipes reach the window, which passes them to the
 * model; the model counts a step only when it is the current one, and the QML items show the
 * result. Finishing by the button or by closing the window ends in the same callback. The render
 * test needs its scenes registered before it can look one up.
 */
#include "Activation/ApplicationActivation.h"
#include "Neighbours/AppActivation.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "Onboarding/GestureTutorialScenes.h"
#include "Onboarding/GestureTutorialModel.h"
#include "Onboarding/GestureTutorialWindow.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Step = GestureTutorialStep;

// Counts pixels near the green (52, 199, 89) by the sum of the three channel differences. (60,
// 190, 100) differs by 8 + 9 + 11 = 28 and counts; (70, 199, 115) differs by 18 + 0 + 26 = 44 and
// does not. The tolerance lets slightly blended edge pixels count.
int successPixels(const QImage& image, const QRect& rect)
{
    // Clipping keeps pixelColor() inside the image. A rectangle wholly outside gives an empty
    // area, so the loops do not run and the count is 0.
    const QRect area = rect.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - 52) + std::abs(c.green() - 199) + std::abs(c.blue() - 89) < 40)
                ++count;
        }
    }
    return count;
}

}

TEST(GestureTutorialModel, StepsCountOnlyInListOrder)
{
    // The flag decides whether the two widgets steps follow the two for notifications.
    GestureTutorialModel twoSteps(false);
    EXPECT_EQ(twoSteps.steps(), QList<Step>({ Step::openNotifications, Step::closeNotifications }));
    EXPECT_EQ(twoSteps.counterText(), QStringLiteral("0 of 2 done"));

    GestureTutorialModel model(true);
    EXPECT_EQ(model.steps().size(), 4);
    EXPECT_EQ(model.counterText(), QStringLiteral("0 of 4 done"));
    // Out of order: the widgets before the notifications, a close before the open.
    model.record(Step::openWidgets);
    model.record(Step::closeNotifications);
    EXPECT_TRUE(model.completed().isEmpty());
    EXPECT_EQ(model.current(), Step::openNotifications);
    model.record(Step::openNotifications);
    // The repeat is ignored because the current step has already moved on to closeNotifications.
    model.record(Step::openNotifications);
    EXPECT_EQ(model.completed().size(), 1);
    for (Step step : { Step::closeNotifications, Step::openWidgets, Step::closeWidgets })
        model.record(step);
    // With every step done there is no current one, so callers must handle an empty optional.
    EXPECT_EQ(model.current(), std::nullopt);
    EXPECT_TRUE(model.isDone());
    EXPECT_EQ(model.counterText(), QStringLiteral("4 of 4 done"));
}

TEST(GestureDemoMath, TheLoopAndTheDrawingsPositions)
{
    using namespace GestureDemoMath;
    // Phase 0: invisible at 0.7 scale; 0.12: fully there, not moved yet; 0.37: halfway.
    EXPECT_DOUBLE_EQ(motion(0).presence, 0);
    EXPECT_DOUBLE_EQ(motion(0.12).presence, 1);
    EXPECT_DOUBLE_EQ(motion(0.12).progress, 0);
    EXPECT_NEAR(motion(0.37).progress, 0.5, 1e-12);
    EXPECT_NEAR(motion(0.68).presence, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(motion(0.8).presence, 0);
    // Progress stays at 1 while the drawing is invisible, so the jump back to the start of the
    // next loop is never seen.
    EXPECT_DOUBLE_EQ(motion(0.8).progress, 1);
    // One loop lasts 2.2 s: a thousand whole loops drop out and 0.814 / 2.2 = 0.37 remains. The
    // tolerance covers the rounding of the large time value.
    EXPECT_NEAR(phase(2.2 * 1000 + 0.814), 0.37, 1e-9);

    EXPECT_NEAR(fingerX(Step::openNotifications, 280, 0.5), 196, 1e-9);
    // Halfway between just outside, 180, and fully shown, 121. The latter is 180 - 5 - 54: a 54
    // wide panel held 5 from the edge.
    EXPECT_NEAR(panelX(Step::openNotifications, 180, screenProgress(Step::openNotifications, 0.5)), 150.5, 1e-9);
    // Closing the notifications: fully shown at the start, just outside at the end.
    EXPECT_NEAR(panelX(Step::closeNotifications, 180, screenProgress(Step::closeNotifications, 0)), 121, 1e-9);
    EXPECT_NEAR(panelX(Step::closeNotifications, 180, screenProgress(Step::closeNotifications, 1)), 180, 1e-9);
    // Opening the widgets: from just outside the left edge to 5 in.
    EXPECT_NEAR(panelX(Step::openWidgets, 180, screenProgress(Step::openWidgets, 0)), -54, 1e-9);
    // The widgets panel mirrors this on the left: from -54 to 5 it travels 59, the same distance
    // as from 180 to 121.
    EXPECT_NEAR(panelX(Step::openWidgets, 180, screenProgress(Step::openWidgets, 1)), 5, 1e-9);
    // The glow marks the edge where a swipe starts, so only the two opening steps have it.
    EXPECT_TRUE(showsEdgeGlow(Step::openWidgets));
    EXPECT_TRUE(showsEdgeGlow(Step::openNotifications));
    EXPECT_FALSE(showsEdgeGlow(Step::closeNotifications));
    EXPECT_FALSE(showsEdgeGlow(Step::closeWidgets));
}

TEST(GestureTutorialWindow, SwipesTickTheStepsAndAnyCloseFinishesOnce)
{
    TemporaryHome home;
    ScriptedApplicationActivation activation;
    AppActivation policy;
    bool widgets = false;
    // The last argument is asked again when a tutorial is shown, which lets the test switch from
    // two steps to four later. The objects passed in are declared earlier and so outlive the
    // window.
    GestureTutorialWindow tutorial(home.defaults(), activation, policy, [&] { return widgets; });
    int finishes = 0;
    int secondFinishes = 0;
    tutorial.show([&] { ++finishes; });
    // Showing while already open keeps the first tutorial and its callback; this second callback
    // is dropped, as secondFinishes confirms below.
    tutorial.show([&] { ++secondFinishes; });
    ASSERT_NE(tutorial.window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tutorial.window()));
    EXPECT_EQ(tutorial.window()->size(), QSize(580, 800));
    EXPECT_EQ(policy.policy(), AppActivation::Policy::regular);
    QQuickItem* root = tutorial.window()->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(QuickItems::named(root, QStringLiteral("tutorialCounter"))->property("text").toString(), QStringLiteral("0 of 2 done"));

    tutorial.notificationsSwiped(false); // a close first counts for nothing
    tutorial.notificationsSwiped(true);
    tutorial.widgetsSwiped(true);        // not taught here
    tutorial.notificationsSwiped(false);
    // Lets queued work run so that the QML items reflect the recorded swipes before their
    // visibility is read.
    Waiting::queuedWorkRun();
    EXPECT_TRUE(tutorial.model()->isDone());
    EXPECT_TRUE(QuickItems::named(root, QStringLiteral("tutorialDone"))->isVisible());
    QQuickItem* continueButton = QuickItems::named(root, QStringLiteral("tutorialContinue"));
    ASSERT_TRUE(continueButton && continueButton->isVisible());
    EXPECT_FALSE(QuickItems::named(root, QStringLiteral("tutorialSkip"))->isVisible());
    // The click takes window coordinates, so the button's centre is mapped out of the button's own
    // space first.
    QTest::mouseClick(tutorial.window(), Qt::LeftButton, {},
                      continueButton->mapToScene(QPointF(continueButton->width() / 2, continueButton->height() / 2)).toPoint());
    Waiting::queuedWorkRun();
    // Finishing gives up the window, so root and continueButton must not be used past this point.
    EXPECT_EQ(tutorial.window(), nullptr);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(secondFinishes, 0);
    EXPECT_TRUE(tutorial.hasCompleted());
    EXPECT_EQ(policy.policy(), AppActivation::Policy::accessory);

    // Swipes with no tutorial open are ignored; the window manager's close finishes too.
    tutorial.notificationsSwiped(true);
    widgets = true;
    // A completed tutorial can be shown again, and its new callback is the one that runs.
    tutorial.show([&] { ++finishes; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tutorial.window()));
    EXPECT_EQ(tutorial.model()->steps().size(), 4);
    // Closing is waited for, not assumed to be immediate. The count of 2 afterwards shows that
    // this close finished the tutorial exactly once.
    tutorial.window()->close();
    ASSERT_TRUE(Waiting::until([&] { return tutorial.window() == nullptr; }));
    EXPECT_EQ(finishes, 2);
}

// Half-way: two rows ticked in green and the drawing on the stage; done: the large check.
TEST(GestureTutorialRender, HalfWayAndDone)
{
    // Registers the scenes; without it the lookup by name below would find nothing.
    GestureTutorialScenes::add();
    const auto scene = GalleryScenes::find(QStringLiteral("gesture-tutorial"));
    ASSERT_TRUE(scene);
    const auto result = SceneRenderer::render(scene->source, scene->prepare());
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QImage image = result.image;
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    // Saved before the checks on size and colour, so a picture that fails them can still be looked
    // at.
    if (!keep.isEmpty())
        image.save(keep + QStringLiteral("/gesture-tutorial.png"));
    // Three tutorial states stand side by side, each 580 wide, so moving a rectangle by 580
    // reaches the same place in the next state.
    ASSERT_EQ(image.size(), QSize(3 * 580, 800));
    const QRect checklist(28, 560, 100, 160);
    EXPECT_GT(successPixels(image, checklist), 60) << "two ticked rows";
    EXPECT_GT(successPixels(image, checklist.translated(580, 0)), 60);
    const QRect stage(28, 120, 524, 400);
    // A few stray matches are allowed, far below the 500 that the large check must exceed. The
    // done state is the third, so its stage starts at x = 28 + 1160 = 1188.
    EXPECT_LT(successPixels(image, stage), 10) << "a step is current: no large check";
    EXPECT_GT(successPixels(image, stage.translated(2 * 580, 0)), 500) << "the done state's check";
}
