// First load (the newest 200 rows of 7 days), the locator, an idle poll and a poll after a
// change on Notification Center databases of 100,000 and 500,000 rows (rows every 25 s, so
// about 24,000 in the window either way), in the system's schema without an index on the
// delivery date and, for comparison, with one; and the cost of parsing one record of each
// common kind.
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SampleHome.h"
#include "FixtureBuilder/SQLiteWriter.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr double now = 800'000'000.0;
constexpr int rowCount = 100'000;

using Map = QVariantMap;
using List = QVariantList;

QByteArray plainRecord(int i)
{
    return PlistEncoding::binary(Map { { QStringLiteral("app"), QStringLiteral("com.example.mail") },
        { QStringLiteral("req"), Map { { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Message %1").arg(i) },
                                                                      { QStringLiteral("body"), QStringLiteral("A line of text that a mail notification would carry, number %1.").arg(i) } } },
                                       { QStringLiteral("iden"), QStringLiteral("id-%1").arg(i) } } } });
}

QByteArray messagesRecord(int i)
{
    return PlistEncoding::binary(Map { { QStringLiteral("req"), Map {
        { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Anna Berg") }, { QStringLiteral("body"), QStringLiteral("See you at %1").arg(i) } } },
        { QStringLiteral("atea"), List { Map { { QStringLiteral("ide"), QStringLiteral("reply") }, { QStringLiteral("beh"), 1 } },
                                         Map { { QStringLiteral("ide"), QStringLiteral("mark-as-read") }, { QStringLiteral("tit"), QStringLiteral("Mark as Read") } } } },
        { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ QStringLiteral("INPersonHandle"), QStringLiteral("iMessage;-;+15551234567"), QStringLiteral("Anna Berg") }) },
    } } });
}

QByteArray whatsAppRecord(int i)
{
    return PlistEncoding::binary(Map { { QStringLiteral("req"), Map {
        { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Family") }, { QStringLiteral("subt"), QStringLiteral("Carla") },
                                        { QStringLiteral("body"), QStringLiteral("Photo %1").arg(i) } } },
        { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ QStringLiteral("120363000000000001@g.us"), QStringLiteral("4915198765432@s.whatsapp.net") }) },
    } } });
}

// One sample home with a large database: rows every 25 s up to `now`, one in twenty from
// Messages and one in twenty from WhatsApp.
struct LargeHome {
    LargeHome(int rowCount, NotificationDatabaseBuilder::Index index)
    {
        Paths::setRoot(dir.path());
        sample = SampleHome::write(dir.path(), Date { now });
        QFile::remove(sample.notificationDatabasePath);
        QFile::remove(Paths::join(QFileInfo(sample.notificationDatabasePath).path(), QStringLiteral("db.corrupt")));
        NotificationDatabaseBuilder db(sample.notificationDatabasePath, index);
        db.writer().begin();
        const QByteArray plain = plainRecord(0), messages = messagesRecord(0), whatsApp = whatsAppRecord(0);
        for (int i = 0; i < rowCount; ++i) {
            const double date = now - (rowCount - i) * 25.0;
            if (i % 20 == 1)
                db.add(QStringLiteral("com.apple.MobileSMS"), messages, date);
            else if (i % 20 == 2)
                db.add(QStringLiteral("net.whatsapp.WhatsApp"), whatsApp, date);
            else
                db.add(QStringLiteral("com.example.app%1").arg(i % 7), plain, date);
        }
        db.writer().commit();
    }

    // Makes this home the current one (the locator and the resolvers follow the root).
    void use() const
    {
        Paths::setRoot(dir.path());
        Workspace::shared().setRunningApplications(sample.runningApplications);
    }

    QTemporaryDir dir;
    SampleHome sample;
};

// Benchmark arguments: rows, and 1 for a delivery-date index.
const LargeHome& largeHome(const benchmark::State& state)
{
    static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<LargeHome>> homes;
    const auto key = std::make_pair(state.range(0), state.range(1));
    auto& home = homes[key];
    if (!home)
        home = std::make_unique<LargeHome>(int(key.first), key.second ? NotificationDatabaseBuilder::Index::onDeliveredDate
                                                                       : NotificationDatabaseBuilder::Index::none);
    home->use();
    return *home;
}

// The 100,000-row home in the system's schema.
const LargeHome& largeHome()
{
    static std::unique_ptr<LargeHome> home = std::make_unique<LargeHome>(100'000, NotificationDatabaseBuilder::Index::none);
    home->use();
    return *home;
}

void homeArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "rows", "index" })->ArgsProduct({ { 100'000, 500'000 }, { 0, 1 } });
}

FixedClock clock { Date { now } };

// Bytes this process has read from files so far (Linux's /proc/self/io), or -1 where that is
// not known. Each first load reads a fresh connection's pages: equal bytes for both file
// sizes show that the work done does not grow with the file, whatever the timer says on a
// busy machine.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

