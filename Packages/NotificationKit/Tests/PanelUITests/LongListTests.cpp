// A long list (200 notifications, one card each) in every design mode, offscreen: the list
// makes only the cards near its viewport, and scrolling, arriving rows, the backdrop and a
// selected card behave as they do when every card exists.

#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Gallery/PanelViewScenes.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <algorithm>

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
    // Two cards near the top with an action of their own.
    if (index == 2 || index == 4)
        fields.actions = { NotificationAction(QStringLiteral("archive%1").arg(index), QStringLiteral("Archive"), QStringLiteral("archive"),
                                              false, NotificationAction::Route::pressBanner()) };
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

    // The list fills its cache buffer once scrolling has paused: waits until it stands still
    // and has made every card it is going to.
    void settleScroll()
    {
        const QVariant rest = driver.restingValue([&] {
            return QVariantList { list->property("contentY"), list->property("moving"), cardCount() };
        });
        ASSERT_TRUE(rest.isValid()) << "the list never came to rest";
        ASSERT_FALSE(rest.toList().at(1).toBool()) << "the list rests while still moving";
    }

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
            driver.settle();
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

// A request still running when its card is scrolled far away and let go ends all the same:
// a success hides the notification at once (and an open closes the panel), once; a failure's
// outcome line is on the card when it is scrolled back.
TEST_P(LongList, ARequestEndingWhileItsCardIsGoneStillReports)
{
    auto* service = qobject_cast<ScriptedNotificationActionService*>(driver.root->property("actionService").value<QObject*>());
    ASSERT_NE(service, nullptr);
    service->holdsResults = true;
    int closes = 0;
    const auto noop = [] {};
    driver.root->setAppMenu(PanelAppMenu(noop, noop, noop, [&] { ++closes; }));
    QSignalSpy completions(driver.root->list(), &NotificationListModel::actionCompleted);

    const struct {
        const char* what;
        int row;
        const char* button;
        const char* spinner;
        std::optional<ActionOutcome> outcome; // the open's, else the action's
        bool isOpen;
        QString message; // "" when the request succeeds
    } cases[] = {
        { "open succeeds", 1, "openButton", "openSpinner", ActionOutcome::succeeded, true, {} },
        { "open fails", 3, "openButton", "openSpinner", ActionOutcome::notificationCenterUnreachable, true,
          QStringLiteral("No Notification Center is reachable on this computer.") },
        { "action fails", 2, "actionButton", "actionSpinner", ActionOutcome::failed, false, QStringLiteral("Couldn't run this action.") },
        { "action succeeds", 4, "actionButton", "actionSpinner", ActionOutcome::succeeded, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString itemID = id(c.row);
        if (c.isOpen)
            service->openOutcome = *c.outcome;
        else
            service->setOutcome(QStringLiteral("archive%1").arg(c.row), *c.outcome);
        const int completedBefore = int(completions.count());
        const int closesBefore = closes;
        const qsizetype listedBefore = driver.root->list()->items().size();
        const auto inCard = [&](const char* name) { return PanelWindowDriver::within(driver.card(itemID), QString::fromLatin1(name)); };

        jumpTo("positionViewAtBeginning");
        QQuickItem* button = inCard(c.button);
        ASSERT_NE(button, nullptr);
        driver.click(button);
        ASSERT_TRUE(driver.waitFor([&] { return inCard(c.spinner) != nullptr; })) << "the request runs";

        jumpTo("positionViewAtEnd");
        ASSERT_FALSE(isMade(itemID)) << "far from the viewport, the card is gone";
        ASSERT_TRUE(service->finishNext());
        driver.settle();

        const bool succeeds = c.message.isEmpty();
        EXPECT_EQ(completions.count(), completedBefore + (succeeds ? 1 : 0));
        EXPECT_EQ(closes, closesBefore + (succeeds && c.isOpen ? 1 : 0));
        EXPECT_EQ(driver.root->list()->items().size(), listedBefore - (succeeds ? 1 : 0)) << "a handled notification is hidden at once";

        jumpTo("positionViewAtBeginning");
        if (succeeds) {
            EXPECT_FALSE(isMade(itemID));
            continue;
        }
        ASSERT_NE(driver.card(itemID), nullptr);
        QQuickItem* message = inCard("outcomeMessage");
        ASSERT_NE(message, nullptr) << "made again, the card shows the outcome of the request";
        EXPECT_EQ(message->property("content").toMap().value(QStringLiteral("text")).toString(), c.message);
        EXPECT_EQ(inCard(c.spinner), nullptr);
        EXPECT_TRUE(inCard(c.button)->isEnabled());
    }
    EXPECT_EQ(service->pendingCount(), 0);
}

// Off screen (the panel closed), the list lets go of every card it made and keeps the rows'
// room; shown again, it opens at the newest notifications, makes the cards near the top and
// they answer clicks.
TEST_P(LongList, OffScreenTheCardsAreLetGoAndShownAgainTheListOpensAtTheNewest)
{
    ASSERT_NE(driver.card(id(0)), nullptr);
    const double firstTop = sceneRect(driver.card(id(0))).top();
    scrollToRow(rowCount / 2);
    ASSERT_NE(driver.card(id(rowCount / 2)), nullptr);
    const double contentY = list->property("contentY").toDouble();

    driver.root->list()->setOnScreen(false);
    settleScroll();
    EXPECT_EQ(cardCount(), 0) << "a closed panel keeps no card";
    EXPECT_EQ(list->property("count").toInt(), rowCount);
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), contentY);

    driver.root->list()->setOnScreen(true);
    settleScroll();
    EXPECT_TRUE(list->property("atYBeginning").toBool()) << "shown again at " << list->property("contentY").toDouble();
    QQuickItem* card = driver.card(id(0));
    ASSERT_NE(card, nullptr) << "shown again, the newest cards are made";
    EXPECT_NEAR(sceneRect(card).top(), firstTop, 1) << "the newest card stands where it stood when first shown";
    EXPECT_EQ(driver.card(id(rowCount / 2)), nullptr) << "the card the list was left at is not made";
    EXPECT_LT(cardCount(), rowCount / 4);
    driver.click(card, QPointF(150, 30));
    EXPECT_EQ(driver.selectedID(), id(0).toStdString());
}

