// What a poll that finds nothing new costs the feed: the merge on the GUI thread over a full
// list of 200 items (reader answers ready at once), and the whole round trip through the
// real reader on a database of 200 rows. Counters show that such polls emit no change
// signal and write no file.
#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "Paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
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

    FeedHome()
        : log(Paths::join(dir.path(), QStringLiteral("ConversationLog.json")))
        , threads(log)
    {
        Paths::setRoot(dir.path());
    }
    ~FeedHome() { Paths::setRoot(QString()); }

    std::unique_ptr<NotificationFeed> feed(std::shared_ptr<NotificationFeedReader> reader)
    {
        NotificationFeedEnvironment environment;
        environment.recentConversations = std::make_shared<RecentConversationStore>(
            Paths::join(dir.path(), QStringLiteral("RecentConversations.json")));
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
    const QDateTime writtenBefore = home.lastWrite();

    for (auto _ : state)
        waitFor(feed->refreshNow());
    state.counters["items"] = double(feed->items().size());
    state.counters["signals"] = emitted;
    state.counters["fileWrites"] = home.lastWrite() == writtenBefore ? 0 : 1;
}
BENCHMARK(BM_IdlePollThroughDatabaseReader)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
