/*
 * Pins down how instants and wall-clock times convert into each other around clock changes, and
 * where the week starts. Zone and locale are fixed for each calendar, so the machine's own
 * settings play no part. The last test is the exception: it changes the TZ variable of the process
 * and puts it back at the end.
 */
#include "TimeFixtures.h"
#include "WidgetsPanel/Time/SystemCalendar.h"

#include <gtest/gtest.h>

TEST(SystemCalendar, DaysOfClockChangesAreAsLongAsTheClockSays)
{
    struct Case {
        const char* zone;
        QDate day;
        double hours;
    } cases[] = {
        { "America/New_York", QDate(2024, 3, 10), 23 },
        { "Europe/Berlin", QDate(2024, 10, 27), 25 },
        { "Asia/Kolkata", QDate(2024, 3, 10), 24 },
        { "UTC", QDate(2024, 10, 27), 24 },
    };
    for (const Case& c : cases) {
        const FixedSystemCalendar calendar(QTimeZone(c.zone), QLocale("en_US"));
        const Date noon = *calendar.dateAt(c.day, 12, 0);
        EXPECT_EQ(calendar.dayOf(noon), c.day) << c.zone;
        // A 23-hour day gives 82800 s; adding a flat 24 hours to midnight would land at 01:00 on
        // the next day.
        EXPECT_EQ(calendar.startOfNextDay(noon).secondsSince(calendar.startOfDay(noon)), c.hours * 3600) << c.zone;
    }
}

TEST(SystemCalendar, SkippedAndRepeatedWallClockTimes)
{
    const FixedSystemCalendar newYork(QTimeZone("America/New_York"), QLocale("en_US"));
    // Clocks jump from 02:00 to 03:00, so 02:30 resolves to the end of the gap, not to 03:30.
    EXPECT_EQ(newYork.dateAt(QDate(2024, 3, 10), 2, 30), at("America/New_York", 2024, 3, 10, 3, 0));
    const FixedSystemCalendar berlin(QTimeZone("Europe/Berlin"), QLocale("de_DE"));
    // 02:30 happens twice; the first is still summer time (UTC+2).
    EXPECT_EQ(berlin.dateAt(QDate(2024, 10, 27), 2, 30), at("UTC", 2024, 10, 27, 0, 30));
    EXPECT_EQ(berlin.local(at("UTC", 2024, 10, 27, 1, 30)).time(), QTime(2, 30));
    EXPECT_FALSE(berlin.dateAt(QDate(2024, 10, 27), 24, 0).has_value());
}

TEST(SystemCalendar, FirstWeekdayFollowsTheLocaleUnlessSet)
{
    FixedSystemCalendar calendar(QTimeZone::utc(), QLocale("en_US"));
    EXPECT_EQ(calendar.firstWeekday(), Qt::Sunday);
    calendar.setLocale(QLocale("de_DE"));
    EXPECT_EQ(calendar.firstWeekday(), Qt::Monday);
    calendar.setFirstWeekday(Qt::Saturday);
    EXPECT_EQ(calendar.firstWeekday(), Qt::Saturday);
}

TEST(SystemCalendar, TheSystemsFollowsTheProcessZone)
{
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    const Date instant = at("UTC", 2024, 5, 1, 20, 0);
    // 20:00 UTC is 01:30 the next day at +5:30, but still 16:00 on 1 May in New York.
    EXPECT_EQ(SystemCalendar::current().dayOf(instant), QDate(2024, 5, 2));
    qputenv("TZ", "America/New_York");
    EXPECT_EQ(SystemCalendar::current().dayOf(instant), QDate(2024, 5, 1));
    // A null value means TZ was not set, which differs from set but empty, so it is removed again.
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
}
