#include "StoreTestSupport.h"

#include "NotificationStore/Database/NotificationDatabaseReader.h"
#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <limits>

namespace {

constexpr double now = 800'000'000.0;
constexpr double week = 604800;

QStringList rowids(const QList<NotificationItem>& items)
{
    QStringList result;
    for (const NotificationItem& item : items)
        result << item.id().section(u'-', -2, -2);
    return result;
}

// A Notification Center database in the group container, read by a session whose clock
// stands still; the builder's connection stays open to add rows between polls.
class ReaderTest : public StoreTest {
protected:
    ReaderTest()
    {
        QDir().mkpath(groupFolder());
        database = std::make_unique<NotificationDatabaseBuilder>(path());
    }

    QString path() const { return Paths::join(groupFolder(), QStringLiteral("db")); }

    qint64 add(qint64 rowid, double date, const QString& app = QStringLiteral("com.example.app"))
    {
        return database->add(app, recordData(QVariantMap { { QStringLiteral("titl"), QStringLiteral("row %1").arg(rowid) } }), date, rowid);
    }

    NotificationDatabaseSession& session(qint64 maxRows = 200)
    {
        if (!m_session)
            m_session = std::make_unique<NotificationDatabaseSession>(NotificationReaderConfiguration { .maxRows = maxRows, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
        return *m_session;
    }

    // A new, empty database in place of the current one.
    void startAfresh()
    {
        database.reset();
        QFile::remove(path());
        database = std::make_unique<NotificationDatabaseBuilder>(path());
    }

    // Rows 1 to `count`, 6 s apart up to 6 s ago (so all within the week), written in one
    // statement; the rows of `mail` and every thousandth are Mail's, the rest another app's.
    void fill(qint64 count, const QList<qint64>& mail)
    {
        QStringList mailRows;
        for (const qint64 row : mail)
            mailRows << QString::number(row);
        const qint64 mailApp = database->app(QStringLiteral("com.apple.mail"));
        const qint64 otherApp = database->app(QStringLiteral("com.example.app"));
        database->add(FixtureRecord { 0, otherApp, recordData(QVariantMap { { QStringLiteral("titl"), QStringLiteral("row") } }), now });
        database->writer().execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
            " INSERT INTO record (rec_id, app_id, data, request_date, delivered_date, presented, style)"
            " SELECT i, CASE WHEN i IN (%2) OR i % 1000 = 0 THEN %3 ELSE %4 END, (SELECT data FROM record WHERE rec_id = 0),"
            " %5 - (%1 + 1 - i) * 6, %5 - (%1 + 1 - i) * 6, 1, 1 FROM n;"
            " DELETE FROM record WHERE rec_id = 0;")
            .arg(count).arg(mailRows.join(u',')).arg(mailApp).arg(otherApp).arg(QString::number(now, 'f', 1)));
    }
    static double dateOfFilledRow(qint64 count, qint64 row) { return now - double(count + 1 - row) * 6; }

    FixedClock clock { Date { now } };
    std::unique_ptr<NotificationDatabaseBuilder> database;

private:
    std::unique_ptr<NotificationDatabaseSession> m_session;
};

}

TEST_F(ReaderTest, RowsOfTheSameInstantAreToldApartByRowId)
{
    add(7, now - 10.0);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "7" });
    add(8, now - 10.0 + 0.00004);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "8" });
    EXPECT_TRUE(session().fetchNew().isEmpty());

    add(9, now - 10.0 + 0.00004 - 0.00005);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "9" }) << "slightly earlier, but a larger row id";
    EXPECT_EQ(session().cursor(), (RecordCursor { now - 10.0 + 0.00004, 9 })) << "the cursor never moves back in time";
    EXPECT_TRUE(session().fetchNew().isEmpty()) << "row 8 is not delivered twice";
}

TEST_F(ReaderTest, ABurstLargerThanTheLimitGivesItsNewestRowsAtOnceAndNeverRepeats)
{
    add(1, now - 100);
    EXPECT_EQ(rowids(session(3).fetchNew()), QStringList { "1" });
    database->writer().begin();
    for (qint64 row = 2; row <= 9; ++row)
        add(row, now - 100 + row);
    database->writer().commit();
    EXPECT_EQ(rowids(session().fetchNew()), (QStringList { "9", "8", "7" })) << "the newest rows, newest first";
    EXPECT_EQ(session().cursor(), (RecordCursor { now - 91, 9 }));
    EXPECT_TRUE(session().fetchNew().isEmpty()) << "the older rows of the burst are past the cursor";

    add(10, now - 50);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "10" });
}

