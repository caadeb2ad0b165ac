#include "WeatherRecordings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>
#include <QUrlQuery>

namespace {

QByteArray recording(const QString& name)
{
    QFile file(QStringLiteral(":/weather-recordings/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recordings were made on 2024-06-01 and cover seven days.
QByteArray rebased(QByteArray body, QDate today)
{
    const QDate recorded(2024, 6, 1);
    for (int day = 0; day < 7; ++day)
        body.replace(recorded.addDays(day).toString(Qt::ISODate).toLatin1(),
                     today.addDays(day).toString(Qt::ISODate).toLatin1());
    return body;
}

}

namespace WeatherRecordings {

QByteArray forecast(const QString& city, QDate today)
{
    if (city != QLatin1String("lisbon") && city != QLatin1String("porto"))
        return {};
    return rebased(recording(QStringLiteral("forecast-%1.json").arg(city)), today);
}

QByteArray forecastNow(const QString& city, const QDateTime& now)
{
    const QTimeZone zone("Europe/Lisbon");
    const QDateTime local = now.toTimeZone(zone);
    QJsonObject answer = QJsonDocument::fromJson(forecast(city, local.date())).object();
    if (answer.isEmpty())
        return {};
    // The current values of the hour under way, so the reading fits the time of day.
    const QJsonObject hourly = answer.value(QStringLiteral("hourly")).toObject();
    const int hour = local.time().hour();
    QJsonObject current = answer.value(QStringLiteral("current")).toObject();
    const double temperature = hourly.value(QStringLiteral("temperature_2m")).toArray().at(hour).toDouble();
    current.insert(QStringLiteral("time"), local.toString(QStringLiteral("yyyy-MM-dd'T'HH:00")));
    current.insert(QStringLiteral("temperature_2m"), temperature);
    current.insert(QStringLiteral("apparent_temperature"), std::round((temperature - 1.3) * 10) / 10);
    current.insert(QStringLiteral("weather_code"), hourly.value(QStringLiteral("weather_code")).toArray().at(hour));
    answer.insert(QStringLiteral("current"), current);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QByteArray search(const QString& name)
{
    const QString city = name.trimmed().toLower();
    if (city == QLatin1String("lisbon") || city == QLatin1String("porto"))
        return recording(QStringLiteral("search-%1.json").arg(city));
    return recording(QStringLiteral("search-none.json"));
}

QDateTime afternoon()
{
    const QTimeZone zone("Europe/Lisbon");
    return QDateTime(QDateTime::currentDateTime().toTimeZone(zone).date(), QTime(14, 20), zone);
}

void install(StubHttpServer& server, std::function<QDateTime()> now)
{
    if (!now)
        now = [] { return QDateTime::currentDateTime(); };
    server.setResponder(QStringLiteral("/v1/search"), [](const StubHttpServer::Request& request) {
        return StubHttpServer::Answer::json(search(request.queryValue(QStringLiteral("name"))));
    });
    server.setResponder(QStringLiteral("/v1/forecast"), [now](const StubHttpServer::Request& request) {
        // Porto lies north of 40°; everything else is answered with Lisbon's weather.
        const double latitude = request.queryValue(QStringLiteral("latitude")).toDouble();
        const QString city = latitude > 40 ? QStringLiteral("porto") : QStringLiteral("lisbon");
        return StubHttpServer::Answer::json(forecastNow(city, now()));
    });
}

}
