// What a poll that finds nothing new costs the feed: the merge on the GUI thread over a full
// list of 200 items (reader answers ready at once), and the whole round trip through the
// real reader on a database of 200 rows. Counters show that such polls emit no change
// signal and write no file.
//
// What a poll after one change costs the GUI thread when the window holds 24,000 rows.
//
// What a burst of new rows costs: the poll after 1,000 or 10,000 new rows, through the real
// reader until the newest row shows, and the merge of that poll's answers on the GUI thread
// alone. Counters give the items the feed holds, the polls it took and the process's RSS.
#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "Paths/Paths.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

constexpr double now = 800'000'000.0;
constexpr int rowCount = 200;

NotificationItem item(int i)
{
    NotificationItemFields fields;
    // Every fifth is a Messages notification, so conversation stores are in play.
    const bool chat = i % 5 == 0;
    fields.appBundleID = chat ? QStringLiteral("com.apple.MobileSMS") : QStringLiteral("com.example.app%1").arg(i % 7);
    fields.id = fields.appBundleID + QStringLiteral("-%1-%2.0").arg(i).arg(now - i);
    fields.appName = QStringLiteral("App");
    fields.title = QStringLiteral("Title %1").arg(i);
    fields.body = QStringLiteral("Body %1").arg(i);
    fields.timestamp = Date { now - i };
    if (chat)
        fields.senderHandle = QStringLiteral("+1555000%1").arg(i, 4, 10, QChar(u'0'));
    return NotificationItem(std::move(fields));
}

// A temporary root, in-memory defaults and the feed's own stores in it.
struct FeedHome {
    QTemporaryDir dir;
    UserDefaults defaults;
    ConversationLogStore log;
    ConversationThreadService threads;
    std::shared_ptr<RecentConversationStore> recent; // the last feed's

    FeedHome()
        : log(Paths::join(dir.path(), QStringLiteral("ConversationLog.json")))
        , threads(log)
    {
        Paths::setRoot(dir.path());
    }
    ~FeedHome() { Paths::setRoot(QString()); }

    // Returns once the stores' files hold what the feed did so far; they write on threads
    // of their own.
    void flushWrites()
    {
        log.flush();
        if (recent)
            recent->flush();
    }

    std::unique_ptr<NotificationFeed> feed(std::shared_ptr<NotificationFeedReader> reader)
    {
        NotificationFeedEnvironment environment;
        recent = std::make_shared<RecentConversationStore>(Paths::join(dir.path(), QStringLiteral("RecentConversations.json")));
        environment.recentConversations = recent;
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &defaults;
        environment.fullDiskAccessProbe = [] { return true; };
        return std::make_unique<NotificationFeed>(std::move(reader), 1h, std::move(environment));
    }

    // The latest modification of any file in the home.
    QDateTime lastWrite() const
    {
        QDateTime latest;
        for (const QFileInfo& info : QDir(dir.path()).entryInfoList(QDir::Files))
            latest = std::max(latest, info.lastModified());
        return latest;
    }
};

QByteArray recordData(int i)
{
    const QVariantMap content { { QStringLiteral("titl"), QStringLiteral("Title %1").arg(i) },
                                { QStringLiteral("body"), QStringLiteral("Body %1").arg(i) } };
    return PlistEncoding::binary(QVariantMap { { QStringLiteral("req"), QVariantMap { { QStringLiteral("cont"), content } } } });
}