TEST_F(ReaderTest, TheWindowBoundsEveryRead)
{
    add(1, now - week - 1);
    EXPECT_TRUE(session().fetchNew().isEmpty());
    EXPECT_EQ(session().cursor(), std::nullopt) << "the next poll reads the window again";

    add(2, now - 5);
    add(3, now - 4);
    EXPECT_EQ(rowids(session().fetchNew()), (QStringList { "3", "2" }));
    EXPECT_TRUE(session().fetchNew().isEmpty());
    EXPECT_EQ(rowids(session().fetchLatest()), (QStringList { "3", "2" })) << "a full load reads the window again";

    clock.advance(week - 4.5);
    add(4, now - 3);
    add(5, now - 4.6);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "4" }) << "rows after the cursor but out of the window are not read";
}

TEST_F(ReaderTest, RowsThatGiveNoItemStillMoveTheCursor)
{
    add(1, now - 50);
    session().fetchNew();
    database->add(FixtureRecord { 2, database->app(QStringLiteral("com.example.app")), std::nullopt, now - 40 });
    database->add(FixtureRecord { 3, 4242, recordData({}), now - 30 });
    database->add(FixtureRecord { 4, database->app(QStringLiteral("com.example.app")), QByteArrayLiteral("garbage"), now - 20 });
    // An app row without an identifier: its notification is no item, so it has no live id either.
    database->writer().execute(QStringLiteral("INSERT INTO app (app_id, identifier) VALUES (77, NULL)"));
    database->add(FixtureRecord { 5, 77, recordData({}), now - 10 });
    EXPECT_TRUE(session().fetchNew().isEmpty());
    EXPECT_EQ(session().cursor(), (RecordCursor { now - 10, 5 }));

    const auto live = session().fetchLiveIDs();
    ASSERT_TRUE(live);
    const QString app = QStringLiteral("com.example.app");
    EXPECT_EQ(*live, (QSet<QString> { NotificationRecordParser::itemID(app, 1, now - 50), NotificationRecordParser::itemID(app, 2, now - 40),
                                      NotificationRecordParser::itemID(app, 4, now - 20) }))
        << "a row without an app, or whose app has no identifier, has no id";
}

// An app's rows for its clear: every one the reads have had their chance at, beyond the row
// limit and older than the window too; none of another app or newer than the last read;
// nothing before a first read.
TEST_F(ReaderTest, AnAppsRowsUpToTheCursorComeWithoutARowLimit)
{
    const QString news = QStringLiteral("com.example.news");
    database->writer().begin();
    add(1, now - week - 10, news);
    for (qint64 row = 2; row <= 9; ++row)
        add(row, now - 100 + row, news);
    add(10, now - 50, QStringLiteral("com.example.other"));
    add(11, now - 40, news);
    database->writer().commit();
    EXPECT_TRUE(session(3).fetchAppRowsUpToCursor(news).isEmpty()) << "no read yet";
    EXPECT_EQ(rowids(session().fetchLatest()), (QStringList { "11", "10", "9" }));
    add(12, now - 30, news);
    EXPECT_EQ(rowids(session().fetchAppRowsUpToCursor(news)), (QStringList { "11", "9", "8", "7", "6", "5", "4", "3", "2", "1" }));
    EXPECT_EQ(session().cursor(), (RecordCursor { now - 40, 11 })) << "the cursor stays";
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "12" }) << "the new row is still the next read's";
}

TEST_F(ReaderTest, LiveIdsCoverTheWholeWindowNotOnlyTheNewestRows)
{
    database->writer().begin();
    for (qint64 row = 1; row <= 12; ++row)
        add(row, now - 100 + row);
    add(13, now - week - 10);
    database->writer().commit();
    EXPECT_EQ(session(5).fetchLatest().size(), 5);
    const auto live = session().fetchLiveIDs();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->size(), 12);
    EXPECT_TRUE(live->contains(NotificationRecordParser::itemID(QStringLiteral("com.example.app"), 1, now - 99)));

    clock.advance(week - 95);
    EXPECT_EQ(session().fetchLiveIDs()->size(), 7) << "rows leave the window as time passes, with or without changes";
    add(14, now - 1);
    EXPECT_EQ(session().fetchLiveIDs()->size(), 8);
}

TEST_F(ReaderTest, AReadThatFailsGivesNothingAndLosesNothing)
{
    add(1, now - 50);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "1" });
    add(2, now - 40);

    // The Notification Center holds its write lock longer than the busy timeout.
    database->writer().execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_TRUE(session().fetchNew().isEmpty());
    EXPECT_EQ(session().cursor(), (RecordCursor { now - 50, 1 }));
    EXPECT_EQ(session().fetchLiveIDs(), std::nullopt) << "an unreadable set is absent, never empty or partial";
    EXPECT_TRUE(session().lastError());
    database->writer().execute(QStringLiteral("COMMIT"));

    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "2" });
    EXPECT_EQ(session().fetchLiveIDs()->size(), 2);
    EXPECT_EQ(session().lastError(), std::nullopt);
}

