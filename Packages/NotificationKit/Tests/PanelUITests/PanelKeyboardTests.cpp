// The panel's root views driven from the keyboard alone, offscreen, in every design mode:
// every stop Tab reaches can be seen with its ring, and each thing the pointer does in the
// title row, the filter, a group's header and a card is done by keys too.

#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QmlWarnings.h"
#include "PanelUI/Navigation/PanelNavigation.h"

#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Components/Environment/PanelAppMenu.h"
#include "PanelUI/Components/List/NotificationListModel.h"
#include "PanelUI/Gallery/PanelViewScenes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QSet>

#include <gtest/gtest.h>

#include <tuple>

namespace {

const QString mailCardID = QStringLiteral("com.example.mail-4-1");
const QString chatGroupID = QStringLiteral("com.example.chat");

// A plain notification (it shows "Open") of one of four apps.
NotificationItem walkedNotification(int index)
{
    NotificationItemFields fields;
    const QString app = QStringLiteral("com.example.walk%1").arg(index % 4);
    fields.id = QStringLiteral("%1-%2-1").arg(app).arg(index);
    fields.appBundleID = app;
    fields.appName = QStringLiteral("Walk %1").arg(index % 4);
    fields.title = QStringLiteral("Message %1").arg(index);
    fields.body = QStringLiteral("Something happened.").repeated(1 + index % 3);
    fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(-index * 300));
    return NotificationItem(std::move(fields));
}

QList<NotificationItem> walkedNotifications(int count)
{
    QList<NotificationItem> items;
    for (int i = 0; i < count; ++i)
        items.append(walkedNotification(i));
    return items;
}

// More cards than three windows' heights: the list has let go of the first ones by the time
// the keyboard reaches the last, and makes them again on the way back.
constexpr int walkedCount = 30;

void giveKeyboard(QQuickWindow& window)
{
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}

// The whole panel by Tab and by Shift+Tab, in both schemes: the title row, the filter and
// every card's "Open" (and, going forwards, its ×) are reached in turn and each is in sight
// with its ring: the list scrolls to the stop, and the cards beyond the fold are reached.
class PanelKeyboardWalk : public ::testing::TestWithParam<std::tuple<LayoutCase, int>> {
protected:
    QmlWarnings warnings;
    PanelWindowDriver driver { std::get<0>(GetParam()).layout, QString::fromLatin1(std::get<0>(GetParam()).designMode),
                               walkedNotifications(walkedCount), QSize(850, 900), false };

    void TearDown() override { EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString(); }
};

TEST_P(PanelKeyboardWalk, EveryStopIsInSightWithItsRingBothWays)
{
    ASSERT_TRUE(driver.exposed);
    ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
    driver.view.rootObject()->setProperty("colorScheme", std::get<1>(GetParam()));
    driver.settle();
    giveKeyboard(driver.view);

    const KeyboardSight::Walk forth = KeyboardSight::walk(driver.view, 4 * walkedCount + 20);
    EXPECT_EQ(forth.unseen, "") << forth.stops.join(u' ').toStdString();
    EXPECT_TRUE(forth.cameRound) << forth.stops.join(u' ').toStdString();
    EXPECT_TRUE(forth.stops.contains(QStringLiteral("clearButton")));
    EXPECT_TRUE(forth.stops.contains(QStringLiteral("filterChip")));
    EXPECT_EQ(forth.stops.count(QStringLiteral("openButton")), walkedCount);
    EXPECT_EQ(forth.stops.count(QStringLiteral("dismissButton")), walkedCount);
    EXPECT_EQ(forth.stops.count(QStringLiteral("notificationCard")), walkedCount) << "each card is a stop of its own";

    const KeyboardSight::Walk back = KeyboardSight::walk(driver.view, 4 * walkedCount + 20, true);
    EXPECT_EQ(back.unseen, "") << back.stops.join(u' ').toStdString();
    EXPECT_TRUE(back.cameRound) << back.stops.join(u' ').toStdString();
    EXPECT_EQ(back.stops.count(QStringLiteral("openButton")), walkedCount);
    EXPECT_EQ(back.stops.count(QStringLiteral("dismissButton")), walkedCount) << "Shift+Tab reaches every card's × too";
    // Shift+Tab goes through the very stops Tab went through, in the reverse order.
    const QStringList retraced(back.identities.rbegin(), back.identities.rend());
    EXPECT_EQ(retraced, forth.identities) << "Tab:\n" << forth.identities.join(u'\n').toStdString() << "\nShift+Tab, reversed:\n"
                                          << retraced.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PanelViews, PanelKeyboardWalk, ::testing::Combine(layouts, ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<LayoutCase, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 0 ? "_light" : "_dark");
                         });

