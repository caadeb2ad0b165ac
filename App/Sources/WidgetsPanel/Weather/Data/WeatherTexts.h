#pragma once

#include "WidgetsPanel/Weather/Data/WeatherData.h"

#include <QColor>
#include <QString>

#include <optional>

// The words and figures of the weather detail page that are not plain unit texts.
namespace WeatherTexts {

// "Wind makes it feel colder." (2 °C or more below), "Humidity makes it feel warmer." (2 °C
// or more above), "Similar to the actual temperature."; empty without an apparent temperature.
QString feelsLikeCaption(const WeatherData& weather);
// "Low" under 3, "Moderate" under 6, "High" under 8, "Very High" under 11, else "Extreme".
QString uvLevel(double index);
// "From the north", ... of the direction the wind comes from, in eight sectors.
QString compassDirection(double degrees);
// "1013 hPa", whatever the unit; an em dash without a value.
QString pressure(std::optional<double> hectopascals);
// The whole UV index ("3"); an em dash without a value.
QString uvIndex(std::optional<double> index);

// The colour of a Celsius temperature on the week's range bars, in six bands.
QColor rangeColor(double celsius);

// Where a day's range sits on a bar `width` wide shared by the week.
struct RangeBarGeometry {
    double fillX = 0;
    double fillWidth = 0;
    std::optional<double> markerX; // the 6 pt marker's left edge, for today only
    friend bool operator==(const RangeBarGeometry&, const RangeBarGeometry&) = default;
};
RangeBarGeometry rangeBar(double low, double high, double lowest, double highest, std::optional<double> current,
                          double width);

}
