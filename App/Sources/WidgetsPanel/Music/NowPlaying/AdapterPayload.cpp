#include "WidgetsPanel/Music/NowPlaying/AdapterPayload.h"

#include <QDateTime>

#include <cmath>

namespace AdapterPayload {

std::optional<double> seconds(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

bool isPlaying(const QJsonObject& payload)
{
    const QJsonValue playing = payload.value(QLatin1String("playing"));
    if (playing.isBool())
        return playing.toBool();
    const auto rate = seconds(payload.value(QLatin1String("playbackRate")));
    return rate && *rate > 0;
}

double elapsed(const QJsonObject& payload, Date now)
{
    if (const auto live = seconds(payload.value(QLatin1String("elapsedTimeNow"))))
        return *live;
    const double elapsedTime = seconds(payload.value(QLatin1String("elapsedTime"))).value_or(0);
    if (!isPlaying(payload))
        return elapsedTime;
    const auto stamp = date(payload.value(QLatin1String("timestamp")));
    if (!stamp)
        return elapsedTime;
    return elapsedTime + now.secondsSince(*stamp);
}

std::optional<Date> date(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // Internet date-time only: a date, "T", a time and a zone ("Z" or an offset).
    static const QRegularExpression internetDateTime(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})$"));
    if (!internetDateTime.match(text).hasMatch())
        return std::nullopt;
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return Date::fromQDateTime(parsed);
}

QString timestampText(Date date)
{
    return date.toQDateTime().toUTC().toString(Qt::ISODateWithMs);
}

}