void waitFor(const QFuture<void>& future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void countSignals(NotificationFeed& feed, int& counter)
{
    for (auto signal : { &NotificationFeed::itemsChanged, &NotificationFeed::visibleItemsChanged, &NotificationFeed::appsChanged })
        QObject::connect(&feed, signal, [&counter] { ++counter; });
}

void BM_IdlePollMerge(benchmark::State& state)
{
    FeedHome home;
    auto reader = std::make_shared<ScriptedFeedReader>();
    for (int i = 0; i < rowCount; ++i) {
        reader->rows.append(item(i));
        reader->live.insert(reader->rows.last().id());
    }
    auto feed = home.feed(reader);
    feed->start();
    waitFor(feed->refreshNow());
    int emitted = 0;
    countSignals(*feed, emitted);
    home.flushWrites(); // the first poll's files
    const QDateTime writtenBefore = home.lastWrite();

    for (auto _ : state) {
        const QFuture<void> done = feed->refreshNow();
        if (!done.isFinished())
            state.SkipWithError("a poll over ready answers did not finish at once");
    }
    state.counters["items"] = double(feed->items().size());
    state.counters["signals"] = emitted;
    state.counters["fileWrites"] = home.lastWrite() == writtenBefore ? 0 : 1;
}
BENCHMARK(BM_IdlePollMerge)->Unit(benchmark::kMicrosecond);

void BM_IdlePollThroughDatabaseReader(benchmark::State& state)
{
    FeedHome home;
    const QString path = Paths::join(home.dir.path(), QStringLiteral("db"));
    {
        NotificationDatabaseBuilder database(path);
        database.writer().begin();
        for (int i = 0; i < rowCount; ++i) {
            const QVariantMap content { { QStringLiteral("titl"), QStringLiteral("Title %1").arg(i) },
                                        { QStringLiteral("body"), QStringLiteral("Body %1").arg(i) } };
            database.add(QStringLiteral("com.example.app%1").arg(i % 7),
                         PlistEncoding::binary(QVariantMap { { QStringLiteral("req"), QVariantMap { { QStringLiteral("cont"), content } } } }),
                         now - i * 60);
        }
        database.writer().commit();
    }
    static FixedClock clock { Date { now } };
    NotificationReaderConfiguration configuration;
    configuration.databasePath = path;
    auto feed = home.feed(std::make_shared<DatabaseFeedReader>(configuration, clock));
    feed->start();
    waitFor(feed->refreshNow());
    int emitted = 0;
    countSignals(*feed, emitted);
    home.flushWrites(); // the first poll's files
    const QDateTime writtenBefore = home.lastWrite();

    for (auto _ : state)
        waitFor(feed->refreshNow());
    state.counters["items"] = double(feed->items().size());
    state.counters["signals"] = emitted;
    state.counters["fileWrites"] = home.lastWrite() == writtenBefore ? 0 : 1;
}
BENCHMARK(BM_IdlePollThroughDatabaseReader)->Unit(benchmark::kMicrosecond);

// The poll after a burst of state.range(0) rows, through the real reader, timed until the
// newest row of the burst is the first item; each iteration adds a new burst.
void BM_BurstUntilNewestShows(benchmark::State& state)
{
    const int burst = int(state.range(0));
    FeedHome home;
    const QString path = Paths::join(home.dir.path(), QStringLiteral("db"));
    NotificationDatabaseBuilder database(path);
    database.writer().begin();
    for (int i = 0; i < rowCount; ++i)
        database.add(QStringLiteral("com.example.app%1").arg(i % 7), recordData(i), now - 86400 + i);
    database.writer().commit();
    static FixedClock clock { Date { now } };
    NotificationReaderConfiguration configuration;
    configuration.databasePath = path;
    auto feed = home.feed(std::make_shared<DatabaseFeedReader>(configuration, clock));
    feed->start();
    waitFor(feed->refreshNow());

    int polls = 0;
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        database.writer().begin();
        qint64 newest = 0;
        double newestDate = 0;
        for (int i = 0; i < burst; ++i) {
            newestDate = now - 80000 + iteration * burst * 0.5 + i * 0.5;
            newest = database.add(QStringLiteral("com.example.app%1").arg(i % 7), recordData(i), newestDate);
        }
        database.writer().commit();
        ++iteration;
        const QString newestID = NotificationRecordParser::itemID(QStringLiteral("com.example.app%1").arg((burst - 1) % 7), newest, newestDate);
        state.ResumeTiming();
        do {
            waitFor(feed->refreshNow());
            ++polls;
        } while (feed->items().isEmpty() || feed->items().first().id() != newestID);
    }
    state.counters["items"] = double(feed->items().size());
    state.counters["pollsToNewest"] = benchmark::Counter(polls, benchmark::Counter::kAvgIterations);
    state.counters["rssMB"] = residentMegabytes();
}
BENCHMARK(BM_BurstUntilNewestShows)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A reader whose answers are ready at once: what the real reader gives for a poll after a
// burst (its newest rows, and every id of the window), so the time is the GUI thread's alone.
class BurstReader final : public NotificationFeedReader {
public:
    QList<NotificationItem> latest;
    QList<NotificationItem> fresh;
    QSet<QString> live;