TEST_F(ReaderTest, AFailedPrepareDropsTheConnectionAndTheNextCallFindsTheDatabaseAgain)
{
    add(1, now - 50);
    session().fetchNew();
    database->writer().execute(QStringLiteral("ALTER TABLE record RENAME TO moved"));
    // The statement fails at its first step (SQLite notices the schema change there) or,
    // once the schema is reloaded, at prepare, which drops the connection.
    EXPECT_TRUE(session().fetchNew().isEmpty());
    EXPECT_EQ(session().fetchLiveIDs(), std::nullopt);
    EXPECT_FALSE(session().isOpen());

    database->writer().execute(QStringLiteral("ALTER TABLE moved RENAME TO record"));
    add(2, now - 30);
    add(3, now - 60);
    EXPECT_EQ(rowids(session().fetchNew()), QStringList { "2" }) << "the cursor survived the reopen: row 3 is older";
    EXPECT_TRUE(session().isOpen());
}

TEST_F(ReaderTest, NoDatabaseMeansNothingToReadAndNoLiveIds)
{
    database.reset();
    QFile::remove(path());
    EXPECT_TRUE(session().fetchLatest().isEmpty());
    EXPECT_EQ(session().fetchLiveIDs(), std::nullopt);
    EXPECT_FALSE(session().isOpen());
    EXPECT_TRUE(session().lastError());
}

TEST_F(ReaderTest, TheReaderRunsQueuedCallsInOrder)
{
    add(1, now - 50);
    add(2, now - 40);
    NotificationDatabaseReader reader(NotificationReaderConfiguration {}, clock);
    auto latest = reader.fetchLatest();
    auto next = reader.fetchNew();
    auto live = reader.fetchLiveIDs();
    EXPECT_EQ(rowids(latest.result()), (QStringList { "2", "1" }));
    EXPECT_TRUE(next.result().isEmpty()) << "queued behind the full load, which moved the cursor";
    EXPECT_EQ(live.result()->size(), 2);
}

TEST_F(ReaderTest, NewRowsAreFoundAboveTheNewestRowEvenWhenItsRowIdIsGivenAgain)
{
    add(1, now - 50);
    add(2, now - 40);
    EXPECT_EQ(rowids(session().fetchNew()), (QStringList { "2", "1" }));

    // A change that adds no row: nothing is read.
    database->writer().execute(QStringLiteral("UPDATE app SET badge = 3"));
    EXPECT_TRUE(session().fetchNew().isEmpty());

    // The newest row goes and a new notification takes its row id before the next poll, as
    // SQLite hands out the largest row id plus one.
    database->writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = 2"));
    database->add(QStringLiteral("com.example.app"), recordData(QVariantMap { { QStringLiteral("titl"), QStringLiteral("again") } }), now - 10);
    const auto fresh = session().fetchNew();
    ASSERT_EQ(fresh.size(), 1);
    EXPECT_EQ(fresh.first().id(), NotificationRecordParser::itemID(QStringLiteral("com.example.app"), 2, now - 10));
    EXPECT_EQ(session().cursor(), (RecordCursor { now - 10, 2 }));
}

TEST_F(ReaderTest, TheWindowIsFoundAmongManyOlderRowsAndToleratesRowsDeliveredOutOfOrder)
{
    database->writer().begin();
    for (qint64 row = 1; row <= 498; ++row)
        add(row, now - week - 100000 + row); // long before the window
    add(499, now - week + 10);               // early in the window...
    add(500, now - week - 1000);             // ...stored before a row just older than the window
    add(501, now - 3000);
    add(502, now - 2000);
    database->writer().commit();
    EXPECT_EQ(rowids(session().fetchLatest()), (QStringList { "502", "501", "499" }));
    const auto live = session().fetchLiveIDs();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->size(), 3);
}

