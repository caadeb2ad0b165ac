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

// The real reader, counting the rows the refills ask for.
class CountingDatabaseReader final : public NotificationFeedReader {
public:
    CountingDatabaseReader(NotificationReaderConfiguration configuration, const Clock& clock) : m_reader(std::move(configuration), clock) { }

    QFuture<ReadRows> fetchLatest() override { return m_reader.fetchLatest(); }
    QFuture<QList<NotificationItem>> fetchNew() override { return m_reader.fetchNew(); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override { return m_reader.fetchLiveIDs(); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(const QSet<QString>& watched, quint64 version) override
    {
        return m_reader.fetchLiveIDsAmong(watched, version);
    }
    QFuture<QList<NotificationItem>> fetchAppRows(const QString& bundleID) override { return m_reader.fetchAppRows(bundleID); }
    QFuture<ReadRows> fetchOlder(const std::optional<RecordCursor>& before, qint64 limit) override
    {
        olderRowsAsked += limit;
        return m_reader.fetchOlder(before, limit);
    }
    qsizetype rowLimit() const override { return m_reader.rowLimit(); }
    bool watchesChanges() const override { return m_reader.watchesChanges(); }
    QFuture<void> nextChange(std::chrono::milliseconds interval) override { return m_reader.nextChange(interval); }

    qint64 olderRowsAsked = 0;

private:
    DatabaseFeedReader m_reader;
};

// The feed as the program builds it, over the real reader of one database file.
class FeedOverDatabase : public ::testing::Test {
protected:
    std::unique_ptr<NotificationFeed> makeFeed(std::shared_ptr<NotificationFeedReader> reader = nullptr)
    {
        NotificationReaderConfiguration configuration;
        configuration.databasePath = databasePath;
        if (!reader)
            reader = std::make_shared<DatabaseFeedReader>(configuration, clock);
        NotificationFeedEnvironment environment;
        environment.recentConversations = std::make_shared<RecentConversationStore>(Paths::join(home.root(), QStringLiteral("recent.json")));
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &home.defaults();
        environment.fullDiskAccessProbe = [] { return true; };
        return std::make_unique<NotificationFeed>(std::move(reader), 1h, std::move(environment));
    }

    qint64 add(const QString& title, double secondsAgo)
    {
        return database.add(QStringLiteral("com.example.app"), record(title), now - secondsAgo);
    }

    QString id(qint64 rowid, double secondsAgo) const
    {
        return NotificationRecordParser::itemID(QStringLiteral("com.example.app"), rowid, now - secondsAgo);
    }

    std::shared_ptr<CountingDatabaseReader> countingReader()
    {
        NotificationReaderConfiguration configuration;
        configuration.databasePath = databasePath;
        return std::make_shared<CountingDatabaseReader>(configuration, clock);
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

// Newest first: `showableFirst` rows that show, a run of rows that cannot show (an app
// without an identifier, one the database does not name, no data, data that is no record),
// then 300 rows that show; one showable row in four is Mail's. However long the run, the list
// holds the newest 200 rows that show (or all of them) at the start, after Mail's clear and
// after a restart, and a refill once the run has been read passes over it.
TEST_F(FeedOverDatabase, TheListFillsPastAnyRunOfRowsThatCannotShowAndReadsTheRunOnce)
{
    const QString mail = QStringLiteral("com.apple.mail");
    const QString other = QStringLiteral("com.example.app");
    const struct {
        int showableFirst;
        int run;
    } cases[] = { { 0, 1000 }, { 199, 1000 }, { 0, 5000 }, { 199, 5000 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows that show, then %2 that cannot").arg(c.showableFirst).arg(c.run).toStdString());
        database.writer().execute(QStringLiteral("DELETE FROM record"));
        DismissedNotificationStore(home.defaults()).remove(DismissedNotificationStore(home.defaults()).ids());
        database.writer().execute(QStringLiteral("INSERT OR IGNORE INTO app (app_id, identifier) VALUES (77, NULL)"));
        const qint64 mailApp = database.app(mail), otherApp = database.app(other);
        // Oldest first, 10 s apart; `showable` newest first, as (app, row id, date).
        struct Row {
            QString app;
            qint64 rowid;
            double date;
        };
        QList<Row> showable;
        int shown = 0;
        double secondsAgo = 10.0 * (300 + c.run + c.showableFirst);
        const auto addShowable = [&] {
            const QString app = shown++ % 4 == 0 ? mail : other;
            const qint64 rowid = database.add(app, record(QStringLiteral("shows %1").arg(shown)), now - secondsAgo);
            showable.prepend(Row { app, rowid, now - secondsAgo });
            secondsAgo -= 10;
        };
        database.writer().begin();
        for (int i = 0; i < 300; ++i)
            addShowable();
        for (int i = 0; i < c.run; ++i) {
            const std::optional<qint64> appIDs[] = { 77, 4242, otherApp, mailApp };
            const std::optional<QByteArray> data[] = { record(QStringLiteral("no app")), record(QStringLiteral("unknown app")),
                                                       std::nullopt, QByteArrayLiteral("not a record") };
            database.add(FixtureRecord { std::nullopt, appIDs[i % 4], data[i % 4], now - secondsAgo });
            secondsAgo -= 10;
        }
        for (int i = 0; i < c.showableFirst; ++i)
            addShowable();
        database.writer().commit();
        QSet<QString> dismissed;
        const auto newestShowable = [&](bool withMail) {
            QStringList expected;
            for (const Row& row : std::as_const(showable)) {
                const QString id = NotificationRecordParser::itemID(row.app, row.rowid, row.date);
                if ((withMail || row.app != mail) && !dismissed.contains(id) && expected.size() < 200)
                    expected << id;
            }
            return expected;
        };

        auto reader = countingReader();
        auto feed = makeFeed(reader);
        feed->start();
        Waiting::until([&] { return ids(feed->items()) == newestShowable(true); });
        ASSERT_EQ(ids(feed->items()), newestShowable(true)) << "at the start";

        // A card dismissed from the end of the list: the refill starts below the rows read.
        const qint64 askedBefore = reader->olderRowsAsked;
        const NotificationItem last = feed->items().last();
        feed->hide({ last });
        dismissed.insert(last.id());
        Waiting::until([&] { return ids(feed->items()) == newestShowable(true); });
        EXPECT_EQ(ids(feed->items()), newestShowable(true)) << "after a card's dismissal";
        EXPECT_LT(reader->olderRowsAsked - askedBefore, c.run) << "the run is not read again";

        // Mail's clear, as the panel does it: its listed rows, then those beyond the list.
        QList<NotificationItem> listedMail;
        for (const NotificationItem& item : feed->items())
            if (item.appBundleID() == mail)
                listedMail << item;
        feed->hide(listedMail);
        const QFuture<QList<NotificationItem>> unlisted = feed->hideUnlistedRowsOfApp(mail);
        ASSERT_TRUE(Waiting::until([&] { return unlisted.isFinished(); }));
        Waiting::until([&] { return ids(feed->items()) == newestShowable(false); });
        EXPECT_EQ(ids(feed->items()), newestShowable(false)) << "after Mail's clear";

        feed.reset();
        auto restarted = makeFeed();
        restarted->start();
        Waiting::until([&] { return ids(restarted->items()) == newestShowable(false); });
        EXPECT_EQ(ids(restarted->items()), newestShowable(false)) << "after a restart";
    }
}

// A row dated ahead of the clock, the newest at the start or one arriving while the program
// runs, is listed at the top once; the rows delivered after it still appear at the next poll,
// and the list still holds the rows of the week before now and no older one.
TEST_F(FeedOverDatabase, ARowDatedAheadOfTheClockStopsNoLaterRowFromAppearing)
{
    const struct {
        const char* name;
        double secondsAgo;
    } aheadDates[] = { { "a minute ahead", -60 }, { "a month ahead", -30 * 86400.0 }, { "in the year 2500", now - 15'747'984'000.0 } };
    // Each case's rows are dated a little apart from the last case's, whose ids its clear
    // left dismissed.
    double shift = 0;
    for (const auto& ahead : aheadDates) {
        SCOPED_TRACE(ahead.name);
        shift += 1;
        database.writer().execute(QStringLiteral("DELETE FROM record"));
        add(QStringLiteral("older than the week"), 604800 + 60 + shift);
        const qint64 oldest = add(QStringLiteral("oldest"), 604800 - 60 + shift);
        const qint64 recent = add(QStringLiteral("recent"), 100 + shift);
        const qint64 first = add(QStringLiteral("ahead at the start"), ahead.secondsAgo - shift);
        auto feed = makeFeed();
        feed->start();
        ASSERT_TRUE(waitFor(feed->refreshNow()));
        EXPECT_EQ(ids(feed->items()), (QStringList { id(first, ahead.secondsAgo - shift), id(recent, 100 + shift), id(oldest, 604800 - 60 + shift) }));

        const qint64 later = add(QStringLiteral("later"), 50 + shift);
        ASSERT_TRUE(waitFor(feed->refreshNow()));
        EXPECT_EQ(ids(feed->items()),
                  (QStringList { id(first, ahead.secondsAgo - shift), id(later, 50 + shift), id(recent, 100 + shift), id(oldest, 604800 - 60 + shift) }));

        const qint64 second = add(QStringLiteral("ahead while running"), ahead.secondsAgo - shift);
        ASSERT_TRUE(waitFor(feed->refreshNow()));
        const qint64 last = add(QStringLiteral("last"), 10 + shift);
        ASSERT_TRUE(waitFor(feed->refreshNow()));
        EXPECT_EQ(ids(feed->items()), (QStringList { id(first, ahead.secondsAgo - shift), id(second, ahead.secondsAgo - shift), id(last, 10 + shift),
                                                     id(later, 50 + shift), id(recent, 100 + shift), id(oldest, 604800 - 60 + shift) }));

        // The app's clear, as the panel does it, takes every row, those ahead too.
        feed->hide(feed->items());
        const QFuture<QList<NotificationItem>> unlisted = feed->hideUnlistedRowsOfApp(QStringLiteral("com.example.app"));
        ASSERT_TRUE(Waiting::until([&] { return unlisted.isFinished(); }));
        EXPECT_TRUE(feed->items().isEmpty());
        EXPECT_EQ(unlisted.result().size(), 1) << "only the row older than the week was not listed";
    }
}
