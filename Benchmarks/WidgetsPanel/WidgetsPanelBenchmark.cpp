// The widgets panel offscreen over the eight default widgets (placeholder cards), with the
// program's own display ticker. "FirstOpening" makes the controller (window, store, root
// view, detail window) and slides the panel open until the last frame; "Reopening" slides
// an existing panel closed and open again. "IdleAfterClosing" runs the event loop for a
// minute after the panel closed and reports the CPU time used and the resident memory:
// nothing should tick then. "FirstFrameAfterRelease" closes the panel, waits until its
// window let go of what it held (its release a second after the hide), then times the
// opening until the first frame is drawn. The windows use the renderer the program picks for
// this machine (Qt Quick's software renderer without a GPU).

#include "Defaults/UserDefaults.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "Panel/WindowFrameAnimator.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"
#include "Screens/Screens.h"
#include "System/RenderingBackend.h"
#include "WidgetsPanel/Panel/WidgetsPanelController.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <memory>

namespace {

struct Surroundings {
    QTemporaryDir home;
    UserDefaults defaults{ home.filePath(QStringLiteral("defaults.json")) };
    WidgetsPanelSettings settings{ defaults };
    ScriptedScreens screens{ { ScriptedScreens::screen(QStringLiteral("laptop"), QRectF(0, 0, 1440, 900), 25) } };
    ScriptedEventMonitor events;

    std::unique_ptr<WidgetsPanelController> make()
    {
        return std::make_unique<WidgetsPanelController>(WidgetsPanelEnvironment{
            defaults, settings, screens, events, displayTickers(), [] { return WidgetProviders::pending(); } });
    }
};

void runUntilSettled(WidgetsPanelController& controller)
{
    QElapsedTimer waited;
    waited.start();
    while ((controller.animator().isAnimating() || controller.isWindowVisible() != controller.isOpen())
           && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void open(WidgetsPanelController& controller, Surroundings& s)
{
    controller.prepare(s.screens.mainScreen());
    controller.settle(true, 0);
    runUntilSettled(controller);
}

void close(WidgetsPanelController& controller)
{
    controller.settle(false, 0);
    runUntilSettled(controller);
}

void FirstOpening(benchmark::State& state)
{
    Surroundings s;
    for (auto _ : state) {
        auto controller = s.make();
        open(*controller, s);
        state.PauseTiming();
        close(*controller);
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

void Reopening(benchmark::State& state)
{
    Surroundings s;
    auto controller = s.make();
    open(*controller, s);
    for (auto _ : state) {
        close(*controller);
        open(*controller, s);
    }
}
BENCHMARK(Reopening)->Unit(benchmark::kMillisecond)->Iterations(10);

void FirstFrameAfterRelease(benchmark::State& state)
{
    Surroundings s;
    auto controller = s.make();
    open(*controller, s);
    WidgetsPanelWindow& window = controller->panel();
    std::atomic<bool> drawn = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    for (auto _ : state) {
        state.PauseTiming();
        close(*controller);
        const int releases = window.memoryRelease().releases();
        QElapsedTimer waited;
        waited.start();
        while (window.memoryRelease().releases() == releases && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (window.memoryRelease().releases() == releases) {
            state.SkipWithError("the closed panel was never released");
            break;
        }
        drawn = false;
        state.ResumeTiming();
        controller->prepare(s.screens.mainScreen());
        controller->settle(true, 0);
        while (!drawn && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.PauseTiming();
        if (!drawn) {
            state.SkipWithError("no frame after the opening");
            break;
        }
        runUntilSettled(*controller);
        state.ResumeTiming();
    }
}
BENCHMARK(FirstFrameAfterRelease)->Unit(benchmark::kMillisecond)->Iterations(10);

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void IdleAfterClosing(benchmark::State& state)
{
    Surroundings s;
    auto controller = s.make();
    open(*controller, s);
    close(*controller);
    for (auto _ : state) {
        const double before = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1000);
        state.counters["cpu_ms_per_minute"] = (cpuSeconds() - before) * 1000;
    }
    state.counters["rss_MB"] = residentMegabytes();
}
BENCHMARK(IdleAfterClosing)->Unit(benchmark::kSecond)->Iterations(1);

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Before any window, as the program does.
    RenderingBackend::applyForThisMachine();
    return runBenchmarks(argc, argv);
}
