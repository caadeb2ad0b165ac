#include "Panel/PanelGeometry.h"
#include "Panel/SlidingPanelPresenter.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "Support/ShellFixture.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// The side panel on the laptop screen, in Qt's space: 850 wide, 8 pt from the right and
// bottom of the visible frame (y 25..900), so x = 1440 - 858 and y = 25 + 8.
const QRectF openOnLaptop(582, 33, 850, 859);

class PresenterFixture : public ShellFixture {
protected:
    template <typename Presenter>
    std::unique_ptr<Presenter> make()
    {
        auto presenter = std::make_unique<Presenter>(services());
        EXPECT_EQ(presenter->errors(), QString());
        presenter->setOnVisibilityChange([this](bool visible) { visibility.append(visible); });
        return presenter;
    }

    // A mouse-down on the window at a point in Qt's global space, as the user makes it.
    static void clickWindow(SlidingPanelPresenter& presenter, QPointF global)
    {
        const QPoint local = (global - presenter.window().frame().topLeft()).toPoint();
        QTest::mouseClick(&presenter.window(), Qt::LeftButton, {}, local);
    }

    // Opens a conversation (any id will do: the area depends only on the selection).
    static void openConversation(SlidingPanelPresenter& presenter)
    {
        presenter.navigation().select(QStringLiteral("com.apple.MobileSMS-1-100"), QRectF(430, 300, 420, 80));
        ASSERT_TRUE(presenter.navigation().isShowingChat());
    }

    // Feeds `count` notifications of as many apps, the newest first, their ids made of
    // `idPattern` with the row's index for each %1, and waits until the feed holds them.
    void feedAppRows(int count, const QString& idPattern)
    {
        QList<NotificationItem> rows;
        for (int i = 0; i < count; ++i) {
            NotificationItemFields fields;
            fields.id = idPattern.arg(i);
            fields.appBundleID = QStringLiteral("com.example.app%1").arg(i);
            fields.appName = QStringLiteral("App %1").arg(i);
            fields.title = QStringLiteral("Title %1").arg(i);
            fields.body = QStringLiteral("Body %1").arg(i);
            fields.timestamp = Date{ 900.0 - i };
            rows.append(NotificationItem(fields));
        }
        reader->rows = rows;
        feed->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return feed->count() == count; }, 10000));
    }

    QList<bool> visibility;
};

}

TEST(PanelGeometry, FramesInTheBottomLeftSpace)
{
    // 1440x900 with a 25 pt bar: the visible frame is (0, 0, 1440, 875) measured from the bottom.
    const QRectF open = PanelGeometry::openFrame(QRectF(0, 0, 1440, 875));
    EXPECT_EQ(open, QRectF(582, 8, 850, 859));
    EXPECT_EQ(PanelGeometry::slideInStart(open), QRectF(722, 8, 850, 859));
    // Out past the screen's right edge by 8; without a screen, by the window's own width.
    EXPECT_EQ(PanelGeometry::slideOutEnd(open, QRectF(0, 0, 1440, 900)), QRectF(1448, 8, 850, 859));
    EXPECT_EQ(PanelGeometry::slideOutEnd(open, std::nullopt), QRectF(1432 + 850 + 8, 8, 850, 859));
    // A Dock on the right narrows the visible frame; the panel stays left of it.
    EXPECT_EQ(PanelGeometry::openFrame(QRectF(0, 0, 1370, 875)).right(), 1362);
}