// Rows of the window below a gap that ends at a row stored far out of order (dated long
// before its neighbours), as clearing an app newest first leaves them: still read, whether
// the gap was there at the first read or opened after it, and only once they have left the
// window does its start move past them.
TEST_F(ReaderTest, RowsBelowAGapEndingAtARowFarOutOfOrderAreStillInTheWindow)
{
    const QString news = QStringLiteral("com.example.news");
    const QString other = QStringLiteral("com.example.other");
    const auto fill = [&] {
        database->writer().begin();
        for (qint64 row = 1; row <= 20; ++row)
            add(row, now - 6 * 86400 + row * 60, row <= 3 ? news : other);
        add(21, now - 8 * 86400);                  // stored late, dated long before the window
        for (qint64 row = 22; row <= 24; ++row)
            add(row, now - 100 + row);
        database->writer().commit();
    };
    const auto openGap = [&] { database->writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id BETWEEN 4 AND 20")); };
    const struct {
        const char* name;
        bool gapAtFirstRead;
    } cases[] = { { "gap there at the first read", true }, { "gap opened after a read", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.reset();
        QFile::remove(path());
        database = std::make_unique<NotificationDatabaseBuilder>(path());
        NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
        fill();
        if (c.gapAtFirstRead) {
            openGap();
        } else {
            ASSERT_EQ(reader.fetchLatest().size(), 23);
            openGap();
        }
        EXPECT_EQ(rowids(reader.fetchLatest()), (QStringList { "24", "23", "22", "3", "2", "1" }));
        const auto live = reader.fetchLiveIDs();
        ASSERT_TRUE(live);
        EXPECT_EQ(live->size(), 6);
        EXPECT_TRUE(live->contains(NotificationRecordParser::itemID(news, 1, now - 6 * 86400 + 60)));
        EXPECT_EQ(rowids(reader.fetchAppRowsUpToCursor(news)), (QStringList { "3", "2", "1" }));
    }
    // Once those rows are older than the window they are no longer read.
    NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
    EXPECT_EQ(reader.fetchLatest().size(), 6);
    clock.advance(86400 + 300);
    EXPECT_EQ(rowids(reader.fetchLatest()), (QStringList { "24", "23", "22" }));
}

// A first read finds the rows of the window below a gap that ends at a run of rows stored far
// out of order, whichever of them the search for the window's start meets.
TEST_F(ReaderTest, RowsBelowAGapEndingAtARunOfRowsFarOutOfOrderAreFoundAtTheFirstRead)
{
    const struct {
        const char* name;
        qint64 gap;
        qint64 run;
    } cases[] = { { "a long gap, one row", 400, 1 }, { "a long gap, a run", 400, 40 }, { "no gap, a run", 0, 40 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.reset();
        QFile::remove(path());
        database = std::make_unique<NotificationDatabaseBuilder>(path());
        database->writer().begin();
        for (qint64 row = 1; row <= 3; ++row)
            add(row, now - 6 * 86400 + row * 60);
        qint64 row = 4 + c.gap;
        for (qint64 i = 0; i < c.run; ++i)
            add(row++, now - 30 * 86400 + i);
        const qint64 firstNew = row;
        for (qint64 i = 0; i < 3; ++i)
            add(row++, now - 100 + i);
        database->writer().commit();
        NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
        EXPECT_EQ(rowids(reader.fetchLatest()), (QStringList { QString::number(firstNew + 2), QString::number(firstNew + 1),
                                                               QString::number(firstNew), "3", "2", "1" }));
    }
}

TEST_F(ReaderTest, PresenceIsLookedUpForTheWatchedIdsAlone)
{
    const QString app = QStringLiteral("com.example.app");
    add(1, now - 50);
    add(2, now - 40);
    add(3, now - week - 5);
    const QString one = NotificationRecordParser::itemID(app, 1, now - 50);
    const QString two = NotificationRecordParser::itemID(app, 2, now - 40);
    struct Case {
        const char* name;
        QString id;
        bool present;
    };
    const QList<Case> cases {
        { "present", one, true },
        { "present, another", two, true },
        { "no such row", NotificationRecordParser::itemID(app, 9, now - 40), false },
        { "the row holds another app's notification", NotificationRecordParser::itemID(QStringLiteral("com.other"), 1, now - 50), false },
        { "the row was delivered at another time", NotificationRecordParser::itemID(app, 1, now - 51), false },
        { "out of the window", NotificationRecordParser::itemID(app, 3, now - week - 5), false },
        { "not an id of a row", QStringLiteral("sample-card"), false },
        { "a date before 2001", NotificationRecordParser::itemID(app, 1, -5), false },
    };
    QSet<QString> watched;
    QSet<QString> expected;
    for (const Case& c : cases) {
        watched.insert(c.id);
        if (c.present)
            expected.insert(c.id);
    }
    EXPECT_EQ(session().fetchLiveIDsAmong(watched, 1), expected);
    EXPECT_EQ(session().fetchLiveIDsAmong(watched, 1), expected) << "unchanged, from the last answer";

    database->writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = 1"));
    EXPECT_EQ(session().fetchLiveIDsAmong(watched, 1), QSet<QString> { two }) << "a change is looked up again";

    clock.advance(week - 39);
    EXPECT_EQ(session().fetchLiveIDsAmong(watched, 1), QSet<QString>()) << "rows leave the window as time passes";

    database->writer().execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_EQ(session().fetchLiveIDsAmong(watched, 2), std::nullopt) << "unreadable: absent, never empty";
    database->writer().execute(QStringLiteral("COMMIT"));
}

TEST_F(ReaderTest, AnUnchangedDatabaseNeedsNoReadWhileAnotherConnectionsWritesAndLeavingRowsAreSeen)
{
    const QString app = QStringLiteral("com.example.app");
    // The system's files are in write-ahead-log mode; the fixtures default to a rollback journal.
    for (const char* journalMode : { "DELETE", "WAL" }) {
        SCOPED_TRACE(journalMode);
        database.reset();
        database = std::make_unique<NotificationDatabaseBuilder>(path());
        const bool wal = QByteArray(journalMode) == "WAL";
        database->writer().execute(QStringLiteral("PRAGMA journal_mode=%1").arg(QLatin1String(journalMode)));
        NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = path() }, clock);
        clock.set(Date { now });
        add(1, now - 50);
        ASSERT_EQ(QFile::exists(path() + QStringLiteral("-wal")), wal) << "the writer's journal mode";
        const QString one = NotificationRecordParser::itemID(app, 1, now - 50);
        EXPECT_TRUE(reader.changedSinceLastRead()) << "nothing read yet";

        const auto poll = [&](quint64 watchedVersion, const QSet<QString>& watched) {
            const auto fresh = reader.fetchNew();
            return std::make_pair(rowids(fresh), reader.fetchLiveIDsAmong(watched, watchedVersion));
        };
        EXPECT_EQ(poll(1, { one }), std::make_pair(QStringList { "1" }, std::optional(QSet<QString> { one })));
        EXPECT_FALSE(reader.changedSinceLastRead());
        EXPECT_FALSE(reader.changedSinceLastRead()) << "looking does not count as a change";

        add(2, now - 40);
        const QString two = NotificationRecordParser::itemID(app, 2, now - 40);
        EXPECT_TRUE(reader.changedSinceLastRead()) << "another connection's new row";
        EXPECT_TRUE(reader.changedSinceLastRead()) << "still unread";
        EXPECT_EQ(poll(2, { one, two }), std::make_pair(QStringList { "2" }, std::optional(QSet<QString> { one, two })));
        EXPECT_FALSE(reader.changedSinceLastRead());

        database->writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = 1"));
        EXPECT_TRUE(reader.changedSinceLastRead()) << "another connection's removal";
        EXPECT_EQ(poll(2, { one, two }), std::make_pair(QStringList(), std::optional(QSet<QString> { two })));
        EXPECT_FALSE(reader.changedSinceLastRead());

        clock.advance(week - 39);
        EXPECT_TRUE(reader.changedSinceLastRead()) << "a present row left the window, the file unchanged";
        EXPECT_EQ(poll(2, { two }), std::make_pair(QStringList(), std::optional(QSet<QString>())));
        EXPECT_FALSE(reader.changedSinceLastRead());
    }
}

TEST_F(ReaderTest, AWatchingReaderAnswersOnlyOnceTheDatabaseChanged)
{
    // The system's files are in write-ahead-log mode; the fixtures default to a rollback journal.
    for (const char* journalMode : { "DELETE", "WAL" }) {
        SCOPED_TRACE(journalMode);
        database.reset();
        QFile::remove(path());
        database = std::make_unique<NotificationDatabaseBuilder>(path());
        database->writer().execute(QStringLiteral("PRAGMA journal_mode=%1").arg(QLatin1String(journalMode)));
        clock.set(Date { now });
        add(1, now - 50);
        NotificationDatabaseReader reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = path() }, clock);
        EXPECT_EQ(rowids(reader.fetchNew().result()), QStringList { "1" });
        ASSERT_TRUE(reader.fetchLiveIDsAmong({}, 1).result());

        QFuture<void> change = reader.nextChange(std::chrono::milliseconds(5));
        // Looks every 5 ms until its files are watched; then only their changes bring a look.
        ASSERT_TRUE(Waiting::pastTimersDueWithin(150));
        EXPECT_FALSE(change.isFinished());
        EXPECT_EQ(reader.looksForChange(), 2) << "one look before the watch, one with it, none after";

        add(2, now - 40);
        ASSERT_TRUE(Waiting::until([&] { return change.isFinished(); }));
        EXPECT_FALSE(change.isCanceled()) << "another connection's write wakes the watch";
        EXPECT_EQ(rowids(reader.fetchNew().result()), QStringList { "2" });

        // A row about to leave the window wakes the watch when it leaves, though no file changes.
        const QString two = NotificationRecordParser::itemID(QStringLiteral("com.example.app"), 2, now - 40);
        clock.set(Date { now - 40 + week - 0.3 });
        ASSERT_EQ(reader.fetchLiveIDsAmong({ two }, 2).result(), std::optional(QSet<QString> { two }));
        change = reader.nextChange(std::chrono::milliseconds(5));
        ASSERT_TRUE(Waiting::pastTimersDueWithin(100));
        EXPECT_FALSE(change.isFinished()) << "the row is still in the window";
        clock.advance(1);
        ASSERT_TRUE(Waiting::until([&] { return change.isFinished(); }));
        EXPECT_FALSE(change.isCanceled()) << "the row left the window";

        const QFuture<void> replaced = reader.nextChange(std::chrono::hours(1));
        const QFuture<void> newer = reader.nextChange(std::chrono::hours(1));
        ASSERT_TRUE(Waiting::until([&] { return replaced.isFinished(); }));
        EXPECT_TRUE(replaced.isCanceled()) << "one watch at a time";
        EXPECT_FALSE(newer.isFinished());
    }
}

