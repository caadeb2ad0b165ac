#include "WeatherRecordings.h"

#include <QFile>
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

QByteArray search(const QString& name)
{
    const QString city = name.trimmed().toLower();
    if (city == QLatin1String("lisbon") || city == QLatin1String("porto"))
        return recording(QStringLiteral("search-%1.json").arg(city));
    return recording(QStringLiteral("search-none.json"));
}

void install(StubHttpServer& server)
{
    server.setResponder(QStringLiteral("/v1/search"), [](const StubHttpServer::Request& request) {
        return StubHttpServer::Answer::json(search(request.queryValue(QStringLiteral("name"))));
    });
    server.setResponder(QStringLiteral("/v1/forecast"), [](const StubHttpServer::Request& request) {
        // Porto lies north of 40°; everything else is answered with Lisbon's weather.
        const double latitude = request.queryValue(QStringLiteral("latitude")).toDouble();
        const QString city = latitude > 40 ? QStringLiteral("porto") : QStringLiteral("lisbon");
        return StubHttpServer::Answer::json(forecast(city, QDate::currentDate()));
    });
}

}
