/*
 * Drives a store that remembers the newest notification of each conversation in one JSON file, and
 * checks both its in-memory map and the file it leaves behind. Changes reach memory at once but
 * the disk later, so a test calls flush, lets the store go out of scope, or polls before it
 * expects the file to have changed. A second store built on the same path stands for the next
 * launch and shows what loading makes of the file. The numbers given to the item helpers are
 * times, where a larger one is newer.
 */
#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationModels/ConversationThread.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <chrono>

namespace {

class RecentConversationStoreTest : public ::testing::Test {
protected:
    QString path() const { return Paths::join(Paths::applicationSupport(), QStringLiteral("RecentConversations.json")); }
    // Matches only the copies with a suffix, not the store's own file. The names come back without
    // their folder, so callers join them to it before reading.
    QStringList asideFiles() const
    {
        return QDir(Paths::applicationSupport()).entryList({ QStringLiteral("RecentConversations.json.unreadable-*") }, QDir::Files);
    }

    // Being a fixture member, it outlives the stores local to a test body, so whatever a store
    // still writes on destruction happens before this goes.
    TemporaryHome home;
    const QString anna = QStringLiteral("+15551234567");
    const QString ben = QStringLiteral("+15559876543");
};

}

TEST_F(RecentConversationStoreTest, KeepsTheNewestItemOfEachConversationAcrossLaunches)
{
    {
        RecentConversationStore store(path());
        store.record({
            messagesItem(QStringLiteral("anna-3"), 30, anna),
            messagesItem(QStringLiteral("anna-2"), 20, anna), // same conversation, older: skipped
            messagesItem(QStringLiteral("ben-1"), 10, ben),
            plainItem(QStringLiteral("news"), 40),             // no conversation: never stored
        });
        store.record({ messagesItem(QStringLiteral("anna-same-time"), 30, anna) }); // not newer: skipped
        EXPECT_EQ(store.latestByThread().size(), 2);
    }
    // The first store is gone by now, so its waiting changes are on disk before this one loads.
    RecentConversationStore reloaded(path());
    const auto& map = reloaded.latestByThread();
    ASSERT_EQ(map.size(), 2);
    // An item with an empty id and time 0 is enough to get the key, because the key follows the
    // handle and not the id or time. A missing key would give a default item here and fail the
    // comparison.
    EXPECT_EQ(map.value(ConversationThread::threadKey(messagesItem(QString(), 0, anna))).id(), QStringLiteral("anna-3"));
    EXPECT_TRUE(reloaded.holdsItem(QStringLiteral("ben-1")));
    EXPECT_FALSE(reloaded.holdsItem(QStringLiteral("news")));
}

// A conversation remembered while its file takes no write (a file where its folder should be)
// is kept in memory and the store says why; the next flush, the end's, writes it once the file
// can be written, with nothing recorded since.
TEST_F(RecentConversationStoreTest, AConversationRecordedWhileTheFileTakesNoWriteIsWrittenByTheNextFlush)
{
    const QString folder = QFileInfo(path()).absolutePath();
    ASSERT_TRUE(putFileInPlaceOfFolder(folder));
    RecentConversationStore store(path());
    store.record({ messagesItem(QStringLiteral("anna-1"), 10, anna) });
    store.flush();
    ASSERT_NE(store.saveFailure(), std::nullopt);
    EXPECT_FALSE(store.saveFailure()->isEmpty());

    // This removes the blocking file and leaves no folder in its place, so the next flush has to
    // succeed from there.
    ASSERT_TRUE(QFile::remove(folder));
    store.flush();
    EXPECT_EQ(store.saveFailure(), std::nullopt);
    EXPECT_TRUE(RecentConversationStore(path()).holdsItem(QStringLiteral("anna-1")));
}

TEST_F(RecentConversationStoreTest, AnItemMovesToTheKeyOfItsCurrentConversation)
{
    RecentConversationStore store(path());
    store.record({ messagesItem(QStringLiteral("x"), 10, anna) });
    // The same notification, now read with another handle (a newer parse of the same row).
    store.record({ messagesItem(QStringLiteral("x"), 11, ben) });
    // Without dropping the key the item had before, the map would hold x twice, under anna and
    // under ben.
    ASSERT_EQ(store.latestByThread().size(), 1);
    EXPECT_EQ(store.latestByThread().begin().key(), ConversationThread::threadKey(messagesItem(QString(), 0, ben)));
}