TEST_F(PresenterFixture, ShowSlidesInFromTheRightAndHideSlidesOutPastTheScreenEdge)
{
    auto panel = make<PanelController>();
    EXPECT_FALSE(panel->rootModel().list()->isTimelineRunning()) << "a closed panel keeps no minute timer";
    panel->show();
    panel->show(); // a second show changes nothing
    EXPECT_TRUE(panel->rootModel().list()->isTimelineRunning());
    EXPECT_EQ(visibility, QList<bool>({ true }));
    EXPECT_TRUE(panel->window().isVisible());
    EXPECT_EQ(panel->window().frame(), openOnLaptop.translated(140, 0));
    EXPECT_DOUBLE_EQ(panel->window().opacity(), 0);
    tickers.refreshAt(tickers.time + 0.12); // half of 0.24 s, eased out: three quarters there
    EXPECT_DOUBLE_EQ(panel->window().frame().x(), 582 + 140 * 0.25);
    finishAnimations();
    EXPECT_EQ(panel->window().frame(), openOnLaptop);
    EXPECT_DOUBLE_EQ(panel->window().opacity(), 1);
    EXPECT_TRUE(panel->hasMonitors());

    openConversation(*panel);
    panel->hide();
    panel->hide();
    EXPECT_EQ(visibility, QList<bool>({ true, false }));
    EXPECT_FALSE(panel->hasMonitors());
    // Sliding out: still on screen, selection kept until the slide ends.
    EXPECT_TRUE(panel->window().isVisible());
    EXPECT_TRUE(panel->navigation().isShowingChat());
    EXPECT_TRUE(panel->rootModel().list()->isTimelineRunning()) << "time labels keep going while sliding out";
    finishAnimations();
    EXPECT_EQ(panel->window().frame(), QRectF(1448, 33, 850, 859));
    EXPECT_FALSE(panel->window().isVisible());
    EXPECT_FALSE(panel->rootModel().list()->isTimelineRunning());
    EXPECT_FALSE(panel->navigation().isShowingChat());
    EXPECT_DOUBLE_EQ(panel->window().opacity(), 1);
}

TEST_F(PresenterFixture, ShowingAgainDuringTheSlideOutKeepsThePanelAndItsSelection)
{
    auto panel = make<PanelController>();
    panel->show();
    finishAnimations();
    openConversation(*panel);
    panel->hide();
    tickers.refreshAt(tickers.time + 0.1);
    panel->show();
    finishAnimations();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->window().isVisible());
    EXPECT_TRUE(panel->navigation().isShowingChat());
    EXPECT_EQ(panel->window().frame(), openOnLaptop);
    EXPECT_TRUE(panel->rootModel().list()->isTimelineRunning());
}

TEST_F(PresenterFixture, OpensOnTheScreenUnderThePointerElseTheMainOneAndNeverWithoutAScreen)
{
    screens.setScreens({ laptop(), display() });
    auto panel = make<PanelController>();
    screens.setMouseLocation({ 2000, 600 });
    panel->show();
    finishAnimations();
    // The display's visible frame is its whole frame: right edge 3360, top 90.
    EXPECT_EQ(panel->window().frame(), QRectF(3360 - 858, 98, 850, 1064));
    panel->hide();
    finishAnimations();
    // The next show follows the pointer; outside every screen it is the main screen.
    screens.setMouseLocation({ 5000, 5000 });
    panel->show();
    finishAnimations();
    EXPECT_EQ(panel->window().frame(), openOnLaptop);
    panel->hide();
    finishAnimations();

    screens.setScreens({});
    visibility.clear();
    panel->show();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(visibility.isEmpty());
}

TEST_F(PresenterFixture, WasHiddenRecentlyForOneSecondAfterHide)
{
    auto panel = make<PanelController>();
    EXPECT_FALSE(panel->wasHiddenRecently());
    panel->show();
    panel->hide();
    clock.advance(0.999);
    EXPECT_TRUE(panel->wasHiddenRecently());
    clock.advance(0.001);
    EXPECT_FALSE(panel->wasHiddenRecently());
}

TEST_F(PresenterFixture, ClicksInOtherApplicationsCloseThePanelUnlessOnTheListOrTheConversation)
{
    struct Case {
        const char* name;
        QPointF point; // Qt's global space
        bool conversationOpen;
        bool synthesized;
        bool closes;
    };
    const Case cases[] = {
        { "in the list column", { 1300, 500 }, false, false, false },
        { "on the desktop left of the panel", { 100, 500 }, false, false, true },
        { "in the window's empty room, no conversation", { 700, 500 }, false, false, true },
        { "posted by the program itself", { 100, 500 }, false, true, false },
        { "on the open conversation", { 700, 500 }, true, false, false },
        { "beside the open conversation", { 100, 500 }, true, false, true },
    };
    for (const Case& c : cases) {
        auto panel = make<PanelController>();
        panel->show();
        finishAnimations();
        if (c.conversationOpen) {
            // The conversation area is centred on the anchor: 414 x 460 left of the list.
            panel->navigation().select(QStringLiteral("item"), QRectF(430, 300, 420, 80));
            const QRectF frameBottomLeft(582, 8, 850, 859);
            const auto area = panel->navigation().chatScreenFrame(frameBottomLeft);
            ASSERT_TRUE(area.has_value());
            ASSERT_TRUE(area->contains(QPointF(700, 900 - 500))) << c.name;
        }
        events.postMouseDown(c.point, c.synthesized);
        EXPECT_EQ(!panel->isVisible(), c.closes) << c.name;
    }
}

