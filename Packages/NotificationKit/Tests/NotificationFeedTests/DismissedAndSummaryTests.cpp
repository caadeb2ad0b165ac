/*
 * Checks the persisted set of dismissed ids and the per-app summaries, both without a running
 * feed. The store tests build several store objects over the one UserDefaults of a temporary home,
 * so what one object writes is what the next one reads. The summary test passes a hand-made list
 * in and compares the order and contents that come out.
 */
#include "FeedTestSupport.h"

#include "NotificationFeed/AppSummary.h"
#include "NotificationFeed/Stores/DismissedNotificationStore.h"

#include <QSignalSpy>

TEST(DismissedNotificationStore, PersistsIdsAndForgetsOnlyThoseGoneFromTheDatabase)
{
    TemporaryHome home;
    UserDefaults& defaults = home.defaults();
    {
        DismissedNotificationStore store(defaults);
        EXPECT_TRUE(store.ids().isEmpty());
        store.insert({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    }
    // The first store is gone by now, so these ids can come from the defaults alone.
    DismissedNotificationStore reloaded(defaults);
    EXPECT_EQ(reloaded.ids(), (QSet<QString> { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));

    // Created after the insert above, so a count of 0 speaks for retainOnly by itself.
    QSignalSpy writes(&defaults, &UserDefaults::changed);
    reloaded.retainOnly({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("z") });
    EXPECT_EQ(writes.count(), 0) << "nothing dropped, nothing written";

    reloaded.retainOnly({ QStringLiteral("b") });
    EXPECT_EQ(DismissedNotificationStore(defaults).ids(), QSet<QString> { QStringLiteral("b") });

    // An empty set to retain drops the last id, "b", and the key then reads as an empty list.
    reloaded.retainOnly({});
    EXPECT_EQ(defaults.stringListValue(DismissedNotificationStore::defaultsKey), QStringList());
}

TEST(DismissedNotificationStore, AValueOfAnotherTypeReadsAsEmpty)
{
    TemporaryHome home;
    // The last value is a list with a number beside the string "a": it has to read as empty as a
    // whole, not as its one string.
    for (const QVariant& stored : { QVariant(QStringLiteral("a")), QVariant(42), QVariant(QVariantList { 1, QStringLiteral("a") }) }) {
        home.defaults().setValue(DismissedNotificationStore::defaultsKey, stored);
        EXPECT_TRUE(DismissedNotificationStore(home.defaults()).ids().isEmpty()) << stored.typeName();
    }
}

TEST(AppSummary, OneSummaryPerAppInFilterOrder)
{
    const ReplyCapability replyable = ReplyCapability::axReply();
    // Chat, news and cal have two items each, with latest times 50, 40 and 45; solo has one, at
    // 60. So cal precedes news by time, and solo comes last although it is the newest of all.
    const QList<NotificationItem> items {
        makeItem({ .id = QStringLiteral("m1"), .app = QStringLiteral("chat"), .time = 50, .appName = QStringLiteral("Chat new") }),
        makeItem({ .id = QStringLiteral("n1"), .app = QStringLiteral("news"), .time = 40 }),
        makeItem({ .id = QStringLiteral("n2"), .app = QStringLiteral("news"), .time = 30 }),
        makeItem({ .id = QStringLiteral("c1"), .app = QStringLiteral("cal"), .time = 45 }),
        makeItem({ .id = QStringLiteral("c2"), .app = QStringLiteral("cal"), .time = 35 }),
        makeItem({ .id = QStringLiteral("m2"), .app = QStringLiteral("chat"), .time = 20, .reply = replyable, .appName = QStringLiteral("Chat old") }),
        makeItem({ .id = QStringLiteral("s1"), .app = QStringLiteral("solo"), .time = 60 }),
    };
    const QList<AppSummary> summaries = AppSummary::summaries(items);
    ASSERT_EQ(summaries.size(), 4);
    // The only replyable app comes first although its replyable item is its oldest; then by
    // count; equal counts by the newer latest item.
    EXPECT_EQ(summaries[0], (AppSummary { QStringLiteral("chat"), QStringLiteral("Chat new"), 2, Date { 50 }, true }));
    EXPECT_EQ(summaries[1].bundleID, QStringLiteral("cal"));
    EXPECT_EQ(summaries[2].bundleID, QStringLiteral("news"));
    EXPECT_EQ(summaries[3], (AppSummary { QStringLiteral("solo"), QStringLiteral("Example"), 1, Date { 60 }, false }));
    EXPECT_TRUE(AppSummary::summaries({}).isEmpty());

    // The plain app wins on both count (10 to 1) and date (9 to 1), so the reply capability has to
    // outrank both. Asking in both directions shows that the comparison is not simply true for any
    // pair.
    const AppSummary oneReplyable { QStringLiteral("a"), QString(), 1, Date { 1 }, true };
    const AppSummary tenPlain { QStringLiteral("b"), QString(), 10, Date { 9 }, false };
    EXPECT_TRUE(AppSummary::preferredFilterOrder(oneReplyable, tenPlain));
    EXPECT_FALSE(AppSummary::preferredFilterOrder(tenPlain, oneReplyable));
}
