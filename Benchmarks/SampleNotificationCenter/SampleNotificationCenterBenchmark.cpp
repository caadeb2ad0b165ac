// The sample run's Notification Center over a home of 10,000 and 100,000 notifications (a
// quarter of them Mail's): its first load (start to every row in its panel, what the program's
// first hot key waits behind), a Clear All (opening the panel, pressing Clear All through the
// automation, the home's database emptied) and an app's Clear (Mail's records found and closed
// one by one through the automation, as the driver does, their rows deleted). "peakMegabytes"
// is the process's highest resident memory during the step, "addedMegabytes" how far it rose
// above the memory before it.
#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/BannerCloser.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "FixtureBuilder/ManyRecords.h"
#include "FixtureBuilder/SampleHome.h"
#include "NotificationStore/Database/NotificationDatabaseReader.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "Paths/Paths.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <limits>
#include <map>
#include <string>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

struct ManyHome {
    explicit ManyHome(int records)
    {
        sample = SampleHome::write(dir.path(), Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        counts = ManyRecords::add(sample, records);
        // Each run starts from this copy of the database: a Clear changes the home's.
        pristine = sample.notificationDatabasePath + QStringLiteral(".pristine");
        QFile::copy(sample.notificationDatabasePath, pristine);
    }
    void restore() const
    {
        QFile::remove(sample.notificationDatabasePath);
        QFile::copy(pristine, sample.notificationDatabasePath);
        Paths::setRoot(dir.path());
        Workspace::shared().setRunningApplications(sample.runningApplications);
    }
    QTemporaryDir dir;
    SampleHome sample;
    ManyRecords::Counts counts;
    QString pristine;
};

const ManyHome& home(int records)
{
    static std::map<int, std::unique_ptr<ManyHome>> homes;
    auto& found = homes[records];
    if (!found)
        found = std::make_unique<ManyHome>(records);
    found->restore();
    return *found;
}

qint64 rows(const QString& database)
{
    const auto connection = SQLiteConnection::openReadOnly(database);
    auto statement = connection ? connection->prepare("SELECT count(*) FROM record") : std::nullopt;
    return statement && statement->step() == SQLiteStatement::Step::row ? statement->int64Value(0) : -1;
}

// The sample Notification Center over the current home, its first read applied.
std::unique_ptr<SampleNotificationCenter> loaded()
{
    auto mirror = SampleNotificationCenter::createForSampleHome();
    if (!mirror)
        return nullptr;
    QEventLoop loop;
    QObject::connect(mirror.get(), &SampleNotificationCenter::synchronized, &loop, &QEventLoop::quit);
    mirror->start();
    loop.exec();
    return mirror;
}

struct Memory {
    Memory() : before(residentMegabytes()) { resetPeakResident(); }
    void report(benchmark::State& state) const
    {
        const double peak = peakResidentMegabytes();
        state.counters["peakMegabytes"] = peak;
        state.counters["addedMegabytes"] = peak - before;
    }
    double before;
};

void immediateWaits()
{
    AutomationDelay::setWaiter([](double) -> QCoro::Task<> { co_return; });
}

void BM_FirstLoad(benchmark::State& state)
{
    const ManyHome& many = home(int(state.range(0)));
    for (auto _ : state) {
        many.restore();
        const Memory memory;
        auto mirror = loaded();
        state.PauseTiming();
        memory.report(state);
        const bool complete = mirror && mirror->simulation().notificationIds().size() >= state.range(0);
        mirror.reset();
        if (!complete) {
            state.SkipWithError("not every record reached the panel");
            break;
        }
        state.ResumeTiming();
    }
}

void BM_ClearAll(benchmark::State& state)
{
    immediateWaits();
    const ManyHome& many = home(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        many.restore();
        auto mirror = loaded();
        const Memory memory;
        state.ResumeTiming();
        mirror->simulation().setPanelOpen(true);
        const auto nc = NotificationCenterUI::find();
        const ClearAllFlow::Result cleared = QCoro::waitFor(ClearAllFlow::clear(*nc));
        // Its rows go once the written change is in the home.
        QEventLoop loop;
        QObject::connect(mirror.get(), &SampleNotificationCenter::homeChanged, &loop, &QEventLoop::quit);
        if (cleared)
            loop.exec();
        state.PauseTiming();
        memory.report(state);
        const bool complete = cleared && mirror->simulation().notificationIds().isEmpty() && rows(many.sample.notificationDatabasePath) == 0;
        mirror.reset();
        if (!complete) {
            state.SkipWithError("Clear All left records");
            break;
        }
        state.ResumeTiming();
    }
}

// Closes `range(1)` of Mail's records (all with 0) the way the driver's dismiss does.
void BM_AppClear(benchmark::State& state)
{
    immediateWaits();
    const ManyHome& many = home(int(state.range(0)));
    const int wanted = state.range(1) > 0 ? int(state.range(1)) : many.counts.mail;
    int closed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        many.restore();
        auto mirror = loaded();
        QList<NotificationItem> mail;
        {
            // The feed's items of Mail, newest first, as an app's Clear hands them over.
            NotificationReaderConfiguration configuration;
            configuration.maxRows = std::numeric_limits<qint64>::max();
            configuration.maxAge = 100 * 365.25 * 86400;
            configuration.databasePath = many.sample.notificationDatabasePath;
            NotificationDatabaseReader reader(configuration);
            for (const NotificationItem& item : reader.fetchLatest().result())
                if (item.appBundleID() == u"com.example.mail" && mail.size() < wanted)
                    mail.append(item);
        }
        const qint64 rowsBefore = rows(many.sample.notificationDatabasePath);
        const Memory memory;
        state.ResumeTiming();
        mirror->simulation().setPanelOpen(true);
        const auto nc = NotificationCenterUI::find();
        closed = 0;
        for (const NotificationItem& item : std::as_const(mail))
            if (const auto banner = QCoro::waitFor(BannerLocator::banner(item, *nc)); banner && BannerCloser::close(*banner))
                ++closed;
        // What the closes changed is written before the mirror goes.
        QCoreApplication::sendPostedEvents(mirror.get(), QEvent::MetaCall);
        mirror.reset();
        state.PauseTiming();
        memory.report(state);
        const qint64 rowsAfter = rows(many.sample.notificationDatabasePath);
        if (closed != mail.size() || rowsAfter != rowsBefore - closed) {
            static std::string why;
            why = QStringLiteral("the app's Clear closed %1 of %2, and %3 of %4 rows are left")
                      .arg(closed).arg(mail.size()).arg(rowsAfter).arg(rowsBefore).toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["closed"] = closed;
    state.counters["closedPerSecond"] = benchmark::Counter(closed, benchmark::Counter::kIsRate);
}

}

BENCHMARK(BM_FirstLoad)->ArgName("records")->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClearAll)->ArgName("records")->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AppClear)->ArgNames({ "records", "closing" })->Args({ 10'000, 20 })->Args({ 100'000, 20 })->Args({ 100'000, 0 })
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
