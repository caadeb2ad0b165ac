// The calendar provider over .ics files holding about 2,000 events: 1,900 single events
// spread over a year and 100 repeating series (daily, weekly, monthly). "EventsOnADay" and
// "EventColorsOfAMonth" are the two queries a calendar-panel redraw runs on the GUI thread;
// "Refresh" is what each showing of the panel runs (the next events; the reminder fetch
// runs on the store's worker and is not waited for).

#include "CalendarStore/IcsCalendarStore.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QTimeZone berlin("Europe/Berlin");

QString stamp(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QByteArray calendarText(int index, int singles, int series)
{
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nNAME:Calendar %1\r\nCOLOR:#%2\r\n")
                       .arg(index).arg(0x224466 * (index + 1) % 0xFFFFFF, 6, 16, QLatin1Char('0'));
    const QDateTime origin(QDate(2024, 1, 1), QTime(8, 0), berlin);
    for (int i = 0; i < singles; ++i) {
        const QDateTime start = origin.addSecs(qint64(i) * 4 * 3600 + index * 900);
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:single-%1-%2\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%3\r\nDTEND:%4\r\nSUMMARY:Event %2\r\nEND:VEVENT\r\n")
                    .arg(index).arg(i).arg(stamp(start), stamp(start.addSecs(3600)));
    }
    const char* rules[] = { "FREQ=DAILY;COUNT=365", "FREQ=WEEKLY", "FREQ=MONTHLY;BYMONTHDAY=15" };
    for (int i = 0; i < series; ++i) {
        const QDateTime start = origin.addDays(i).addSecs(3600 * (i % 9));
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:series-%1-%2\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%3\r\nDTEND:%4\r\nRRULE:%5\r\nSUMMARY:Series %2\r\nEND:VEVENT\r\n")
                    .arg(index).arg(i).arg(stamp(start), stamp(start.addSecs(1800)), QLatin1String(rules[i % 3]));
    }
    return (text + QStringLiteral("END:VCALENDAR\r\n")).toUtf8();
}

struct Calendars {
    Calendars()
    {
        Paths::setRoot(root.path());
        UserDefaults::standard().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        const QString folder = IcsCalendarStore::defaultFolder();
        QDir().mkpath(folder);
        for (int i = 0; i < 4; ++i) {
            QFile file(folder + QStringLiteral("/Calendar%1.ics").arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write(calendarText(i, 475, 25));
        }
        provider = std::make_unique<StoreCalendarProvider>(std::make_unique<IcsCalendarStore>(folder), time);
        provider->start();
        // The calendars are read on the store's worker; the provider refreshes when done.
        if (!QTest::qWaitFor([&] { return !provider->events().isEmpty(); }, 60000))
            qFatal("the benchmark's calendars did not load");
    }

    QTemporaryDir root;
    SteppedWidgetTime time{ Date::fromQDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 0), berlin)), berlin, QLocale("en_US") };
    std::unique_ptr<StoreCalendarProvider> provider;
};

Calendars& calendars()
{
    static Calendars made;
    return made;
}

void EventsOnADay(benchmark::State& state)
{
    Calendars& c = calendars();
    size_t found = 0;
    for (auto _ : state)
        found = c.provider->eventsOn(c.time.now(), c.time.calendar()).size();
    state.counters["events"] = double(found);
}
BENCHMARK(EventsOnADay)->Unit(benchmark::kMicrosecond);

void EventColorsOfAMonth(benchmark::State& state)
{
    Calendars& c = calendars();
    size_t days = 0;
    for (auto _ : state)
        days = c.provider->eventColors(c.time.now(), c.time.calendar()).size();
    state.counters["days"] = double(days);
}
BENCHMARK(EventColorsOfAMonth)->Unit(benchmark::kMicrosecond);

void Refresh(benchmark::State& state)
{
    Calendars& c = calendars();
    for (auto _ : state)
        c.provider->refresh();
    state.counters["events"] = double(c.provider->events().size());
}
BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
