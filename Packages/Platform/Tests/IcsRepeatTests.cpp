#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsRepeatRule.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

Date utcAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
}

QString utcText(std::optional<Date> date)
{
    return date ? date->toQDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QStringLiteral("none");
}

// A calendar of one event: a DTSTART line, the repeat lines, a length of one second.
QByteArray oneEvent(const QByteArray& start, const QByteArray& repeats)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan tests//EN\r\nBEGIN:VEVENT\r\nUID:series\r\nDTSTAMP:20000101T000000Z\r\n"
        + start + "\r\nDURATION:PT1S\r\n" + repeats + "\r\nSUMMARY:Series\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

QList<CalendarEvent> occurrences(const IcsCalendarFile& file, Date from, Date to)
{
    QList<CalendarEvent> events;
    file.appendEvents(from, to, {}, events);
    return events;
}

// The starts, one text.
std::string startsOf(const QList<CalendarEvent>& events)
{
    QStringList starts;
    for (const CalendarEvent& event : events)
        starts.append(utcText(event.startDate));
    return starts.join(u' ').toStdString();
}

std::string joined(const QStringList& starts)
{
    return starts.join(u' ').toStdString();
}

// "Today" in these cases: Thursday 24 December 2026, 9,854 days after 1 January 2000.
const Date today = utcAt(2026, 12, 24);
const Date tomorrow = utcAt(2026, 12, 25);

// Counting bounded by its steps alone while it lives: exact counts then do not depend on how
// busy the machine is.
struct CountingByStepsOnly {
    CountingByStepsOnly() { IcsRepeatRule::setCountingTimeLimit(std::chrono::hours(1)); }
    ~CountingByStepsOnly() { IcsRepeatRule::setCountingTimeLimit(std::chrono::milliseconds(IcsRepeatRule::countingTimeLimitMs)); }
};

}