void BM_FirstLoad(benchmark::State& state)
{
    largeHome(state);
    const qint64 readBefore = bytesReadSoFar();
    for (auto _ : state) {
        NotificationDatabaseSession session({}, clock);
        const auto items = session.fetchLatest();
        if (items.size() != 200)
            state.SkipWithError("expected 200 items");
        benchmark::DoNotOptimize(items);
    }
    const qint64 readAfter = bytesReadSoFar();
    if (readBefore >= 0 && readAfter >= 0)
        state.counters["bytesRead"] = benchmark::Counter(double(readAfter - readBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstLoad)->Apply(homeArguments)->Unit(benchmark::kMillisecond);

// The part of the first load that picks the database ("db" beside its "-wal"/"-shm" files).
void BM_ResolvePath(benchmark::State& state)
{
    largeHome(state);
    for (auto _ : state) {
        const auto path = NotificationDatabaseLocator::resolvePath();
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_ResolvePath)->ArgNames({ "rows", "index" })->Args({ 100'000, 0 })->Args({ 500'000, 0 })->Unit(benchmark::kMicrosecond);

void BM_IdlePoll(benchmark::State& state)
{
    largeHome();
    NotificationDatabaseSession session({}, clock);
    session.fetchLatest();
    for (auto _ : state) {
        const auto items = session.fetchNew();
        if (!items.isEmpty())
            state.SkipWithError("nothing is new");
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_IdlePoll)->Unit(benchmark::kMicrosecond);

// What the feed asks after a change: the listed rows (the newest 200) and a few dismissed ones.
QSet<QString> watchedIDs(NotificationDatabaseSession& session)
{
    QSet<QString> watched;
    for (const NotificationItem& item : session.fetchLatest())
        watched.insert(item.id());
    return watched;
}

// A change in the database: a new row (kind 0) or a badge (kind 1), written between polls.
struct Change {
    SQLiteWriter writer { largeHome().sample.notificationDatabasePath, SQLiteWriter::Mode::openExisting };
    int count = 0;

    void write(int64_t kind)
    {
        ++count;
        if (kind == 0)
            writer.insert(QStringLiteral("INSERT INTO record (app_id, data, delivered_date, presented, style) VALUES (1, ?, ?, 1, 1)"),
                          { plainRecord(count), now - 1 + count * 1e-3 });
        else
            writer.execute(QStringLiteral("UPDATE app SET badge = %1 WHERE app_id = 1").arg(count));
    }
};

// The reader's whole part of a poll after a change: the rows after the cursor and the
// presence of the watched ids.
void BM_PollAfterChange(benchmark::State& state)
{
    largeHome();
    Change change;
    NotificationDatabaseSession session({}, clock);
    QSet<QString> watched = watchedIDs(session);
    quint64 watchedVersion = 1;
    for (auto _ : state) {
        state.PauseTiming();
        change.write(state.range(0));
        state.ResumeTiming();
        const auto items = session.fetchNew();
        for (const NotificationItem& item : items)
            watched.insert(item.id());
        const auto live = session.fetchLiveIDsAmong(watched, items.isEmpty() ? watchedVersion : ++watchedVersion);
        if (!live || live->isEmpty())
            state.SkipWithError("the watched rows are present");
        benchmark::DoNotOptimize(live);
    }
    state.SetLabel(state.range(0) == 0 ? "a new row" : "a badge");
}
BENCHMARK(BM_PollAfterChange)->ArgName("kind")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Live ids of the whole window (about 24,000 rows) read afresh, and unchanged.
void BM_LiveIDs(benchmark::State& state)
{
    largeHome();
    const bool unchanged = state.range(0) == 1;
    SQLiteWriter writer(largeHome().sample.notificationDatabasePath, SQLiteWriter::Mode::openExisting);
    NotificationDatabaseSession session({}, clock);
    int badge = 0;
    for (auto _ : state) {
        if (!unchanged) {
            state.PauseTiming();
            writer.execute(QStringLiteral("UPDATE app SET badge = %1 WHERE app_id = 1").arg(++badge));
            state.ResumeTiming();
        }
        const auto ids = session.fetchLiveIDs();
        benchmark::DoNotOptimize(ids);
    }
    state.SetLabel(unchanged ? "unchanged" : "after a write");
}
BENCHMARK(BM_LiveIDs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ParseRecord(benchmark::State& state)
{
    largeHome();
    const QList<NotificationRecord> records {
        { plainRecord(1), now - 10, 1, QStringLiteral("com.example.mail"), 1 },
        { messagesRecord(1), now - 10, 1, QStringLiteral("com.apple.MobileSMS"), 2 },
        { whatsAppRecord(1), now - 10, 1, QStringLiteral("net.whatsapp.WhatsApp"), 3 },
    };
    const NotificationRecord& record = records[state.range(0)];
    const bool inBatch = state.range(1) == 1;
    NotificationRecordParser parser;
    std::optional<MediaAttachmentLookup::BatchScope> batch;
    if (inBatch)
        batch.emplace();
    for (auto _ : state) {
        auto item = parser.item(record);
        benchmark::DoNotOptimize(item);
    }
    state.SetLabel(record.bundleID->toStdString() + (inBatch ? " (within a fetch)" : " (alone)"));
}
BENCHMARK(BM_ParseRecord)->ArgsProduct({ { 0, 1, 2 }, { 0, 1 } })->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