TEST_F(RecentConversationStoreTest, RemovingTheLastConversationDeletesTheFileAndUnknownKeysWriteNothing)
{
    RecentConversationStore store(path());
    store.record({ messagesItem(QStringLiteral("a"), 10, anna) });
    store.flush();
    ASSERT_TRUE(QFileInfo::exists(path()));
    QFile::remove(path()); // a write would bring it back
    store.remove({ QStringLiteral("no such key") });
    store.flush();
    EXPECT_FALSE(QFileInfo::exists(path()));

    // The store still holds "a" in memory although its file was deleted above. "b" has the same
    // handle and a later time, so it replaces "a" and leaves a single key to remove below.
    store.record({ messagesItem(QStringLiteral("b"), 20, anna) });
    store.flush();
    ASSERT_TRUE(QFileInfo::exists(path()));
    store.remove({ store.latestByThread().begin().key() });
    store.flush();
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(RecentConversationStore(path()).latestByThread().isEmpty());
}

TEST_F(RecentConversationStoreTest, OldKeysAreRekeyedAndDuplicatesMergedAtLoad)
{
    const NotificationItem newer = messagesItem(QStringLiteral("n"), 20, anna);
    const NotificationItem older = messagesItem(QStringLiteral("o"), 10, anna);
    // All three old keys lead to anna's one key, with times 20, 10 and 20. The older item sits
    // between two copies of the newer one, so a merge that simply kept the last or the first entry
    // is not told apart here, but one that kept the older is.
    const QByteArray file = "{\"legacy-1\":" + newer.toJson().toJson() + ",\"legacy-2\":" + older.toJson().toJson()
        + ",\"legacy-3\":" + newer.toJson().toJson() + "}";
    home.writeFile(path(), file);

    RecentConversationStore store(path());
    ASSERT_EQ(store.latestByThread().size(), 1);
    EXPECT_EQ(store.latestByThread().begin().value().id(), QStringLiteral("n"));
    EXPECT_EQ(store.latestByThread().begin().key(), ConversationThread::threadKey(newer));
    // Nothing was recorded, so the rewrite can come only from the load having changed the keys.
    store.flush();
    EXPECT_FALSE(readFile(path()).contains("legacy-")) << "the merged map was written back at once";
}

TEST_F(RecentConversationStoreTest, DamagedFilesLoseNoGoodEntryAndAreNeverOverwritten)
{
    const NotificationItem good = messagesItem(QStringLiteral("good"), 20, anna);
    // Two kinds of damage beside one good entry: k2 is an object whose id is a number, k3 is not
    // an object at all.
    const QByteArray partlyBad = "{\"k1\":" + good.toJson().toJson() + ",\"k2\":{\"id\":7},\"k3\":\"junk\"}";
    home.writeFile(path(), partlyBad);
    {
        RecentConversationStore store(path());
        EXPECT_TRUE(store.holdsItem(QStringLiteral("good"))) << "one bad entry does not empty the store";
        EXPECT_TRUE(asideFiles().isEmpty()) << "loading alone writes nothing";
        // The first save writes back only the good entries: the original is kept first.
        store.record({ messagesItem(QStringLiteral("ben-1"), 30, ben) });
        store.flush();
        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(readFile(Paths::join(Paths::applicationSupport(), aside.first())), partlyBad);
        store.record({ messagesItem(QStringLiteral("ben-2"), 40, ben) });
        store.flush();
        EXPECT_EQ(asideFiles().size(), 1) << "one copy, before the first save only";
    }

    // The store above has gone out of scope, so no late write of its own can replace this text.
    const QByteArray garbage = "{ this is not json";
    home.writeFile(path(), garbage);
    RecentConversationStore store(path());
    EXPECT_TRUE(store.latestByThread().isEmpty());
    QStringList aside = asideFiles();
    // A file that does not parse at all is set aside during loading, before anything is recorded,
    // whereas the partly damaged one was kept aside only at the first save.
    ASSERT_EQ(aside.size(), 2) << "the unreadable file is kept aside beside the earlier copy";
    store.record({ good });
    store.flush();
    QStringList contents;
    for (const QString& name : asideFiles())
        contents << QString::fromUtf8(readFile(Paths::join(Paths::applicationSupport(), name)));
    QStringList expected { QString::fromUtf8(partlyBad), QString::fromUtf8(garbage) };
    // Sorted because the listing follows the file names, whose suffixes say nothing here about
    // which copy came first.
    contents.sort();
    expected.sort();
    EXPECT_EQ(contents, expected);
    EXPECT_TRUE(RecentConversationStore(path()).holdsItem(QStringLiteral("good")));
}

