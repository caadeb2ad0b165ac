// What one refresh of the event alerts costs the GUI thread when a calendar holds an event
// repeating every second: "RefreshEverySecond" moves the clock on a second and refreshes,
// as the monitor's own timers would make it at the worst, for ten minutes of the clock,
// over a store that answers at once with the two hours and five minutes of occurrences a
// query asks for.
// "alertsPerRefresh" counts the alerts raised and "timers" the pending timers afterwards.
// "StoreAnswerAlone" is the store's own share of that: the same query without the monitor.

#include "CalendarKit/EventAlertMonitor.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "RunBenchmarks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const Date benchStart = Date::fromQDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 0), QTimeZone::utc()));

std::unique_ptr<ScriptedCalendarStore> everySecondStore(double seconds)
{
    auto store = std::make_unique<ScriptedCalendarStore>();
    ScriptedCalendarStore::ScriptedEvent scripted;
    scripted.event.id = QStringLiteral("every-second");
    scripted.event.title = QStringLiteral("Tick");
    for (double t = -120; t < seconds; ++t)
        scripted.occurrences.append({benchStart.addingSeconds(t), benchStart.addingSeconds(t + 1)});
    store->scriptedEvents.append(std::move(scripted));
    return store;
}

constexpr int refreshes = 600;

void RefreshEverySecond(benchmark::State& state)
{
    FixedClock clock(benchStart);
    EventAlertMonitor monitor([] { return everySecondStore(refreshes + EventAlertMonitor::window + 600); }, clock);
    qint64 alerts = 0;
    monitor.onAlert = [&](const NotificationItem&) { ++alerts; };
    monitor.start();
    alerts = 0;
    for (auto _ : state) {
        clock.advance(1);
        monitor.refresh();
    }
    state.counters["alertsPerRefresh"] = double(alerts) / refreshes;
    state.counters["timers"] = double(monitor.pendingFireDates().size());
}
BENCHMARK(RefreshEverySecond)->Iterations(refreshes)->Unit(benchmark::kMillisecond);

void StoreAnswerAlone(benchmark::State& state)
{
    const auto store = everySecondStore(refreshes + EventAlertMonitor::window + 600);
    Date now = benchStart;
    for (auto _ : state) {
        now = now.addingSeconds(1);
        QFuture<QList<CalendarEvent>> answer = store->events(now.addingSeconds(-60), now.addingSeconds(EventAlertMonitor::window + 300));
        benchmark::DoNotOptimize(answer.result().size());
    }
}
BENCHMARK(StoreAnswerAlone)->Iterations(refreshes)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
