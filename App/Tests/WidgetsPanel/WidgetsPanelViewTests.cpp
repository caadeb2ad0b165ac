#include "WidgetsPanel/Panel/DetailPanelController.h"
#include "WidgetsPanelTestbed.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/Waiting.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrl>

#include <cmath>

// The panel's view, clicked as a user would (offscreen), with every widget a placeholder.
namespace {

class WidgetsPanelViewTest : public WidgetsPanelFixture {
protected:
    PlaceholderViews placeholders;
};

}

TEST_F(WidgetsPanelViewTest, ShowsTheDateCardAndAPlaceholderPerWidgetInOrder)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries", "pomodoro" }));
    openPanel();
    ASSERT_TRUE(controller().errors().isEmpty()) << controller().errors().toStdString();
    QQuickItem* date = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (date = item(window(), "dateCard")) != nullptr; }));
    const QRectF dateFrame = frameInWindow(date);
    EXPECT_EQ(dateFrame.x(), 20);
    EXPECT_EQ(dateFrame.y(), 10);
    EXPECT_EQ(dateFrame.width(), 352) << "400 wide, 20 left and 28 right";
    double lastBottom = dateFrame.bottom();
    for (const char* kind : { "weather", "batteries", "pomodoro" }) {
        QQuickItem* card = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (card = item(window(), QString("placeholder-") + kind)) != nullptr; })) << kind;
        const QRectF frame = frameInWindow(card);
        EXPECT_EQ(frame.height(), 158) << kind;
        EXPECT_EQ(frame.width(), 352) << kind;
        EXPECT_EQ(frame.y(), lastBottom + 10) << kind;
        lastBottom = frame.bottom();
    }
    EXPECT_NE(item(window(), "editWidgetsButton"), nullptr);
    EXPECT_EQ(item(window(), "widgetGallery"), nullptr) << "only while editing";
}

// Until the panel first shows, the program holds none of its view; the first opening makes
// it, and it shows the cards and answers clicks as always.
TEST_F(WidgetsPanelViewTest, TheViewIsMadeWhenThePanelFirstOpens)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "batteries" }));
    host();
    EXPECT_EQ(window().rootObject(), nullptr) << "no view before the panel shows";
    openPanel();
    ASSERT_NE(window().rootObject(), nullptr);
    ASSERT_TRUE(click(window(), "placeholder-batteries"));
    EXPECT_TRUE(controller().isOpen());
    ASSERT_TRUE(click(window(), "editWidgetsButton"));
    EXPECT_TRUE(store().layout()->isEditing()) << "the made view acts on the store";
}

TEST_F(WidgetsPanelViewTest, AClickBesideTheCardsClosesThePanelAndOneOnACardDoesNot)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "batteries", "bluetooth" }));
    openPanel();
    ASSERT_TRUE(click(window(), "placeholder-batteries"));
    EXPECT_TRUE(controller().isOpen()) << "batteries have no detail";
    EXPECT_FALSE(store().detailPanel()->content().has_value());
    ASSERT_TRUE(click(window(), "dateCard"));
    EXPECT_TRUE(controller().isOpen());
    // In the 10 pt gap between the two cards.
    const QRectF batteries = frameInWindow(item(window(), "placeholder-batteries"));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPointF(200, batteries.bottom() + 5).toPoint());
    EXPECT_FALSE(controller().isOpen());
}