INSTANTIATE_TEST_SUITE_P(PanelViews, LongList, layouts, layoutName);

namespace {

// One app's group of 100 notifications of different heights above two lone cards.
QList<NotificationItem> bigGroup()
{
    QList<NotificationItem> items;
    for (int i = 0; i < 100; ++i) {
        NotificationItemFields fields = notification(i).fields();
        fields.appBundleID = QStringLiteral("com.example.big");
        fields.appName = QStringLiteral("Big");
        fields.id = QStringLiteral("com.example.big-%1-1").arg(i);
        items.append(NotificationItem(std::move(fields)));
    }
    items.append(notification(1001));
    items.append(notification(1002));
    return items;
}

QString bigID(int index) { return QStringLiteral("com.example.big-%1-1").arg(index); }

class LongGroup : public ::testing::TestWithParam<LayoutCase> {
protected:
    QmlWarnings warnings;
    PanelWindowDriver driver { GetParam().layout, QString::fromLatin1(GetParam().designMode), bigGroup(), QSize(850, 900) };
    QQuickItem* list = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(driver.exposed);
        list = driver.find(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr);
        settle();
        QQuickItem* header = driver.groupHeader(QStringLiteral("com.example.big"));
        ASSERT_NE(header, nullptr);
        QQuickItem* toggle = PanelWindowDriver::within(header, QStringLiteral("groupToggle"));
        ASSERT_NE(toggle, nullptr);
        driver.click(toggle);
        ASSERT_TRUE(driver.root->list()->isExpanded(QStringLiteral("com.example.big")))
            << "toggle at " << PanelWindowDriver::pointIn(toggle).x() << "," << PanelWindowDriver::pointIn(toggle).y();
        settle();
    }

    void TearDown() override
    {
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
    }

    void settle()
    {
        const QVariant rest = driver.restingValue([&] {
            return QVariantList { list->property("contentY"), list->property("contentHeight"), cards() };
        });
        ASSERT_TRUE(rest.isValid()) << "the list never came to rest";
    }

    int cards() const { return int(driver.made(QStringLiteral("notificationCard")).size()); }
    bool isMade(const QString& itemID) const { return !driver.made(QStringLiteral("notificationCard"), "itemID", itemID).isEmpty(); }
    QRectF sceneRect(const QQuickItem* item) const { return item->mapRectToScene(item->boundingRect()); }
};

}

// Expanded, a group of 100 makes only the cards near the viewport; scrolled to the end, the
// last card ends the group where the list's end puts it and the first cards are let go;
// back at the top, the first card is where it was.
TEST_P(LongGroup, AnExpandedGroupMakesOnlyTheCardsNearTheViewport)
{
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    settle();
    ASSERT_NE(driver.card(bigID(0)), nullptr);
    const double firstTop = sceneRect(driver.card(bigID(0))).top();
    EXPECT_GT(cards(), 5);
    EXPECT_LT(cards(), 50) << "every card of the group was made";

    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    settle();
    QQuickItem* last = driver.card(bigID(99));
    ASSERT_NE(last, nullptr) << "the group's last card is made when the list reaches it";
    EXPECT_LE(sceneRect(last).bottom(), sceneRect(list).bottom());
    EXPECT_FALSE(isMade(bigID(0)));
    EXPECT_LT(cards(), 50);

    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    settle();
    ASSERT_NE(driver.card(bigID(0)), nullptr);
    EXPECT_NEAR(sceneRect(driver.card(bigID(0))).top(), firstTop, 1);
}