// The sample panel (grouped by app) from the keyboard: Tab to a control, a key does what a
// click does, and the keyboard stays where the user can see it.
class PanelKeyboard : public ::testing::TestWithParam<LayoutCase> {
protected:
    QmlWarnings warnings;
    PanelWindowDriver driver { GetParam().layout, QString::fromLatin1(GetParam().designMode) };

    void SetUp() override
    {
        ASSERT_TRUE(driver.exposed);
        ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
        giveKeyboard(driver.view);
    }
    void TearDown() override { EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString(); }

    // Presses Tab until the keyboard is on an item named `name` that `accepts`; false if a
    // round of the panel never gets there.
    bool tabTo(const QString& name, const std::function<bool(QQuickItem*)>& accepts = {})
    {
        for (int press = 0; press < 80; ++press) {
            QTest::keyClick(&driver.view, Qt::Key_Tab);
            QQuickItem* item = focused();
            if (item && item->objectName() == name && (!accepts || accepts(item)))
                return true;
        }
        return false;
    }
    // The named item that has the keyboard or holds the item that has it.
    QQuickItem* focused() const
    {
        for (QQuickItem* item = driver.view.activeFocusItem(); item; item = item->parentItem())
            if (!item->objectName().isEmpty())
                return item;
        return nullptr;
    }
    static bool inside(QQuickItem* item, QQuickItem* scope)
    {
        for (; item; item = item->parentItem())
            if (item == scope)
                return true;
        return false;
    }
    ScriptedNotificationActionService& service() const
    {
        return *qobject_cast<ScriptedNotificationActionService*>(driver.root->property("actionService").value<QObject*>());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&driver.view, key, modifiers);
        driver.settle();
    }
    std::string where() { return KeyboardSight::report(driver.view); }
};

TEST_P(PanelKeyboard, ClearAllIsPressedByKeys)
{
    ASSERT_GT(driver.root->count(), 0);
    ASSERT_TRUE(tabTo(QStringLiteral("clearButton"))) << where();
    EXPECT_TRUE(KeyboardSight::seen(driver.view)) << where();
    press(Qt::Key_Return);
    ASSERT_TRUE(driver.waitFor([&] { return driver.root->count() == 0; }));
    EXPECT_TRUE(service().calls().contains(QStringLiteral("clearAll"))) << service().calls().join(u',').toStdString();
}

// A chip of the filter chooses its app, and "All" all apps again.
TEST_P(PanelKeyboard, TheAppFilterChoosesByKeys)
{
    const QString mail = QStringLiteral("com.example.mail");
    ASSERT_TRUE(tabTo(QStringLiteral("filterChip"), [&](QQuickItem* chip) { return chip->property("bundleID").toString() == mail; }))
        << where();
    EXPECT_TRUE(KeyboardSight::seen(driver.view)) << where();
    QQuickItem* chip = driver.view.activeFocusItem();
    press(Qt::Key_Space);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), mail);
    // The chosen chip keeps the keyboard, with its ring, however the bar changes.
    EXPECT_TRUE(driver.waitFor([&] {
        QQuickItem* held = focused();
        return held && held->objectName() == QLatin1String("filterChip") && held->property("bundleID").toString() == mail
            && KeyboardSight::seen(driver.view);
    })) << where();
    EXPECT_EQ(driver.view.activeFocusItem(), chip) << "the same chip, not one made anew";
    ASSERT_TRUE(tabTo(QStringLiteral("allChip"))) << where();
    press(Qt::Key_Return);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), std::nullopt);
    EXPECT_TRUE(driver.waitFor([&] { return KeyboardWalk::focusedName(driver.view) == "allChip" && KeyboardSight::seen(driver.view); })) << where();
}