TEST_F(RecentConversationStoreTest, OnlyTheMostRecentConversationsAreRemembered)
{
    // Pads to four digits, so person(7) is "+15550000007". person(9999) below stays a new
    // conversation as long as the limit is under 9995.
    const auto person = [](int n) { return QStringLiteral("+1555000%1").arg(n, 4, 10, QLatin1Char('0')); };
    const qsizetype limit = RecentConversationStore::maxConversations;
    {
        RecentConversationStore store(path());
        QList<NotificationItem> items;
        // Item n has time 1000 + n and a handle of its own, so five too many means m0 to m4 go and
        // m5, at 1005, is the oldest one kept.
        for (int n = 0; n < limit + 5; ++n)
            items << messagesItem(QStringLiteral("m%1").arg(n), 1000 + n, person(n));
        store.record(items);
        EXPECT_EQ(store.latestByThread().size(), limit);
        for (int n = 0; n < 5; ++n)
            EXPECT_FALSE(store.holdsItem(QStringLiteral("m%1").arg(n))) << "the oldest conversations go first";
        EXPECT_TRUE(store.holdsItem(QStringLiteral("m5")));
        // The map is full and time 1 is below the oldest kept time of 1005, so the newcomer itself
        // is dropped and m5 stays.
        store.record({ messagesItem(QStringLiteral("old"), 1, person(9999)) });
        EXPECT_FALSE(store.holdsItem(QStringLiteral("old"))) << "older than every remembered one";
    }
    EXPECT_EQ(RecentConversationStore(path()).latestByThread().size(), limit);

    // A file written before the bound, with more conversations, is cut at load.
    OrderedJson root = OrderedJson::object();
    // Twenty over the limit with times 5000 + n: f0 to f19 are cut, and f20, at 5020, is the
    // oldest that stays.
    for (int n = 0; n < limit + 20; ++n)
        root.insert(QStringLiteral("k%1").arg(n), messagesItem(QStringLiteral("f%1").arg(n), 5000 + n, person(n)).toJson());
    home.writeFile(path(), root.toJson());
    RecentConversationStore store(path());
    EXPECT_EQ(store.latestByThread().size(), limit);
    EXPECT_FALSE(store.holdsItem(QStringLiteral("f19")));
    EXPECT_TRUE(store.holdsItem(QStringLiteral("f20")));
    store.flush();
    EXPECT_EQ(RecentConversationStore(path()).latestByThread().size(), limit) << "and the cut file is written back";
}

// The store hands its writes to a thread of its own: a change returns before anything is
// written, the changes of one window make one file of the newest state, and what still waits
// is written when the store goes.
TEST_F(RecentConversationStoreTest, WritesTheNewestStateOffTheCallersThreadAndWhatWaitsWhenItGoes)
{
    const QString annaKey = ConversationThread::threadKey(messagesItem(QString(), 0, anna));
    {
        // With a window of one hour no timed write falls within the test. A missing file below
        // therefore shows that record and remove do not write, and the reload shows that
        // destruction does.
        RecentConversationStore store(path(), std::chrono::hours(1));
        store.record({ messagesItem(QStringLiteral("anna-1"), 10, anna) });
        store.record({ messagesItem(QStringLiteral("ben-1"), 20, ben) });
        store.record({ messagesItem(QStringLiteral("anna-2"), 30, anna) });
        store.remove({ QStringLiteral("no such key") });
        EXPECT_FALSE(QFileInfo::exists(path())) << "no change waits on the disk";
    }
    RecentConversationStore reloaded(path(), std::chrono::hours(1));
    ASSERT_EQ(reloaded.latestByThread().size(), 2) << "what waited was written when the store went";
    EXPECT_EQ(reloaded.latestByThread().value(annaKey).id(), QStringLiteral("anna-2"));
    EXPECT_TRUE(reloaded.holdsItem(QStringLiteral("ben-1")));

    // Removing the last conversations after other changes, within one window, ends with no file.
    reloaded.record({ messagesItem(QStringLiteral("anna-3"), 40, anna) });
    reloaded.remove({ annaKey, ConversationThread::threadKey(messagesItem(QString(), 0, ben)) });
    // This is still the file the first store wrote: the removal is only in memory until the flush,
    // which then finds an empty map and deletes it.
    EXPECT_TRUE(QFileInfo::exists(path()));
    reloaded.flush();
    EXPECT_FALSE(QFileInfo::exists(path()));

    // A short window ends by itself while this thread sleeps without handling any event:
    // another thread wrote the file.
    RecentConversationStore quick(path(), std::chrono::milliseconds(20));
    quick.record({ messagesItem(QStringLiteral("ben-2"), 50, ben) });
    // Ten seconds is only the upper bound for a slow machine. The loop looks every 5 ms and ends
    // as soon as the file appears, normally soon after the 20 ms window.
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!QFileInfo::exists(path()) && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_TRUE(QFileInfo::exists(path()));
    EXPECT_TRUE(readFile(path()).contains("ben-2"));
}
