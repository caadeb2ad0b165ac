#include "StoreTestSupport.h"

#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/NotificationDatabaseSession.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>

namespace {

constexpr double faultNow = 800'000'000.0;
const QString app = QStringLiteral("com.example.app");

QStringList faultRowids(const QList<NotificationItem>& items)
{
    QStringList result;
    for (const NotificationItem& item : items)
        result << item.id().section(u'-', -2, -2);
    return result;
}

QByteArray titled(const QString& title)
{
    return recordData(QVariantMap { { QStringLiteral("titl"), title } });
}

// Writes a database of `rows` (row id -> seconds ago) at `path`, replacing any file there.
void writeDatabase(const QString& path, const QList<std::pair<qint64, double>>& rows)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    NotificationDatabaseBuilder database(path);
    database.writer().begin();
    for (const auto& [rowid, secondsAgo] : rows)
        database.add(app, titled(QStringLiteral("row %1").arg(rowid)), faultNow - secondsAgo, rowid);
    database.writer().commit();
}

QSet<QString> idsOf(const QList<std::pair<qint64, double>>& rows)
{
    QSet<QString> ids;
    for (const auto& [rowid, secondsAgo] : rows)
        ids.insert(NotificationRecordParser::itemID(app, rowid, faultNow - secondsAgo));
    return ids;
}

// The reader's session over the group container, as the program runs it: the locator picks
// the file, and the files change under it between polls.
class DatabaseFaultTest : public StoreTest {
protected:
    DatabaseFaultTest() { QDir().mkpath(groupFolder()); }

    QString mainPath() const { return Paths::join(groupFolder(), QStringLiteral("db")); }
    QString corruptPath() const { return Paths::join(groupFolder(), QStringLiteral("db.corrupt")); }
    // Outside the folder the locator looks in.
    QString stagingPath() const { return Paths::join(home.root(), QStringLiteral("staging.db")); }

    FixedClock clock { Date { faultNow } };
    NotificationDatabaseSession session { NotificationReaderConfiguration { .maxRows = 200, .maxAge = 604800, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock };
};

}

TEST_F(DatabaseFaultTest, AFileRenamedOverTheOldOneOrRecreatedIsReadFromItsNewestRows)
{
    const QList<std::pair<qint64, double>> first { { 1, 60 }, { 2, 50 } };
    writeDatabase(mainPath(), first);
    EXPECT_EQ(faultRowids(session.fetchNew()), (QStringList { "2", "1" }));
    EXPECT_EQ(session.fetchLiveIDs(), idsOf(first));

    // The system rebuilt its database and renamed it over the old one: lower row ids, and
    // rows the old cursor would call "before" it.
    const QList<std::pair<qint64, double>> rebuilt { { 1, 40 }, { 2, 30 }, { 3, 70 } };
    writeDatabase(stagingPath(), rebuilt);
    ASSERT_TRUE(::rename(QFile::encodeName(stagingPath()).constData(), QFile::encodeName(mainPath()).constData()) == 0);
    EXPECT_EQ(faultRowids(session.fetchNew()), (QStringList { "2", "1", "3" }));
    EXPECT_EQ(session.fetchLiveIDs(), idsOf(rebuilt));

    // Deleted: nothing can be read and nothing is claimed present.
    QFile::remove(mainPath());
    EXPECT_TRUE(session.fetchNew().isEmpty());
    EXPECT_EQ(session.fetchLiveIDs(), std::nullopt);
    EXPECT_TRUE(session.lastError());

    // Created again at the same path.
    const QList<std::pair<qint64, double>> recreated { { 5, 20 } };
    writeDatabase(mainPath(), recreated);
    EXPECT_EQ(faultRowids(session.fetchNew()), QStringList { "5" });
    EXPECT_EQ(session.fetchLiveIDs(), idsOf(recreated));
    EXPECT_EQ(session.lastError(), std::nullopt);
}