// "More" opens its list with the keyboard on the first app; the arrows move, Return chooses
// and closes, Escape closes without choosing, and both give the keyboard back to the chip.
TEST_P(PanelKeyboard, MoreIsUsedAndClosedByKeys)
{
    driver.preferences.setFilterBarVisibleAppLimit(3);
    driver.settle();
    QStringList overflow;
    for (const QVariant& app : driver.root->filter()->property("overflowApps").toList())
        overflow.append(app.toMap().value(QStringLiteral("bundleID")).toString());
    ASSERT_EQ(overflow.size(), 2);
    const auto focusedRow = [&] {
        QQuickItem* item = focused();
        return item && item->objectName() == QLatin1String("moreRow") ? item->property("bundleID").toString() : QStringLiteral("<not a row>");
    };

    ASSERT_TRUE(tabTo(QStringLiteral("moreChip"))) << where();
    press(Qt::Key_Space);
    ASSERT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).size() == 2; }));
    ASSERT_TRUE(driver.waitFor([&] { return focusedRow() == overflow.first(); })) << focusedRow().toStdString();
    EXPECT_TRUE(KeyboardWalk::ringShown(driver.view)) << where();
    press(Qt::Key_Down);
    EXPECT_EQ(focusedRow(), overflow.last());
    press(Qt::Key_Down);
    EXPECT_EQ(focusedRow(), overflow.last()) << "the last row stays";
    press(Qt::Key_Up);
    EXPECT_EQ(focusedRow(), overflow.first());
    press(Qt::Key_Escape);
    EXPECT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).isEmpty(); })) << "Escape closed it";
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), std::nullopt);
    EXPECT_EQ(KeyboardWalk::stop(driver.view), "moreChip");

    press(Qt::Key_Return);
    ASSERT_TRUE(driver.waitFor([&] { return focusedRow() == overflow.first(); })) << focusedRow().toStdString();
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), overflow.last());
    EXPECT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).isEmpty(); })) << "choosing closed it";
    EXPECT_EQ(KeyboardWalk::stop(driver.view), "moreChip");
}

// Every row of "More" is in sight with its ring as the arrows reach it, the first and the
// last included: the list's edge cuts no ring.
TEST_P(PanelKeyboard, EveryRowOfMoreShowsItsWholeRing)
{
    driver.preferences.setFilterBarVisibleAppLimit(3);
    driver.settle();
    const int rows = int(driver.root->filter()->property("overflowApps").toList().size());
    ASSERT_GE(rows, 2);
    ASSERT_TRUE(tabTo(QStringLiteral("moreChip"))) << where();
    press(Qt::Key_Space);
    ASSERT_TRUE(driver.waitFor([&] { return KeyboardWalk::focusedName(driver.view) == "moreRow"; })) << where();
    QStringList seen;
    for (int row = 0; row < rows; ++row) {
        EXPECT_TRUE(driver.waitFor([&] { return KeyboardSight::seen(driver.view); })) << "row " << row + 1 << ": " << where();
        seen.append(driver.view.activeFocusItem()->property("bundleID").toString());
        press(Qt::Key_Down);
    }
    EXPECT_EQ(seen.size(), rows);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), rows) << "the arrows went through every row";
    press(Qt::Key_Escape);
}

// A group's Show/Hide opens and closes it from the keyboard.
TEST_P(PanelKeyboard, AGroupShowsAndHidesByKeys)
{
    QQuickItem* header = driver.groupHeader(chatGroupID);
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("groupToggle"), [&](QQuickItem* toggle) { return inside(toggle, header); })) << where();
    EXPECT_TRUE(KeyboardSight::seen(driver.view)) << where();
    const auto expanded = [&] { return driver.root->list()->expandedGroupIDs().contains(chatGroupID); };
    ASSERT_FALSE(expanded());
    press(Qt::Key_Space);
    EXPECT_TRUE(driver.waitFor(expanded));
    press(Qt::Key_Return);
    EXPECT_TRUE(driver.waitFor([&] { return !expanded(); }));
}

// The card's × shows once the keyboard is on the card, Tab goes on to it, and Space
// dismisses that card alone.
TEST_P(PanelKeyboard, ACardIsDismissedByItsCrossFromTheKeyboard)
{
    QQuickItem* card = driver.card(mailCardID);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("openButton"), [&](QQuickItem* button) { return inside(button, card); })) << where();
    ASSERT_TRUE(driver.waitFor([&] { return KeyboardSight::seen(driver.view); })) << where();
    const int before = driver.root->count();
    QTest::keyClick(&driver.view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::focusedName(driver.view), "dismissButton");
    EXPECT_TRUE(inside(driver.view.activeFocusItem(), card));
    ASSERT_TRUE(driver.waitFor([&] { return KeyboardSight::seen(driver.view); })) << where();
    press(Qt::Key_Space);
    EXPECT_TRUE(driver.waitFor([&] { return driver.card(mailCardID) == nullptr; }));
    EXPECT_EQ(driver.root->count(), before - 1);
}

