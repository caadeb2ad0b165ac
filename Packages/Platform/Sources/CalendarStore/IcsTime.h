#pragma once

#include "Clock/Date.h"

#include <libical/ical.h>

#include <QString>
#include <QTimeZone>

#include <optional>

// Times as the calendar files write them, read as instants.
namespace IcsTime {

// The zone a TZID names: a known zone of that name or its Windows name, else the user's.
QTimeZone zone(const QString& tzid);

// A date or date-time value as an instant: dates at midnight in the user's zone, times in
// their own zone (the file's VTIMEZONE or a known zone of that name), floating times in
// the user's zone.
std::optional<Date> instant(icaltimetype time, const QString& tzid);

// The wall-clock time's seconds counted as if it were UTC, and back: repeats of a fixed
// length step the wall clock, as the file writes its times.
qint64 wallSeconds(const icaltimetype& time);
icaltimetype wallTime(qint64 seconds, const icaltimetype& like);

// The property's TZID parameter; empty without one.
QString tzidOf(icalproperty* property);

// `value` divided by `by` (positive), rounded down: wall-clock seconds before 1970 count too.
qint64 floorDiv(qint64 value, qint64 by);

}