TEST_F(WidgetsPanelViewTest, APlaceholdersDetailOpensBesideItsCardAndClosesIntoIt)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "calendar" }));
    openPanel();
    ASSERT_TRUE(click(window(), "placeholder-calendar"));
    EXPECT_EQ(store().detailPanel()->content(), DetailContent::calendar);
    DetailPanelController& detail = controller().detailPanel();
    EXPECT_TRUE(detail.window().isVisible());
    EXPECT_TRUE(detail.isAttached());
    const QRectF card = frameInWindow(item(window(), "placeholder-calendar"));
    EXPECT_EQ(detail.window().frame().x(), card.right() + 6);
    EXPECT_EQ(detail.window().frame().width(), 474);
    EXPECT_EQ(detail.window().frame().height(), 560);
    // The caret points at the card's middle.
    const double cardMiddle = window().frame().y() + card.center().y();
    EXPECT_DOUBLE_EQ(detail.window().frame().y() + store().detailPanel()->caretCenterY(), cardMiddle);
    QCoreApplication::processEvents();
    advance(1);
    EXPECT_EQ(store().detailPanel()->reveal(), 1);

    // Another card: the window glides there, the content switches at once.
    ASSERT_TRUE(click(window(), "placeholder-weather"));
    EXPECT_EQ(store().detailPanel()->displayedContent(), DetailContent::weather);
    advance(0.14);
    const QRectF weather = frameInWindow(item(window(), "placeholder-weather"));
    const double target = window().frame().y() + weather.center().y() - store().detailPanel()->caretCenterY();
    EXPECT_NE(detail.window().frame().y(), target) << "still gliding";
    advance(0.2);
    EXPECT_DOUBLE_EQ(detail.window().frame().y(), target);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&detail.window()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(detail.window(), "placeholderDetail-weather") != nullptr; }));

    // Its close button shrinks it back and hides the window.
    ASSERT_TRUE(click(detail.window(), "closeDetail"));
    EXPECT_FALSE(store().detailPanel()->content().has_value());
    EXPECT_TRUE(detail.window().isVisible()) << "shown while it shrinks";
    advance(1);
    EXPECT_FALSE(detail.window().isVisible());
    EXPECT_FALSE(detail.isAttached());
}

// The detail follows its card when the column reflows: the card above goes, or the card
// itself moves down; the caret keeps pointing at the card's middle.
TEST_F(WidgetsPanelViewTest, TheDetailFollowsItsCardWhenTheColumnReflows)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "system", "note" }));
    openPanel();
    ASSERT_TRUE(click(window(), "placeholder-system"));
    ASSERT_EQ(store().detailPanel()->content(), DetailContent::system);
    DetailPanelController& detail = controller().detailPanel();
    const auto caretY = [&] { return detail.window().frame().y() + store().detailPanel()->caretCenterY(); };
    const auto cardMiddle = [&] {
        return window().frame().y() + frameInWindow(item(window(), "placeholder-system")).center().y();
    };
    const auto follows = [&] { return std::abs(caretY() - cardMiddle()) < 0.5; };
    EXPECT_TRUE(follows());
    const double before = cardMiddle();

    ASSERT_TRUE(click(window(), "editWidgetsButton"));
    QQuickItem* weather = item(window(), "widget-weather");
    ASSERT_NE(weather, nullptr);
    QQuickItem* badge = find(weather, "removeBadge");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return badge->isVisible() && badge->scale() == 1; }, 5000));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, frameInWindow(badge).center().toPoint());
    ASSERT_EQ(store().layout()->widgetNames(), QStringList({ "system", "note" }));
    ASSERT_EQ(store().detailPanel()->content(), DetailContent::system) << "the other card's removal leaves it open";
    // The column glides the card up; the caret keeps to it all the way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cardMiddle() < before - 150; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(follows, 5000)) << "caret at " << caretY() << ", card middle at " << cardMiddle();

    // Moving the card itself down.
    const double raised = cardMiddle();
    store().layout()->moveBy("system", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cardMiddle() > raised + 150; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(follows, 5000)) << "caret at " << caretY() << ", card middle at " << cardMiddle();
}

// The card chrome reports each card's frame for every detail the card opens (the music card
// two), and none for cards without a detail.
TEST_F(WidgetsPanelViewTest, TheChromeReportsEveryDetailsCardFrame)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "music", "batteries", "quickToggles" }));
    openPanel();
    const struct {
        const char* card;
        DetailContent content;
    } cases[] = {
        { "placeholder-music", DetailContent::lyrics },
        { "placeholder-music", DetailContent::audioOutput },
        { "placeholder-quickToggles", DetailContent::quickToggles },
    };
    for (const auto& c : cases) {
        QQuickItem* card = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (card = item(window(), c.card)) != nullptr; })) << c.card;
        ASSERT_TRUE(QTest::qWaitFor([&] { return store().detailPanel()->cardFrame(c.content) == frameInWindow(card); }))
            << c.card << " " << int(c.content);
    }
    EXPECT_FALSE(store().detailPanel()->cardFrame(DetailContent::system)) << "no system card";
}

