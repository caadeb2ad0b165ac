#pragma once

#include "Clock/Date.h"

#include <QString>
#include <QTimeZone>

#include <optional>

// The nine conditions the weather views draw, folded from WMO weather codes.
enum class WeatherCondition { clear, partlyCloudy, cloudy, fog, drizzle, rain, snow, thunderstorm, unknown };

// Night, dawn, day or dusk at the forecast's place.
enum class WeatherDayPhase { night, dawn, day, dusk };

namespace WeatherConditions {

// The code of a day the service gave none for: outside the table, so it reads `unknown`.
inline constexpr int noCode = -1;

// Codes outside 0...99 and codes the table leaves open are `unknown`.
WeatherCondition fromWmoCode(int code);
// The localised name ("Partly Cloudy"; `unknown` reads "Cloudy").
QString displayName(WeatherCondition condition);
// The symbol drawn for the condition, in its night form where there is one.
QString symbolName(WeatherCondition condition, bool isNight);
// The sky picture behind the detail page ("WeatherSkyClearDay", ...).
QString skyImageName(WeatherCondition condition, WeatherDayPhase phase);

}

namespace WeatherDayPhases {

// With both sun times: dawn from 50 min before to 35 min after sunrise, dusk likewise
// around sunset, day in between, night otherwise (bounds included). Without either: the
// local clock in `zone` (05:30 dawn, 08:00 day, 18:00 dusk, 20:30 night).
WeatherDayPhase resolve(Date now, std::optional<Date> sunrise, std::optional<Date> sunset, const QTimeZone& zone);

}
