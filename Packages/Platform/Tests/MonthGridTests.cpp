#include "Clock/MonthGrid.h"

#include <gtest/gtest.h>

// The grid of May 2024 (the 1st a Wednesday) and of September 2024 (the 1st a Sunday, the
// 30th a Monday) for each first weekday: where the six weeks start, and the header.
TEST(MonthGrid, DaysStartOnTheFirstWeekdayOnOrBeforeTheFirst)
{
    const struct {
        QDate month;
        Qt::DayOfWeek firstWeekday;
        QDate firstShown;
    } cases[] = {
        { QDate(2024, 5, 15), Qt::Sunday, QDate(2024, 4, 28) },
        { QDate(2024, 5, 15), Qt::Monday, QDate(2024, 4, 29) },
        { QDate(2024, 5, 15), Qt::Saturday, QDate(2024, 4, 27) },
        { QDate(2024, 5, 15), Qt::Wednesday, QDate(2024, 5, 1) },
        // The 1st on the first weekday begins the grid; a day later it ends the first row.
        { QDate(2024, 9, 1), Qt::Sunday, QDate(2024, 9, 1) },
        { QDate(2024, 9, 30), Qt::Monday, QDate(2024, 8, 26) },
        { QDate(2024, 9, 1), Qt::Saturday, QDate(2024, 8, 31) },
    };
    for (const auto& c : cases) {
        const QList<QDate> days = MonthGrid::days(c.month, c.firstWeekday);
        ASSERT_EQ(days.size(), 42) << c.month.toString(Qt::ISODate).toStdString() << " " << c.firstWeekday;
        EXPECT_EQ(days.first(), c.firstShown) << c.month.toString(Qt::ISODate).toStdString() << " " << c.firstWeekday;
        EXPECT_EQ(days.last(), c.firstShown.addDays(41));
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(days[row * 7].dayOfWeek(), int(c.firstWeekday)) << "row " << row;
        EXPECT_TRUE(days.contains(MonthGrid::startOfMonth(c.month)));
        EXPECT_TRUE(days.contains(QDate(c.month.year(), c.month.month(), c.month.daysInMonth())));
    }
    EXPECT_TRUE(MonthGrid::days(QDate(), Qt::Monday).isEmpty());
}

TEST(MonthGrid, WeekdaySymbolsBeginWithTheFirstWeekday)
{
    const struct {
        const char* locale;
        Qt::DayOfWeek firstWeekday;
        QStringList symbols;
    } cases[] = {
        { "en_US", Qt::Sunday, { "S", "M", "T", "W", "T", "F", "S" } },
        { "en_GB", Qt::Monday, { "M", "T", "W", "T", "F", "S", "S" } },
        { "de_DE", Qt::Monday, { "M", "D", "M", "D", "F", "S", "S" } },
        { "en_US", Qt::Saturday, { "S", "S", "M", "T", "W", "T", "F" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthGrid::weekdaySymbols(QLocale(QString::fromLatin1(c.locale)), c.firstWeekday), c.symbols) << c.locale << " " << c.firstWeekday;
}