// Each rule gives exactly its occurrences of the day, whatever its start, count and
// frequency: counted series begun long ago are counted to the day, not cut off.
TEST(IcsRepeats, EachRuleGivesExactlyItsOccurrencesOfTheDay)
{
    const CountingByStepsOnly exactCounts;
    const struct {
        const char* name;
        QByteArray start;
        QByteArray repeats;
        Date from;
        Date to;
        QStringList expected;
    } cases[] = {
        {"daily with COUNT from 2000", "DTSTART:20000101T210000Z", "RRULE:FREQ=DAILY;COUNT=1000000", today, tomorrow,
         {"2026-12-24T21:00:00"}},
        {"daily without COUNT from 2000", "DTSTART:20000101T210000Z", "RRULE:FREQ=DAILY", today, tomorrow, {"2026-12-24T21:00:00"}},
        {"today is the last of the COUNT", "DTSTART:20000101T210000Z", "RRULE:FREQ=DAILY;COUNT=9855", today, tomorrow,
         {"2026-12-24T21:00:00"}},
        {"COUNT ended yesterday", "DTSTART:20000101T210000Z", "RRULE:FREQ=DAILY;COUNT=9854", today, tomorrow, {}},
        {"COUNT ended years ago", "DTSTART:20000101T210000Z", "RRULE:FREQ=DAILY;COUNT=5000", today, tomorrow, {}},
        {"zoned daily in summer, wall clock kept", "DTSTART;TZID=Europe/Berlin:20000101T090000", "RRULE:FREQ=DAILY;COUNT=1000000",
         utcAt(2026, 7, 1), utcAt(2026, 7, 2), {"2026-07-01T07:00:00"}},
        {"zoned daily in winter", "DTSTART;TZID=Europe/Berlin:20000101T090000", "RRULE:FREQ=DAILY;COUNT=1000000", today, tomorrow,
         {"2026-12-24T08:00:00"}},
        {"secondly from midnight, later in the day", "DTSTART:20261224T000000Z", "RRULE:FREQ=SECONDLY", utcAt(2026, 12, 24, 15),
         utcAt(2026, 12, 24, 15, 0, 3), {"2026-12-24T15:00:00", "2026-12-24T15:00:01", "2026-12-24T15:00:02"}},
        {"secondly with COUNT, later in the day", "DTSTART:20261224T000000Z", "RRULE:FREQ=SECONDLY;COUNT=54002",
         utcAt(2026, 12, 24, 15), utcAt(2026, 12, 24, 16), {"2026-12-24T15:00:00", "2026-12-24T15:00:01"}},
        {"every two hours", "DTSTART:20261224T000000Z", "RRULE:FREQ=HOURLY;INTERVAL=2;COUNT=6", today, tomorrow,
         {"2026-12-24T00:00:00", "2026-12-24T02:00:00", "2026-12-24T04:00:00", "2026-12-24T06:00:00", "2026-12-24T08:00:00",
          "2026-12-24T10:00:00"}},
        {"UNTIL today", "DTSTART:20000101T090000Z", "RRULE:FREQ=DAILY;UNTIL=20261224T090000Z", today, tomorrow,
         {"2026-12-24T09:00:00"}},
        {"UNTIL before today's", "DTSTART:20000101T090000Z", "RRULE:FREQ=DAILY;UNTIL=20261224T085959Z", today, tomorrow, {}},
        {"every third day, on today", "DTSTART:20000103T120000Z", "RRULE:FREQ=DAILY;INTERVAL=3;COUNT=100000", today, tomorrow,
         {"2026-12-24T12:00:00"}},
        {"every third day, not today", "DTSTART:20000101T120000Z", "RRULE:FREQ=DAILY;INTERVAL=3;COUNT=100000", today, tomorrow, {}},
        {"every other week, on today", "DTSTART:20000113T120000Z", "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=100000", today, tomorrow,
         {"2026-12-24T12:00:00"}},
        {"every other week, not today", "DTSTART:20000106T120000Z", "RRULE:FREQ=WEEKLY;INTERVAL=2", today, tomorrow, {}},
        {"today's occurrence excepted", "DTSTART:20000101T210000Z", "RRULE:FREQ=DAILY;COUNT=1000000\r\nEXDATE:20261224T210000Z", today,
         tomorrow, {}},
        {"weekly on two days with COUNT from 2000: today the last", "DTSTART:20000106T100000Z",
         "RRULE:FREQ=WEEKLY;BYDAY=TH,FR;COUNT=2815", today, tomorrow, {"2026-12-24T10:00:00"}},
        {"weekly on two days with COUNT from 2000: ended yesterday", "DTSTART:20000106T100000Z",
         "RRULE:FREQ=WEEKLY;BYDAY=TH,FR;COUNT=2814", today, tomorrow, {}},
        {"monthly by day of the month with COUNT from 2000", "DTSTART:20000124T100000Z", "RRULE:FREQ=MONTHLY;BYMONTHDAY=24;COUNT=324",
         today, tomorrow, {"2026-12-24T10:00:00"}},
        {"every fifth hour on the hour, begun long ago", "DTSTART:20000101T090000Z", "RRULE:FREQ=HOURLY;INTERVAL=5;BYMINUTE=0", today,
         tomorrow,
         {"2026-12-24T03:00:00", "2026-12-24T08:00:00", "2026-12-24T13:00:00", "2026-12-24T18:00:00", "2026-12-24T23:00:00"}},
        {"an RDATE today among many", "DTSTART:20000101T090000Z", "RDATE:20261223T090000Z,20261224T090000Z,20261226T090000Z", today,
         tomorrow, {"2026-12-24T09:00:00"}},
    };
    for (const auto& c : cases) {
        // As read, and with the month around the day worked out ahead.
        for (const bool prepared : { false, true }) {
            const auto file = IcsCalendarFile::parse(oneEvent(c.start, c.repeats), QStringLiteral("Work"));
            ASSERT_TRUE(file) << c.name;
            if (prepared)
                file->prepareSpan(c.from.addingSeconds(-15 * 86400), c.to.addingSeconds(15 * 86400));
            const QList<CalendarEvent> events = occurrences(*file, c.from, c.to);
            EXPECT_EQ(startsOf(events), joined(c.expected)) << c.name << (prepared ? ", worked out ahead" : "");
            for (const CalendarEvent& event : events) {
                EXPECT_FALSE(event.laterOccurrencesLeftOut) << c.name;
                EXPECT_FALSE(event.occurrenceCountUnchecked) << c.name;
            }
        }
    }
}

