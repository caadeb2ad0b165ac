// Adding a delivered notification to a Notification Center database (what the sample tool
// add-sample-notification does) while other programs hold the database: a busy database is
// waited for, several writers at once all get their rows in, and every failure says why.

#include "StoreTestSupport.h"

#include "FixtureBuilder/DeliveredNotification.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/SQLiteConnection.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Generous: a passing run takes a fraction of it, also on a loaded machine.
constexpr auto generousLimit = 30s;

class DeliveredNotificationTest : public StoreTest {
protected:
    DeliveredNotificationTest()
    {
        QDir().mkpath(groupFolder());
        NotificationDatabaseBuilder { path() };
    }
    QString path() const { return Paths::join(groupFolder(), QStringLiteral("db")); }

    qint64 recordCount() const
    {
        const auto connection = SQLiteConnection::openReadOnly(path(), 5000);
        if (!connection)
            return -1;
        auto statement = connection->prepare("SELECT COUNT(*) FROM record");
        return statement && statement->step() == SQLiteStatement::Step::row ? statement->int64Value(0) : -1;
    }

    static DeliveredNotification notification(const QString& title)
    {
        return { QStringLiteral("com.apple.MobileSMS"), title, QString(), QStringLiteral("Running late") };
    }
};

}

// Another writer holds the database: past the limit the add fails and says the database
// stayed locked; once the writer is done, a waiting add gets its row in.
TEST_F(DeliveredNotificationTest, ABusyDatabaseIsWaitedForAndOnlyThenReportedAsLocked)
{
    auto holder = std::make_unique<SQLiteWriter>(path(), SQLiteWriter::Mode::openExisting);
    holder->begin();

    const DeliveredNotification::Result refused = notification(QStringLiteral("Refused")).addTo(path(), 300ms);
    EXPECT_FALSE(refused.rowID);
    EXPECT_TRUE(refused.error.contains(path())) << refused.error;
    EXPECT_TRUE(refused.error.contains(QStringLiteral("stayed locked by other programs"))) << refused.error;
    EXPECT_TRUE(refused.error.contains(QStringLiteral("database is locked"))) << refused.error;

    DeliveredNotification::Result waited;
    std::thread writer([&] { waited = notification(QStringLiteral("Waited")).addTo(path(), generousLimit); });
    holder->commit();
    holder.reset();
    writer.join();
    ASSERT_TRUE(waited.rowID) << waited.error;
    EXPECT_EQ(recordCount(), 1);
}

// Several writers at once and a reader looking the database up all the while: every row
// gets in.
TEST_F(DeliveredNotificationTest, SeveralWritersAtOnceAllGetTheirRowsIn)
{
    constexpr int writers = 6;
    constexpr int rowsEach = 12;
    std::atomic<bool> writing = true;
    std::atomic<int> added = 0;
    std::vector<QString> errors(writers);
    std::thread reader([&] {
        while (writing)
            NotificationDatabaseLocator::locate();
    });
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < rowsEach; ++i) {
                const auto result = notification(QStringLiteral("Writer %1 row %2").arg(w).arg(i)).addTo(path(), generousLimit);
                if (result.rowID)
                    ++added;
                else
                    errors[w] = result.error;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    writing = false;
    reader.join();
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty()) << error;
    EXPECT_EQ(added, writers * rowsEach);
    EXPECT_EQ(recordCount(), writers * rowsEach);
}

// Failures that waiting cannot mend end the first try, and say what is wrong with which file.
TEST_F(DeliveredNotificationTest, OtherFailuresEndAtOnceAndSayWhy)
{
    const QString missing = Paths::join(groupFolder(), QStringLiteral("missing"));
    const QString garbage = Paths::join(groupFolder(), QStringLiteral("garbage"));
    QFile garbageFile(garbage);
    ASSERT_TRUE(garbageFile.open(QIODevice::WriteOnly));
    garbageFile.write(QByteArray(4096, 'x'));
    garbageFile.close();
    const QString empty = Paths::join(groupFolder(), QStringLiteral("empty"));
    SQLiteWriter { empty };

    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        { missing, "unable to open database file" },
        { garbage, "file is not a database" },
        { empty, "no such table: app" },
    };
    for (const auto& c : cases) {
        const DeliveredNotification::Result result = notification(QStringLiteral("Lost")).addTo(c.path, generousLimit);
        EXPECT_FALSE(result.rowID) << c.reason;
        EXPECT_EQ(result.attempts, 1) << c.reason;
        EXPECT_TRUE(result.error.contains(c.path)) << result.error;
        EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.reason))) << result.error;
    }
    EXPECT_EQ(recordCount(), 0);
}