// A card is a stop: Space or Return opens its side view as a click does. The side view's
// controls come next after the card, each in sight with its ring, then the card's own
// controls; Shift+Tab goes back the same way. Closed with the keyboard inside (what Escape
// does), the side view gives the keyboard back to the card.
TEST_P(PanelKeyboard, ACardOpensItsSideViewByKeysAndItsControlsComeNext)
{
    QQuickItem* card = driver.card(mailCardID);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("notificationCard"), [&](QQuickItem* item) { return item == card; })) << where();
    ASSERT_TRUE(driver.waitFor([&] { return KeyboardSight::seen(driver.view); })) << where();
    press(Qt::Key_Return);
    EXPECT_EQ(driver.selectedID(), mailCardID.toStdString());
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("conversationPanel")) != nullptr; }));
    QQuickItem* panel = driver.find(QStringLiteral("conversationPanel"));
    ASSERT_TRUE(driver.waitFor([&] { return panel->property("opacity").toDouble() == 1.0; }));

    // Forwards: into the side view, through it, then on to the card's own controls.
    QStringList sideStops;
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(&driver.view, Qt::Key_Tab);
        if (!inside(driver.view.activeFocusItem(), panel))
            break;
        sideStops.append(KeyboardWalk::focusedName(driver.view));
        EXPECT_TRUE(driver.waitFor([&] { return KeyboardSight::seen(driver.view); })) << where();
    }
    EXPECT_TRUE(sideStops.contains(QStringLiteral("clearButton"))) << sideStops.join(u' ').toStdString();
    EXPECT_TRUE(sideStops.contains(QStringLiteral("closeButton"))) << sideStops.join(u' ').toStdString();
    EXPECT_LT(sideStops.size(), 20) << sideStops.join(u' ').toStdString();
    EXPECT_TRUE(inside(driver.view.activeFocusItem(), card)) << "after the side view: " << where();
    EXPECT_EQ(KeyboardWalk::focusedName(driver.view), "openButton");

    // Backwards: from the card's first control into the side view's last stop, and out to the card.
    QTest::keyClick(&driver.view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(inside(driver.view.activeFocusItem(), panel)) << where();
    EXPECT_EQ(KeyboardWalk::focusedName(driver.view), sideStops.last());
    for (int press = 1; press < sideStops.size(); ++press)
        QTest::keyClick(&driver.view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(KeyboardWalk::focusedName(driver.view), sideStops.first());
    QTest::keyClick(&driver.view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(driver.view.activeFocusItem(), card) << where();

    // Closed from inside, it hands the keyboard back to the card.
    QTest::keyClick(&driver.view, Qt::Key_Tab);
    ASSERT_TRUE(inside(driver.view.activeFocusItem(), panel)) << where();
    driver.root->navigation().clearSelection();
    EXPECT_TRUE(driver.waitFor([&] { return driver.view.activeFocusItem() == card && KeyboardSight::seen(driver.view); })) << where();
}

// Tab from elsewhere never wanders into the open side view: it is reached only from its card.
TEST_P(PanelKeyboard, TheSideViewIsReachedOnlyFromItsCard)
{
    QQuickItem* card = driver.card(mailCardID);
    ASSERT_NE(card, nullptr);
    driver.click(card);
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("conversationPanel")) != nullptr; }));
    QQuickItem* panel = driver.find(QStringLiteral("conversationPanel"));
    int cardStops = 0;
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(&driver.view, Qt::Key_Tab);
        QQuickItem* focused = driver.view.activeFocusItem();
        if (inside(focused, panel)) {
            EXPECT_TRUE(cardStops > 0) << "came into the side view before its card, at press " << press;
            break;
        }
        if (focused == card)
            ++cardStops;
    }
    EXPECT_EQ(cardStops, 1);
}

// The card that had the keyboard goes (its ×): the keyboard goes to the next card, with its ring.
TEST_P(PanelKeyboard, TheNextCardTakesTheKeyboardWhenTheFocusedOneIsDismissed)
{
    // Not the last card: the next stop is then the next card's.
    const QString updateCardID = QStringLiteral("com.apple.softwareupdate-2-1");
    QQuickItem* card = driver.card(updateCardID);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("dismissButton"), [&](QQuickItem* button) { return inside(button, card); })) << where();
    // The stop Tab would reach next: the next card.
    const QPointer<QQuickItem> next = driver.view.activeFocusItem()->nextItemInFocusChain(true);
    ASSERT_FALSE(next.isNull());
    ASSERT_EQ(next->objectName(), "notificationCard");
    ASSERT_FALSE(inside(next, card));
    press(Qt::Key_Space);
    ASSERT_TRUE(driver.waitFor([&] { return driver.card(updateCardID) == nullptr; }));
    EXPECT_TRUE(driver.waitFor([&] { return next && driver.view.activeFocusItem() == next.data() && KeyboardSight::seen(driver.view); }))
        << where();
}

