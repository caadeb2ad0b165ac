// The calendar store's own work behind the calendar cards: "ParseLargeCalendar" reads one
// 5 MB calendar file (what a change to such a file costs the store's worker);
// "EventsOverMatchingSpan" is the 120-day query the calendar service matches a notification
// against, over 2,000 events of which 50 are weekly series, with the files already parsed.
// "ReadManyRdates" and "ReadManyAlarms" read a file of 1,000,000 RDATEs (24 MB) and one of
// 100,000 VALARMs: "keptMegabytes" is what the read file holds on the heap, "peakMegabytes"
// the most the heap held while reading; "StoreOverManyRdates" is the first through the
// store, in process figures. "TodayOf*" query one day of a series begun in 2000.
// "LoadedDayOfTenEndedCountedSeries" is one query of the GUI thread's loaded calendars (what
// the calendar widget asks when the panel opens) over ten series of 3,000,000 occurrences
// every ten seconds that ended a year ago, their counts not known yet.
// "ParseManyPastRdatesInOneLine" and "AlertWindowOfManyPastRdatesInOneLine" read, and query
// the next two hours of, a daily series begun 3,000 days back whose one RDATE line lists
// 100,000 past dates and two ahead.

#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsCalendarStore.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

const QTimeZone benchZone("Europe/Berlin");
const QDateTime benchNow(QDate(2024, 5, 15), QTime(10, 0), benchZone);

QString icsStamp(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// `singles` events from four months back on, every 90 minutes, with a location, a
// description of `noteLength` characters and two attendees; then `series` weekly series.
QByteArray benchCalendar(int singles, int series, int noteLength)
{
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nNAME:Work\r\nCOLOR:#3478F6\r\n");
    const QDateTime origin = benchNow.addDays(-120);
    const QString note = QString(noteLength, u'x');
    for (int i = 0; i < singles; ++i) {
        const QDateTime start = origin.addSecs(qint64(i) * 90 * 60);
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:single-%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nSUMMARY:Meeting %1\r\n"
                               "LOCATION:Room %4\r\nDESCRIPTION:%5\r\nORGANIZER;CN=Anna:mailto:anna@example.com\r\n"
                               "ATTENDEE;PARTSTAT=ACCEPTED:mailto:me@example.com\r\nEND:VEVENT\r\n")
                    .arg(i).arg(icsStamp(start), icsStamp(start.addSecs(3600))).arg(i % 12).arg(note);
    }
    for (int i = 0; i < series; ++i) {
        const QDateTime start = origin.addDays(i % 7).addSecs(3600 * (i % 9));
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:series-%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nRRULE:FREQ=WEEKLY\r\n"
                               "SUMMARY:Weekly %1\r\nEND:VEVENT\r\n")
                    .arg(i).arg(icsStamp(start), icsStamp(start.addSecs(1800)));
    }
    return (text + QStringLiteral("END:VCALENDAR\r\n")).toUtf8();
}

