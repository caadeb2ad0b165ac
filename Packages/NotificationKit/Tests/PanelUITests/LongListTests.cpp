// A long list (200 notifications, one card each) in every design mode, offscreen: the list
// makes only the cards near its viewport, and scrolling, arriving rows, the backdrop and a
// selected card behave as they do when every card exists.

#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "QmlWarnings.h"

#include "PanelUI/Gallery/PanelViewScenes.h"

#include <gtest/gtest.h>

namespace {

NotificationItem notification(int index)
{
    NotificationItemFields fields;
    const QString app = QStringLiteral("com.example.app%1").arg(index % 12);
    fields.id = QStringLiteral("%1-%2-1").arg(app).arg(index);
    fields.appBundleID = app;
    fields.appName = QStringLiteral("App %1").arg(index % 12);
    fields.title = QStringLiteral("Message %1").arg(index);
    // Cards of different heights, so the list can only estimate the rows it has not made.
    fields.body = QStringLiteral("Something happened %1 minutes ago.").arg(index * 7)
                      .repeated(1 + (index % 3 == 0 ? 6 : 0) + (index % 7 == 0 ? 3 : 0));
    fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(-index * 420));
    return NotificationItem(std::move(fields));
}

QList<NotificationItem> notifications(int count)
{
    QList<NotificationItem> items;
    for (int i = 0; i < count; ++i)
        items.append(notification(i));
    return items;
}

constexpr int rowCount = 200;

class LongList : public ::testing::TestWithParam<LayoutCase> {
protected:
    QmlWarnings warnings;
    PanelWindowDriver driver { GetParam().layout, QString::fromLatin1(GetParam().designMode), notifications(rowCount),
                               QSize(850, 900), false };
    QQuickItem* list = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(driver.exposed);
        ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
        list = driver.find(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->property("count").toInt(), rowCount);
        settleScroll();
    }

    void TearDown() override
    {
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
    }

    // The list fills its cache buffer once scrolling has paused for a moment.
    void settleScroll() { driver.settle(600); }

    // Scrolls as a very fast flick does, more than a window per frame, to the list's end.
    void scrollFast(bool down)
    {
        const auto bound = [&] {
            const double origin = list->property("originY").toDouble();
            return down ? origin + list->property("contentHeight").toDouble() + list->property("bottomMargin").toDouble() - list->height()
                        : origin - list->property("topMargin").toDouble();
        };
        for (int frame = 0; frame < 200 && !list->property(down ? "atYEnd" : "atYBeginning").toBool(); ++frame) {
            const double y = list->property("contentY").toDouble() + (down ? 1500 : -1500);
            list->setProperty("contentY", down ? std::min(y, bound()) : std::max(y, bound()));
            driver.settle(16);
        }
        settleScroll();
    }
    void jumpTo(const char* end)
    {
        QMetaObject::invokeMethod(list, end);
        settleScroll();
    }
    void scrollToRow(int row)
    {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0 /* Beginning */));
        settleScroll();
    }

    int cardCount() const { return int(driver.made(QStringLiteral("notificationCard")).size()); }
    bool isMade(const QString& itemID) const { return !driver.made(QStringLiteral("notificationCard"), "itemID", itemID).isEmpty(); }

    QRectF sceneRect(const QQuickItem* item) const { return item->mapRectToScene(item->boundingRect()); }
    static QString id(int row) { return notification(row).id(); }
};

}

// Far fewer cards exist than rows, wherever the list stands. A fast scroll to the end brings
// the last card into the list's frame, and one back to the top puts the first card where it
// was, though the heights of the cards between were only estimated; the list's own frame
// does not move.
TEST_P(LongList, OnlyTheCardsNearTheViewportExistAndFastScrollsReachBothEnds)
{
    const QRectF frame = sceneRect(list);
    ASSERT_NE(driver.card(id(0)), nullptr);
    const double firstTop = sceneRect(driver.card(id(0))).top();
    EXPECT_NEAR(firstTop, frame.top() + list->property("topMargin").toDouble(), 1);
    const int atTop = cardCount();
    EXPECT_GT(atTop, 3);
    EXPECT_LT(atTop, rowCount / 4) << "every card was made";

    scrollFast(true);
    QQuickItem* last = driver.card(id(rowCount - 1));
    ASSERT_NE(last, nullptr) << "the last card is made when the list reaches it";
    const QRectF lastFrame = sceneRect(last);
    EXPECT_GE(lastFrame.top(), frame.top() - 1);
    EXPECT_NEAR(lastFrame.bottom(), frame.bottom() - list->property("bottomMargin").toDouble(), 1)
        << "the last card ends at the list's bottom margin";
    EXPECT_FALSE(isMade(id(5))) << "the cards at the top went with the scroll";
    EXPECT_LT(cardCount(), rowCount / 4);
    EXPECT_EQ(sceneRect(list), frame) << "the list's frame stays put while it scrolls";

    scrollFast(false);
    ASSERT_NE(driver.card(id(0)), nullptr);
    EXPECT_NEAR(sceneRect(driver.card(id(0))).top(), firstTop, 1) << "back at the top, the first card is where it was";
    EXPECT_EQ(sceneRect(list), frame);
}