// The menu key and Shift+F10 open the context menu of the card with the keyboard (or of its
// control), with the keyboard on its first entry; Escape closes it back to where the keyboard
// was; the app menu's entries are there too, Quit included. Away from any card the keys open
// the app menu of the panel.
TEST_P(PanelKeyboard, ContextMenusOpenFromTheKeyboard)
{
    int quits = 0;
    int settingsOpened = 0;
    const PanelAppMenu::Command noop = [] {};
    driver.root->setAppMenu(PanelAppMenu([&] { ++settingsOpened; }, noop, [&] { ++quits; }, noop));
    driver.settle();
    QQuickItem* card = driver.card(mailCardID);
    ASSERT_NE(card, nullptr);
    const auto menuEntry = [&] {
        QQuickItem* item = driver.view.activeFocusItem();
        return item && item->inherits("QQuickMenuItem") ? item->property("text").toString() : QStringLiteral("<not a menu entry>");
    };
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : { Case { "Menu", Qt::Key_Menu, Qt::NoModifier }, Case { "Shift+F10", Qt::Key_F10, Qt::ShiftModifier } }) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tabTo(QStringLiteral("openButton"), [&](QQuickItem* button) { return inside(button, card); })) << where();
        QQuickItem* opener = driver.view.activeFocusItem();
        press(c.key, c.modifiers);
        ASSERT_TRUE(driver.waitFor([&] { return menuEntry() == "Open"; })) << menuEntry().toStdString();
        press(Qt::Key_Escape);
        EXPECT_TRUE(driver.waitFor([&] { return driver.view.activeFocusItem() == opener && KeyboardSight::seen(driver.view); })) << where();
    }

    // A group's header has its own menu.
    QQuickItem* header = driver.groupHeader(chatGroupID);
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("groupToggle"), [&](QQuickItem* toggle) { return inside(toggle, header); })) << where();
    QQuickItem* toggle = driver.view.activeFocusItem();
    press(Qt::Key_Menu);
    ASSERT_TRUE(driver.waitFor([&] { return menuEntry() == "Show"; })) << menuEntry().toStdString();
    press(Qt::Key_Escape);
    EXPECT_TRUE(driver.waitFor([&] { return driver.view.activeFocusItem() == toggle && KeyboardSight::seen(driver.view); })) << where();

    // The last entry of the card's menu is Quit.
    ASSERT_TRUE(tabTo(QStringLiteral("openButton"), [&](QQuickItem* button) { return inside(button, card); })) << where();
    press(Qt::Key_Menu);
    ASSERT_TRUE(driver.waitFor([&] { return menuEntry() == "Open"; })) << menuEntry().toStdString();
    for (int press = 0; press < 12; ++press)
        QTest::keyClick(&driver.view, Qt::Key_Down);
    EXPECT_EQ(menuEntry(), "Quit Kestovan");
    press(Qt::Key_Return);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(settingsOpened, 0);

    // On the title row, the panel's app menu.
    ASSERT_TRUE(tabTo(QStringLiteral("clearButton"))) << where();
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(driver.waitFor([&] { return menuEntry() == "Settings…"; })) << menuEntry().toStdString();
    press(Qt::Key_Return);
    EXPECT_EQ(settingsOpened, 1);
}