TEST_F(PresenterFixture, EscapeClosesTheConversationFirstThenThePanel)
{
    auto panel = make<PanelController>();
    panel->show();
    finishAnimations();
    openConversation(*panel);
    QTest::keyClick(&panel->window(), Qt::Key_Escape);
    EXPECT_FALSE(panel->navigation().isShowingChat());
    EXPECT_TRUE(panel->isVisible());
    QTest::keyClick(&panel->window(), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
}

// Escape goes first to what has the keyboard when that closes on Escape itself (the picture
// viewer over a conversation): only it closes. Otherwise the conversation closes.
TEST_F(PresenterFixture, EscapeGoesFirstToTheItemWithTheKeyboard)
{
    auto panel = make<PanelController>();
    panel->show();
    finishAnimations();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel->window()));
    openConversation(*panel);
    QQmlComponent component(panel->window().engine());
    component.setData(R"(
import QtQuick
Item {
    property int escapes: 0
    Keys.onEscapePressed: escapes += 1
})", QUrl());
    std::unique_ptr<QObject> taker(component.createWithInitialProperties({ { "parent", QVariant::fromValue(panel->window().contentItem()) } }));
    ASSERT_TRUE(taker) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(taker.get())->forceActiveFocus();
    QTest::keyClick(&panel->window(), Qt::Key_Escape);
    EXPECT_EQ(taker->property("escapes").toInt(), 1);
    EXPECT_TRUE(panel->navigation().isShowingChat()) << "the conversation closed with it";
    taker.reset();
    QTest::keyClick(&panel->window(), Qt::Key_Escape);
    EXPECT_FALSE(panel->navigation().isShowingChat());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(PresenterFixture, AClickOnTheSidePanelsEmptyRoomOnlyClosesAnOpenConversation)
{
    auto panel = make<PanelController>();
    panel->show();
    finishAnimations();
    const QPointF emptyRoom(600, 60); // left of the list column, above any conversation
    clickWindow(*panel, emptyRoom);
    EXPECT_TRUE(panel->isVisible());
    openConversation(*panel);
    clickWindow(*panel, emptyRoom);
    EXPECT_FALSE(panel->navigation().isShowingChat());
    EXPECT_TRUE(panel->isVisible());
    // A click in the list column never closes anything.
    openConversation(*panel);
    clickWindow(*panel, { 1300, 60 });
    EXPECT_TRUE(panel->navigation().isShowingChat());
    EXPECT_EQ(visibility, QList<bool>({ true }));
}

TEST_F(PresenterFixture, AClickOnTheFloatingPanelsEmptyRoomHidesItButNotOnTheCards)
{
    auto floating = make<FloatingNotificationsController>();
    floating->show();
    finishAnimations();
    // A short stack of cards at the bottom right of the window (window coordinates).
    floating->navigation().setContentFrameInPanel(QRectF(430, 700, 420, 159));
    clickWindow(*floating, { 582 + 500, 33 + 750 }); // on the cards
    EXPECT_TRUE(floating->isVisible());
    openConversation(*floating);
    // The window's top left corner: above the cards and left of the conversation area.
    const QPointF emptyRoom(582 + 5, 33 + 5);
    clickWindow(*floating, emptyRoom); // the conversation closes first
    EXPECT_FALSE(floating->navigation().isShowingChat());
    EXPECT_TRUE(floating->isVisible());
    clickWindow(*floating, emptyRoom);
    EXPECT_FALSE(floating->isVisible());
}

