#include "Clock/Clock.h"
#include "Clock/Date.h"

#include <gtest/gtest.h>

TEST(Date, ShortestDecimalTextReadsBackAndKeepsWholeNumbersDecimal)
{
    const struct { double value; const char* text; } cases[] = {
        { 0.0, "0.0" },
        { 2.0, "2.0" },
        { -3.0, "-3.0" },
        { 7.25, "7.25" },
        { 0.1, "0.1" },
        { 722343533.123456, "722343533.123456" },
        // Round dates stay in plain notation, as the ids that hold them must.
        { 786000000.0, "786000000.0" },
        { -786000000.0, "-786000000.0" },
        { 1e15, "1000000000000000.0" },
        { 0.0001, "0.0001" },
        { 1e-5, "1e-05" },
        { 1e21, "1e+21" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortestDecimalText(c.value), QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(shortestDecimalText(c.value).toDouble(), c.value);
    }
}

TEST(Date, ConvertsBetweenReferenceAndUnixTime)
{
    EXPECT_EQ(Date{0}.toQDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_DOUBLE_EQ(Date::fromUnixSeconds(978307200.5).secondsSinceReferenceDate, 0.5);
    const QDateTime moment(QDate(2026, 12, 16), QTime(3, 4, 5, 678), QTimeZone::utc());
    EXPECT_EQ(Date::fromQDateTime(moment).toQDateTime(), moment);
}

TEST(Clock, FixedClockStaysWhereSetAndAdvances)
{
    FixedClock clock(Date{100});
    EXPECT_EQ(clock.now(), Date{100});
    clock.advance(2.5);
    EXPECT_EQ(clock.now(), Date{102.5});
    clock.set(Date{-1});
    EXPECT_EQ(clock.now(), Date{-1});
    EXPECT_GT(Clock::system().now().secondsSinceReferenceDate, 8e8); // after 2026
}
