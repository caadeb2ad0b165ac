#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The unit the weather texts are written in: the locale's choice, Celsius or Fahrenheit.
// Stored by its raw text under "widgetsPanel.weather.unit".
enum class WeatherUnit { system, celsius, fahrenheit };

namespace WeatherUnits {

inline const QString defaultsKey = QStringLiteral("widgetsPanel.weather.unit");

QString rawValue(WeatherUnit unit);
// Nothing for a text that names no unit (the stored preference then reads `system`).
std::optional<WeatherUnit> fromRawValue(const QString& text);

// Fahrenheit for `fahrenheit`, and for `system` where the locale measures the US way.
bool usesFahrenheit(WeatherUnit unit, const QLocale& locale = QLocale());
// "22°", "-3°": whole degrees, halves away from zero, no unit letter.
QString temperature(WeatherUnit unit, double celsius, const QLocale& locale = QLocale());
// "15 km/h" or "6 mph".
QString wind(WeatherUnit unit, double kmh, const QLocale& locale = QLocale());
// "58%".
QString percent(double value);

}
