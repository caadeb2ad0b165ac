#include "FeedTestSupport.h"

#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/DismissedNotificationStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

QByteArray record(const QString& title)
{
    const QVariantMap content { { QStringLiteral("titl"), title }, { QStringLiteral("body"), QStringLiteral("Body of ") + title } };
    const QVariantMap request { { QStringLiteral("cont"), content }, { QStringLiteral("iden"), title } };
    return PlistEncoding::binary(QVariantMap { { QStringLiteral("app"), QStringLiteral("com.example.app") },
                                               { QStringLiteral("req"), request } });
}

// The feed as the program builds it, over the real reader of one database file.
class FeedOverDatabase : public ::testing::Test {
protected:
    std::unique_ptr<NotificationFeed> makeFeed()
    {
        NotificationReaderConfiguration configuration;
        configuration.databasePath = databasePath;
        NotificationFeedEnvironment environment;
        environment.recentConversations = std::make_shared<RecentConversationStore>(Paths::join(home.root(), QStringLiteral("recent.json")));
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &home.defaults();
        environment.fullDiskAccessProbe = [] { return true; };
        return std::make_unique<NotificationFeed>(std::make_shared<DatabaseFeedReader>(configuration, clock), 1h, std::move(environment));
    }

    qint64 add(const QString& title, double secondsAgo)
    {
        return database.add(QStringLiteral("com.example.app"), record(title), now - secondsAgo);
    }

    QString id(qint64 rowid, double secondsAgo) const
    {
        return NotificationRecordParser::itemID(QStringLiteral("com.example.app"), rowid, now - secondsAgo);
    }

    TemporaryHome home;
    const double now = 800'000'000;
    FixedClock clock { Date { now } };
    const QString databasePath = Paths::join(home.root(), QStringLiteral("db"));
    NotificationDatabaseBuilder database { databasePath };
    ConversationLogStore log { Paths::join(home.root(), QStringLiteral("log.json")) };
    ConversationThreadService threads { log };
};

}

TEST_F(FeedOverDatabase, RowsComeAndGoWithinOnePollAndDismissalsSurviveARestart)
{
    const qint64 first = add(QStringLiteral("first"), 60);
    auto feed = makeFeed();
    QSignalSpy changes(feed.get(), &NotificationFeed::itemsChanged);
    feed->start();
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(ids(feed->items()), QStringList { id(first, 60) });
    EXPECT_EQ(feed->items().first().title(), QStringLiteral("first"));
    EXPECT_EQ(changes.count(), 1);

    const qint64 second = add(QStringLiteral("second"), 30);
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(ids(feed->items()), (QStringList { id(second, 30), id(first, 60) }));
    EXPECT_EQ(changes.count(), 2);

    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(changes.count(), 2) << "nothing new, no signal";

    database.writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = %1").arg(first));
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(ids(feed->items()), QStringList { id(second, 30) });
    EXPECT_FALSE(feed->isInNotificationCenter(plainItem(id(first, 60), 0)));
    EXPECT_EQ(changes.count(), 3);

    feed->hide(feed->items());
    EXPECT_EQ(changes.count(), 4);
    feed.reset();

    // A restart reads every row again; the dismissed one stays hidden while its row remains.
    const qint64 third = add(QStringLiteral("third"), 10);
    auto restarted = makeFeed();
    restarted->start();
    ASSERT_TRUE(waitFor(restarted->refreshNow()));
    EXPECT_EQ(ids(restarted->items()), QStringList { id(third, 10) });
    EXPECT_TRUE(restarted->isInNotificationCenter(plainItem(id(second, 30), 0)))
        << "still in the database, so a dismissal there is still due";
}

TEST_F(FeedOverDatabase, ABurstLargerThanTheLimitShowsItsNewestRowsInOnePollAndTheListStaysBounded)
{
    for (int i = 0; i < 50; ++i)
        add(QStringLiteral("early %1").arg(i), 5000 - i);
    auto feed = makeFeed();
    feed->start();
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    ASSERT_EQ(feed->items().size(), 50);

    // 450 rows between two polls; the configured limit is 200.
    database.writer().begin();
    qint64 newest = 0;
    for (int i = 0; i < 450; ++i)
        newest = add(QStringLiteral("burst %1").arg(i), 1000 - i * 0.5);
    database.writer().commit();
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(feed->items().size(), 200);
    EXPECT_EQ(feed->items().first().id(), id(newest, 1000 - 449 * 0.5)) << "the newest row shows at the first poll";
    EXPECT_EQ(feed->items().last().title(), QStringLiteral("burst 250"));

    // Nothing older comes in later to push the newest out or grow the list.
    for (int poll = 0; poll < 3; ++poll)
        ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(feed->items().size(), 200);
    EXPECT_EQ(feed->items().first().id(), id(newest, 1000 - 449 * 0.5));
}

TEST_F(FeedOverDatabase, DismissedRowsAnywhereInTheWindowAreForgottenOnlyOnceTheirRowsGo)
{
    database.writer().begin();
    QList<qint64> rows;
    for (int i = 0; i < 260; ++i)
        rows << add(QStringLiteral("row %1").arg(i), 5000 - i);
    database.writer().commit();
    // Dismissed in an earlier run: an old row that the list of the newest 200 does not show.
    const QString old = id(rows[3], 5000 - 3);
    DismissedNotificationStore(home.defaults()).insert({ old });

    auto feed = makeFeed();
    feed->start();
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_EQ(feed->items().size(), 200);
    add(QStringLiteral("new"), 1);
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_TRUE(DismissedNotificationStore(home.defaults()).contains(old)) << "its row is still there";
    EXPECT_TRUE(feed->isInNotificationCenter(plainItem(old, 0)));

    const NotificationItem listed = feed->items().last();
    database.writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id IN (%1, %2)")
                                  .arg(rows[3]).arg(listed.id().section(u'-', -2, -2)));
    ASSERT_TRUE(waitFor(feed->refreshNow()));
    EXPECT_FALSE(DismissedNotificationStore(home.defaults()).contains(old));
    EXPECT_FALSE(ids(feed->items()).contains(listed.id())) << "a removed row leaves within one poll";
}