TEST_F(WidgetsPanelViewTest, EditModeRemovesAddsAndReordersWidgets)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries" }));
    openPanel();
    ASSERT_TRUE(click(window(), "editWidgetsButton"));
    EXPECT_TRUE(store().layout()->isEditing());
    ASSERT_TRUE(click(window(), "galleryRow-note"));
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "weather", "batteries", "note" }));
    EXPECT_EQ(home.defaults().value(WidgetLayout::key).toStringList(), QStringList({ "weather", "batteries", "note" }));

    // The weather card's badge.
    QQuickItem* weather = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (weather = item(window(), "widget-weather")) != nullptr; }));
    QQuickItem* badge = find(weather, "removeBadge");
    ASSERT_NE(badge, nullptr);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, frameInWindow(badge).center().toPoint());
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "batteries", "note" }));
    // The cards below glide up into the gap, right under the date card.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* batteries = item(window(), "placeholder-batteries");
        return batteries && std::abs(frameInWindow(batteries).top() - frameInWindow(item(window(), "dateCard")).bottom() - 10) < 6;
    }, 5000));

    // A click on a card while editing is the edit surface's: no detail opens.
    ASSERT_TRUE(click(window(), "placeholder-note"));
    EXPECT_FALSE(store().detailPanel()->content().has_value());

    // The context menu: Move Up is off on the first card.
    ASSERT_TRUE(click(window(), "placeholder-batteries", Qt::RightButton));
    QQuickItem* moveUp = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (moveUp = item(window(), "moveUp")) != nullptr; }));
    EXPECT_FALSE(moveUp->isEnabled());
    QQuickItem* moveDown = item(window(), "moveDown");
    ASSERT_NE(moveDown, nullptr);
    EXPECT_TRUE(moveDown->isEnabled());
    EXPECT_EQ(item(window(), "editWidgets"), nullptr) << "already editing";
    QTest::mouseClick(&window(), Qt::LeftButton, {}, frameInWindow(moveDown).center().toPoint());
    EXPECT_EQ(store().layout()->widgetNames(), QStringList({ "note", "batteries" }));

    ASSERT_TRUE(click(window(), "doneButton"));
    EXPECT_FALSE(store().layout()->isEditing());
}

TEST_F(WidgetsPanelViewTest, EscapeOnACardsContextMenuClosesOnlyTheMenu)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries" }));
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "placeholder-batteries") != nullptr; }));
    ASSERT_TRUE(click(window(), "placeholder-batteries", Qt::RightButton));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "moveUp") != nullptr; }));
    ASSERT_TRUE(window().hasOpenPopup());

    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().hasOpenPopup(); }));
    EXPECT_TRUE(controller().isOpen()) << "the panel stays";

    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(controller().isOpen());
}

// With a detail open and no field taking the key, Escape closes the panel and the detail with
// it, from the panel's window and from the detail's alike.
TEST_F(WidgetsPanelViewTest, EscapeWithADetailOpenClosesThePanelAndTheDetail)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "calendar" }));
    DetailPanelController& detail = controller().detailPanel();
    for (bool inTheDetail : { false, true }) {
        SCOPED_TRACE(inTheDetail ? "Escape in the detail" : "Escape in the panel");
        openPanel();
        ASSERT_TRUE(click(window(), "placeholder-weather"));
        ASSERT_EQ(store().detailPanel()->content(), DetailContent::weather);
        advance(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&detail.window()));
        QTest::keyClick(inTheDetail ? static_cast<QQuickWindow*>(&detail.window()) : static_cast<QQuickWindow*>(&window()), Qt::Key_Escape);
        EXPECT_FALSE(controller().isOpen()) << "the panel stays open";
        EXPECT_FALSE(store().detailPanel()->content().has_value()) << "the detail stays open";
        advance(1);
        EXPECT_FALSE(detail.window().isVisible());
    }
}