// In the middle of the list the backdrop still hugs the cards: the surface reaches down to
// the list's bottom edge and pinches between the cards shown.
TEST_P(LongList, TheSurfaceFollowsTheCardsShownInTheMiddleOfTheList)
{
    scrollToRow(rowCount / 2);
    ASSERT_NE(driver.card(id(rowCount / 2)), nullptr);
    const bool cardShaped = GetParam().designMode == std::string("panel") || GetParam().designMode == std::string("floating");
    if (GetParam().layout == PanelRootModel::Layout::docked) {
        const QVariantList seams = driver.view.rootObject()->property("columnSeams").toList();
        if (cardShaped)
            EXPECT_GE(seams.size(), 4) << "one pinch per gap between the cards in view";
        else
            EXPECT_TRUE(seams.isEmpty());
        return;
    }
    auto* registry = driver.view.rootObject()->property("islandRegistry").value<QObject*>();
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(registry->property("hasBounds").toBool());
    EXPECT_NEAR(registry->property("bounds").toRectF().bottom(), sceneRect(list).bottom() + 4, 1)
        << "the surface is cut 4 pt below the list's frame, which the cards fill";
    EXPECT_GE(registry->property("seams").toList().size(), 4);
}

// Rows that arrive above a scrolled list leave the cards in view where they are.
TEST_P(LongList, RowsArrivingAboveKeepTheCardsInView)
{
    scrollToRow(rowCount / 2);
    QQuickItem* watched = driver.card(id(rowCount / 2 + 1));
    ASSERT_NE(watched, nullptr);
    const double before = sceneRect(watched).top();

    QList<NotificationItem> items = notifications(rowCount);
    for (int i = 0; i < 3; ++i)
        items.prepend(notification(rowCount + i));
    driver.root->list()->setItems(items);
    settleScroll();

    ASSERT_EQ(list->property("count").toInt(), rowCount + 3);
    watched = driver.card(id(rowCount / 2 + 1));
    ASSERT_NE(watched, nullptr);
    EXPECT_NEAR(sceneRect(watched).top(), before, 1);
}

// A selected card that scrolls far away is let go, but the selection and its conversation
// stay; scrolled back, the card is made again, drawn selected, and the conversation's anchor
// follows it again.
TEST_P(LongList, ASelectedCardScrolledAwayAndBackKeepsItsSelectionAndAnchor)
{
    const QString selected = id(1);
    driver.click(driver.card(selected), QPointF(150, 30));
    ASSERT_EQ(driver.selectedID(), selected.toStdString());
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("conversationPanel")) != nullptr; }));

    jumpTo("positionViewAtEnd");
    EXPECT_FALSE(isMade(selected)) << "far from the viewport, the card is gone";
    EXPECT_EQ(driver.selectedID(), selected.toStdString());
    EXPECT_TRUE(driver.root->chatHost()->hasPresentedItem());

    jumpTo("positionViewAtBeginning");
    QQuickItem* card = driver.card(selected);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->property("isSelected").toBool());
    const QRectF anchor = driver.root->navigation().anchorInPanel().value_or(QRectF());
    const QRectF cardFrame = card->mapRectToItem(driver.view.rootObject(), card->boundingRect());
    EXPECT_NEAR(anchor.top(), cardFrame.top(), 1);
    EXPECT_NEAR(anchor.height(), cardFrame.height(), 1);
}

INSTANTIATE_TEST_SUITE_P(PanelViews, LongList, layouts, layoutName);

