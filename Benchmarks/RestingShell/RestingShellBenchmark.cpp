// The notification side of the shell as the sample run has it, offscreen: a sample home whose
// Notification Center database the simulated Notification Center follows, the feed polling it,
// the program's own banners catching the simulated system banners, the watcher of the system
// panel and the sample's drawn system banners. "RestingTimerEvents" counts the timer events
// and GUI-thread wake-ups of 20 s with nothing arriving, and the feed reader's looks for a
// database change on its own thread; "BannerCycle" adds one notification to the database and
// measures the process's CPU time until its banner has come, stayed and gone, after one such
// cycle that loads what the first banner and sound need.

#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "AccessibilityKit/SystemNotificationCenterWatcher.h"
#include "Banners/BannerController.h"
#include "Banners/BannerWindow.h"
#include "FixtureBuilder/DeliveredNotification.h"
#include "FixtureBuilder/SampleHome.h"
#include "NotificationActions/SystemNotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/NotificationFeedReader.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"
#include "System/SampleSystemBanners.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

double cpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the window is shown (or hidden); false when `limit` passed first.
bool runUntilVisible(QWindow& window, bool visible, std::chrono::milliseconds limit)
{
    if (window.isVisible() != visible) {
        QEventLoop loop;
        QObject::connect(&window, &QWindow::visibleChanged, &loop, [&](bool now) {
            if (now == visible)
                loop.quit();
        });
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return window.isVisible() == visible;
}

// Counts the timer events every object of the GUI thread receives.
class TimerEventCounter final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

// The sample run's notification side, made once for the whole program.
class SampleRun {
public:
    SampleRun()
    {
        home = SampleHome::write(folder.path(), Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        Paths::setRoot(home.root);
        center = SampleNotificationCenter::createForSampleHome();
        center->start();
        systemBanners = std::make_unique<SampleSystemBanners>(center->simulation());
        NotificationReaderConfiguration configuration;
        configuration.maxRows = 200;
        configuration.maxAge = 604800;
        reader = std::make_shared<DatabaseFeedReader>(configuration);
        feed = std::make_unique<NotificationFeed>(reader, 2s);
        feed->start();
        BannerEnvironment environment;
        environment.makeInterceptor = [](SystemBannerInterception::Handler onBanners) {
            return std::make_unique<SystemBannerInterceptor>(std::move(onBanners));
        };
        banners = std::make_unique<BannerController>(*feed, actionService, std::move(environment));
        banners->start();
        watcher = std::make_unique<SystemNotificationCenterWatcher>([] {});
        watcher->start();
        runFor(3s); // the first reads and the first scans
    }

    // Adds a notification to the database; whether its banner came and went.
    bool bannerCycle(int number)
    {
        const DeliveredNotification notification { QStringLiteral("com.apple.MobileSMS"), QStringLiteral("Anna Berg"), QString(),
                                                   QStringLiteral("Running late, see you at %1").arg(number) };
        if (!notification.addTo(home.notificationDatabasePath, 10s).rowID)
            return false;
        QWindow& window = static_cast<BannerWindow&>(banners->window()).view();
        return runUntilVisible(window, true, 10s) && runUntilVisible(window, false, 20s);
    }

    QTemporaryDir folder;
    SampleHome home;
    SharedQmlEngine engine;
    std::unique_ptr<SampleNotificationCenter> center;
    std::unique_ptr<SampleSystemBanners> systemBanners;
    std::shared_ptr<DatabaseFeedReader> reader;
    std::unique_ptr<NotificationFeed> feed;
    SystemNotificationActionService actionService;
    std::unique_ptr<BannerController> banners;
    std::unique_ptr<SystemNotificationCenterWatcher> watcher;
};

SampleRun& sampleRun()
{
    static SampleRun* run = new SampleRun; // lives until the process ends
    return *run;
}

void RestingTimerEvents(benchmark::State& state)
{
    const SampleRun& run = sampleRun();
    TimerEventCounter counter;
    int wakeUps = 0;
    const auto awake = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
    constexpr auto span = 20s;
    for (auto _ : state) {
        counter.count = 0;
        wakeUps = 0;
        const int looks = run.reader->databaseReader().looksForChange();
        qApp->installEventFilter(&counter);
        const double before = cpuMilliseconds();
        runFor(span);
        const double used = cpuMilliseconds() - before;
        qApp->removeEventFilter(&counter);
        const double seconds = std::chrono::duration<double>(span).count();
        state.counters["timer_events_per_s"] = counter.count / seconds;
        state.counters["gui_wakeups_per_s"] = wakeUps / seconds;
        state.counters["cpu_ms_per_minute"] = used * 60 / seconds;
        // On the feed's reader thread, which the timer events above do not see.
        state.counters["feed_looks_per_minute"] = (run.reader->databaseReader().looksForChange() - looks) * 60 / seconds;
    }
    QObject::disconnect(awake);
}
BENCHMARK(RestingTimerEvents)->Unit(benchmark::kSecond)->Iterations(1);

void BannerCycle(benchmark::State& state)
{
    SampleRun& run = sampleRun();
    int number = 0;
    // The first banner and the first sound load their code and the media backend once.
    if (!run.bannerCycle(++number)) {
        state.SkipWithError("the banner did not come and go");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const double before = cpuMilliseconds();
        if (!run.bannerCycle(++number)) {
            state.SkipWithError("the banner did not come and go");
            return;
        }
        runFor(500ms); // the sound's end
        total += cpuMilliseconds() - before;
    }
    state.counters["cpu_ms_per_banner"] = total / double(state.iterations());
}
BENCHMARK(BannerCycle)->Unit(benchmark::kSecond)->Iterations(3);

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return runBenchmarks(argc, argv);
}