    QFuture<ReadRows> fetchLatest() override { return QtFuture::makeReadyFuture(ReadRows::ofItems(latest)); }
    QFuture<QList<NotificationItem>> fetchNew() override { return QtFuture::makeReadyFuture(std::exchange(fresh, {})); }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override { return QtFuture::makeReadyFuture(std::optional<QSet<QString>>(live)); }
    // Every watched row present, as the real reader answers from its own thread.
    QFuture<std::optional<QSet<QString>>> fetchLiveIDsAmong(const QSet<QString>& watched, quint64) override
    {
        return QtFuture::makeReadyFuture(std::optional<QSet<QString>>(watched));
    }
};

// The GUI thread's part of a poll after one new row, with 24,000 rows in the window: the
// reader answers about the watched ids alone.
void BM_PollAfterChangeOnGuiThread(benchmark::State& state)
{
    FeedHome home;
    auto reader = std::make_shared<BurstReader>();
    for (int i = 0; i < rowCount; ++i)
        reader->latest.append(item(i + 1));
    for (int i = 0; i < 24'000; ++i)
        reader->live.insert(QStringLiteral("com.example.app%1-%2-%3.0").arg(i % 7).arg(100'000 + i).arg(now - 100'000 - i));
    for (const NotificationItem& listed : std::as_const(reader->latest))
        reader->live.insert(listed.id());
    auto feed = home.feed(reader);
    feed->start();
    waitFor(feed->refreshNow());
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NotificationItemFields fields;
        fields.appBundleID = QStringLiteral("com.example.app0");
        fields.id = QStringLiteral("com.example.app0-%1-%2.0").arg(500'000 + next).arg(now + next);
        fields.appName = QStringLiteral("App");
        fields.title = QStringLiteral("New %1").arg(next);
        fields.timestamp = Date { now + next };
        ++next;
        reader->fresh = { NotificationItem(std::move(fields)) };
        reader->live.insert(reader->fresh.first().id());
        state.ResumeTiming();
        waitFor(feed->refreshNow());
    }
    state.counters["items"] = double(feed->items().size());
}
BENCHMARK(BM_PollAfterChangeOnGuiThread)->Unit(benchmark::kMicrosecond);

void BM_BurstMergeOnGuiThread(benchmark::State& state)
{
    const int burst = int(state.range(0));
    FeedHome home;
    auto reader = std::make_shared<BurstReader>();
    int next = 0;
    for (; next < rowCount; ++next) {
        reader->latest.append(item(-next));
        reader->live.insert(reader->latest.last().id());
    }
    auto feed = home.feed(reader);
    feed->start();
    waitFor(feed->refreshNow());
    for (auto _ : state) {
        state.PauseTiming();
        QList<NotificationItem> rows;
        for (int i = 0; i < burst; ++i, ++next) {
            rows.prepend(item(-next - 1000000));
            reader->live.insert(rows.first().id());
        }
        reader->fresh = rows.mid(0, rowCount);
        state.ResumeTiming();
        waitFor(feed->refreshNow());
    }
    state.counters["items"] = double(feed->items().size());
    state.counters["rssMB"] = residentMegabytes();
}
BENCHMARK(BM_BurstMergeOnGuiThread)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
