// One notification of 20 MB of text arriving, in the shapes a hostile sender picks: one
// unbroken line or 2.5 M short lines, in the body, the title or the subtitle.
//  - BM_BannerOnGuiThread: what the GUI thread does with it, the system's banner read as the
//    interceptor reads it at each scan and matched against the record's item.
//  - BM_ReaderParse: the reader's own thread fetching and decoding the record.
//  - BM_FeedRoad: the record read by the feed through the real reader, merged and kept with
//    its stores (conversations, recent threads) in play; kept is what the feed holds.
//  - BM_SampleRunRoad: the record's whole road in the sample run: the program's reader keeps
//    its item (as the feed does), the sample Notification Center reads the record again and
//    shows it as a banner, and the banner is read and matched; kept is what stays while the
//    item and the banner are held.
// Counters: the text's size in MB (UTF-8), the peak resident memory above what was held before
// (MB), and the part of it that stays: resident (keptMB) and still held once the allocator
// has given back what is free (keptHeldMB).
#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/SystemBanner.h"
#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "Paths/Paths.h"
#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include <QCoreApplication>
#include <QFuture>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace std::chrono_literals;

namespace {

// Every incoming banner the simulated Notification Center shows, read as the interceptor reads them.
QList<SystemBanner> shownBanners()
{
    QList<SystemBanner> banners;
    if (const auto nc = NotificationCenterUI::find())
        for (const AXElement& window : nc->app.windows())
            for (const AXElement& element : window.descendants(SystemBannerInterceptor::bannerSearchDepth, SystemBanner::isIncoming))
                banners.append(SystemBanner::read(element));
    return banners;
}

constexpr double now = 800'000'000.0;
constexpr qsizetype textLength = 20'000'000;

enum Field { body, title, subtitle };
enum Lines { oneLine, shortLines };

struct Texts {
    QString title = QStringLiteral("Anna Berg");
    QString subtitle;
    QString body = QStringLiteral("Running late");
};

// The shape's argument: the field times two, plus one for short lines.
Texts texts(int shape)
{
    // 2.5 M lines of eight characters, or one line of as many.
    const QString text = shape % 2 == shortLines ? QStringLiteral("a short\n").repeated(textLength / 8) : QString(textLength, u'x');
    Texts t;
    switch (shape / 2) {
    case body: t.body = text; break;
    case title: t.title = text; break;
    case subtitle: t.subtitle = text; break;
    }
    return t;
}

void shapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("shape");
    for (int field : { body, title, subtitle })
        for (int lines : { oneLine, shortLines })
            benchmark->Arg(field * 2 + lines);
}

void setLabel(benchmark::State& state)
{
    const int shape = int(state.range(0));
    static const char* const fields[] = { "body", "title", "subtitle" };
    state.SetLabel(std::string(fields[shape / 2]) + (shape % 2 == shortLines ? ", 2.5 M short lines" : ", one line"));
}

QString databaseWith(const QTemporaryDir& dir, const Texts& t)
{
    const QString path = dir.filePath(QStringLiteral("db"));
    QVariantMap content { { QStringLiteral("titl"), t.title }, { QStringLiteral("body"), t.body } };
    if (!t.subtitle.isEmpty())
        content.insert(QStringLiteral("subt"), t.subtitle);
    NotificationDatabaseBuilder db(path);
    db.add(QStringLiteral("com.example.mail"),
           PlistEncoding::binary(QVariantMap { { QStringLiteral("req"), QVariantMap { { QStringLiteral("cont"), content } } } }), now);
    return path;
}

// Resident memory without the freed memory the allocator keeps for its next requests, so that
// what the setup freed is neither counted before nor reused unseen during the measurement.
double heldMegabytes()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return residentMegabytes();
}

void memoryCounters(benchmark::State& state, double before, double peak)
{
    state.counters["textMB"] = double(textLength) / 1'000'000;
    state.counters["peakAboveMB"] = peak - before;
    state.counters["keptMB"] = residentMegabytes() - before;
    state.counters["keptHeldMB"] = heldMegabytes() - before;
}