// A counted rule with BY parts is counted once; later and earlier spans of the same file
// still give exactly their occurrences, and none past the COUNT.
TEST(IcsRepeats, ACountedRuleGivesItsOccurrencesInSpansQueriedInAnyOrder)
{
    const CountingByStepsOnly exactCounts;
    // At 10:00 and 22:00 from 1 January 2000; the last one (the 19,709th) is today's 10:00.
    const auto file = IcsCalendarFile::parse(oneEvent("DTSTART:20000101T100000Z", "RRULE:FREQ=DAILY;BYHOUR=10,22;COUNT=19709"), {});
    ASSERT_TRUE(file);
    EXPECT_EQ(startsOf(occurrences(*file, utcAt(2026, 12, 17), utcAt(2026, 12, 19))),
              "2026-12-17T10:00:00 2026-12-17T22:00:00 2026-12-18T10:00:00 2026-12-18T22:00:00");
    EXPECT_EQ(startsOf(occurrences(*file, utcAt(2026, 12, 23, 12), utcAt(2027, 1, 10))), "2026-12-23T22:00:00 2026-12-24T10:00:00");
    EXPECT_EQ(startsOf(occurrences(*file, utcAt(2026, 12, 24, 12), utcAt(2027, 1, 10))), "");
    EXPECT_EQ(startsOf(occurrences(*file, utcAt(2000, 1, 1), utcAt(2000, 1, 2))), "2000-01-01T10:00:00 2000-01-01T22:00:00");
    EXPECT_EQ(startsOf(occurrences(*file, today, tomorrow)), "2026-12-24T10:00:00");
}

// More occurrences than a query gives: the first ones of the span, the last of them saying
// that later ones are left out; a COUNT that cannot be counted up to the span in time gives
// the rule's occurrences, each saying its count is unchecked.
TEST(IcsRepeats, WhatIsLeftOutIsSaidInTheOccurrences)
{
    const auto secondly = IcsCalendarFile::parse(oneEvent("DTSTART:20261224T000000Z", "RRULE:FREQ=SECONDLY"), {});
    ASSERT_TRUE(secondly);
    const QList<CalendarEvent> day = occurrences(*secondly, today, tomorrow);
    ASSERT_EQ(day.size(), IcsCalendarFile::occurrenceLimit);
    EXPECT_EQ(utcText(day.first().startDate), QStringLiteral("2026-12-24T00:00:00"));
    EXPECT_EQ(utcText(day.last().startDate), QStringLiteral("2026-12-24T00:23:59"));
    EXPECT_TRUE(day.last().laterOccurrencesLeftOut);
    EXPECT_EQ(std::count_if(day.cbegin(), day.cend(), [](const CalendarEvent& event) { return event.laterOccurrencesLeftOut; }), 1);

    // One a minute, counted through BYSECOND, from 2000: some fourteen million before today.
    const auto minutely = IcsCalendarFile::parse(oneEvent("DTSTART:20000101T000000Z", "RRULE:FREQ=MINUTELY;BYSECOND=0;COUNT=100000000"), {});
    ASSERT_TRUE(minutely);
    const QList<CalendarEvent> unchecked = occurrences(*minutely, utcAt(2026, 12, 24, 15), utcAt(2026, 12, 24, 15, 3));
    EXPECT_EQ(startsOf(unchecked), "2026-12-24T15:00:00 2026-12-24T15:01:00 2026-12-24T15:02:00");
    for (const CalendarEvent& event : unchecked) {
        EXPECT_TRUE(event.occurrenceCountUnchecked);
        EXPECT_FALSE(event.laterOccurrencesLeftOut);
    }
}

// One budget bounds the counting of a whole query, whatever its series' own limits: within a
// spent one the day's occurrences follow the rule unchecked; the next query counts on.
TEST(IcsRepeats, AQueryCountsWithinOneBudgetForAllItsSeries)
{
    const CountingByStepsOnly exactCounts;
    // Twice a day from 2000: some twenty thousand occurrences to count before today.
    const auto twiceDaily = IcsCalendarFile::parse(oneEvent("DTSTART:20000101T100000Z", "RRULE:FREQ=DAILY;BYHOUR=10,22;COUNT=100000"), {});
    ASSERT_TRUE(twiceDaily);
    const auto uncheckedCount = [](const QList<CalendarEvent>& events) {
        return std::count_if(events.cbegin(), events.cend(), [](const CalendarEvent& event) { return event.occurrenceCountUnchecked; });
    };
    {
        const IcsRepeatRule::QueryCountingBudget spent { std::chrono::milliseconds(0) };
        const QList<CalendarEvent> day = occurrences(*twiceDaily, today, tomorrow);
        EXPECT_EQ(startsOf(day), "2026-12-24T10:00:00 2026-12-24T22:00:00");
        EXPECT_EQ(uncheckedCount(day), 2);
    }
    const QList<CalendarEvent> day = occurrences(*twiceDaily, today, tomorrow);
    EXPECT_EQ(startsOf(day), "2026-12-24T10:00:00 2026-12-24T22:00:00");
    EXPECT_EQ(uncheckedCount(day), 0);
}

