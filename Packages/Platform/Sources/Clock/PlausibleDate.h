#pragma once

#include "Clock/Date.h"

// About three centuries either side of 2001 (1700 to 2300): the span in which a date read
// from a file, a preference or an answer is believed; further out it is damage, not a date.
namespace PlausibleDate {

inline constexpr double span = 300 * 365.2425 * 86400;

inline bool contains(Date date)
{
    return date.secondsSinceReferenceDate >= -span && date.secondsSinceReferenceDate <= span;
}

}
