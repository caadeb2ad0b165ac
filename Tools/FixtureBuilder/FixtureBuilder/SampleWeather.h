#pragma once

#include <QString>

// The weather widget of a sample home: the city Lisbon, and the forecast and geocoding
// service at the local weather-stub-server (127.0.0.1:8908) that scripts/run starts.
namespace SampleWeather {

inline constexpr quint16 stubPort = 8908;

void write(const QString& root);

}
