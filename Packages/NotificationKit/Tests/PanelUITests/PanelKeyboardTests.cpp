// The panel's root views driven from the keyboard alone, offscreen, in every design mode:
// every stop Tab reaches can be seen with its ring, and each thing the pointer does in the
// title row, the filter, a group's header and a card is done by keys too.

#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QmlWarnings.h"

#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Components/Environment/PanelAppMenu.h"
#include "PanelUI/Components/List/NotificationListModel.h"
#include "PanelUI/Gallery/PanelViewScenes.h"

#include <QQuickItem>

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

    const KeyboardSight::Walk back = KeyboardSight::walk(driver.view, 4 * walkedCount + 20, true);
    EXPECT_EQ(back.unseen, "") << back.stops.join(u' ').toStdString();
    EXPECT_TRUE(back.cameRound) << back.stops.join(u' ').toStdString();
    EXPECT_EQ(back.stops.count(QStringLiteral("openButton")), walkedCount);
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
    press(Qt::Key_Space);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), mail);
    ASSERT_TRUE(tabTo(QStringLiteral("allChip"))) << where();
    press(Qt::Key_Return);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), std::nullopt);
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

INSTANTIATE_TEST_SUITE_P(PanelViews, PanelKeyboard, layouts, layoutName);