// A calendar of many RDATEs keeps their instants, not libical's tree of them: the span's
// occurrences are made when asked for.
TEST(IcsRepeats, ManyRdatesAreKeptAsInstantsAndOnlyTheSpansBecomeOccurrences)
{
    // One an hour from 1 January 2015 for 200,000 hours (to 2037).
    QByteArray repeats;
    repeats.reserve(200000 * 26);
    const QDateTime origin(QDate(2015, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < 200000; ++i)
        repeats += "RDATE:" + origin.addSecs(qint64(i) * 3600).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\n";
    repeats.chop(2);
    const QByteArray text = oneEvent("DTSTART:20150101T000000Z", repeats);

#ifdef __GLIBC__
    const size_t before = mallinfo2().uordblks;
#endif
    const auto file = IcsCalendarFile::parse(text, {});
    ASSERT_TRUE(file);
#ifdef __GLIBC__
    const size_t kept = mallinfo2().uordblks - before;
    // The text itself (5 MB) and eight bytes an instant; libical's tree held some 300 an RDATE.
    EXPECT_LT(kept, size_t(text.size()) + 200000u * 24) << kept << " bytes kept";
#endif
    const QList<CalendarEvent> day = occurrences(*file, today, tomorrow);
    ASSERT_EQ(day.size(), 24);
    EXPECT_EQ(utcText(day.first().startDate), QStringLiteral("2026-12-24T00:00:00"));
    EXPECT_FALSE(day.last().laterOccurrencesLeftOut);
    const QList<CalendarEvent> year = occurrences(*file, utcAt(2026, 1, 1), utcAt(2027, 1, 1));
    ASSERT_EQ(year.size(), IcsCalendarFile::occurrenceLimit);
    EXPECT_TRUE(year.last().laterOccurrencesLeftOut);
}

namespace {

// `count` dates of one an hour from 1 January 2015 in one line, comma-separated, then `last`.
QByteArray dateList(const QByteArray& name, int count, const QByteArray& last)
{
    QByteArray line = name + ':';
    const QDateTime origin(QDate(2015, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i)
        line += origin.addSecs(qint64(i) * 3600).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + ',';
    return line + last;
}

// The line folded at 75 octets as a writer folds it.
QByteArray foldedLine(const QByteArray& line)
{
    QByteArray folded = line.first(std::min<qsizetype>(75, line.size()));
    for (qsizetype at = 75; at < line.size(); at += 74)
        folded += "\r\n " + line.mid(at, 74);
    return folded;
}

}

// A date list of one RDATE or EXDATE line counts whole, however many dates it lists before the
// last, folded or not: the last date is what is still ahead.
TEST(IcsRepeats, ADateListCountsToItsLastDate)
{
    for (const int before : { 10, 600, 100000 }) {
        for (const bool fold : { false, true }) {
            SCOPED_TRACE(testing::Message() << before << " dates before, " << (fold ? "folded" : "one line"));
            const QByteArray extra = dateList("RDATE", before, "20261224T150000Z");
            const auto listed = IcsCalendarFile::parse(oneEvent("DTSTART:20141231T100000Z", fold ? foldedLine(extra) : extra), {});
            ASSERT_TRUE(listed);
            EXPECT_EQ(startsOf(occurrences(*listed, today, tomorrow)), "2026-12-24T15:00:00");

            const QByteArray exceptions = dateList("EXDATE", before, "20261224T100000Z");
            const auto excepted = IcsCalendarFile::parse(
                oneEvent("DTSTART:20141231T100000Z", "RRULE:FREQ=DAILY\r\n" + (fold ? foldedLine(exceptions) : exceptions)), {});
            ASSERT_TRUE(excepted);
            EXPECT_EQ(startsOf(occurrences(*excepted, utcAt(2026, 12, 23), utcAt(2026, 12, 26))),
                      "2026-12-23T10:00:00 2026-12-25T10:00:00");
        }
    }
}

namespace {

// A calendar of 3,000 one-hour events every five hours from 1 January 2025 (at ten past the
// hour, UTC), then events and series placed around Monday 10 March 2025: what a query finds by
// start, among the long ones, and what series bounded by their ends and starts still give.
QByteArray crowdedCalendar()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan tests//EN\r\n";
    const QDateTime origin(QDate(2025, 1, 1), QTime(0, 10), QTimeZone::utc());
    const auto stamp = [](const QDateTime& time) { return time.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1(); };
    for (int i = 0; i < 3000; ++i) {
        const QDateTime start = origin.addSecs(qint64(i) * 5 * 3600);
        text += "BEGIN:VEVENT\r\nUID:f" + QByteArray::number(i) + "\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:" + stamp(start)
            + "\r\nDTEND:" + stamp(start.addSecs(3600)) + "\r\nSUMMARY:Filler\r\nEND:VEVENT\r\n";
    }
    const auto event = [&](const char* uid, const char* lines) {
        text += QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20250101T000000Z\r\n" + lines + "SUMMARY:" + uid + "\r\nEND:VEVENT\r\n";
    };
    event("long", "DTSTART:20250228T120000Z\r\nDTEND:20250320T120000Z\r\n");                  // 20 days
    event("six", "DTSTART:20250303T130000Z\r\nDTEND:20250310T110000Z\r\n");                   // just under a week
    event("endsAtMidnight", "DTSTART:20250309T220000Z\r\nDTEND:20250310T000000Z\r\n");
    event("zeroAtMidnight", "DTSTART:20250310T000000Z\r\nDTEND:20250310T000000Z\r\n");
    event("zeroAtNextMidnight", "DTSTART:20250311T000000Z\r\nDTEND:20250311T000000Z\r\n");
    event("alsoNine", "DTSTART:20250311T090000Z\r\nDTEND:20250311T093000Z\r\n");
    event("weekly", "DTSTART:20250210T090000Z\r\nDTEND:20250210T093000Z\r\nRRULE:FREQ=WEEKLY\r\n");
    event("weekly", "RECURRENCE-ID:20250310T090000Z\r\nDTSTART:20250311T090000Z\r\nDTEND:20250311T093000Z\r\n");
    event("twice", "DTSTART:20250106T100000Z\r\nDTEND:20250106T110000Z\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20251231T235959Z\r\n");
    event("ended", "DTSTART:20250106T080000Z\r\nDTEND:20250106T083000Z\r\nRRULE:FREQ=WEEKLY;BYDAY=MO;UNTIL=20250303T230000Z\r\n");
    event("later", "DTSTART:20250311T070000Z\r\nDTEND:20250311T071500Z\r\nRRULE:FREQ=DAILY;BYHOUR=7;COUNT=3\r\n");
    event("monthly", "DTSTART:20250110T180000Z\r\nDTEND:20250110T190000Z\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=10\r\n");
    event("dated", "DTSTART:20250401T120000Z\r\nDTEND:20250401T130000Z\r\nRRULE:FREQ=WEEKLY;BYDAY=TU;COUNT=2\r\nRDATE:20250310T120000Z\r\n");
    return text + "END:VCALENDAR\r\n";
}

// "uid@start" of each event, in the order given.
QStringList found(const QList<CalendarEvent>& events)
{
    QStringList list;
    for (const CalendarEvent& event : events)
        list.append(event.id + u'@' + utcText(event.startDate));
    return list;
}

// The fillers overlapping [from, to), merged by start into `placed` (no filler starts when
// another event does).
QStringList withFillers(Date from, Date to, QList<std::pair<Date, QString>> placed)
{
    const Date origin = utcAt(2025, 1, 1, 0, 10);
    for (int i = 0; i < 3000; ++i) {
        const Date start = origin.addingSeconds(double(i) * 5 * 3600);
        if (start < to && start.addingSeconds(3600) > from)
            placed.append({ start, QStringLiteral("f%1@%2").arg(i).arg(utcText(start)) });
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList list;
    for (const auto& [start, text] : placed)
        list.append(text);
    return list;
}

}

// A query of a crowded calendar finds exactly what overlaps its span, in order of start (equal
// starts: moved occurrences first, then the file's order), whether its series were worked out
// ahead over a span holding the query's, over one that does not, or not at all.
TEST(IcsRepeats, AQueryOfACrowdedCalendarFindsExactlyWhatOverlapsItsSpan)
{
    const CountingByStepsOnly exactCounts;
    // An event found, at its start.
    const auto item = [](const char* uid, int year, int month, int day, int hour, int minute = 0) {
        const Date start = utcAt(year, month, day, hour, minute);
        return std::pair(start, QStringLiteral("%1@%2").arg(QLatin1String(uid), utcText(start)));
    };
    QList<std::pair<Date, QString>> june;
    for (QDate day(2025, 6, 1); day < QDate(2025, 7, 1); day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Monday)
            june.append(item("weekly", 2025, 6, day.day(), 9));
        if (day.dayOfWeek() == Qt::Monday || day.dayOfWeek() == Qt::Wednesday)
            june.append(item("twice", 2025, 6, day.day(), 10));
    }
    june.append(item("monthly", 2025, 6, 10, 18));
    const struct {
        const char* name;
        Date from;
        Date to;
        QList<std::pair<Date, QString>> placed; // besides the fillers; equal starts in their order
    } cases[] = {
        { "the crowded Monday", utcAt(2025, 3, 10), utcAt(2025, 3, 11),
          { item("long", 2025, 2, 28, 12), item("six", 2025, 3, 3, 13), item("zeroAtMidnight", 2025, 3, 10, 0),
            item("twice", 2025, 3, 10, 10), item("dated", 2025, 3, 10, 12), item("monthly", 2025, 3, 10, 18) } },
        { "the Tuesday after", utcAt(2025, 3, 11), utcAt(2025, 3, 12),
          { item("long", 2025, 2, 28, 12), item("zeroAtNextMidnight", 2025, 3, 11, 0), item("later", 2025, 3, 11, 7),
            item("weekly", 2025, 3, 11, 9), item("alsoNine", 2025, 3, 11, 9) } },
        { "the hour before the Monday", utcAt(2025, 3, 9, 23), utcAt(2025, 3, 10),
          { item("long", 2025, 2, 28, 12), item("six", 2025, 3, 3, 13), item("endsAtMidnight", 2025, 3, 9, 22) } },
        { "June", utcAt(2025, 6, 1), utcAt(2025, 7, 1), june },
        { "a Monday after the twice-weekly series ended", utcAt(2026, 1, 5), utcAt(2026, 1, 6), { item("weekly", 2026, 1, 5, 9) } },
        { "a tenth far after what was worked out", utcAt(2026, 8, 10), utcAt(2026, 8, 11),
          { item("weekly", 2026, 8, 10, 9), item("monthly", 2026, 8, 10, 18) } },
    };
    const QByteArray text = crowdedCalendar();
    const auto asRead = IcsCalendarFile::parse(text, QStringLiteral("Crowded"));
    const auto aroundMarch = IcsCalendarFile::parse(text, QStringLiteral("Crowded"));
    const auto untilMondayNoon = IcsCalendarFile::parse(text, QStringLiteral("Crowded"));
    ASSERT_TRUE(asRead && aroundMarch && untilMondayNoon);
    aroundMarch->prepareSpan(utcAt(2024, 3, 10), utcAt(2026, 4, 1));
    untilMondayNoon->prepareSpan(utcAt(2024, 1, 1), utcAt(2025, 3, 10, 12));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList expected = withFillers(c.from, c.to, c.placed);
        for (const auto& [way, file] : { std::pair("as read", asRead.get()), std::pair("worked out around March", aroundMarch.get()),
                                         std::pair("worked out until the Monday's noon", untilMondayNoon.get()) }) {
            SCOPED_TRACE(way);
            QList<CalendarEvent> events;
            file->appendEvents(c.from, c.to, {}, events);
            IcsCalendarFile::orderByStart(events);
            EXPECT_EQ(found(events).join(u' ').toStdString(), expected.join(u' ').toStdString());
        }
    }
}
