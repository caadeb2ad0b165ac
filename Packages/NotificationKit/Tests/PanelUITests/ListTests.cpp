/*
 * Checks the models behind the notification list without a window: which groups are open, how
 * keyed rows survive an update, and how the list model ties both to items, the clock and the card
 * controllers. Tests feed items in with setItems, change one thing and read back keys, signal
 * counts or pointers. Objects that should go away are watched through QPointer, and pending
 * deletions are delivered by hand, as no event loop runs here.
 */
#include "ItemCatalogue.h"
#include "CalendarKit/EventAlertID.h"
#include "NotificationModels/KnownApps.h"
#include "PanelUI/Components/ActionRunner.h"
#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Components/List/ExpandedGroups.h"
#include "PanelUI/Components/List/KeyedListModel.h"
#include "PanelUI/Components/List/NotificationListModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using ItemCatalogue::item;

namespace {

// Groups A (a1, a2), B (b1) and C (c1, c2).
QList<NotificationGroup> threeGroups()
{
    // The items are interleaved, so grouping has to gather a2 and c2 from behind other apps.
    // Groups come in the order of each app's first item, which is why the tests can use 0, 1 and 2
    // for A, B and C.
    return NotificationGroup::groups({item("a1", "A"), item("b1", "B"), item("c1", "C"), item("a2", "A"), item("c2", "C")});
}

}

// A toggle closes an open group or opens a closed one, and asks for the selection to be cleared
// when a group it closes holds the selected item. With A and C open and c2 selected, opening B
// closes both and clears once; with b1 selected it clears nothing, since B stays open.
TEST(ExpandedGroups, ToggleRules)
{
    struct Case {
        const char* what;
        bool collapseOthers;
        QStringList expandedBefore;
        int toggled; // index into threeGroups()
        std::optional<QString> selection;
        QStringList expandedAfter;
        // How often onClearSelection must be called over the whole case, the steps that set it up
        // included.
        int clears;
    };
    const QList<Case> cases = {
        {"collapse the group holding the selection", true, {"A"}, 0, "a2", {}, 1},
        {"collapse with the selection on its first item", true, {"A"}, 0, "a1", {}, 1},
        {"collapse a group without the selection", true, {"A", "C"}, 0, "c1", {"C"}, 0},
        {"collapse without a selection", true, {"A"}, 0, std::nullopt, {}, 0},
        {"expand B collapses A and C holding the selection", true, {"A", "C"}, 1, "c2", {"B"}, 1},
        {"expand B collapses A and C, selection elsewhere", true, {"A", "C"}, 1, "b1", {"B"}, 0},
        {"expand B keeps the others open", false, {"A", "C"}, 1, "c2", {"A", "B", "C"}, 0},
        {"collapse without collapse-others", false, {"A", "C"}, 2, "c1", {"A"}, 1},
    };
    const QList<NotificationGroup> groups = threeGroups();
    for (const Case& c : cases) {
        ExpandedGroups expanded;
        expanded.collapseOtherGroupsOnExpand = c.collapseOthers;
        int clears = 0;
        expanded.onClearSelection = [&] { ++clears; };
        // Reach the starting state by expanding without collapse-others and with no selection.
        expanded.collapseOtherGroupsOnExpand = false;
        // With collapse-others on, opening C after A would close A again, and a start of {"A",
        // "C"} could not be reached. These toggles pass no selection, so they must not add to
        // clears.
        for (const QString& id : c.expandedBefore)
            expanded.toggle(groups[id == "A" ? 0 : id == "B" ? 1 : 2], groups, std::nullopt);
        expanded.collapseOtherGroupsOnExpand = c.collapseOthers;

        expanded.toggle(groups[c.toggled], groups, c.selection);
        // ids() is a set without a fixed order, so the list is sorted before it is compared.
        QStringList after(expanded.ids().cbegin(), expanded.ids().cend());
        after.sort();
        EXPECT_EQ(after, c.expandedAfter) << c.what;
        EXPECT_EQ(clears, c.clears) << c.what;
    }
}

