/*
 * Tests a list model of up to three banner entries in which a slot keeps its id while the item it
 * shows can be swapped. Entries go in through single inserts or whole lists, and the tests read
 * the result back as "slot=item" strings, through the row signals and through entriesChanged.
 * Spies are attached once the starting entries are in place, so their counts cover just the calls
 * under test. Model testers run beside some of the queues and abort when the model contract is
 * broken.
 */
#include "ItemCatalogue.h"
#include "PanelUI/Banners/NotificationBannerQueue.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using ItemCatalogue::item;
using Entry = NotificationBannerQueue::Entry;

namespace {

// Writes slot id, "=" and item id in row order. A slot left alone reads "B=B"; slot A after its
// swap to item X reads "A=X".
QStringList shownSlots(const NotificationBannerQueue& queue)
{
    QStringList list;
    for (const Entry& entry : queue.entries())
        list.append(entry.id + QLatin1Char('=') + entry.item.id());
    return list;
}

// A queue holding slots A and B (B newest), and slot A swapped to show item X.
struct SwappedQueue {
    SwappedQueue()
    {
        queue.insert(Entry(item("A"), false));
        queue.insert(Entry(item("B"), true));
        queue.replace("A", item("X"));
    }
    NotificationBannerQueue queue;
    // Declared after the queue it points to, so it is built later and destroyed first. Both
    // members exist before the constructor body runs, so the inserts and the swap are watched too.
    QAbstractItemModelTester tester { &queue, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST(BannerQueue, KeepsAtMostThreeNewestFirst)
{
    NotificationBannerQueue queue;
    QAbstractItemModelTester tester(&queue, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* id : { "1", "2", "3", "4" })
        queue.insert(Entry(item(id), false));
    EXPECT_EQ(shownSlots(queue), (QStringList { "4=4", "3=3", "2=2" }));
    EXPECT_EQ(queue.rowCount(), NotificationBannerQueue::maximumCount);
    EXPECT_EQ(queue.data(queue.index(0), NotificationBannerQueue::ItemRole).value<NotificationItem>().id(), "4");
}

TEST(BannerQueue, InsertIgnoresAnyEntryAlreadyInASlot)
{
    struct Case {
        const char* name;
        Entry entry;
    };
    // An entry starts with its item's id as slot id; the two differ here because the id is
    // overwritten afterwards.
    Entry slotOnly(item("fresh"), false);
    slotOnly.id = "A"; // slot id taken, new item
    Entry itemOfSwap(item("X"), false);
    Entry idIsSwappedItem(item("other"), false);
    idIsSwappedItem.id = "X";
    // The last case also differs from slot B in persistence, which was true there. The ignored
    // insert must not signal a change for that either.
    const Case cases[] = {
        { "same slot id", slotOnly },
        { "item shown by a swapped slot", itemOfSwap },
        { "slot id equal to a shown item's id", idIsSwappedItem },
        { "same item again", Entry(item("B"), false) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwappedQueue swapped;
        QSignalSpy changes(&swapped.queue, &NotificationBannerQueue::entriesChanged);
        swapped.queue.insert(c.entry);
        EXPECT_EQ(shownSlots(swapped.queue), (QStringList { "B=B", "A=X" }));
        EXPECT_EQ(changes.count(), 0);
    }
}

TEST(BannerQueue, ReplaceKeepsTheSlotAndItsRow)
{
    NotificationBannerQueue queue;
    queue.insert(Entry(item("A"), true));
    queue.insert(Entry(item("B"), false));
    QSignalSpy rowsRemoved(&queue, &QAbstractItemModel::rowsRemoved);
    QSignalSpy dataChanged(&queue, &QAbstractItemModel::dataChanged);
    queue.replace("A", item("X"));
    EXPECT_EQ(shownSlots(queue), (QStringList { "B=B", "A=X" }));
    // Row 1 is slot A. Its flag came from the first entry, and replace takes a new item without
    // touching it.
    EXPECT_TRUE(queue.entries()[1].isPersistent);
    EXPECT_EQ(rowsRemoved.count(), 0) << "the card on screen must survive the swap";
    ASSERT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(dataChanged[0][0].toModelIndex().row(), 1);

    queue.replace("B", item("Y"));
    queue.replace("X", item("Z")); // an item id is not a slot id
    EXPECT_EQ(shownSlots(queue), (QStringList { "B=Y", "A=X" }));
}

TEST(BannerQueue, SlotLookupAndRemovalMatchSlotOrItemIDs)
{
    SwappedQueue swapped;
    EXPECT_EQ(swapped.queue.slotID("A"), QStringLiteral("A"));
    EXPECT_EQ(swapped.queue.slotID("X"), QStringLiteral("A"));
    EXPECT_FALSE(swapped.queue.slotID("nothing").has_value());

    QSignalSpy changes(&swapped.queue, &NotificationBannerQueue::entriesChanged);
    swapped.queue.remove("nothing");
    EXPECT_EQ(changes.count(), 0);
    swapped.queue.remove("X");
    EXPECT_EQ(shownSlots(swapped.queue), QStringList { "B=B" });
    swapped.queue.removeAll();
    EXPECT_TRUE(swapped.queue.isEmpty());
    swapped.queue.removeAll();
    // One signal came from removing X and one from the first removeAll; the unknown id and the
    // second removeAll added none.
    EXPECT_EQ(changes.count(), 2);
}

TEST(BannerQueue, AssigningAnEqualListIsSilent)
{
    SwappedQueue swapped;
    QSignalSpy changes(&swapped.queue, &NotificationBannerQueue::entriesChanged);
    swapped.queue.setEntries(swapped.queue.entries());
    EXPECT_EQ(changes.count(), 0);
    QList<Entry> flipped = swapped.queue.entries();
    flipped[0].isPersistent = !flipped[0].isPersistent; // equality covers every field
    swapped.queue.setEntries(flipped);
    EXPECT_EQ(changes.count(), 1);
}

// Assigning a new list removes and inserts rows, never resets the model: a reset would make
// every banner vanish at once instead of sliding out, and would lose the kept card's state.
TEST(BannerQueue, NewListsAndRemoveAllChangeRowsWithoutAReset)
{
    SwappedQueue swapped; // slots B, A (showing X)
    NotificationBannerQueue& queue = swapped.queue;
    QSignalSpy resets(&queue, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&queue, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&queue, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&queue, &QAbstractItemModel::dataChanged);

    // Against the old rows B, A the list C, A drops one row, adds one and keeps slot A with
    // another item, so one signal of each kind is due.
    QList<Entry> next { Entry(item("C"), false), queue.entries()[1] };
    next[1].item = item("Y");
    queue.setEntries(next);
    EXPECT_EQ(shownSlots(queue), (QStringList { "C=C", "A=Y" }));
    EXPECT_EQ(removed.count(), 1) << "B went";
    EXPECT_EQ(inserted.count(), 1) << "C came";
    EXPECT_EQ(changed.count(), 1) << "A kept its row and shows Y";

    queue.removeAll();
    EXPECT_TRUE(queue.isEmpty());
    // Just one more removal although two rows left: removeAll takes them out as a single range.
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(resets.count(), 0);
}

TEST(BannerQueue, WindowIsSizedFromTheStack)
{
    EXPECT_EQ(NotificationBannerLayout::contentWidth, 414);
    // Three cards of 90 and two gaps of 8 make 286; the window is 20 higher, 306, and as wide as
    // the content.
    EXPECT_EQ(NotificationBannerLayout::windowSize(3 * 90 + 2 * 8), QSizeF(414, 306));
}

}