// Where the keyboard ends after a key in what a control opened: Escape in the conversation's
// emoji panel closes that panel alone and gives the keyboard back to the emoji button; in a
// card's menu Down goes to the next entry that shows, and Dismiss leaves the keyboard where the
// card's × does, on the stop after the card, with its ring.
TEST_P(PanelKeyboard, TheKeyboardEndsWhereWhatOpenedItSends)
{
    const QString chatCardID = QStringLiteral("com.example.chat-10-1");
    const QString updateCardID = QStringLiteral("com.apple.softwareupdate-2-1");
    const auto menuEntry = [&]() -> QQuickItem* {
        QQuickItem* item = driver.view.activeFocusItem();
        return item && item->inherits("QQuickMenuItem") ? item : nullptr;
    };
    // Escape as the panel's window takes it: the item with the keyboard first; one it leaves
    // closes the conversation.
    const auto escapeAsThePanel = [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        escape.setAccepted(false);
        QCoreApplication::sendEvent(&driver.view, &escape);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&driver.view, &release);
        if (!escape.isAccepted())
            driver.root->navigation().clearSelection();
        driver.settle();
    };
    // The first stop after `card`'s own: where the keyboard goes when the card goes.
    const auto stopAfter = [&](QQuickItem* card) -> QQuickItem* {
        QQuickItem* at = driver.view.activeFocusItem();
        for (int steps = 0; at && steps < 40; ++steps) {
            at = at->nextItemInFocusChain(true);
            if (at && !inside(at, card) && at->objectName() != QLatin1String("dismissButton"))
                return at;
        }
        return nullptr;
    };
    struct Case {
        const char* name;
        // Brings the keyboard to the opener, opens what it opens and presses the keys in it;
        // gives whether the keyboard ended where it must, and says where it is otherwise.
        std::function<testing::AssertionResult()> run;
    };
    const Case cases[] = {
        { "Escape in the emoji panel", [&]() -> testing::AssertionResult {
              driver.root->list()->toggleExpanded(chatGroupID);
              driver.settle();
              QQuickItem* card = driver.card(chatCardID);
              if (!card || !tabTo(QStringLiteral("notificationCard"), [&](QQuickItem* item) { return item == card; }))
                  return testing::AssertionFailure() << "no chat card reached: " << where();
              press(Qt::Key_Return);
              if (!driver.waitFor([&] { return driver.find(QStringLiteral("emojiButton")) != nullptr; }))
                  return testing::AssertionFailure() << "no conversation with a composer";
              if (!tabTo(QStringLiteral("emojiButton")))
                  return testing::AssertionFailure() << "no emoji button reached: " << where();
              QQuickItem* button = driver.view.activeFocusItem();
              press(Qt::Key_Space);
              if (!driver.waitFor([&] { return KeyboardWalk::focusedName(driver.view) == "searchField"; }))
                  return testing::AssertionFailure() << "the emoji panel's field never took the keyboard: " << where();
              escapeAsThePanel();
              if (driver.selectedID() != chatCardID.toStdString())
                  return testing::AssertionFailure() << "the conversation closed";
              if (!driver.waitFor([&] { return driver.find(QStringLiteral("emojiPanel")) == nullptr; }))
                  return testing::AssertionFailure() << "the emoji panel stayed";
              if (!driver.waitFor([&] { return driver.view.activeFocusItem() == button && KeyboardSight::seen(driver.view); }))
                  return testing::AssertionFailure() << "not back on the emoji button: " << where();
              return testing::AssertionSuccess();
          } },
        { "Down in a card's menu", [&]() -> testing::AssertionResult {
              QQuickItem* card = driver.card(mailCardID);
              if (!card || !tabTo(QStringLiteral("openButton"), [&](QQuickItem* button) { return inside(button, card); }))
                  return testing::AssertionFailure() << "no card reached: " << where();
              press(Qt::Key_F10, Qt::ShiftModifier);
              if (!driver.waitFor([&] { return menuEntry() && menuEntry()->property("text") == "Open"; }))
                  return testing::AssertionFailure() << "the menu did not open on Open: " << where();
              press(Qt::Key_Down);
              QQuickItem* entry = menuEntry();
              if (!entry || entry->property("text") != "Dismiss" || !entry->isVisible() || entry->height() <= 0)
                  return testing::AssertionFailure() << "Down went to " << (entry ? entry->property("text").toString().toStdString() : where())
                                                     << (entry && !entry->isVisible() ? " (hidden)" : "") << (entry ? " " + std::to_string(entry->height()) + " high" : "");
              press(Qt::Key_Escape);
              return testing::AssertionSuccess();
          } },
        { "Dismiss from a card's menu", [&]() -> testing::AssertionResult {
              QQuickItem* card = driver.card(updateCardID);
              if (!card || !tabTo(QStringLiteral("openButton"), [&](QQuickItem* button) { return inside(button, card); }))
                  return testing::AssertionFailure() << "no card reached: " << where();
              const QPointer<QQuickItem> next = stopAfter(card);
              if (!next || next->objectName() != QLatin1String("notificationCard"))
                  return testing::AssertionFailure() << "the stop after the card is no card";
              press(Qt::Key_F10, Qt::ShiftModifier);
              if (!driver.waitFor([&] { return menuEntry() && menuEntry()->property("text") == "Open"; }))
                  return testing::AssertionFailure() << "the menu did not open on Open: " << where();
              for (int press = 0; press < 4 && menuEntry() && menuEntry()->property("text") != "Dismiss"; ++press)
                  QTest::keyClick(&driver.view, Qt::Key_Down);
              if (!menuEntry() || menuEntry()->property("text") != "Dismiss")
                  return testing::AssertionFailure() << "no Dismiss entry: " << where();
              press(Qt::Key_Return);
              if (!driver.waitFor([&] { return driver.card(updateCardID) == nullptr; }))
                  return testing::AssertionFailure() << "the card stayed";
              if (!driver.waitFor([&] { return next && driver.view.activeFocusItem() == next.data() && KeyboardSight::seen(driver.view); }))
                  return testing::AssertionFailure() << "the keyboard is on " << KeyboardSight::identity(driver.view).toStdString() << " "
                                                     << where() << ", not on the next card "
                                                     << (next ? next->property("itemID").toString().toStdString() : "(gone)");
              // And it keeps its place: Tab goes on from there, not from the top of the panel.
              press(Qt::Key_Tab);
              if (!inside(driver.view.activeFocusItem(), next))
                  return testing::AssertionFailure() << "Tab went on to " << where();
              return testing::AssertionSuccess();
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.run());
        driver.root->navigation().clearSelection();
        driver.settle();
    }
}

