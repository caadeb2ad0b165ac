// First load (the newest 200 rows of 7 days) and an idle poll on a Notification Center
// database of 100,000 rows, and the cost of parsing one record of each common kind.
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SampleHome.h"
#include "FixtureBuilder/SQLiteWriter.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "Paths/Paths.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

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

// One sample home with a 100,000-row database: rows every 25 s over about 29 days, one in
// twenty from Messages and one in twenty from WhatsApp.
struct LargeHome {
    LargeHome()
    {
        Paths::setRoot(dir.path());
        sample = SampleHome::write(dir.path(), Date { now });
        Workspace::shared().setRunningApplications(sample.runningApplications);
        QFile::remove(sample.notificationDatabasePath);
        QFile::remove(Paths::join(QFileInfo(sample.notificationDatabasePath).path(), QStringLiteral("db.corrupt")));
        NotificationDatabaseBuilder db(sample.notificationDatabasePath);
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

    QTemporaryDir dir;
    SampleHome sample;
};

LargeHome& largeHome()
{
    static LargeHome home;
    return home;
}

FixedClock clock { Date { now } };

void BM_FirstLoad(benchmark::State& state)
{
    largeHome();
    for (auto _ : state) {
        NotificationDatabaseSession session({}, clock);
        const auto items = session.fetchLatest();
        if (items.size() != 200)
            state.SkipWithError("expected 200 items");
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond);

// The part of the first load that picks the database: every candidate is opened and counted.
void BM_ResolvePath(benchmark::State& state)
{
    largeHome();
    for (auto _ : state) {
        const auto path = NotificationDatabaseLocator::resolvePath();
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_ResolvePath)->Unit(benchmark::kMillisecond);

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

// A poll after the Notification Center wrote something that is not a new row (a badge):
// the change counter moved, so the rows after the cursor are queried.
void BM_PollAfterUnrelatedWrite(benchmark::State& state)
{
    largeHome();
    SQLiteWriter writer(largeHome().sample.notificationDatabasePath, SQLiteWriter::Mode::openExisting);
    NotificationDatabaseSession session({}, clock);
    session.fetchLatest();
    int badge = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writer.execute(QStringLiteral("UPDATE app SET badge = %1 WHERE app_id = 1").arg(++badge));
        state.ResumeTiming();
        const auto items = session.fetchNew();
        if (!items.isEmpty())
            state.SkipWithError("nothing is new");
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_PollAfterUnrelatedWrite)->Unit(benchmark::kMicrosecond);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