// The id of A is still in the set when the next toggle gets a list that no longer has that group.
// Opening B must cope with an id it cannot look up and leave B alone in the set.
TEST(ExpandedGroups, IdsOfVanishedGroupsDoNoHarm)
{
    ExpandedGroups expanded;
    const auto groups = threeGroups();
    expanded.toggle(groups[0], groups, std::nullopt);
    const auto onlyB = NotificationGroup::groups({item("b1", "B")});
    expanded.toggle(onlyB[0], onlyB, std::nullopt);
    EXPECT_EQ(expanded.ids(), QSet<QString>({"B"}));
}

// Each case fills a model, remembers its rows as persistent indexes and applies a second list.
// Rows whose key is in both lists must be moved, not removed and made again, because a view keeps
// the delegate of a row that moves.
TEST(KeyedListModel, RowsKeepTheirIdentityAcrossUpdates)
{
    struct Case {
        QStringList before;
        QStringList after;
    };
    const QList<Case> cases = {
        {{}, {"a", "b", "c"}},
        {{"a", "b", "c"}, {}},
        {{"a", "b", "c"}, {"new", "a", "b", "c"}},
        {{"a", "b", "c", "d"}, {"a", "d"}},
        {{"a", "b", "c", "d"}, {"d", "c", "b", "a"}},
        {{"a", "b", "c", "d", "e"}, {"e", "x", "b", "y", "a"}},
        {{"a", "b"}, {"b", "a", "b"}},
    };
    for (const Case& c : cases) {
        KeyedListModel model;
        // Attached while the model is still empty, so it watches both updates. In Fatal mode it
        // ends the run at the first signal or index that breaks the rules for item models.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QList<KeyedListModel::Entry> entries;
        for (const QString& key : c.before)
            entries.append({key, key.toUpper()});
        model.setEntries(entries);

        // A persistent index follows its row through moves and turns invalid when the row is
        // removed or the model is reset, so it tells a moved row from one rebuilt under the same
        // key.
        QList<QPersistentModelIndex> persisted;
        for (int row = 0; row < model.rowCount(); ++row)
            persisted.append(QPersistentModelIndex(model.index(row)));
        // Created after the first fill, so only the update under test is counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        entries.clear();
        for (const QString& key : c.after)
            entries.append({key, key.toUpper()});
        model.setEntries(entries);

        QStringList expected;
        // A repeated key yields one row, at its first place: "b", "a", "b" is expected to become
        // "b", "a".
        for (const QString& key : c.after) {
            if (!expected.contains(key))
                expected.append(key);
        }
        const std::string what = c.before.join(',').toStdString() + " -> " + c.after.join(',').toStdString();
        EXPECT_EQ(model.keys(), expected) << what;
        EXPECT_EQ(resets.count(), 0) << what;
        // The lists in before hold no duplicates, so persisted[i] belongs to c.before[i]. From a,
        // b, c, d to a, d, the indexes of a and d stay valid and those of b and c do not.
        for (qsizetype i = 0; i < persisted.size(); ++i) {
            const QString key = c.before[i];
            if (expected.contains(key)) {
                ASSERT_TRUE(persisted[i].isValid()) << what << " lost " << key.toStdString();
                EXPECT_EQ(persisted[i].data(KeyedListModel::KeyRole).toString(), key) << what;
            } else {
                EXPECT_FALSE(persisted[i].isValid()) << what << " kept " << key.toStdString();
            }
        }
    }
}

// Setting the same keys again compares the values: a keeps 1 and is not reported, b goes from 2 to
// 3 and gives one dataChanged for row 1. No row is inserted, so a view can update the one it has.
TEST(KeyedListModel, ChangedValuesOfKeptRowsAreReportedInPlace)
{
    KeyedListModel model;
    model.setEntries({{"a", 1}, {"b", 2}});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setEntries({{"a", 1}, {"b", 3}});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.data(model.index(1), KeyedListModel::ValueRole), QVariant(3));
    EXPECT_EQ(model.roleNames().value(KeyedListModel::KeyRole), QByteArray("key"));
}

