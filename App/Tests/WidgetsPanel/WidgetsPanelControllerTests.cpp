#include "Panel/WindowFrameAnimator.h"
#include "WidgetsPanelTestbed.h"

#include <QKeyEvent>
#include <QWindow>

namespace {

// Qt's space on the laptop: the visible frame is 0, 25, 1440, 875.
const QRectF openFrame(0, 35, 400, 855);
const QRectF closedFrame(-430, 35, 400, 855);

}

TEST_F(WidgetsPanelFixture, HotKeyOpensOnTheScreenUnderThePointerAndClosesAgain)
{
    host();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(pressHotKey(), HotKeyCenter::handled);
    EXPECT_TRUE(controller().isOpen());
    EXPECT_TRUE(store().isVisible());
    EXPECT_TRUE(controller().hasMonitors());
    EXPECT_EQ(window().frame(), closedFrame);
    advance(0.16); // half of 0.32 s, eased out: 0.75 of the way
    EXPECT_DOUBLE_EQ(window().frame().x(), -430 + 0.75 * 430);
    advance(0.16);
    EXPECT_EQ(window().frame(), openFrame);

    EXPECT_EQ(pressHotKey(), HotKeyCenter::handled);
    EXPECT_FALSE(controller().isOpen());
    EXPECT_FALSE(store().isVisible());
    EXPECT_FALSE(controller().hasMonitors());
    advance(0.16); // eased in: a quarter of the way
    EXPECT_DOUBLE_EQ(window().frame().x(), -0.25 * 430);
    EXPECT_TRUE(window().isVisible());
    advance(0.16);
    EXPECT_EQ(window().frame(), closedFrame);
    EXPECT_FALSE(window().isVisible());

    // On the second screen when the pointer is there.
    screens.setScreens({ laptop(), display() });
    screens.setMouseLocation({ 2000, 500 });
    pressHotKey();
    advance(1);
    EXPECT_EQ(window().frame(), QRectF(1440, 100, 400, 1060));
}

TEST_F(WidgetsPanelFixture, ReopeningDuringTheClosingSlideStartsTheProvidersAgain)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "system" }));
    pressHotKey();
    advance(1);
    journal.take();
    pressHotKey();
    advance(0.1);
    const double x = window().frame().x();
    EXPECT_EQ(journal.take(), QStringList({ "system.stop" }));
    pressHotKey();
    EXPECT_TRUE(controller().isOpen());
    EXPECT_TRUE(store().isVisible()) << "told again that the panel appears";
    EXPECT_EQ(journal.take(), QStringList({ "system.start" }));
    EXPECT_EQ(window().frame().x(), x) << "goes on from where it is";
    advance(0.1);
    EXPECT_GT(window().frame().x(), x);
    advance(1);
    EXPECT_EQ(window().frame(), openFrame);
    EXPECT_TRUE(window().isVisible());
}

TEST_F(WidgetsPanelFixture, SwitchingThePanelOffClosesItAndDropsTheHotKey)
{
    pressHotKey();
    ASSERT_EQ(hotKeys.registrations().size(), 1);
    settings.setEnabled(false);
    EXPECT_FALSE(controller().isOpen());
    EXPECT_TRUE(hotKeys.registrations().isEmpty());
    EXPECT_EQ(pressHotKey(), HotKeyCenter::eventNotHandled);
    host().show();
    host().toggle();
    EXPECT_FALSE(controller().isOpen());
    settings.setEnabled(true);
    settings.setEnabled(true);
    EXPECT_EQ(hotKeys.registrations().size(), 1) << "registered once";
    settings.setLayout(WidgetsPanelLayout::panel);
    EXPECT_EQ(hotKeys.registrations().size(), 1);
    pressHotKey();
    EXPECT_TRUE(controller().isOpen());
}

TEST_F(WidgetsPanelFixture, EscapeClosesUnlessATitledWindowHasTheKeys)
{
    pressHotKey();
    advance(1);
    QWindow titled;
    titled.setFlags(Qt::Window);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&titled, &escape);
    EXPECT_TRUE(controller().isOpen()) << "the settings window's Escape is its own";
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &other);
    EXPECT_TRUE(controller().isOpen());
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &again);
    EXPECT_FALSE(controller().isOpen());
}

