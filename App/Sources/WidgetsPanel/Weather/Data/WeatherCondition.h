#pragma once

#include "Clock/Date.h"

#include <QString>
#include <QTimeZone>

#include <optional>

// The nine conditions the weather views draw, folded from WMO weather codes.
enum class WeatherCondition { clear, partlyCloudy, cloudy, fog, drizzle, rain, snow, thunderstorm, unknown };

// Night, dawn, day or dusk at the forecast's place.
enum class WeatherDayPhase { night, dawn, day, dusk };

// A reading the service gave no code for has no condition (std::nullopt): not `unknown`, which
// a code outside the table is, and never the clear sky of code 0. Its name and symbol are a
// dash, as a missing number's text is.
namespace WeatherConditions {

// Codes outside 0...99 and codes the table leaves open are `unknown`; no code, no condition.
std::optional<WeatherCondition> fromWmoCode(std::optional<int> code);
// The localised name ("Partly Cloudy"; `unknown` reads "Cloudy"; none "\u2014").
QString displayName(std::optional<WeatherCondition> condition);
// The symbol drawn for the condition, in its night form where there is one ("minus" for none).
QString symbolName(std::optional<WeatherCondition> condition, bool isNight);
// The sky picture behind the detail page ("WeatherSkyClearDay", ...); none has unknown's.
QString skyImageName(std::optional<WeatherCondition> condition, WeatherDayPhase phase);

}

namespace WeatherDayPhases {

// With both sun times: dawn from 50 min before to 35 min after sunrise, dusk likewise
// around sunset, day in between, night otherwise (bounds included). Without either: the
// local clock in `zone` (05:30 dawn, 08:00 day, 18:00 dusk, 20:30 night).
WeatherDayPhase resolve(Date now, std::optional<Date> sunrise, std::optional<Date> sunset, const QTimeZone& zone);

}