TEST(NotificationListModel, RowsPerGroupOrPerItemAndGroupToggles)
{
    NotificationListModel list;
    // a2 arrives after b1 but joins the group of a1, so three items give two rows and the first
    // row counts 2.
    list.setItems({item("a1", "A"), item("b1", "B"), item("a2", "A")});
    EXPECT_EQ(list.rows()->keys(), QStringList({"A", "B"}));
    const QVariantMap first = list.rows()->data(list.rows()->index(0), KeyedListModel::ValueRole).toMap();
    EXPECT_EQ(first.value("count").toInt(), 2);

    QSignalSpy clears(&list, &NotificationListModel::clearSelectionRequested);
    // Opening A while it holds the selection clears nothing. The single clear expected below comes
    // from opening B, which closes A.
    list.setSelectedItemID(QStringLiteral("a2"));
    list.toggleExpanded(QStringLiteral("A"));
    EXPECT_TRUE(list.isExpanded(QStringLiteral("A")));
    list.toggleExpanded(QStringLiteral("B")); // collapses A, which holds the selection
    EXPECT_EQ(list.expandedGroupIDs(), QStringList({"B"}));
    EXPECT_EQ(clears.count(), 1);

    // B is at row 1 here. The next update puts b2 first, which moves B ahead of A, and the index
    // has to follow it to row 0.
    QPersistentModelIndex groupB(list.rows()->index(1));
    list.setItems({item("b2", "B"), item("a1", "A"), item("b1", "B")});
    EXPECT_EQ(list.rows()->keys(), QStringList({"B", "A"}));
    EXPECT_EQ(groupB.row(), 0) << "the group's row moved instead of being rebuilt";

    // Without grouping the rows are keyed by item id and stand in feed order, whatever their app.
    list.setGroupSameAppMessages(false);
    EXPECT_EQ(list.rows()->keys(), QStringList({"b2", "a1", "b1"}));
    list.setGroupSameAppMessages(true);
    EXPECT_EQ(list.expandedGroupIDs(), QStringList({"B"})) << "switching grouping keeps the expanded groups";
}