// Scrolling never closes a panel: wheel turns (vertical either way, sideways, with and without
// a trackpad's phases) over its cards and over the window's clear part leave it open, in the
// docked panel and in the floating one, with and without a conversation.
TEST_F(PresenterFixture, WheelTurnsAnywhereOnThePanelKeepItOpen)
{
    const auto wheelOver = [](SlidingPanelPresenter& presenter, QPointF global) {
        const QPointF local = global - presenter.window().frame().topLeft();
        const struct {
            QPoint angle;
            Qt::ScrollPhase phase;
        } turns[] = {
            { { 0, -120 }, Qt::NoScrollPhase }, { { 0, 120 }, Qt::NoScrollPhase }, { { -120, 0 }, Qt::NoScrollPhase },
            { { 0, -40 }, Qt::ScrollBegin },    { { 0, -40 }, Qt::ScrollUpdate }, { { 0, 0 }, Qt::ScrollEnd },
        };
        for (const auto& turn : turns) {
            QWheelEvent wheel(local, global, turn.angle / 8, turn.angle, Qt::NoButton, Qt::NoModifier, turn.phase, false);
            QCoreApplication::sendEvent(&presenter.window(), &wheel);
        }
        QCoreApplication::processEvents();
    };
    const QPointF cards(582 + 640, 33 + 750);
    const QPointF clearPart(582 + 5, 33 + 5);

    auto floating = make<FloatingNotificationsController>();
    auto docked = make<PanelController>();
    for (SlidingPanelPresenter* presenter : { static_cast<SlidingPanelPresenter*>(floating.get()), static_cast<SlidingPanelPresenter*>(docked.get()) }) {
        SCOPED_TRACE(presenter == floating.get() ? "floating" : "docked");
        visibility.clear();
        presenter->show();
        finishAnimations();
        presenter->navigation().setContentFrameInPanel(QRectF(430, 700, 420, 159));
        for (const bool withConversation : { false, true }) {
            if (withConversation)
                openConversation(*presenter);
            wheelOver(*presenter, cards);
            wheelOver(*presenter, clearPart);
            EXPECT_TRUE(presenter->isVisible()) << "with a conversation: " << withConversation;
            EXPECT_EQ(presenter->navigation().isShowingChat(), withConversation);
        }
        EXPECT_EQ(visibility, QList<bool>({ true }));
        presenter->hide();
        finishAnimations();
    }
}

TEST_F(PresenterFixture, BeforeTheCardsArePublishedTheListColumnCountsAsTheFloatingPanel)
{
    auto floating = make<FloatingNotificationsController>();
    floating->show();
    finishAnimations();
    floating->navigation().setContentFrameInPanel(std::nullopt);
    events.postMouseDown({ 1300, 100 });
    EXPECT_TRUE(floating->isVisible());
    events.postMouseDown({ 1000, 100 });
    EXPECT_FALSE(floating->isVisible());
}

// Escape with a popup open: a popup that closes on Escape closes and the panel stays; one that
// keeps Escape for its own keys (the snooze popover's custom picker goes back on it) gets the
// key and stays open, and so does the panel.
TEST_F(PresenterFixture, EscapeClosesAnOpenPopupUnlessThePopupKeepsIt)
{
    auto panel = make<PanelController>();
    panel->show();
    finishAnimations();
    panel->window().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel->window()));
    for (const bool keepsEscape : {false, true}) {
        QQmlComponent component(panel->window().engine());
        component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
Popup {
    property int escapes: 0
    focus: true
    closePolicy: %1
    contentItem: Item { focus: true; Keys.onEscapePressed: escapes += 1 }
})").arg(keepsEscape ? "Popup.CloseOnPressOutside" : "Popup.CloseOnEscape | Popup.CloseOnPressOutside").toUtf8(), QUrl());
        std::unique_ptr<QObject> popup(component.createWithInitialProperties({{"parent", QVariant::fromValue(panel->window().contentItem())}}));
        ASSERT_TRUE(popup) << component.errorString().toStdString();
        QMetaObject::invokeMethod(popup.get(), "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 5000));
        QTest::keyClick(&panel->window(), Qt::Key_Escape);
        if (!keepsEscape) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, 5000));
        }
        EXPECT_EQ(popup->property("visible").toBool(), keepsEscape) << "keeps Escape: " << keepsEscape;
        EXPECT_EQ(popup->property("escapes").toInt(), keepsEscape ? 1 : 0) << "keeps Escape: " << keepsEscape;
        EXPECT_TRUE(panel->isVisible());
    }
}

TEST_F(PresenterFixture, OnlyTheListColumnTakesThePointerWhileNoConversationIsOpen)
{
    // In both layouts: the window's left part passes the pointer to what lies beneath it
    // (the settings window beside the panel) until a conversation fills it.
    auto panel = make<PanelController>();
    auto floating = make<FloatingNotificationsController>();
    for (SlidingPanelPresenter* presenter : { static_cast<SlidingPanelPresenter*>(panel.get()), static_cast<SlidingPanelPresenter*>(floating.get()) }) {
        presenter->show();
        const QRegion column(850 - 420, 0, 420, 859);
        EXPECT_EQ(presenter->window().mask(), column);
        openConversation(*presenter);
        EXPECT_TRUE(presenter->window().mask().isEmpty());
        presenter->navigation().clearSelection();
        EXPECT_EQ(presenter->window().mask(), column);
        presenter->hide();
    }
}