// The settings shortcut opens the settings window while the panel has the keyboard.
TEST_P(PanelKeyboard, TheSettingsShortcutOpensTheSettings)
{
    int settingsOpened = 0;
    const PanelAppMenu::Command noop = [] {};
    driver.root->setAppMenu(PanelAppMenu([&] { ++settingsOpened; }, noop, noop, noop));
    driver.settle();
    press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settingsOpened, 1);
}

// Shift+Tab retraces Tab exactly over the grouped panel: every group's × and every card's are
// stops both ways; and so with a chat's conversation open, whose reply field is a stop and
// whose reply area is left both ways (the walk comes round the whole window).
TEST_P(PanelKeyboard, ShiftTabRetracesTab)
{
    const QString chatCardID = QStringLiteral("com.example.chat-10-1");
    for (const bool conversation : { false, true }) {
        SCOPED_TRACE(conversation ? "with a conversation open" : "the list alone");
        if (conversation) {
            driver.root->list()->toggleExpanded(chatGroupID);
            driver.settle();
            QQuickItem* card = driver.card(chatCardID);
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(tabTo(QStringLiteral("notificationCard"), [&](QQuickItem* item) { return item == card; })) << where();
            press(Qt::Key_Return);
            ASSERT_EQ(driver.selectedID(), chatCardID.toStdString());
            ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("replyField")) != nullptr; }));
            QQuickItem* panel = driver.find(QStringLiteral("conversationPanel"));
            ASSERT_TRUE(driver.waitFor([&] { return panel->property("opacity").toDouble() == 1.0; }));
        }
        const KeyboardSight::Walk forth = KeyboardSight::walk(driver.view, 200);
        EXPECT_EQ(forth.unseen, "") << forth.stops.join(u' ').toStdString();
        ASSERT_TRUE(forth.cameRound) << forth.stops.join(u' ').toStdString();
        const auto reached = [&](const char* where, const char* what) {
            for (const QString& stop : forth.identities)
                if (stop.contains(QLatin1String(where)) && stop.endsWith(QLatin1String(what)))
                    return true;
            return false;
        };
        EXPECT_TRUE(reached("groupHeader", "dismissButton")) << "a group's ×: " << forth.identities.join(u' ').toStdString();
        EXPECT_TRUE(reached("notificationCard", "dismissButton")) << "a card's ×: " << forth.identities.join(u' ').toStdString();
        if (conversation) {
            for (const char* stop : { "replyField", "emojiButton", "micButton" })
                EXPECT_TRUE(reached("conversationPanel", stop)) << stop << ": " << forth.identities.join(u' ').toStdString();
        }

        const KeyboardSight::Walk back = KeyboardSight::walk(driver.view, 200, true);
        EXPECT_EQ(back.unseen, "") << back.stops.join(u' ').toStdString();
        ASSERT_TRUE(back.cameRound) << back.stops.join(u' ').toStdString();
        const QStringList retraced(back.identities.rbegin(), back.identities.rend());
        EXPECT_EQ(retraced, forth.identities) << "Tab:\n" << forth.identities.join(u'\n').toStdString() << "\nShift+Tab, reversed:\n"
                                              << retraced.join(u'\n').toStdString();
    }
}