TEST(NotificationListModel, TheMinuteTimelineAdvancesNowAloneAndRestsWhileHidden)
{
    NotificationListModel list;
    list.setItems({item("a1", "A"), item("b1", "B")});
    QSignalSpy nowChanges(&list, &NotificationListModel::nowChanged);
    QSignalSpy resets(list.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy layouts(list.rows(), &QAbstractItemModel::layoutChanged);
    QSignalSpy dataChanges(list.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy removals(list.rows(), &QAbstractItemModel::rowsRemoved);
    EXPECT_TRUE(list.isTimelineRunning());

    // An hour back is far enough from the present to tell a clock that stood still from one that
    // caught up.
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-3600);
    list.setNow(past);
    list.setOnScreen(false);
    EXPECT_FALSE(list.isTimelineRunning());
    EXPECT_EQ(list.now(), past) << "hiding must not move the clock";
    // Hiding a list that is already hidden must change nothing; a signal from here would show in
    // the count of nowChanges below.
    list.setOnScreen(false);

    list.setOnScreen(true);
    EXPECT_TRUE(list.isTimelineRunning());
    EXPECT_GE(list.now(), past.addSecs(3600)) << "shown again, the time labels catch up at once";
    // One change comes from setNow(past) and one from showing the list again; the two calls that
    // hide it add none.
    EXPECT_EQ(nowChanges.count(), 2);
    // Advancing the clock leaves the rows alone: the cards stay and only their time labels change.
    EXPECT_EQ(resets.count() + layouts.count() + dataChanges.count() + removals.count(), 0);
    EXPECT_EQ(list.rows()->keys(), QStringList({"A", "B"}));
}

// A card's lasting state lives in the list model for exactly as long as its notification is
// listed: every card made for it gets the same controller; once the notification leaves the
// list, the controller goes when the last card that held it has gone (a card may still be
// fading out), and it reports nothing more.
TEST(NotificationListModel, ACardControllerLivesWhileItsNotificationIsListed)
{
    NotificationListModel list;
    // Opening the item with this id leads to eventAlertOpenRequested, which the alert part of the
    // test relies on.
    const QString alertID = EventAlertID::make(QStringLiteral("e1"), Date::fromUnixSeconds(1800000000));
    list.setItems({item("a1", "A"), item(alertID, "Calendar")});
    QSignalSpy completions(&list, &NotificationListModel::actionCompleted);
    QSignalSpy closes(&list, &NotificationListModel::closePanelRequested);
    QSignalSpy alerts(&list, &NotificationListModel::eventAlertOpenRequested);
    // deleteLater() takes effect only when its event is delivered. Sending these events by hand
    // makes such objects go at a known point, so the QPointer checks after it mean something.
    const auto deferredDeletes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };

    // A plain QObject plays the card, as the list needs only an object whose destruction tells it
    // that the card has gone.
    auto firstCard = std::make_unique<QObject>();
    QPointer<CardController> kept = list.controllerFor(QStringLiteral("a1"), firstCard.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->item().id(), QStringLiteral("a1"));
    // Open notes are a state worth keeping. Without them the controller would be at rest and would
    // go together with firstCard, as the next test shows.
    kept->setCalendarNotesExpanded(true);
    firstCard.reset();
    deferredDeletes();
    ASSERT_NE(kept, nullptr) << "a listed notification keeps its controller with no card";
    QObject secondCard;
    EXPECT_EQ(list.controllerFor(QStringLiteral("a1"), &secondCard), kept.data()) << "a card made again finds the same state";
    EXPECT_TRUE(kept->isCalendarNotesExpanded());

    // A newer value of the notification reaches its controller.
    list.setItems({item("a1", "A", "Renamed"), item(alertID, "Calendar")});
    EXPECT_EQ(kept->item().appName(), QStringLiteral("Renamed"));
    EXPECT_TRUE(kept->isCalendarNotesExpanded()) << "the same notification keeps its notes open";

    // Results are told once by the model, whether or not a card exists.
    CardController* alert = list.controllerFor(alertID, nullptr);
    // This controller was asked for with no card, so the signals counted here can reach the
    // outside only through the list.
    alert->openInApp();
    EXPECT_EQ(completions.count(), 1);
    EXPECT_EQ(closes.count(), 1);
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts[0][0].value<NotificationItem>().id(), alertID);
    EXPECT_EQ(completions[0][0].value<NotificationItem>().id(), alertID);

    // Unlisted while a card still holds it: it stays for that card, silent; then it goes.
    QPointer<CardController> alertKept = alert;
    // This unlists both notifications at once: a1, whose controller secondCard still holds, and
    // the alert, which no card holds.
    list.setItems({item("b1", "B")});
    deferredDeletes();
    EXPECT_EQ(alertKept, nullptr) << "no card held it";
    ASSERT_NE(kept, nullptr) << "its card is still there";
    EXPECT_EQ(list.cards().kept(QStringLiteral("a1")), nullptr);
    EXPECT_EQ(list.cards().count(), 0);
    // The controller gets the very item whose opening was reported above. The count staying at 1
    // is then due to its being unlisted, not to an item with nothing to open.
    kept->setItem(item(alertID, "Calendar"));
    kept->openInApp();
    EXPECT_EQ(completions.count(), 1) << "a notification no longer listed reports nothing";
    // The card itself is the parent, so this controller is destroyed with the card and never
    // enters the list's own store.
    CardController* stray = list.controllerFor(QStringLiteral("zz"), &secondCard);
    EXPECT_EQ(stray->parent(), &secondCard) << "a card of an unlisted notification gets one of its own";
    EXPECT_EQ(list.cards().count(), 0);
}