// A field that takes Escape itself (a city being typed, a time being edited) gets it first:
// neither the detail nor the panel closes under it; a hidden one gets nothing.
TEST_F(WidgetsPanelViewTest, EscapeGoesFirstToAFieldThatTakesIt)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather" }));
    openPanel();
    ASSERT_TRUE(click(window(), "placeholder-weather"));
    advance(1);
    QQuickView field;
    field.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    field.setSource(QUrl(QStringLiteral("data:text/plain,") + QString::fromUtf8(QUrl::toPercentEncoding(
        QStringLiteral("import QtQuick\nItem { width: 100; height: 40; property int cancelled: 0\n"
                       "TextInput { objectName: 'field'; anchors.fill: parent; focus: true; Keys.onEscapePressed: parent.cancelled++ } }")))));
    ASSERT_EQ(field.status(), QQuickView::Ready) << field.errors().value(0).toString().toStdString();
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.activeFocusItem() && field.activeFocusItem()->objectName() == "field"; }));

    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.rootObject()->property("cancelled").toInt(), 1);
    EXPECT_EQ(store().detailPanel()->content(), DetailContent::weather) << "the detail closed under the field";
    EXPECT_TRUE(controller().isOpen());

    // Without a taker the key closes the panel, and the detail with it.
    field.rootObject()->findChild<QQuickItem*>("field")->setFocus(false);
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.rootObject()->property("cancelled").toInt(), 1);
    EXPECT_FALSE(store().detailPanel()->content().has_value());
    EXPECT_FALSE(controller().isOpen());

    // A field hidden while it has the keyboard (as a city field after its Return) takes
    // nothing: the key closes the panel.
    openPanel();
    ASSERT_TRUE(click(window(), "placeholder-weather"));
    QQuickItem* input = field.rootObject()->findChild<QQuickItem*>("field");
    field.requestActivate();
    input->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.activeFocusItem() == input; }));
    input->setVisible(false);
    ASSERT_EQ(field.activeFocusItem(), input);
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.rootObject()->property("cancelled").toInt(), 1) << "the hidden field took the key";
    EXPECT_FALSE(controller().isOpen());
}

TEST_F(WidgetsPanelViewTest, TheBackdropFollowsTheCardsWhenAWidgetIsAddedOrMoved)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries" }));
    openPanel();
    QQuickItem* column = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (column = item(window(), "widgetsColumn")) != nullptr; }));
    QQuickItem* root = window().contentItem()->childItems().isEmpty() ? nullptr : window().contentItem()->childItems().first();
    ASSERT_TRUE(root);
    // Every shown card's frame, in the column, is one of the backdrop's islands.
    const auto matches = [&] {
        QList<QRectF> islands;
        for (const QVariant& island : root->property("islands").toList())
            islands.append(island.toRectF());
        for (QQuickItem* child : column->childItems()) {
            if (!child->isVisible() || child->width() <= 0 || child->height() <= 0 || child->property("isIsland") == false)
                continue;
            if (!islands.contains(QRectF(child->x(), child->y(), child->width(), child->height())))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(matches));
    ASSERT_TRUE(click(window(), "editWidgetsButton"));
    ASSERT_TRUE(QTest::qWaitFor(matches)) << "with the gallery";
    // Laid out at rest: each shown child right under the one before it.
    const auto settled = [&] {
        double y = 0;
        for (QQuickItem* child : column->childItems()) {
            if (!child->isVisible() || child->height() <= 0)
                continue;
            if (std::abs(child->y() - y) > 0.01)
                return false;
            y += child->height() + column->property("spacing").toDouble();
        }
        return true;
    };
    ASSERT_TRUE(click(window(), "galleryRow-note"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled() && item(window(), "placeholder-note") != nullptr; }, 5000));
    EXPECT_TRUE(matches()) << "the backdrop still shows where the cards were before the slide";
}

// The panel and its detail window give back what only their open state needs: the gallery of
// the other kinds exists while editing only, the detail's window lets go of its drawing once
// closed, and so does the panel; reopened, the panel shows the same cards, scrolled where it was.
TEST_F(WidgetsPanelViewTest, ClosedThePanelReleasesItsOpenStateAndReopensAsItWas)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "batteries", "pomodoro", "system", "note", "calendar" }));
    openPanel();
    DetailPanelController& detail = controller().detailPanel();
    ASSERT_TRUE(click(window(), "placeholder-system"));
    advance(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&detail.window()));
    ASSERT_TRUE(click(detail.window(), "closeDetail"));
    advance(1);
    ASSERT_FALSE(detail.window().isVisible());
    ASSERT_TRUE(Waiting::until([&] { return detail.window().memoryRelease().releases() == 1; }));
    EXPECT_FALSE(window().memoryRelease().isReleased()) << "the panel stays whole while open";

    EXPECT_EQ(QuickItems::named(window().contentItem(), "widgetGallery"), nullptr) << "made only while editing";
    ASSERT_TRUE(click(window(), "editWidgetsButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "widgetGallery") != nullptr; }));
    store().layout()->setEditing(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QuickItems::named(window().contentItem(), "widgetGallery") == nullptr; }));

    QQuickItem* scroller = item(window(), "widgetsScroll");
    ASSERT_NE(scroller, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scroller->property("contentHeight").toDouble() > scroller->height() + 100; }))
        << "six cards are taller than the panel";
    const double scrolled = 100;
    scroller->setProperty("contentY", scrolled);

    controller().close();
    advance(1);
    ASSERT_FALSE(window().isVisible());
    ASSERT_TRUE(Waiting::until([&] { return window().memoryRelease().releases() == 1; }));
    EXPECT_NE(QuickItems::named(window().contentItem(), "placeholder-weather"), nullptr) << "the cards stay, for a fast opening";

    openPanel();
    EXPECT_FALSE(window().memoryRelease().isReleased());
    EXPECT_EQ(scroller->property("contentY").toDouble(), scrolled);
    ASSERT_TRUE(click(window(), "placeholder-note"));
    EXPECT_EQ(store().detailPanel()->content(), DetailContent::note) << "the cards answer as before";
}