void ParseLargeCalendar(benchmark::State& state)
{
    // About 5 MB: 12,500 events with 160-character descriptions.
    const QByteArray text = benchCalendar(12500, 50, 160);
    state.counters["megabytes"] = double(text.size()) / (1024 * 1024);
    for (auto _ : state) {
        std::unique_ptr<IcsCalendarFile> parsed = IcsCalendarFile::parse(text, QStringLiteral("Work"));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(ParseLargeCalendar)->Unit(benchmark::kMillisecond);

QByteArray oneEventCalendar(const QByteArray& lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:many\r\nDTSTAMP:20000101T000000Z\r\n"
           "DTSTART:20150101T000000Z\r\nDURATION:PT30M\r\nSUMMARY:Many\r\n"
        + lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

size_t heapInUse()
{
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Reads `text` and reports the heap the read file keeps and the most it took meanwhile (the
// heap is sampled by a thread every millisecond).
void readAndMeasure(benchmark::State& state, const QByteArray& text)
{
    state.counters["fileMegabytes"] = double(text.size()) / (1024 * 1024);
    for (auto _ : state) {
        const size_t before = heapInUse();
        std::atomic<bool> reading{true};
        std::atomic<size_t> peak{before};
        std::thread sampler([&] {
            while (reading) {
                peak = std::max(peak.load(), heapInUse());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::unique_ptr<IcsCalendarFile> parsed = IcsCalendarFile::parse(text, QStringLiteral("Many"));
        reading = false;
        sampler.join();
        const size_t after = heapInUse();
        state.counters["keptMegabytes"] = double(after - before) / (1024 * 1024);
        state.counters["peakMegabytes"] = double(std::max(peak.load(), after) - before) / (1024 * 1024);
        QList<CalendarEvent> day;
        parsed->appendEvents(Date::fromQDateTime(benchNow), Date::fromQDateTime(benchNow.addDays(1)), {}, day);
        state.counters["dayOccurrences"] = double(day.size());
        benchmark::DoNotOptimize(parsed);
    }
}

// One an hour for 1,000,000 hours from 2015: 24 MB.
QByteArray manyRdates()
{
    QByteArray lines;
    lines.reserve(1000000 * 24);
    const QDateTime origin(QDate(2015, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < 1000000; ++i)
        lines += "RDATE:" + icsStamp(origin.addSecs(qint64(i) * 3600)).toLatin1() + "\r\n";
    return oneEventCalendar(lines);
}

void ReadManyRdates(benchmark::State& state)
{
    readAndMeasure(state, manyRdates());
}
BENCHMARK(ReadManyRdates)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReadManyAlarms(benchmark::State& state)
{
    QByteArray lines;
    for (int i = 0; i < 100000; ++i)
        lines += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Many\r\nTRIGGER:-PT" + QByteArray::number(i % 600 + 1) + "M\r\nEND:VALARM\r\n";
    readAndMeasure(state, oneEventCalendar(lines));
}
BENCHMARK(ReadManyAlarms)->Unit(benchmark::kMillisecond)->Iterations(1);

// A daily series begun 3,000 days back listing 100,000 past dates (one every ten minutes up to
// an hour ago) and two ahead, all in one RDATE line: "parse" reads the file (what a change to
// it costs the worker), "alertWindow" is the event alerts' query of the next two hours.
QByteArray manyPastRdatesInOneLine()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray dates;
    dates.reserve(100002 * 17);
    for (int i = 100000; i >= 1; --i)
        dates += icsStamp(now.addSecs(-3600 - qint64(i - 1) * 600)).toLatin1() + ',';
    dates += icsStamp(now.addSecs(600)).toLatin1() + ',' + icsStamp(now.addSecs(2400)).toLatin1();
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:listed\r\nDTSTAMP:20000101T000000Z\r\n"
           "DTSTART:" + icsStamp(now.addDays(-3000)).toLatin1() + "\r\nDURATION:PT15M\r\nRRULE:FREQ=DAILY\r\nRDATE:" + dates
        + "\r\nSUMMARY:Listed\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

void ParseManyPastRdatesInOneLine(benchmark::State& state)
{
    const QByteArray text = manyPastRdatesInOneLine();
    state.counters["fileMegabytes"] = double(text.size()) / (1024 * 1024);
    for (auto _ : state) {
        std::unique_ptr<IcsCalendarFile> parsed = IcsCalendarFile::parse(text, QStringLiteral("Listed"));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(ParseManyPastRdatesInOneLine)->Unit(benchmark::kMillisecond);

void AlertWindowOfManyPastRdatesInOneLine(benchmark::State& state)
{
    const std::unique_ptr<IcsCalendarFile> file = IcsCalendarFile::parse(manyPastRdatesInOneLine(), QStringLiteral("Listed"));
    const Date now = Date::fromQDateTime(QDateTime::currentDateTimeUtc());
    qsizetype count = 0;
    for (auto _ : state) {
        QList<CalendarEvent> window;
        file->appendEvents(now.addingSeconds(-60), now.addingSeconds(7200 + 300), {}, window);
        count = window.size();
    }
    state.counters["occurrences"] = double(count);
}
BENCHMARK(AlertWindowOfManyPastRdatesInOneLine)->Unit(benchmark::kMicrosecond);

// One day's occurrences of a series begun in 2000, the file parsed once.
void queryToday(benchmark::State& state, const QByteArray& start, const QByteArray& rule)
{
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:s\r\nDTSTAMP:20000101T000000Z\r\n"
        + start + "\r\nDURATION:PT1S\r\n" + rule + "\r\nSUMMARY:S\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const std::unique_ptr<IcsCalendarFile> file = IcsCalendarFile::parse(text, QStringLiteral("S"));
    const Date from = Date::fromQDateTime(QDateTime(benchNow.date(), QTime(0, 0), benchZone));
    qsizetype count = 0;
    for (auto _ : state) {
        QList<CalendarEvent> day;
        file->appendEvents(from, from.addingSeconds(86400), {}, day);
        count = day.size();
    }
    state.counters["occurrences"] = double(count);
}

void TodayOfDailyCountFrom2000(benchmark::State& state)
{
    queryToday(state, "DTSTART;TZID=Europe/Berlin:20000101T090000", "RRULE:FREQ=DAILY;COUNT=1000000");
}
BENCHMARK(TodayOfDailyCountFrom2000)->Unit(benchmark::kMicrosecond);

void TodayOfWeekdaysCountFrom2000(benchmark::State& state)
{
    queryToday(state, "DTSTART;TZID=Europe/Berlin:20000103T090000", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=100000");
}
BENCHMARK(TodayOfWeekdaysCountFrom2000)->Unit(benchmark::kMicrosecond);

void TodayOfSecondly(benchmark::State& state)
{
    queryToday(state, "DTSTART;TZID=Europe/Berlin:20240515T000000", "RRULE:FREQ=SECONDLY");
}
BENCHMARK(TodayOfSecondly)->Unit(benchmark::kMicrosecond);

// The process's resident and most resident kilobytes ("VmRSS", "VmHWM").
double statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// The 24 MB calendar through the store, as the widgets read it: on the worker for queries
// and again for the GUI thread's loaded calendars. Run alone (--benchmark_filter), the
// process's figures are the store's: "residentMegabytes" after both reads,
// "mostResidentMegabytes" the most the process held.
void StoreOverManyRdates(benchmark::State& state)
{
    QTemporaryDir root;
    Paths::setRoot(root.path());
    UserDefaults::standard().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
    const QString folder = IcsCalendarStore::defaultFolder();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/Many.ics"));
        if (file.open(QIODevice::WriteOnly))
            file.write(manyRdates());
    }
    const double before = statusKilobytes("VmRSS:");
    const Date from = Date::fromQDateTime(benchNow);
    for (auto _ : state) {
        IcsCalendarStore store(folder);
        QFuture<QList<CalendarEvent>> events = store.events(from, from.addingSeconds(86400));
        events.waitForFinished();
        store.loadedEvents(from, from.addingSeconds(86400));
        QList<CalendarEvent> loaded;
        while ((loaded = store.loadedEvents(from, from.addingSeconds(86400))).isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        state.counters["dayOccurrences"] = double(events.result().size());
        state.counters["loadedDayOccurrences"] = double(loaded.size());
        state.counters["residentMegabytes"] = (statusKilobytes("VmRSS:") - before) / 1024;
        state.counters["mostResidentMegabytes"] = (statusKilobytes("VmHWM:") - before) / 1024;
    }
}
BENCHMARK(StoreOverManyRdates)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten series of `RRULE:FREQ=SECONDLY;BYSECOND=0,10,20,30,40,50;COUNT=3000000` from 730 days
// back: their last occurrences lie about 383 days back.
QByteArray endedCountedSeries()
{
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n");
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-730);
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:ended-%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%2\r\nDURATION:PT1S\r\n"
                               "RRULE:FREQ=SECONDLY;BYSECOND=0,10,20,30,40,50;COUNT=3000000\r\nSUMMARY:Ended %1\r\nEND:VEVENT\r\n")
                    .arg(i).arg(icsStamp(start.addSecs(i)));
    return (text + QStringLiteral("END:VCALENDAR\r\n")).toUtf8();
}

void LoadedDayOfTenEndedCountedSeries(benchmark::State& state)
{
    QTemporaryDir root;
    Paths::setRoot(root.path());
    UserDefaults::standard().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
    const QString folder = IcsCalendarStore::defaultFolder();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/Ended.ics"));
        if (file.open(QIODevice::WriteOnly))
            file.write(endedCountedSeries());
    }
    IcsCalendarStore store(folder);
    const Date from = Date::fromQDateTime(QDateTime::currentDateTimeUtc());
    // The first ask starts reading the calendars; `changed()` tells they are loaded.
    QEventLoop loading;
    QObject::connect(&store, &CalendarStore::changed, &loading, &QEventLoop::quit);
    QTimer::singleShot(10000, &loading, &QEventLoop::quit);
    store.loadedEvents(from, from.addingSeconds(60));
    loading.exec();
    QList<CalendarEvent> loaded;
    for (auto _ : state) {
        loaded = store.loadedEvents(from, from.addingSeconds(86400));
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["occurrences"] = double(loaded.size());
}
BENCHMARK(LoadedDayOfTenEndedCountedSeries)->Unit(benchmark::kMillisecond)->Iterations(5);

struct BenchCalendars {
    BenchCalendars()
    {
        Paths::setRoot(root.path());
        UserDefaults::standard().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        const QString folder = IcsCalendarStore::defaultFolder();
        QDir().mkpath(folder);
        // 1,950 single events and 50 weekly series in two files.
        for (int i = 0; i < 2; ++i) {
            QFile file(folder + QStringLiteral("/Calendar%1.ics").arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write(benchCalendar(975, 25, 40));
        }
        store = std::make_unique<IcsCalendarStore>(folder);
        // The first query parses the files; the benchmark measures the ones after it.
        store->events(Date::fromQDateTime(benchNow), Date::fromQDateTime(benchNow.addDays(1))).waitForFinished();
    }

    QTemporaryDir root;
    std::unique_ptr<IcsCalendarStore> store;
};

void EventsOverMatchingSpan(benchmark::State& state)
{
    static BenchCalendars calendars;
    const Date start = Date::fromQDateTime(benchNow.addDays(-30));
    const Date end = Date::fromQDateTime(benchNow.addDays(90));
    qsizetype count = 0;
    for (auto _ : state) {
        QFuture<QList<CalendarEvent>> events = calendars.store->events(start, end);
        events.waitForFinished();
        count = events.result().size();
    }
    if (count == 0)
        state.SkipWithError("the calendars did not load");
    state.counters["events"] = double(count);
}
BENCHMARK(EventsOverMatchingSpan)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
