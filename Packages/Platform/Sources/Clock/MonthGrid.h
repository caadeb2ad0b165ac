#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>

// A month grid's dates: six whole weeks from the first weekday on or before the 1st. The
// widgets' month calendar and the reminder cards' date picker lay their days out by it.
namespace MonthGrid {

// The first day of the month holding `day`.
QDate startOfMonth(QDate day);
// The 42 days in display order, row by row.
QList<QDate> days(QDate month, Qt::DayOfWeek firstWeekday);
// The seven very short stand-alone weekday symbols, the first weekday first.
QStringList weekdaySymbols(const QLocale& locale, Qt::DayOfWeek firstWeekday);

}