TEST_F(DatabaseFaultTest, DamageIsLoggedOnceAndAGoodFileInItsPlaceIsReadAgain)
{
    const QList<std::pair<qint64, double>> rows { { 1, 60 }, { 2, 50 }, { 3, 40 } };
    writeDatabase(mainPath(), rows);
    QFile file(mainPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    LogCapture log(QStringLiteral("NotificationDatabase"));
    EXPECT_EQ(session.fetchNew().size(), 3);
    log.take();

    struct Damage {
        const char* name;
        QByteArray contents;
    };
    const QList<Damage> damages {
        { "truncated", good.left(0) },
        { "truncated within its first page", good.left(60) },
        { "filled with garbage", QByteArray(good.size(), 'x') },
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Rewritten in place, as a damaged disk or a careless tool would.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write(damage.contents);
        file.close();
        for (int poll = 0; poll < 3; ++poll) {
            EXPECT_TRUE(session.fetchNew().isEmpty());
            EXPECT_EQ(session.fetchLiveIDs(), std::nullopt) << "a damaged file claims nothing present";
        }
        EXPECT_TRUE(session.lastError());
        const QStringList logged = log.take();
        ASSERT_EQ(logged.size(), 1) << "once per state, not once per poll: " << logged.join(" | ").toStdString();
        EXPECT_TRUE(logged.first().startsWith(QStringLiteral("cannot read the notification database")));

        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write(good);
        file.close();
        EXPECT_TRUE(session.fetchNew().isEmpty()) << "the same file again: its rows were read before";
        EXPECT_EQ(session.fetchLiveIDs(), idsOf(rows));
        EXPECT_EQ(session.lastError(), std::nullopt);
        EXPECT_EQ(log.take(), QStringList { QStringLiteral("the notification database can be read again") });
    }
}

TEST_F(DatabaseFaultTest, AMainFileLockedWhileLocatingIsTakenUpOnceItCanBeRead)
{
    const QList<std::pair<qint64, double>> mainRows { { 1, 60 }, { 2, 50 }, { 3, 40 } };
    writeDatabase(mainPath(), mainRows);
    writeDatabase(corruptPath(), { { 9, 30 } });

    {
        // The system holds its write lock at the moment the reader looks for its database.
        SQLiteWriter lock(mainPath(), SQLiteWriter::Mode::openExisting);
        lock.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        EXPECT_EQ(faultRowids(session.fetchNew()), QStringList { "9" }) << "the file set aside is read for want of the main one";
        lock.execute(QStringLiteral("COMMIT"));
    }

    EXPECT_EQ(faultRowids(session.fetchNew()), (QStringList { "3", "2", "1" })) << "the main file, from its newest rows";
    EXPECT_EQ(session.fetchLiveIDs(), idsOf(mainRows));
    EXPECT_EQ(session.lastError(), std::nullopt);

    // Once on the main file it stays there, whatever the file set aside holds.
    writeDatabase(corruptPath(), { { 20, 5 }, { 21, 4 }, { 22, 3 }, { 23, 2 } });
    EXPECT_TRUE(session.fetchNew().isEmpty());
    EXPECT_EQ(session.fetchLiveIDs(), idsOf(mainRows));
}

// While the live database cannot be read, the copy read instead says it is a backup copy;
// once the live one reads again the session goes back to it and says so no longer.
TEST_F(DatabaseFaultTest, ACopyReadForWantOfTheLiveDatabaseIsABackupCopy)
{
    const QList<std::pair<qint64, double>> liveRows { { 1, 60 }, { 2, 50 } };
    const struct {
        const char* name;
        QString copy;
    } cases[] = {
        { "the copy set aside as corrupt", QStringLiteral("db.corrupt") },
        { "another file of the folder", QStringLiteral("backup.sqlite") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationDatabaseSession reader { NotificationReaderConfiguration { .maxRows = 200, .maxAge = 604800, .busyTimeoutMilliseconds = 50, .databasePath = {} }, clock };
        const QString copyPath = Paths::join(groupFolder(), c.copy);
        writeDatabase(mainPath(), liveRows);
        writeDatabase(copyPath, { { 9, 30 } });
        EXPECT_EQ(faultRowids(reader.fetchNew()), (QStringList { "2", "1" }));
        EXPECT_FALSE(reader.readsBackupCopy()) << "the live database, the fullest";

        QFile live(mainPath());
        ASSERT_TRUE(live.open(QIODevice::ReadWrite | QIODevice::Truncate));
        live.write(QByteArray(4096, 'x'));
        live.close();
        reader.fetchNew(); // finds the live file damaged
        EXPECT_EQ(faultRowids(reader.fetchNew()), QStringList { "9" }) << "the copy, for want of the live one";
        EXPECT_TRUE(reader.readsBackupCopy());

        writeDatabase(mainPath(), liveRows);
        EXPECT_EQ(faultRowids(reader.fetchNew()), (QStringList { "2", "1" })) << "back on the live database";
        EXPECT_FALSE(reader.readsBackupCopy());
        QFile::remove(copyPath);
    }
}

TEST_F(DatabaseFaultTest, WritersWaitForEachOthersLocks)
{
    // What the sample tool does beside other writers: one holds the lock for a moment, the
    // other waits for it instead of failing with "database is locked".
    writeDatabase(mainPath(), { { 1, 60 } });
    std::atomic<bool> locked = false;
    QThread* holder = QThread::create([&] {
        SQLiteWriter writer(mainPath(), SQLiteWriter::Mode::openExisting);
        writer.begin();
        writer.execute(QStringLiteral("INSERT INTO app (identifier) VALUES ('com.example.other')"));
        locked = true;
        QThread::msleep(300);
        writer.commit();
    });
    holder->start();
    while (!locked)
        QThread::yieldCurrentThread();
    EXPECT_NO_THROW({
        SQLiteWriter writer(mainPath(), SQLiteWriter::Mode::openExisting);
        writer.begin();
        writer.insert(QStringLiteral("INSERT INTO app (identifier) VALUES (?)"), { QStringLiteral("com.example.third") });
        writer.commit();
    });
    holder->wait();
    delete holder;
}
