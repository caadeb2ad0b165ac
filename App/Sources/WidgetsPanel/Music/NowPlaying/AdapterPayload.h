#pragma once

#include "Clock/Date.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Single values out of a now-playing payload (one merged JSON object of the adapter's
// stream). A value of another JSON type counts as missing.
namespace AdapterPayload {

// A finite number of seconds; integers read as doubles; strings such as "12" do not read.
std::optional<double> seconds(const QJsonValue& value);
// "playing" when it is a boolean, else whether "playbackRate" is above 0.
bool isPlaying(const QJsonObject& payload);
// The position the payload stands for at `now`: "elapsedTimeNow" when present, else
// "elapsedTime" (or 0) plus the time since "timestamp" while playing. May be negative.
double elapsed(const QJsonObject& payload, Date now);
// An ISO 8601 moment with or without fractional seconds.
std::optional<Date> date(const QJsonValue& value);
// `date` written back with fractional seconds, as "timestamp" holds it.
QString timestampText(Date date);

}