// Over the real world clock card: outside edit mode a clock's own menu wins over the card's,
// which still opens beside the clocks; while editing the card's menu takes every secondary
// click, as the edit surface takes every click.
TEST_F(WidgetsPanelFixture, AClocksOwnMenuWinsOverTheCardsOutsideEditMode)
{
    home.defaults().setValue(WidgetLayout::key, QStringList({ "worldClock" }));
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "clock-1") != nullptr; }));
    struct Case {
        bool editing;
        const char* target;
        std::optional<QPointF> at;
        const char* shownEntry;
        const char* absentEntry;
    };
    const Case cases[] = {
        { false, "clock-1", std::nullopt, "removeClock", "moveUp" },
        { false, "worldClockCard", QPointF(8, 8), "moveUp", "removeClock" },
        { true, "clock-1", std::nullopt, "moveUp", "removeClock" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.editing ? " while editing" : ""));
        store().layout()->setEditing(c.editing);
        ASSERT_TRUE(click(window(), c.target, Qt::RightButton, c.at));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), c.shownEntry) != nullptr; }));
        EXPECT_EQ(item(window(), c.absentEntry), nullptr);
        QTest::keyClick(&window(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().hasOpenPopup(); }));
    }
}

// On the panel's first showing the edit bar stands under the cards from the first frame on:
// it never passes under a card on its way to its place, where it would take a click aimed at
// the card and start editing.
TEST_F(WidgetsPanelViewTest, TheEditBarNeverPassesUnderTheCardsOnTheFirstShowing)
{
    const QStringList kinds { "note", "weather", "batteries", "system" };
    home.defaults().setValue(WidgetLayout::key, kinds);
    openPanel();
    const auto frameOf = [&](const QString& name) {
        QQuickItem* found = item(window(), name);
        return found ? frameInWindow(found) : QRectF();
    };
    // Frames of the column as drawn, until the bar stood still for a tenth of a second.
    QRectF lastBar;
    QElapsedTimer still;
    const bool rested = QTest::qWaitFor([&] {
        window().update();
        QTest::qWait(1);
        const QRectF bar = frameOf("editBar");
        for (const QString& kind : kinds) {
            const QRectF card = frameOf("placeholder-" + kind);
            EXPECT_FALSE(bar.isEmpty() || card.isEmpty() || bar.intersects(card)) << "the edit bar passed under " << kind.toStdString();
        }
        if (bar != lastBar || !still.isValid()) {
            lastBar = bar;
            still.start();
        }
        return still.elapsed() > 100 || HasFailure();
    }, 10000);
    ASSERT_TRUE(rested);
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(lastBar.top(), frameOf("placeholder-system").bottom());
}


// The quick toggles' card reads every toggle again when it comes on screen, through the
// controller's interface (whichever controller is behind it), beside the store's own read at
// the panel's showing; no view errors on the way.
TEST_F(WidgetsPanelFixture, TheQuickTogglesCardRefreshesItsControllerWhenShown)
{
    const QmlWarnings warnings;
    home.defaults().setValue(WidgetLayout::key, QStringList({ "quickToggles" }));
    openPanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(window(), "quickTogglesWidget") != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return journal.calls.count("quickToggles.refresh") == 2; }, 5000))
        << journal.calls.join(", ").toStdString();
    EXPECT_TRUE(QmlWarnings::lines().filter("QuickToggles").isEmpty()) << QmlWarnings::lines().join('\n').toStdString();
}
