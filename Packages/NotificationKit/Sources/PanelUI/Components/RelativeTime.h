#pragma once

#include "Clock/Date.h"

#include <QString>

#include <functional>

// The time stamp of a card: "now" under a minute, else a short relative text ("5 min. ago").
namespace RelativeTime {

// A relative-date formatter at one unit style.
using Formatter = std::function<QString(Date date, Date now)>;

// The locale's abbreviated and short styles, counting in the largest unit of which at least
// one whole has passed (seconds, minutes, hours, days, weeks, months, years).
QString abbreviated(Date date, Date now);
QString shortStyle(Date date, Date now);

// The abbreviated text, or the short one when the abbreviated starts with a sign
// ("-", "+" or U+2212), which some locales put in front of the number.
QString text(Date date, Date now, const Formatter& primary = abbreviated, const Formatter& fallback = shortStyle);
// What the label shows: "now" for dates under 60 s old (and future ones).
QString label(Date date, Date now, const Formatter& primary = abbreviated, const Formatter& fallback = shortStyle);

}
