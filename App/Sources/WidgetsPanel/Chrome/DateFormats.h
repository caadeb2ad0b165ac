#pragma once

#include "Clock/Date.h"

#include <QLocale>
#include <QString>
#include <QTime>

class SystemCalendar;

// Dates and numbers as the widgets write them, in the calendar's zone and locale: dates
// from a set of named fields in the locale's own order and punctuation ("EEEEdMMMM" gives
// "Monday, December 15" in US English and "Montag, 15. Dezember" in German).
namespace DateFormats {

// `date` written with the fields of the ICU skeleton `skeleton`.
QString skeleton(Date date, const QString& skeleton, const SystemCalendar& calendar);
// The time of day in the locale's short style, no date ("9:00 AM", "09:00").
QString shortTime(Date date, const SystemCalendar& calendar);
// `time` in the locale's short style, always without seconds (Qt's C locale writes them
// in its short format).
QString shortTime(QTime time, const QLocale& locale);
// The locale's short time format without its seconds field.
QString shortTimeFormat(const QLocale& locale);
// A fraction as a whole percentage in the locale's percent format ("42%", "42 %").
QString percent(double fraction, const QLocale& locale);
// A number with its sign always written ("+5", "−3", "+5.5" with the locale's marks).
QString signedNumber(double value, int maxFractionDigits, const QLocale& locale);

}
