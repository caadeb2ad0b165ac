#include "Clock/Date.h"

#include <charconv>
#include <cmath>

Date Date::fromQDateTime(const QDateTime& dateTime)
{
    return fromUnixSeconds(double(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

QDateTime Date::toQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(unixSeconds() * 1000.0)), QTimeZone::utc());
}

QString Date::shortestText() const
{
    return shortestDecimalText(secondsSinceReferenceDate);
}

// In plain notation from 0.0001 up to 1e16 ("786000000.0", as item ids hold dates), with an
// exponent beyond ("1e+21").
QString shortestDecimalText(double value)
{
    // Plain notation for the magnitudes dates and counts have; the shortest form alone
    // would write a round 786000000 as "7.86e+08". Beyond them the exponent keeps it short.
    const double magnitude = std::abs(value);
    const bool plain = magnitude < 1e16 && (magnitude == 0 || magnitude >= 1e-4);
    char buffer[400];
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}