// Return, Enter and Space on a card do what a click on it does, once, however long the key is
// held: the card is selected and its side view opens; none of its actions runs (Open
// included), no draft is sent by the repeats, and the keyboard is not handed to one of the
// card's buttons.
TEST_P(PanelKeyboard, AKeyOnACardOpensItsSideViewAndRunsNoAction)
{
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
    };
    // Every card of the panel, those of the chat's group too.
    driver.root->list()->toggleExpanded(chatGroupID);
    driver.settle();
    QStringList ids;
    for (const QQuickItem* card : driver.all(QStringLiteral("notificationCard")))
        ids.append(card->property("itemID").toString());
    ASSERT_GE(ids.size(), 5) << ids.join(u' ').toStdString();
    for (const Case& c : { Case { "Return", Qt::Key_Return, QStringLiteral("\r") }, Case { "Enter", Qt::Key_Enter, QStringLiteral("\r") },
                           Case { "Space", Qt::Key_Space, QStringLiteral(" ") } }) {
        for (const QString& id : std::as_const(ids)) {
            SCOPED_TRACE(std::string(c.name) + " on " + id.toStdString());
            driver.root->navigation().clearSelection();
            driver.settle();
            ASSERT_TRUE(tabTo(QStringLiteral("notificationCard"), [&](QQuickItem* item) {
                return item->property("itemID").toString() == id && driver.card(id) == item;
            })) << where();
            QQuickItem* card = driver.view.activeFocusItem();
            // Held: the first press, then, once the side view is up (a chat's reply field has
            // taken the keyboard, as after a click, with a draft in it), the window system's
            // repeats, then the release.
            const auto send = [&](QEvent::Type type, bool repeat) {
                QKeyEvent event(type, c.key, Qt::NoModifier, c.text, repeat);
                QCoreApplication::sendEvent(&driver.view, &event);
            };
            const qsizetype callsBefore = service().calls().size();
            send(QEvent::KeyPress, false);
            EXPECT_EQ(driver.selectedID(), id.toStdString());
            EXPECT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("conversationPanel")) != nullptr; }));
            driver.settle();
            if (driver.find(QStringLiteral("replyField")))
                driver.root->chatHost()->setDraft(QStringLiteral("Held down"));
            driver.settle();
            for (int repeat = 0; repeat < 3; ++repeat)
                send(QEvent::KeyPress, true);
            send(QEvent::KeyRelease, false);
            driver.settle();
            EXPECT_EQ(driver.selectedID(), id.toStdString());
            EXPECT_EQ(service().calls().mid(callsBefore).join(u',').toStdString(), "");
            const QString holder = KeyboardWalk::focusedName(driver.view);
            EXPECT_NE(holder, QStringLiteral("openButton"));
            EXPECT_FALSE(inside(driver.view.activeFocusItem(), card) && driver.view.activeFocusItem() != card) << where();
        }
    }
}

// Return held on a card's button presses it once: the repeats, which come after the press has
// done its work (the keyboard gone on to the next card, or the app opening), press nothing.
TEST_P(PanelKeyboard, AHeldReturnPressesACardsButtonOnce)
{
    struct Case {
        const char* button;
        QString cardID;
        QString call;
    };
    const QString updateCardID = QStringLiteral("com.apple.softwareupdate-2-1");
    for (const Case& c : { Case { "openButton", mailCardID, QStringLiteral("open ") + mailCardID },
                           Case { "dismissButton", updateCardID, QStringLiteral("dismiss ") + updateCardID } }) {
        SCOPED_TRACE(c.button);
        QQuickItem* card = driver.card(c.cardID);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(tabTo(QString::fromLatin1(c.button), [&](QQuickItem* button) { return inside(button, card); })) << where();
        const qsizetype callsBefore = service().calls().size();
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            QCoreApplication::sendEvent(&driver.view, &event);
            driver.settle();
        };
        send(QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 3; ++repeat)
            send(QEvent::KeyPress, true);
        send(QEvent::KeyRelease, false);
        EXPECT_EQ(service().calls().mid(callsBefore).join(u',').toStdString(), c.call.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(PanelViews, PanelKeyboard, layouts, layoutName);