TEST_F(WidgetsPanelFixture, ClicksInOtherApplicationsCloseTheOpenPanel)
{
    pressHotKey();
    advance(1);
    events.postMouseDown({ 200, 300 }); // on the panel
    EXPECT_TRUE(controller().isOpen());
    events.postMouseDown({ 900, 300 });
    EXPECT_FALSE(controller().isOpen());
    advance(1);
    events.postMouseDown({ 900, 300 });
    EXPECT_FALSE(window().isVisible());
}

TEST_F(WidgetsPanelFixture, SwipesFollowTheFingersAndSettleOnRelease)
{
    host();
    swipe.onEvent(EdgeSwipeEvent::changed(0.5));
    EXPECT_FALSE(window().isVisible()) << "ignored before a swipe began";
    swipe.onEvent(EdgeSwipeEvent::began(true));
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(controller().isOpen());
    swipe.onEvent(EdgeSwipeEvent::changed(0.4));
    EXPECT_DOUBLE_EQ(window().frame().x(), -430 + 0.4 * 430);
    swipe.onEvent(EdgeSwipeEvent::changed(-1));
    EXPECT_EQ(window().frame().x(), -430);
    swipe.onEvent(EdgeSwipeEvent::changed(1000));
    EXPECT_LT(window().frame().x(), 18);
    swipe.onEvent(EdgeSwipeEvent::changed(0.4));
    swipe.onEvent(EdgeSwipeEvent::ended(0.4, 0.6));
    EXPECT_TRUE(controller().isOpen());
    advance(1);
    EXPECT_EQ(window().frame(), openFrame);

    swipe.onEvent(EdgeSwipeEvent::began(false));
    swipe.onEvent(EdgeSwipeEvent::changed(0.5));
    swipe.onEvent(EdgeSwipeEvent::ended(0.5, 0));
    EXPECT_FALSE(controller().isOpen()) << "0.5 is not past half";
    advance(1);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(WidgetsPanelFixture, ASwipeSwitchedOffMidWaySettlesByItsProgress)
{
    struct Case {
        const char* name;
        double progress;
        bool offByPanel;
        bool open;
    };
    const QList<Case> cases = { { "most of the way, swipe off", 0.7, false, true },
                                { "a little way, swipe off", 0.3, false, false },
                                { "most of the way, panel off", 0.7, true, false } };
    host();
    for (const Case& c : cases) {
        settings.setEnabled(true);
        settings.setTrackpadSwipe(true);
        swipe.onEvent(EdgeSwipeEvent::began(true));
        swipe.onEvent(EdgeSwipeEvent::changed(c.progress));
        if (c.offByPanel)
            settings.setEnabled(false);
        else
            settings.setTrackpadSwipe(false);
        swipe.onEvent(EdgeSwipeEvent::ended(c.progress, 0)); // dropped
        advance(1);
        EXPECT_EQ(controller().isOpen(), c.open) << c.name;
        EXPECT_EQ(window().isVisible(), c.open) << c.name;
        EXPECT_EQ(window().frame().x(), c.open ? 0 : -430) << c.name;
        EXPECT_EQ(controller().hasMonitors(), c.open) << c.name;
        controller().close();
        advance(1);
    }
}

TEST_F(WidgetsPanelFixture, EditWidgetsOpensThePanelInEditMode)
{
    controller().editWidgets();
    EXPECT_TRUE(store().layout()->isEditing());
    EXPECT_TRUE(controller().isOpen());
    advance(1);
    controller().close();
    EXPECT_FALSE(store().layout()->isEditing()) << "closing ends editing";
}

TEST_F(WidgetsPanelFixture, RestingAtTheLeftEdgeOpensOnlyWhileHoverIsOn)
{
    host();
    EXPECT_FALSE(events.reportsPointerMotion()) << "nothing follows the pointer while hover is off";
    screens.setMouseLocation({ 0, 400 });
    events.postMouseMoved({ 0, 400 });
    queue.runAll();
    EXPECT_FALSE(controller().isOpen());

    settings.setEdgeHover(true);
    EXPECT_TRUE(events.reportsPointerMotion());
    events.postMouseMoved({ 0, 400 });
    queue.runAll();
    EXPECT_TRUE(controller().isOpen());

    settings.setEnabled(false);
    EXPECT_FALSE(events.reportsPointerMotion());
    EXPECT_FALSE(controller().isOpen());
}