// The panel opens at the newest notifications, whichever way it was scrolled when it closed,
// in the side panel and in the floating one.
TEST_F(PresenterFixture, ThePanelReopensAtTheNewestNotifications)
{
    ASSERT_NO_FATAL_FAILURE(feedAppRows(30, QStringLiteral("note-%1")));

    auto floating = make<FloatingNotificationsController>();
    auto docked = make<PanelController>();
    for (SlidingPanelPresenter* presenter : { static_cast<SlidingPanelPresenter*>(docked.get()), static_cast<SlidingPanelPresenter*>(floating.get()) }) {
        SCOPED_TRACE(presenter == floating.get() ? "floating" : "docked");
        presenter->show();
        finishAnimations();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&presenter->window()));
        auto* list = presenter->window().contentItem()->findChild<QQuickItem*>(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->property("contentHeight").toDouble() > 2 * list->height(); }, 10000));
        EXPECT_TRUE(list->property("atYBeginning").toBool()) << "first opened at the newest";

        // The user scrolls down the list with the wheel, then closes the panel.
        for (int turn = 0; turn < 12; ++turn) {
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            QWheelEvent wheel(at, presenter->window().mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            wheel.setTimestamp(ulong(turn + 1) * 100);
            QCoreApplication::sendEvent(&presenter->window(), &wheel);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 5000));
        }
        ASSERT_GT(list->property("contentY").toDouble(), list->height()) << "the wheel scrolled the list";
        presenter->hide();
        finishAnimations();
        ASSERT_FALSE(presenter->window().isVisible());

        presenter->show();
        finishAnimations();
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->property("atYBeginning").toBool(); }, 5000))
            << "reopened at " << list->property("contentY").toDouble();
        presenter->hide();
        finishAnimations();
    }
}

// Opened again, the panel starts the keyboard afresh, as a newly opened window does, in each
// design mode: nothing keeps it from the last time (a card's "Open" or its ×), so a key
// presses nothing there, and the first Tab goes to the panel's first stop, with its ring.
TEST_F(PresenterFixture, OpenedAgainThePanelStartsTheKeyboardAfresh)
{
    ASSERT_NO_FATAL_FAILURE(feedAppRows(3, QStringLiteral("com.example.app%1-%1-1")));

    for (const NotificationDesignMode mode : { NotificationDesignMode::panel, NotificationDesignMode::panelClassic,
                                               NotificationDesignMode::floating, NotificationDesignMode::floatingPlain }) {
        SCOPED_TRACE(int(mode));
        preferences.setDesignMode(mode);
        std::unique_ptr<SlidingPanelPresenter> presenter;
        if (NotificationDesignModes::usesFloatingLayout(mode))
            presenter = make<FloatingNotificationsController>();
        else
            presenter = make<PanelController>();
        QQuickWindow& window = presenter->window();
        presenter->show();
        finishAnimations();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* list = window.contentItem()->findChild<QQuickItem*>(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->property("count").toInt() > 0; }, 10000));
        ASSERT_EQ(KeyboardWalk::focusedName(window).toStdString(), "<nothing>");
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::ringShown(window); }, 5000)) << KeyboardSight::stop(window);
        const std::string firstStop = KeyboardSight::stop(window);

        for (const char* deep : { "openButton", "dismissButton" }) {
            SCOPED_TRACE(deep);
            bool reached = false;
            for (int press = 0; press < 40 && !reached; ++press) {
                QTest::keyClick(&window, Qt::Key_Tab);
                reached = KeyboardWalk::focusedName(window) == QLatin1String(deep);
            }
            ASSERT_TRUE(reached);
            QTest::keyClick(&window, Qt::Key_Escape);
            ASSERT_FALSE(presenter->isVisible());
            finishAnimations();
            ASSERT_FALSE(window.isVisible());

            presenter->show();
            finishAnimations();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_EQ(KeyboardWalk::focusedName(window).toStdString(), "<nothing>");
            QTest::keyClick(&window, Qt::Key_Space);
            EXPECT_EQ(actionService.calls().join(u'|').toStdString(), "") << "Space pressed the control that had the keyboard last time";
            QTest::keyClick(&window, Qt::Key_Tab);
            EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::stop(window) == firstStop; }, 5000)) << KeyboardSight::stop(window);
        }
        presenter->hide();
        finishAnimations();
    }
}
