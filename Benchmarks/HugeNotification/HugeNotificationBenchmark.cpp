// One notification of 20 MB of text arriving, in the shapes a hostile sender picks: one
// unbroken line or short lines, in the body, the title or the subtitle.
//  - BM_BannerOnGuiThread: what the GUI thread does with it, the system's banner read as the
//    interceptor reads it at each scan and matched against the record's item.
//  - BM_ReaderParse: the reader's own thread fetching and decoding the record.
// Counters: the text's size in MB (UTF-8), the peak resident memory above what was resident
// before (MB), and the part of it that stays.
#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/SystemBanner.h"
#include "Clock/Clock.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double now = 800'000'000.0;
constexpr qsizetype textLength = 20'000'000;

enum Shape { bodyOneLine, bodyShortLines, titleOneLine, subtitleShortLines };

struct Texts {
    QString title = QStringLiteral("Anna Berg");
    QString subtitle;
    QString body = QStringLiteral("Running late");
};

Texts texts(int shape)
{
    const QString oneLine(textLength, u'x');
    const QString shortLines = QStringLiteral("short line\n").repeated(textLength / 11);
    Texts t;
    switch (shape) {
    case bodyOneLine: t.body = oneLine; break;
    case bodyShortLines: t.body = shortLines; break;
    case titleOneLine: t.title = oneLine; break;
    case subtitleShortLines: t.subtitle = shortLines; break;
    }
    return t;
}

void shapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("shape");
    for (int shape : { bodyOneLine, bodyShortLines, titleOneLine, subtitleShortLines })
        benchmark->Arg(shape);
}

void memoryCounters(benchmark::State& state, double before, double peak)
{
    state.counters["textMB"] = double(textLength) / 1'000'000;
    state.counters["peakAboveMB"] = peak - before;
    state.counters["keptMB"] = residentMegabytes() - before;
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

    const double before = residentMegabytes();
    resetPeakResident();
    for (auto _ : state) {
        const auto nc = NotificationCenterUI::find();
        QList<SystemBanner> banners;
        if (nc)
            for (const AXElement& window : nc->app.windows())
                for (const AXElement& element : window.descendants(10, SystemBanner::isIncoming))
                    banners.append(SystemBanner::read(element));
        if (banners.size() != 1 || !banners.first().shows(item))
            state.SkipWithError("the banner was not read or not matched");
        benchmark::DoNotOptimize(banners);
    }
    memoryCounters(state, before, peakResidentMegabytes());
    simulation->uninstall();
}
BENCHMARK(BM_BannerOnGuiThread)->Apply(shapes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReaderParse(benchmark::State& state)
{
    const Texts t = texts(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db"));
    {
        QVariantMap content { { QStringLiteral("titl"), t.title }, { QStringLiteral("body"), t.body } };
        if (!t.subtitle.isEmpty())
            content.insert(QStringLiteral("subt"), t.subtitle);
        NotificationDatabaseBuilder db(path);
        db.add(QStringLiteral("com.example.mail"),
               PlistEncoding::binary(QVariantMap { { QStringLiteral("req"), QVariantMap { { QStringLiteral("cont"), content } } } }), now);
    }
    FixedClock clock { Date { now } };
    NotificationReaderConfiguration configuration;
    configuration.databasePath = path;
    const double before = residentMegabytes();
    resetPeakResident();
    for (auto _ : state) {
        NotificationDatabaseSession session(configuration, clock);
        const QList<NotificationItem> items = session.fetchLatest();
        if (items.size() != 1)
            state.SkipWithError("expected the one record");
        benchmark::DoNotOptimize(items);
    }
    memoryCounters(state, before, peakResidentMegabytes());
}
BENCHMARK(BM_ReaderParse)->Apply(shapes)->Unit(benchmark::kMillisecond)->Iterations(3);

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
