#include "Clock/MonthGrid.h"

namespace MonthGrid {

QDate startOfMonth(QDate day)
{
    return day.isValid() ? QDate(day.year(), day.month(), 1) : day;
}

QList<QDate> days(QDate month, Qt::DayOfWeek firstWeekday)
{
    const QDate first = startOfMonth(month);
    if (!first.isValid())
        return {};
    const int leading = (first.dayOfWeek() - int(firstWeekday) + 7) % 7;
    const QDate start = first.addDays(-leading);
    QList<QDate> result;
    result.reserve(42);
    for (int i = 0; i < 42; ++i) {
        const QDate day = start.addDays(i);
        if (day.isValid())
            result.append(day);
    }
    return result;
}

QStringList weekdaySymbols(const QLocale& locale, Qt::DayOfWeek firstWeekday)
{
    QStringList symbols;
    for (int i = 0; i < 7; ++i) {
        const int weekday = (int(firstWeekday) - 1 + i) % 7 + 1; // Qt: Monday = 1
        symbols.append(locale.standaloneDayName(weekday, QLocale::NarrowFormat));
    }
    return symbols;
}

}
