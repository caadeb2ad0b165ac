#include "TimeFixtures.h"
#include "WidgetsPanel/Time/SystemCalendar.h"
#include "WidgetsPanel/DayProgress/DayProgressSchedule.h"

#include <gtest/gtest.h>

using namespace DayProgressSchedule;

namespace {

const char* const berlin = "Europe/Berlin";

QString wall(Date date, const SystemCalendar& calendar)
{
    return calendar.local(date).toString("MM-dd HH:mm");
}

}

TEST(DayProgressSchedule, WorkingDaysFromStoredMinutes)
{
    struct Case {
        const char* zone;
        QDate day;
        qint64 start;
        qint64 end;
        const char* from;
        const char* to;
        int segments;
    } cases[] = {
        { berlin, QDate(2024, 5, 15), defaultStartMinutes, defaultEndMinutes, "05-15 09:00", "05-15 18:00", 9 },
        { berlin, QDate(2024, 5, 15), 540, 540, "05-15 09:00", "05-15 09:15", 1 },
        { berlin, QDate(2024, 5, 15), 600, 300, "05-15 10:00", "05-15 10:15", 1 },
        { berlin, QDate(2024, 5, 15), 1424, 1439, "05-15 23:44", "05-15 23:59", 1 },
        { berlin, QDate(2024, 5, 15), 570, 615, "05-15 09:30", "05-15 10:15", 2 },
        { berlin, QDate(2024, 5, 15), 570, 1035, "05-15 09:30", "05-15 17:15", 9 },
        // Out of range, taken as stored.
        { berlin, QDate(2024, 5, 15), -60, 1080, "05-14 23:00", "05-15 18:00", 19 },
        { berlin, QDate(2024, 5, 15), 540, 1500, "05-15 09:00", "05-16 01:00", 16 },
        { berlin, QDate(2024, 5, 15), 2000, 0, "05-16 09:20", "05-16 09:35", 1 },
        // Clock changes at night: elapsed minutes, so the clock shows other times.
        { "America/New_York", QDate(2024, 3, 10), 540, 1080, "03-10 10:00", "03-10 19:00", 9 },
        { berlin, QDate(2024, 10, 27), 540, 1080, "10-27 08:00", "10-27 17:00", 9 },
        // Half-hour zone: the hours still fall on the clock's hours.
        { "Asia/Kolkata", QDate(2024, 5, 15), 570, 690, "05-15 09:30", "05-15 11:30", 3 },
        { "UTC", QDate(2024, 5, 15), 540, 1080, "05-15 09:00", "05-15 18:00", 9 },
    };
    for (const Case& c : cases) {
        const FixedSystemCalendar calendar(QTimeZone(c.zone), QLocale("en_US"));
        const Day working = day(c.start, c.end, *calendar.dateAt(c.day, 12, 0), calendar);
        EXPECT_EQ(wall(working.start, calendar), c.from) << c.zone << " " << c.start << "/" << c.end;
        EXPECT_EQ(wall(working.end, calendar), c.to) << c.zone << " " << c.start << "/" << c.end;
        const auto segments = working.hourSegments(calendar);
        ASSERT_EQ(segments.size(), c.segments) << c.zone << " " << c.start << "/" << c.end;
        EXPECT_EQ(segments.first().first, working.start);
        EXPECT_EQ(segments.last().second, working.end);
        for (qsizetype i = 1; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].first, segments[i - 1].second);
            EXPECT_EQ(calendar.local(segments[i].first).time().minute(), 0);
        }
    }
}

TEST(DayProgressSchedule, PhaseAndProgressAtTheEdges)
{
    const FixedSystemCalendar calendar(QTimeZone(berlin), QLocale("en_US"));
    const Day working = day(540, 1080, at(berlin, 2024, 5, 15, 12, 0), calendar);
    struct Case {
        Date at;
        Phase phase;
        double progress;
    } cases[] = {
        { at(berlin, 2024, 5, 15, 8, 59, 59), Before{ 1 }, 0 },
        { at(berlin, 2024, 5, 15, 9, 0), During{ 0, 9 * 3600 }, 0 },
        { at(berlin, 2024, 5, 15, 13, 30), During{ 4.5 * 3600, 4.5 * 3600 }, 0.5 },
        { at(berlin, 2024, 5, 15, 18, 0), After{}, 1 },
        { at(berlin, 2024, 5, 15, 7, 30), Before{ 5400 }, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(working.phase(c.at), c.phase) << c.at.shortestText().toStdString();
        EXPECT_DOUBLE_EQ(working.progress(c.at), c.progress);
    }
}

TEST(DayProgressSchedule, StoredMinutesOfAnySizeNeverFail)
{
    const FixedSystemCalendar calendar(QTimeZone(berlin), QLocale("en_US"));
    const Date noon = at(berlin, 2024, 5, 15, 12, 0);
    const qint64 huge = std::numeric_limits<qint64>::max();
    const qint64 tiny = std::numeric_limits<qint64>::min();
    for (const auto& [start, end] : { std::pair{ huge, huge }, std::pair{ huge - 5, qint64(0) }, std::pair{ tiny, tiny },
                                      std::pair{ qint64(0), huge }, std::pair{ tiny, huge } }) {
        const Day working = day(start, end, noon, calendar);
        EXPECT_LE(working.start, working.end);
        // A day the calendar cannot form ends where it starts: no length, progress 1.
        const double progress = working.progress(noon);
        EXPECT_GE(progress, 0);
        EXPECT_LE(progress, 1);
        const auto segments = working.hourSegments(calendar);
        EXPECT_LE(segments.size(), 24 * 7 + 1);
        if (working.start == working.end) {
            EXPECT_TRUE(segments.isEmpty());
            EXPECT_EQ(progress, 1);
        }
    }
}
