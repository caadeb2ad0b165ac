// The calendar store's own work behind the calendar cards: "ParseLargeCalendar" reads one
// 5 MB calendar file (what a change to such a file costs the store's worker);
// "EventsOverMatchingSpan" is the 120-day query the calendar service matches a notification
// against, over 2,000 events of which 50 are weekly series, with the files already parsed.

#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsCalendarStore.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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
