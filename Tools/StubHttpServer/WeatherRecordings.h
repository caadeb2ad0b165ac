#pragma once

#include "StubHttpServer.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// Answers of the forecast and geocoding service in its wire format, for Lisbon and Porto,
// with every date moved so that the forecast starts on `today`.
namespace WeatherRecordings {

// "lisbon" or "porto"; an empty answer for any other.
QByteArray forecast(const QString& city, QDate today);
// The search answer for a city name (any case); one without results for other names.
QByteArray search(const QString& name);

// Makes `server` answer /v1/search by the name asked and /v1/forecast by the place.
void install(StubHttpServer& server);

}
