// An expanded group remembers each card's height once a change of it is done. When the card
// goes away right after such a change (its group leaves the list, closes, shrinks to one
// card, or the panel closes), nothing of it may run any more: no warning is printed.

#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "PanelUI/Gallery/PanelViewScenes.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString chatGroup = QStringLiteral("com.example.chat");

QString chatID(int index) { return QStringLiteral("com.example.chat-%1-1").arg(index); }

NotificationItem chatMessage(int index, int lines)
{
    NotificationItemFields fields;
    fields.appBundleID = chatGroup;
    fields.appName = QStringLiteral("Chat");
    fields.id = chatID(index);
    fields.title = QStringLiteral("Message %1").arg(index);
    fields.body = QStringLiteral("A line of the message that wraps in the card. ").repeated(lines);
    fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(-60 * index));
    return NotificationItem(std::move(fields));
}

NotificationItem loneMessage()
{
    NotificationItemFields fields;
    fields.appBundleID = QStringLiteral("com.example.mail");
    fields.appName = QStringLiteral("Mail");
    fields.id = QStringLiteral("com.example.mail-1-1");
    fields.title = QStringLiteral("Invoice");
    fields.body = QStringLiteral("Your invoice is ready.");
    fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(-3600));
    return NotificationItem(std::move(fields));
}

// Three messages of one app (the second `secondLines` long) above a lone card of another.
QList<NotificationItem> rows(int secondLines = 1)
{
    return { chatMessage(0, 1), chatMessage(1, secondLines), chatMessage(2, 1), loneMessage() };
}

// The panel over `rows()` in floating mode, at rest, its chat group closed: none of the
// group's cards has been made in this view's engine yet.
class GroupCardHeight : public ::testing::Test {
protected:
    QmlWarnings warnings;
    std::unique_ptr<PanelWindowDriver> driver;

    void open()
    {
        driver = std::make_unique<PanelWindowDriver>(PanelRootModel::Layout::floating, QStringLiteral("floating"), rows(),
                                                     QSize(850, 900));
        ASSERT_TRUE(driver->exposed);
        ASSERT_TRUE(driver->errors().isEmpty()) << driver->errors().toStdString();
        QQuickItem* list = driver->find(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(driver->restingValue([&] { return list->property("contentHeight"); }).isValid());
        ASSERT_FALSE(driver->root->list()->isExpanded(chatGroup));
    }

    // Lays the window's items out now, as its next frame would (a column places its entries
    // and an entry placed near the viewport makes its card), without running queued work.
    void layOut() { layOut(driver->view.contentItem()); }
    static void layOut(QQuickItem* item)
    {
        item->ensurePolished();
        for (QQuickItem* child : item->childItems())
            layOut(child);
    }

    QQuickItem* entry(const QString& itemID) const
    {
        const QList<QQuickItem*> entries = driver->made(QStringLiteral("groupEntry"), "key", itemID);
        return entries.isEmpty() ? nullptr : entries.first();
    }
    NotificationListModel& list() const { return *driver->root->list(); }
};

}

// The group opens and its cards are made, which sets each entry's height; in the same frame,
// before the work that change queued has run, the cards go. Once they are gone, no warning
// was printed.
TEST_F(GroupCardHeight, ACardThatGoesRightAfterItsHeightChangedLeavesNothingRunning)
{
    struct Departure {
        const char* name;
        std::function<void(NotificationListModel&)> leave;
    };
    const Departure departures[] = {
        { "the group leaves the list", [](NotificationListModel& list) { list.setItems({ loneMessage() }); } },
        { "the group closes", [](NotificationListModel& list) { list.toggleExpanded(chatGroup); } },
        { "the group shrinks to one card", [](NotificationListModel& list) { list.setItems({ chatMessage(0, 1), loneMessage() }); } },
        { "the panel closes", [](NotificationListModel& list) { list.setOnScreen(false); } },
    };
    for (const Departure& departure : departures) {
        SCOPED_TRACE(departure.name);
        open();
        QmlWarnings::lines().clear();

        list().toggleExpanded(chatGroup);
        for (int pass = 0; pass < 3 && !driver->card(chatID(1)); ++pass)
            layOut();
        const QPointer<QQuickItem> made = entry(chatID(1));
        ASSERT_TRUE(made && driver->card(chatID(1))) << "the opened group makes its cards";
        ASSERT_EQ(made->height(), driver->card(chatID(1))->height()) << "the entry took its card's height";
        departure.leave(list());
        // The list lays its rows out in the same frame.
        QMetaObject::invokeMethod(driver->find(QStringLiteral("cardList")), "forceLayout");

        ASSERT_TRUE(driver->waitFor([&] { return made.isNull(); })) << "the card is let go";
        driver->settle();
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
        driver.reset();
    }
}

// Where the card stays, a new height (its notification updated with a longer text) is
// remembered for the next time the card is made.
TEST_F(GroupCardHeight, ACardThatStaysRemembersItsNewHeight)
{
    open();
    list().toggleExpanded(chatGroup);
    ASSERT_TRUE(driver->waitFor([&] { return entry(chatID(1)) && driver->card(chatID(1)); }));
    const QPointer<QQuickItem> grown = entry(chatID(1));
    ASSERT_TRUE(driver->waitFor([&] { return list().cardHeight(chatID(1)) == grown->height(); }));
    const double before = grown->height();

    list().setItems(rows(12));
    ASSERT_TRUE(driver->waitFor([&] { return grown->height() > before + 20; })) << "the longer text makes the card taller";
    const double height = grown->height();
    ASSERT_TRUE(driver->waitFor([&] { return list().cardHeight(chatID(1)) == height; }))
        << "remembered " << list().cardHeight(chatID(1)) << ", the card is " << height;
    EXPECT_EQ(entry(chatID(1)), grown.data()) << "the same card";
    EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
}