// Opening the group makes only the cards whose place is near the viewport, at no moment
// more: not every card while the column has yet to place them, nor those a card's way down
// from under the header passes by; the cards still come down from under the header.
TEST_P(LongGroup, OpeningTheGroupNeverMakesTheCardsFarFromTheViewport)
{
    const QString groupID = QStringLiteral("com.example.big");
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    driver.click(PanelWindowDriver::within(driver.groupHeader(groupID), QStringLiteral("groupToggle")));
    ASSERT_FALSE(driver.root->list()->isExpanded(groupID));
    settle();
    ASSERT_EQ(cards(), 2) << "collapsed, only the lone cards of the other apps";

    driver.root->list()->toggleExpanded(groupID);
    ASSERT_TRUE(driver.root->list()->isExpanded(groupID));
    int most = cards();
    double firstCardTravel = 0; // where the fourth card is first drawn
    for (int frame = 0; frame < 40; ++frame) {
        driver.settle();
        most = std::max(most, cards());
        if (QQuickItem* fourth = driver.card(bigID(3)); fourth && firstCardTravel == 0)
            firstCardTravel = sceneRect(fourth).top();
    }
    settle();
    EXPECT_LT(most, 50) << "opening made every card of the group at some moment";
    EXPECT_GT(cards(), 5);
    ASSERT_NE(driver.card(bigID(3)), nullptr);
    EXPECT_LT(firstCardTravel, sceneRect(driver.card(bigID(3))).top() - 20)
        << "the fourth card is first drawn higher up and comes down to its place";
    // Once come down, every card stands below the one before it, 8 apart, none left above.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(driver.card(bigID(i)) && driver.card(bigID(i + 1)));
        EXPECT_NEAR(sceneRect(driver.card(bigID(i + 1))).top(), sceneRect(driver.card(bigID(i))).bottom() + 8, 1) << "card " << i + 1;
    }
    driver.click(driver.card(bigID(2)), QPointF(150, 30));
    EXPECT_EQ(driver.selectedID(), bigID(2).toStdString());
}

// A notification arriving in an expanded group makes its own card; the cards already made
// stay the same cards, and one that leaves takes only its own card away.
TEST_P(LongGroup, ArrivalsInAnExpandedGroupLeaveTheOtherCardsAlone)
{
    const QPointer<QQuickItem> second = driver.card(bigID(1));
    const QPointer<QQuickItem> third = driver.card(bigID(2));
    ASSERT_TRUE(second && third);

    QList<NotificationItem> items = bigGroup();
    NotificationItemFields fields = items.first().fields();
    fields.id = QStringLiteral("com.example.big-new-1");
    fields.title = QStringLiteral("Newest");
    items.prepend(NotificationItem(std::move(fields)));
    items.removeAt(2); // bigID(1)
    driver.root->list()->setItems(items);
    settle();

    EXPECT_NE(driver.card(QStringLiteral("com.example.big-new-1")), nullptr);
    EXPECT_TRUE(second.isNull() || !second->isVisible()) << "the card that left is let go";
    EXPECT_FALSE(isMade(bigID(1)));
    EXPECT_EQ(driver.card(bigID(2)), third.data()) << "a card that stays is not made again";
}

// Off screen (the panel closed), an expanded group lets go of its cards and of its place
// holders but stays expanded and keeps its height; shown again, it makes the cards near the
// viewport where they were, at once (they do not come in again as new ones), and they answer
// clicks.
TEST_P(LongGroup, OffScreenTheGroupsCardsAreLetGoAndShownAgainTheyAreMadeWhereTheyWere)
{
    ASSERT_NE(driver.card(bigID(1)), nullptr);
    const double top = sceneRect(driver.card(bigID(1))).top();
    const double contentHeight = list->property("contentHeight").toDouble();

    driver.root->list()->setOnScreen(false);
    settle();
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(isMade(bigID(i))) << "card " << i << " of the closed panel's group is still made";
    EXPECT_EQ(cards(), 2) << "the lone cards of the other apps stay";
    EXPECT_TRUE(driver.made(QStringLiteral("groupEntry")).isEmpty()) << "the closed panel's group keeps its place holders";
    EXPECT_TRUE(driver.root->list()->isExpanded(QStringLiteral("com.example.big")));
    EXPECT_DOUBLE_EQ(list->property("contentHeight").toDouble(), contentHeight);

    driver.root->list()->setOnScreen(true);
    ASSERT_TRUE(driver.waitFor([&] { return driver.card(bigID(1)) != nullptr; }));
    QQuickItem* early = driver.card(bigID(1));
    EXPECT_NEAR(sceneRect(early).top(), top, 1) << "a card shown again does not come down from the header";
    EXPECT_DOUBLE_EQ(early->parentItem()->parentItem()->parentItem()->parentItem()->opacity(), 1.0)
        << "a card shown again does not fade in";
    settle();
    EXPECT_EQ(driver.made(QStringLiteral("groupEntry")).size(), 100);
    EXPECT_DOUBLE_EQ(list->property("contentHeight").toDouble(), contentHeight);
    QQuickItem* card = driver.card(bigID(1));
    ASSERT_NE(card, nullptr) << "shown again, the group's cards near the viewport are made";
    EXPECT_NEAR(sceneRect(card).top(), top, 1);
    EXPECT_GT(cards(), 5);
    driver.click(card, QPointF(150, 30));
    EXPECT_EQ(driver.selectedID(), bigID(1).toStdString());
}

INSTANTIATE_TEST_SUITE_P(PanelViews, LongGroup, layouts, layoutName);

