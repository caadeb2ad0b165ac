// The calendar detail panel's work on the GUI thread, over the calendars as the program reads
// them (an IcsCalendarStore over one .ics file, read to its end before timing) and drawn by
// Qt Quick's software renderer offscreen. Argument "large": 0 is a small calendar (two months
// of three meetings a day and 20 series, about 0.1 MB), 1 a calendar of about 50 MB (eight
// years of 16 meetings a day with notes and attendees, all-day events, holidays and 1,500
// repeating series with moved and left-out occurrences; LargeCalendar::fiftyMegabytes).
// "OpenDetail" makes the panel (today's month, today selected) until its first frame is drawn;
// "MonthPage" turns a shown panel one month back, to a month it has not shown yet, until the
// next frame ("slowestMs" the slowest page). "readSeconds" is how long the store's worker
// took to read the calendar, from the first showing on.
// "MonthAndDayQueries" is what of that the provider answers (the month's dots and the selected
// day's events); "megabytes" is the calendar file's size.

#include "CalendarStore/IcsCalendarStore.h"
#include "Defaults/UserDefaults.h"
#include "FirstFrame.h"
#include "FixtureBuilder/LargeCalendar.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"
#include "WidgetsPanel/Calendar/CalendarPanelModel.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Store/WidgetLayout.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QTimeZone berlin("Europe/Berlin");
const QDate today(2024, 5, 15);

LargeCalendar::Shape shape(bool large)
{
    if (large)
        return LargeCalendar::fiftyMegabytes(today);
    LargeCalendar::Shape small;
    small.firstDay = QDate(2024, 4, 20);
    small.days = 60;
    small.meetingsPerDay = 3;
    small.series = 20;
    small.noteLength = 200;
    return small;
}

// One home with one calendar, its provider started and the calendar read.
struct Calendar {
    explicit Calendar(bool large)
    {
        Paths::setRoot(root.path());
        UserDefaults::standard().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        UserDefaults::standard().setValue(IcsCalendarStore::accessKey(CalendarEntity::reminders), QStringLiteral("fullAccess"));
        const QString folder = IcsCalendarStore::defaultFolder();
        QDir().mkpath(folder);
        const QByteArray text = LargeCalendar::text(shape(large));
        megabytes = double(text.size()) / (1024 * 1024);
        QFile file(folder + QStringLiteral("/Archive.ics"));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("the benchmark's calendar could not be written");
        file.close();

        auto calendars = std::make_unique<IcsCalendarStore>(folder);
        calendars->setClock(time->fixedClock());
        auto owned = std::make_unique<StoreCalendarProvider>(std::move(calendars), *time);
        provider = owned.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.calendar = std::move(owned);
        defaults.setValue(WidgetLayout::key, QStringList{ "calendar" });
        store = std::make_unique<WidgetStore>(defaults, std::move(providers));
        QElapsedTimer reading;
        reading.start();
        store->panelWillAppear();
        // The calendar is read on the store's worker; the provider refreshes when it is done.
        if (!QTest::qWaitFor([&] { return provider->hasReadCalendars() && !provider->events().isEmpty(); }, 300000))
            qFatal("the benchmark's calendar was not read");
        readSeconds = double(reading.nsecsElapsed()) / 1e9;
    }

    QTemporaryDir root;
    UserDefaults defaults{ root.filePath(QStringLiteral("widgets.json")) };
    std::shared_ptr<SteppedWidgetTime> time = std::make_shared<SteppedWidgetTime>(
        Date::fromQDateTime(QDateTime(today, QTime(10, 0), berlin)), berlin, QLocale("en_US"));
    StoreCalendarProvider* provider = nullptr;
    std::unique_ptr<WidgetStore> store;
    double megabytes = 0;
    double readSeconds = 0; // from the first showing until the calendar was read
};

// Made once for every benchmark that needs it; ended before the application is.
std::map<bool, std::unique_ptr<Calendar>> madeCalendars;

Calendar& calendar(bool large)
{
    auto& one = madeCalendars[large];
    if (!one)
        one = std::make_unique<Calendar>(large);
    return *one;
}

struct PanelWindow {
    QQmlEngine engine;
    QQuickWindow window;

    PanelWindow()
    {
        WidgetsPanelQml::install(engine);
        window.resize(460, 700);
    }
    std::unique_ptr<QQuickItem> open(Calendar& calendar)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Calendar/CalendarPanelView.qml")));
        return FirstFrame::show(window, component,
                                { { "store", QVariant::fromValue<QObject*>(calendar.store.get()) }, { "content", "calendar" } }, true);
    }
    void close(std::unique_ptr<QQuickItem>& view) { FirstFrame::close(engine, view); }
};

void OpenDetail(benchmark::State& state)
{
    Calendar& c = calendar(state.range(0) != 0);
    PanelWindow panel;
    FirstFrame::measure(state, panel, 0, [&] { return panel.open(c); });
    state.counters["megabytes"] = c.megabytes;
    state.counters["readSeconds"] = c.readSeconds;
}
BENCHMARK(OpenDetail)->ArgName("large")->Arg(0)->Arg(1)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

void MonthPage(benchmark::State& state)
{
    Calendar& c = calendar(state.range(0) != 0);
    PanelWindow panel;
    std::unique_ptr<QQuickItem> view = panel.open(c);
    auto* model = view->findChild<CalendarPanelModel*>();
    if (!model)
        qFatal("the calendar panel has no model");
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Back into the calendar's years, each time to a month not shown yet.
        model->page(-1);
        QCoreApplication::processEvents();
        panel.window.grabWindow();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowestMs"] = slowest * 1000;
    state.counters["megabytes"] = c.megabytes;
    panel.close(view);
}
BENCHMARK(MonthPage)->ArgName("large")->Arg(0)->Arg(1)->Iterations(24)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the panel asks the provider for a month and its selected day: the dots of the month
// and the day's events.
void MonthAndDayQueries(benchmark::State& state)
{
    Calendar& c = calendar(state.range(0) != 0);
    const SystemCalendar& days = c.time->calendar();
    size_t found = 0;
    for (auto _ : state) {
        found = c.provider->eventColors(c.time->now(), days).size();
        found += c.provider->eventsOn(c.time->now(), days).size();
    }
    state.counters["found"] = double(found);
    state.counters["megabytes"] = c.megabytes;
}
BENCHMARK(MonthAndDayQueries)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    madeCalendars.clear();
    return result;
}
