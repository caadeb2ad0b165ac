/*
 * Drives the edge handles through a real controller and windows, with scripted screens and a
 * hand-run queue in place of a desktop and a clock. Geometry is first checked as plain arithmetic
 * in a space whose y grows upwards; the later tests read window frames in Qt's space, where y
 * grows downwards. Screen, preference, panel and hover changes enter through the controller or as
 * window events, and their effect is read from each handle's model and window. Delayed work
 * happens only when a test runs the queue.
 */
#include "Edge/EdgeHandleController.h"
#include "Edge/EdgeHandleModel.h"
#include "Edge/EdgeHandleWindow.h"
#include "Support/ShellFixture.h"
#include "TestSupport/Waiting.h"

#include <QQuickItem>
#include <QTest>

namespace {

// The controller reads the fields below through callbacks that capture this fixture, so it must
// not outlive the fixture; each test keeps it in a local variable.
class EdgeFixture : public ShellFixture {
protected:
    std::unique_ptr<EdgeHandleController> make(EdgeHandleSide side = EdgeHandleSide::right)
    {
        auto controller = std::make_unique<EdgeHandleController>(
            EdgeHandleController::Configuration{ side, "Notifications", "Opens the Kestovan notification panel",
                                                 [this] { return showsHandle; }, [this] { return position; },
                                                 [this] { ++activations; } },
            screens, queue);
        // Handles exist only after start(), and tests index handles()[0] right after make().
        controller->start();
        return controller;
    }

    // Frames come in handle order and include hidden windows, so visibility is checked separately
    // with shownCount().
    static QList<QRectF> frames(const EdgeHandleController& controller)
    {
        QList<QRectF> result;
        for (const auto& handle : controller.handles())
            result.append(handle->window->frame());
        return result;
    }
    // Tells handles that exist but are hidden (panel open) from handles that were never built
    // (preference off), which handles().size() alone cannot do.
    static int shownCount(const EdgeHandleController& controller)
    {
        int shown = 0;
        for (const auto& handle : controller.handles())
            shown += handle->window->isVisible() ? 1 : 0;
        return shown;
    }

    // Changing this or position does nothing by itself: a test must call preferencesChanged() for
    // the controller to ask again.
    bool showsHandle = true;
    EdgeHandlePosition position = EdgeHandlePosition::middle;
    int activations = 0;
};

}

