#pragma once

#include "Clock/Date.h"

#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

// Dates written in a locale's own order and punctuation, from a set of named fields (an ICU
// skeleton: "EEEjmm" gives "Tue 3:30 PM" in US English and "Di., 15:30" in German), and the
// time of day in the locale's short style without seconds.
namespace DateText {

// `date` in `zone`, written with the fields of `skeleton`; empty when the locale has no
// pattern for them.
QString skeleton(Date date, const QString& skeleton, const QLocale& locale, const QTimeZone& zone);
// `time` in the locale's short style, always without seconds (Qt's C locale writes them in
// its short format).
QString shortTime(QTime time, const QLocale& locale);
// The locale's short time format without its seconds field.
QString shortTimeFormat(const QLocale& locale);

}
