#pragma once

#include <QVariant>

#include <optional>

// How a preference reads a stored value of any kind, the way the platform's user-defaults
// readers do: a number or a numeric text counts by its value, "YES"/"true" texts count as
// true, anything unreadable reads as false or 0. Only the reading at start-up uses these;
// nothing is ever rewritten.
namespace DefaultsReadings {
bool boolean(const QVariant& value);
qint64 integer(const QVariant& value);
double floatingPoint(const QVariant& value);
// Only a Boolean, or a number equal to 0 or 1; anything else is unreadable.
std::optional<bool> strictBoolean(const QVariant& value);
// Only a number with a whole value.
std::optional<qint64> wholeNumber(const QVariant& value);
}