TEST_F(ReaderTest, ANoticeWhoseChangeIsNotSeenYetBringsLooksAtTheIntervalForAMoment)
{
    add(1, now - 50);
    NotificationDatabaseReader reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = path() }, clock);
    ASSERT_EQ(rowids(reader.fetchNew().result()), QStringList { "1" });
    ASSERT_TRUE(reader.fetchLiveIDsAmong({}, 1).result());
    const QFuture<void> change = reader.nextChange(std::chrono::milliseconds(5));
    ASSERT_TRUE(Waiting::pastTimersDueWithin(150));
    ASSERT_EQ(reader.looksForChange(), 2);

    // A notice whose change cannot be seen (as a log's frames written before the shared index
    // that commits them): looks go on at the interval, not only at the rare fallback.
    QFile other(Paths::join(groupFolder(), QStringLiteral("other")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ASSERT_TRUE(Waiting::until([&] { return reader.looksForChange() >= 6; }));
    EXPECT_FALSE(change.isFinished());

    // A moment later they stop again: nothing looks while nothing happens.
    QThread::msleep(int(NotificationDatabaseReader::settleAfterNotice.count()) + 1000);
    const int settled = reader.looksForChange();
    QThread::msleep(500);
    EXPECT_EQ(reader.looksForChange(), settled);

    add(2, now - 40);
    ASSERT_TRUE(Waiting::until([&] { return change.isFinished(); }));
    EXPECT_FALSE(change.isCanceled());
}

namespace {

// `count` rows with bodies of `bodyLength` characters, and a connection that reads them.
std::shared_ptr<SQLiteConnection> fillWithLongRows(NotificationDatabaseBuilder& database, const QString& path, int count, int bodyLength)
{
    for (qint64 rowid = 1; rowid <= count; ++rowid)
        database.add(QStringLiteral("com.example.app"), recordData(QVariantMap { { QStringLiteral("body"), QString(bodyLength, u'x') } }),
                     now - 10, rowid);
    return SQLiteConnection::openReadOnly(path);
}

// How many rows the record table has, read through all of them.
int stepThroughRecords(const SQLiteConnection& connection)
{
    auto rows = connection.prepare("SELECT data FROM record");
    int count = 0;
    while (rows && rows->step() == SQLiteStatement::Step::row)
        ++count;
    return count;
}

} // namespace

// Reads come only after the file changed: a read's pages do not stay cached after it.
TEST_F(ReaderTest, AReadTransactionLetsGoOfThePagesItRead)
{
    const auto connection = fillWithLongRows(*database, path(), 400, 500);
    ASSERT_TRUE(connection);
    qint64 duringRead = 0;
    {
        const SQLiteReadTransaction transaction(connection);
        ASSERT_EQ(stepThroughRecords(*connection), 400);
        duringRead = connection->cacheBytes();
    }
    EXPECT_GT(duringRead, 200'000) << "the rows' pages were cached while read";
    EXPECT_LT(connection->cacheBytes(), 20'000);
}

// A scan outside a transaction (the live ids' one) keeps its pages, but no more than a small
// cache's worth however large the file grows.
TEST_F(ReaderTest, AScanOfALargeFileCachesLittleOfIt)
{
    const auto connection = fillWithLongRows(*database, path(), 2000, 700);
    ASSERT_TRUE(connection);
    ASSERT_EQ(stepThroughRecords(*connection), 2000);
    EXPECT_GT(connection->cacheBytes(), 100'000) << "the scan's last pages stay cached";
    EXPECT_LT(connection->cacheBytes(), 400'000) << "not the 2 MB SQLite caches by default";
}

namespace {

// A delivery date that is no number of seconds: SQLite orders text and bytes above every
// number and reads a number off the start of either; NaN is stored as NULL.
struct OddDate {
    const char* name;
    QVariant value;          // bound as it is
    QString sql;             // or, when set, this SQL expression
    bool comparesAboveDates; // so that a lower bound alone lets it through
};

QList<OddDate> oddDates()
{
    const QString recent = QString::number(now - 30, 'f', 1);
    return {
        { "text", QStringLiteral("abc"), {}, true },
        { "empty text", QString(), QStringLiteral("''"), true },
        { "bytes", QByteArrayLiteral("\x00\xff"), {}, true },
        { "NULL", QVariant(), {}, false },
        { "NaN", std::numeric_limits<double>::quiet_NaN(), {}, false },
        { "infinity", std::numeric_limits<double>::infinity(), {}, true },
        { "minus infinity", -std::numeric_limits<double>::infinity(), {}, false },
        { "1e308", 1e308, {}, true },
        { "-1e308", -1e308, {}, false },
        { "text that starts with a recent date", recent + QStringLiteral(" s"), {}, true },
        { "bytes that read as a recent date", recent.toLatin1(), {}, true },
    };
}

void setDate(NotificationDatabaseBuilder& database, qint64 rowid, const OddDate& date)
{
    if (!date.sql.isEmpty())
        database.writer().execute(QStringLiteral("UPDATE record SET delivered_date = %1 WHERE rec_id = %2").arg(date.sql).arg(rowid));
    else
        database.writer().insert(QStringLiteral("UPDATE record SET delivered_date = ? WHERE rec_id = ?"), { date.value, rowid });
}

qsizetype linesTellingOfLeftOutRows(LogCapture& log)
{
    return log.take().filter(QStringLiteral("whose delivery date is not a number")).size();
}

}

// One row whose date is no number, the newest, the oldest or one in the middle, in tables
// small and large: every other row is read as though it were not there, by the first load,
// the live ids, an app's clear and the poll after them, and one line tells of a row left out
// that SQLite would have let through.
TEST_F(ReaderTest, ARowWhoseDateIsNoNumberHidesNoOtherRowAndMovesNoWindowNorCursor)
{
    const QString mail = QStringLiteral("com.apple.mail");
    for (const qint64 count : { 10, 64, 65, 128, 129, 100'000 }) {
        startAfresh();
        const QList<qint64> positions { count, 1, count / 2 + 1 };
        fill(count, positions);
        for (const qint64 odd : positions) {
            for (const OddDate& date : oddDates()) {
                SCOPED_TRACE(QStringLiteral("%1 rows, row %2 dated %3").arg(count).arg(odd).arg(QLatin1String(date.name)).toStdString());
                setDate(*database, odd, date);
                LogCapture log(QStringLiteral("NotificationDatabase"));
                NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
                QStringList newest, mailRows;
                for (qint64 row = count; row >= 1; --row) {
                    if (row == odd)
                        continue;
                    if (newest.size() < 200)
                        newest << QString::number(row);
                    if (positions.contains(row) || row % 1000 == 0)
                        mailRows << QString::number(row);
                }
                EXPECT_EQ(rowids(reader.fetchLatest()), newest);
                // The window still starts at the oldest row (a refill reaches it)...
                QStringList oldest;
                for (qint64 row = 2; row >= 1; --row)
                    if (row != odd)
                        oldest << QString::number(row);
                EXPECT_EQ(rowids(reader.fetchBefore(RecordCursor { dateOfFilledRow(count, 3), 3 }, 5).items), oldest);
                // ...and holds every other row (the many ids of the large table take long to make).
                if (count < 1000) {
                    const auto live = reader.fetchLiveIDs();
                    ASSERT_TRUE(live);
                    EXPECT_EQ(live->size(), count - 1) << "the whole week's rows are present";
                }
                EXPECT_EQ(rowids(reader.fetchAppRowsUpToCursor(mail)), mailRows);
                add(count + 1, now - 1);
                EXPECT_EQ(rowids(reader.fetchNew()), QStringList { QString::number(count + 1) }) << "the poll goes on";
                EXPECT_EQ(linesTellingOfLeftOutRows(log), date.comparesAboveDates ? 1 : 0);

                database->writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = %1").arg(count + 1));
                database->writer().insert(QStringLiteral("UPDATE record SET delivered_date = ? WHERE rec_id = ?"),
                                          { dateOfFilledRow(count, odd), odd });
            }
        }
    }
}

// A row whose date is no number arriving while the program runs is passed over: the rows
// after it are read at the next polls, the cursor stays a date, and an app's clear takes the
// app's other rows.
TEST_F(ReaderTest, ANewRowWhoseDateIsNoNumberStopsNoPollNorClear)
{
    const QString app = QStringLiteral("com.example.app");
    for (const OddDate& date : oddDates()) {
        SCOPED_TRACE(date.name);
        startAfresh();
        for (qint64 row = 1; row <= 3; ++row)
            add(row, now - 100 + row);
        LogCapture log(QStringLiteral("NotificationDatabase"));
        NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
        ASSERT_EQ(reader.fetchLatest().size(), 3);
        database->writer().begin();
        add(4, now - 50);
        setDate(*database, 4, date);
        add(5, now - 40);
        database->writer().commit();
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "5" });
        add(6, now - 30);
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "6" });
        EXPECT_EQ(reader.cursor(), (RecordCursor { now - 30, 6 }));
        EXPECT_EQ(rowids(reader.fetchAppRowsUpToCursor(app)), (QStringList { "6", "5", "3", "2", "1" }));
        const auto live = reader.fetchLiveIDs();
        ASSERT_TRUE(live);
        EXPECT_EQ(live->size(), 5);
        EXPECT_EQ(linesTellingOfLeftOutRows(log), date.comparesAboveDates ? 1 : 0);
    }
}

namespace {

struct AheadDate {
    const char* name;
    double date;
};

// Dates ahead of the clock by more than its slack, yet numbers within the limit.
QList<AheadDate> aheadDates()
{
    return {
        { "a minute ahead", now + 60 },
        { "a month ahead", now + 30 * 86400.0 },
        { "in the year 2500", 15'747'984'000.0 },
    };
}

qsizetype linesTellingOfRowsAhead(LogCapture& log)
{
    return log.take().filter(QStringLiteral("dated ahead of the clock")).size();
}

}

// A row dated ahead of the clock, the newest at the first load or one arriving while the
// program runs, is listed once where its date puts it, and nothing else: the cursor stays on
// the rows before it, so the rows delivered after it (dated before it) come at the next polls,
// the week's window still starts a week before now, an app's clear takes it with the rest, and
// no later read gives it again.
TEST_F(ReaderTest, ARowDatedAheadOfTheClockHoldsBackNoPollAndMovesNoWindow)
{
    const QString app = QStringLiteral("com.example.app");
    for (const AheadDate& ahead : aheadDates()) {
        SCOPED_TRACE(ahead.name);
        startAfresh();
        add(1, now - week - 100); // older than the week
        for (qint64 row = 2; row <= 4; ++row)
            add(row, now - 100 + row);
        add(5, ahead.date);
        LogCapture log(QStringLiteral("NotificationDatabase"));
        NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
        EXPECT_EQ(rowids(reader.fetchLatest()), (QStringList { "5", "4", "3", "2" }));
        EXPECT_EQ(reader.cursor(), (RecordCursor { now - 96, 4 }));
        EXPECT_EQ(rowids(reader.fetchBefore(RecordCursor { now - 97, 3 }, 5).items), QStringList { "2" })
            << "the window ends a week before now";
        EXPECT_FALSE(reader.changedSinceLastRead());

        add(6, now - 50);
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "6" });
        // One arriving during the polls, between two that are not ahead.
        database->writer().begin();
        add(7, now - 40);
        add(8, ahead.date);
        add(9, now - 30);
        database->writer().commit();
        EXPECT_EQ(rowids(reader.fetchNew()), (QStringList { "8", "9", "7" }));
        add(10, now - 20);
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "10" });
        EXPECT_EQ(reader.cursor(), (RecordCursor { now - 20, 10 }));
        EXPECT_TRUE(reader.fetchNew().isEmpty());
        EXPECT_FALSE(reader.changedSinceLastRead()) << "an unchanged database is not read again";

        // The newest row gone: the rows after the cursor are looked for in the whole window,
        // and those ahead are not given again.
        database->writer().execute(QStringLiteral("DELETE FROM record WHERE rec_id = 10"));
        EXPECT_TRUE(reader.fetchNew().isEmpty());
        add(10, now - 10);
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "10" });

        EXPECT_EQ(rowids(reader.fetchAppRowsUpToCursor(app)), (QStringList { "8", "5", "10", "9", "7", "6", "4", "3", "2", "1" }));
        const auto live = reader.fetchLiveIDs();
        ASSERT_TRUE(live);
        EXPECT_EQ(live->size(), 9);
        EXPECT_EQ(rowids(reader.fetchLatest()), (QStringList { "8", "5", "10", "9", "7", "6", "4", "3", "2" }));
        EXPECT_EQ(linesTellingOfRowsAhead(log), 3) << "one line for each read that lists rows ahead it had not listed";
    }
}

// Every row of the window ahead of the clock: they are listed at the first load, and the rows
// delivered after them are read at the next polls all the same.
TEST_F(ReaderTest, AWindowOfRowsAheadOfTheClockAloneHoldsBackNoPoll)
{
    const QString app = QStringLiteral("com.example.app");
    for (const AheadDate& ahead : aheadDates()) {
        SCOPED_TRACE(ahead.name);
        startAfresh();
        add(1, ahead.date);
        add(2, ahead.date + 1);
        NotificationDatabaseSession reader(NotificationReaderConfiguration { .maxRows = 200, .maxAge = week, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock);
        EXPECT_EQ(rowids(reader.fetchLatest()), (QStringList { "2", "1" }));
        EXPECT_FALSE(reader.changedSinceLastRead());
        EXPECT_TRUE(reader.fetchNew().isEmpty());
        add(3, now - 10);
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "3" });
        add(4, now - 5);
        EXPECT_EQ(rowids(reader.fetchNew()), QStringList { "4" });
        EXPECT_EQ(rowids(reader.fetchAppRowsUpToCursor(app)), (QStringList { "2", "1", "4", "3" }));
    }
}