void BM_BannerOnGuiThread(benchmark::State& state)
{
    const Texts t = texts(int(state.range(0)));
    NotificationItemFields fields;
    fields.id = QStringLiteral("com.example.mail-1-800000000");
    fields.appBundleID = QStringLiteral("com.example.mail");
    fields.appName = QStringLiteral("Mail");
    fields.title = t.title;
    fields.subtitle = t.subtitle.isEmpty() ? std::nullopt : std::optional(t.subtitle);
    fields.body = t.body;
    const NotificationItem item(std::move(fields));

    auto simulation = std::make_shared<SimulatedNotificationCenter>();
    simulation->install();
    AccessibilityPermission::cache().reset();
    SimulatedNotificationCenter::Notification n;
    n.id = QStringLiteral("n1");
    n.appName = QStringLiteral("Mail");
    n.title = t.title;
    n.subtitle = t.subtitle;
    n.body = t.body;
    simulation->deliver(n);

    const double before = heldMegabytes();
    resetPeakResident();
    for (auto _ : state) {
        const QList<SystemBanner> banners = shownBanners();
        if (banners.size() != 1 || !banners.first().shows(item))
            state.SkipWithError("the banner was not read or not matched");
        benchmark::DoNotOptimize(banners);
    }
    memoryCounters(state, before, peakResidentMegabytes());
    setLabel(state);
    simulation->uninstall();
}
BENCHMARK(BM_BannerOnGuiThread)->Apply(shapes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReaderParse(benchmark::State& state)
{
    const Texts t = texts(int(state.range(0)));
    QTemporaryDir dir;
    FixedClock clock { Date { now } };
    NotificationReaderConfiguration configuration;
    configuration.databasePath = databaseWith(dir, t);
    const double before = heldMegabytes();
    resetPeakResident();
    for (auto _ : state) {
        NotificationDatabaseSession session(configuration, clock);
        const QList<NotificationItem> items = session.fetchLatest();
        if (items.size() != 1)
            state.SkipWithError("expected the one record");
        benchmark::DoNotOptimize(items);
    }
    memoryCounters(state, before, peakResidentMegabytes());
    setLabel(state);
}
BENCHMARK(BM_ReaderParse)->Apply(shapes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FeedRoad(benchmark::State& state)
{
    QTemporaryDir dir;
    Paths::setRoot(dir.path());
    static FixedClock clock { Date { now } };
    NotificationReaderConfiguration configuration;
    configuration.databasePath = databaseWith(dir, texts(int(state.range(0))));
    UserDefaults defaults;
    ConversationLogStore log(Paths::join(dir.path(), QStringLiteral("ConversationLog.json")));
    ConversationThreadService threads(log);
    auto recent = std::make_shared<RecentConversationStore>(Paths::join(dir.path(), QStringLiteral("RecentConversations.json")));

    const double before = heldMegabytes();
    resetPeakResident();
    std::unique_ptr<NotificationFeed> feed;
    for (auto _ : state) {
        NotificationFeedEnvironment environment;
        environment.recentConversations = recent;
        environment.conversationLog = &log;
        environment.threadService = &threads;
        environment.defaults = &defaults;
        environment.fullDiskAccessProbe = [] { return true; };
        feed = std::make_unique<NotificationFeed>(std::make_shared<DatabaseFeedReader>(configuration, clock), 1h, std::move(environment));
        feed->start();
        const QFuture<void> done = feed->refreshNow();
        while (!done.isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (feed->items().size() != 1)
            state.SkipWithError("expected the one record in the feed");
    }
    log.flush();
    recent->flush();
    memoryCounters(state, before, peakResidentMegabytes());
    setLabel(state);
    feed.reset();
    Paths::setRoot(QString());
}
BENCHMARK(BM_FeedRoad)->Apply(shapes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SampleRunRoad(benchmark::State& state)
{
    QTemporaryDir dir;
    FixedClock clock { Date { now } };
    NotificationReaderConfiguration configuration;
    configuration.databasePath = databaseWith(dir, texts(int(state.range(0))));
    auto simulation = std::make_shared<SimulatedNotificationCenter>();
    simulation->install();
    AccessibilityPermission::cache().reset();

    const double before = heldMegabytes();
    resetPeakResident();
    QList<NotificationItem> kept;
    for (auto _ : state) {
        kept = NotificationDatabaseSession(configuration, clock).fetchLatest();
        const QList<NotificationItem> sampleRead = NotificationDatabaseSession(configuration, clock).fetchLatest();
        if (kept.size() != 1 || sampleRead.size() != 1) {
            state.SkipWithError("expected the one record");
            break;
        }
        simulation->remove(sampleRead.first().id());
        simulation->deliver(SampleNotificationCenter::notificationFor(sampleRead.first()));
        const QList<SystemBanner> banners = shownBanners();
        if (banners.size() != 1 || !banners.first().shows(kept.first()))
            state.SkipWithError("the banner was not read or not matched");
        benchmark::DoNotOptimize(banners);
    }
    memoryCounters(state, before, peakResidentMegabytes());
    setLabel(state);
    benchmark::DoNotOptimize(kept);
    simulation->uninstall();
}
BENCHMARK(BM_SampleRunRoad)->Apply(shapes)->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