TEST(EdgeHandleGeometry, FramesOnAVisibleFrameInTheBottomLeftSpace)
{
    using P = EdgeHandlePosition;
    const QRectF visible(0, 0, 1440, 875); // 1440x900 under a 25 pt bar
    struct Case { EdgeHandleSide side; P position; bool revealed; QRectF frame; };
    const Case cases[] = {
        { EdgeHandleSide::right, P::middle, false, { 1430, 378, 10, 120 } }, // 437.5 - 60 = 377.5 -> 378
        { EdgeHandleSide::right, P::top, true, { 1418, 875 - 144, 22, 120 } },
        { EdgeHandleSide::left, P::bottom, false, { 0, 24, 10, 120 } },
        { EdgeHandleSide::left, P::bottom, true, { 0, 24, 22, 120 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EdgeHandleGeometry::frame(visible, c.side, c.position, c.revealed), c.frame);
    // Halves round away from zero on both sides of the origin.
    EXPECT_EQ(EdgeHandleGeometry::frame(QRectF(0, 0, 100, 921), EdgeHandleSide::right, P::middle, false).y(), 401);
    // Traced: -1001 + 460.5 - 60 = -600.5, which becomes -601. The case above gives 400.5 and 401,
    // so rounding by adding a half and flooring would pass there and fail here with -600.
    EXPECT_EQ(EdgeHandleGeometry::frame(QRectF(0, -1001, 100, 921), EdgeHandleSide::right, P::middle, false).y(), -601);
    // A Dock on the right: the handle hugs the visible frame, left of the Dock.
    EXPECT_EQ(EdgeHandleGeometry::frame(QRectF(0, 0, 1370, 875), EdgeHandleSide::right, P::middle, false).x(), 1360);
}

TEST_F(EdgeFixture, OneHandlePerScreenRebuiltWhenScreensOrPreferencesChange)
{
    auto controller = make();
    ASSERT_EQ(controller->handles().size(), 1u);
    // In Qt's space: x = 1440 - 10; the middle of the visible frame (25..900) minus 60.
    EXPECT_EQ(frames(*controller), QList<QRectF>({ QRectF(1430, 900 - 378 - 120, 10, 120) }));
    EXPECT_EQ(shownCount(*controller), 1);

    // Handles follow the order of the screen list, so index 1 below is the handle on display().
    screens.setScreens({ laptop(), display() });
    ASSERT_EQ(controller->handles().size(), 2u);
    EXPECT_EQ(controller->handles()[1]->window->frame().right(), 3360);
    EXPECT_EQ(shownCount(*controller), 2);

    showsHandle = false;
    // Switched off, the handles are removed, not merely hidden. Switching on again builds one for
    // each of the two screens still set.
    controller->preferencesChanged();
    EXPECT_TRUE(controller->handles().empty());
    showsHandle = true;
    position = EdgeHandlePosition::top;
    controller->preferencesChanged();
    ASSERT_EQ(controller->handles().size(), 2u);
    // Top in Qt's space is the 25 of the bar plus the 24 margin, so y = 49; the resting width of
    // 10 puts x at 1430.
    EXPECT_EQ(controller->handles()[0]->window->frame(), QRectF(1430, 25 + 24, 10, 120));
}

TEST_F(EdgeFixture, HandlesHideWhileThePanelIsOpenAndComeBackAtRest)
{
    auto controller = make();
    EdgeHandleController::Handle& handle = *controller->handles()[0];
    controller->hoverChanged(true, handle);
    ASSERT_TRUE(handle.model->isRevealed());
    // Opening the panel must also end the hover: a handle left revealed would come back wide when
    // the panel closes.
    controller->panelVisibilityChanged(true);
    EXPECT_FALSE(handle.model->isRevealed());
    EXPECT_EQ(shownCount(*controller), 0);
    // Hovering does nothing while the panel is open; a screen change builds hidden handles.
    controller->hoverChanged(true, handle);
    EXPECT_FALSE(handle.model->isRevealed());
    // A screen change rebuilds the handles, so from here on they are fetched from the controller
    // again and the reference taken above is no longer used.
    screens.setScreens({ laptop(), display() });
    EXPECT_EQ(controller->handles().size(), 2u);
    EXPECT_EQ(shownCount(*controller), 0);
    controller->panelVisibilityChanged(false);
    EXPECT_EQ(shownCount(*controller), 2);
    EXPECT_DOUBLE_EQ(controller->handles()[0]->window->frame().width(), 10);
}

TEST_F(EdgeFixture, HoverWidensAtOnceAndNarrowsAfterTheTabSlidBackUnlessThePointerReturned)
{
    auto controller = make();
    EdgeHandleController::Handle& handle = *controller->handles()[0];
    QEnterEvent enter({ 5, 60 }, { 5, 60 }, { 1435, 460 });
    // sendEvent delivers synchronously, so the reveal and the wider frame can be checked without
    // waiting. The right edge stays at 1440: 1418 + 22, as 1430 + 10 before.
    QCoreApplication::sendEvent(handle.window.get(), &enter);
    EXPECT_TRUE(handle.model->isRevealed());
    EXPECT_EQ(handle.window->frame(), QRectF(1418, 402, 22, 120));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(handle.window.get(), &leave);
    EXPECT_FALSE(handle.model->isRevealed());
    // Model and window part ways here: the tab is told to slide back at once, while the window
    // keeps its 22 until the queued step runs. Narrowing it straight away would cut off the tab
    // during its slide.
    EXPECT_DOUBLE_EQ(handle.window->frame().width(), 22);
    ASSERT_EQ(queue.pending().size(), 1);
    EXPECT_DOUBLE_EQ(queue.pending().first().delay, 0.24);
    // Back within 0.24 s: the window stays wide.
    controller->hoverChanged(true, handle);
    // Running the queue after the pointer returned must not narrow the window. The test leaves
    // open whether the pending step was cancelled or finds the handle revealed.
    queue.runAll();
    EXPECT_DOUBLE_EQ(handle.window->frame().width(), 22);
    controller->hoverChanged(false, handle);
    queue.runAll();
    EXPECT_DOUBLE_EQ(handle.window->frame().width(), 10);
}

TEST_F(EdgeFixture, ClickingTheSliverAtRestActivates)
{
    auto controller = make();
    EdgeHandleWindow& window = *controller->handles()[0]->window;
    // The window is 10 wide and the tab inside starts at 10 - 22 + 18 = 6, so x = 8 lands on the
    // visible sliver.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(8, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
    // A release outside the window (a drag that left it) is no click.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(8, 60));
    // x = 40 lies outside the window at either width, 10 or 22. The count must stay at 1 from the
    // click before.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(40, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
}

TEST_F(EdgeFixture, TheViewShowsTheSliverAtRestAndTheChevronWhenRevealed)
{
    auto controller = make();
    EdgeHandleController::Handle& handle = *controller->handles()[0];
    EdgeHandleWindow& window = *handle.window;
    // A QML file that failed to load leaves no root object, so this stops the test with the QML
    // message before rootObject() is dereferenced.
    ASSERT_TRUE(window.errors().isEmpty()) << window.errors().first().toString().toStdString();
    auto* tab = window.rootObject()->findChild<QQuickItem*>("tab");
    auto* chevron = window.rootObject()->findChild<QQuickItem*>("chevron");
    ASSERT_TRUE(tab && chevron);
    // At rest: the 22 pt tab in a 10 pt window, pushed 18 pt towards the edge: 4 pt show.
    EXPECT_DOUBLE_EQ(window.rootObject()->width() - tab->x(), 4);
    EXPECT_DOUBLE_EQ(chevron->opacity(), 0);
    // Revealed (without animation, so the test sees the end state): the window is 22 wide.
    handle.model->setRevealed(true, false);
    // Setting the model directly goes past the controller, which otherwise widens the window on
    // hover, so the test sets the revealed frame itself.
    window.setFrame(QRectF(1418, 402, 22, 120));
    // The root item takes the window's new size only once the resize has been processed; read
    // earlier, tab->x() could still belong to the 10 wide window.
    ASSERT_TRUE(Waiting::until([&] { return window.rootObject()->width() == 22; }));
    EXPECT_DOUBLE_EQ(tab->x(), 0);
    EXPECT_DOUBLE_EQ(chevron->opacity(), 1);
}
