#pragma once

#include "StubHttpServer.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

// Answers of the forecast and geocoding service in its wire format, for Lisbon and Porto,
// with every date moved so that the forecast starts on `today`.
namespace WeatherRecordings {

// "lisbon" or "porto"; an empty answer for any other.
QByteArray forecast(const QString& city, QDate today);
// The same with the current values of the hour under way at `now` in Lisbon (what the
// stub server answers).
QByteArray forecastNow(const QString& city, const QDateTime& now);
// The search answer for a city name (any case); one without results for other names.
QByteArray search(const QString& name);

// Makes `server` answer /v1/search by the name asked and /v1/forecast by the place, at the
// moment `now` gives (the wall clock when none).
void install(StubHttpServer& server, std::function<QDateTime()> now = {});
// 14:20 today in Lisbon: what tests fix the answers at.
QDateTime afternoon();

}