// A controller that holds nothing a new one would not goes with the last card that held it,
// so scrolling through a long group leaves no controller per card behind; one with a state
// (an outcome, open notes) or a matched event or reminder stays for the next card.
TEST(NotificationListModel, AControllerAtRestGoesWithItsLastCard)
{
    NotificationListModel list;
    // Each case below uses an id of its own, so no state carries over from one to the next. For
    // the last two it is the app that makes the controller stay, not a change made to it.
    list.setItems({item("a1", "A"), item("a2", "A"), item("a3", "A"), item("cal1", KnownApps::calendar),
                   item("rem1", KnownApps::reminders)});
    const auto deferredDeletes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    struct Case {
        const char* what;
        QString id;
        std::function<void(CardController*)> change;
        bool stays;
    };
    const QList<Case> cases = {
        {"at rest", "a1", [](CardController*) {}, false},
        {"an outcome shown", "a2", [](CardController* c) { c->outcome()->setOutcome(ActionOutcome::failed); }, true},
        {"notes open", "a3", [](CardController* c) { c->setCalendarNotesExpanded(true); }, true},
        {"a calendar notification", "cal1", [](CardController*) {}, true},
        {"a reminder notification", "rem1", [](CardController*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cards hold the same controller, so the test can tell "the last card has gone" from
        // "a card has gone".
        auto first = std::make_unique<QObject>();
        auto second = std::make_unique<QObject>();
        QPointer<CardController> controller = list.controllerFor(c.id, first.get());
        ASSERT_EQ(list.controllerFor(c.id, second.get()), controller.data());
        c.change(controller);
        first.reset();
        deferredDeletes();
        ASSERT_NE(controller, nullptr) << "a card still holds it";
        EXPECT_EQ(list.cards().kept(c.id), controller.data());
        second.reset();
        deferredDeletes();
        EXPECT_EQ(controller != nullptr, c.stays);
        EXPECT_EQ(list.cards().kept(c.id) != nullptr, c.stays);
        QObject again;
        CardController* made = list.controllerFor(c.id, &again);
        // If the controller went, the QPointer is null and cannot equal the new one. The result
        // therefore does not depend on whether a new object happens to get the old address.
        EXPECT_EQ(made == controller.data(), c.stays) << "a card made again finds the kept state, or a new one";
        EXPECT_EQ(made->item().id(), c.id);
    }
}

// Only an expanded group on screen holds the values of its cards: collapsing or hiding lets
// them go, opening or showing again makes them anew from the group as listed then.
TEST(NotificationListModel, OnlyAnExpandedGroupKeepsItsCardRows)
{
    NotificationListModel list;
    list.setItems({item("a1", "A"), item("b1", "B"), item("a2", "A")});
    QString groupID;
    // The group is found by its two items instead of by an assumed key.
    for (const QString& key : list.rows()->keys())
        if (list.groupItems(key).size() == 2)
            groupID = key;
    ASSERT_FALSE(groupID.isEmpty());
    list.toggleExpanded(groupID);
    // The QPointer turns null when the model is destroyed, which is how the checks below see that
    // the rows were let go.
    QPointer<KeyedListModel> rows = list.groupRows(groupID);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->keys(), QStringList({"a1", "a2"}));
    list.setItems({item("a1", "A"), item("b1", "B"), item("a2", "A"), item("a3", "A")});
    EXPECT_EQ(rows->keys(), QStringList({"a1", "a2", "a3"})) << "an expanded group's rows follow the feed";

    list.toggleExpanded(groupID);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rows, nullptr) << "a collapsed group keeps no rows";

    // a2 leaves while the group is closed. Rows kept from before would still list it, so a1 and a3
    // alone show that they were made anew.
    list.setItems({item("a1", "A"), item("b1", "B"), item("a3", "A")});
    list.toggleExpanded(groupID);
    rows = list.groupRows(groupID);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->keys(), QStringList({"a1", "a3"}));
    list.setOnScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rows, nullptr) << "a hidden list's expanded group keeps no rows";
    // Hiding drops the rows but not the fact that the group is open, so showing the list again
    // needs no new toggle before groupRows gives rows.
    EXPECT_TRUE(list.isExpanded(groupID));
    list.setOnScreen(true);
    rows = list.groupRows(groupID);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->keys(), QStringList({"a1", "a3"}));
    list.setGroupSameAppMessages(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rows, nullptr) << "no group keeps rows while grouping is off";
}
