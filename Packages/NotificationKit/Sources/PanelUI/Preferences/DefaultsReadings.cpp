/*
 * Turns a stored QVariant of unknown kind into a bool, integer or double, testing its type in a
 * fixed order: Boolean, then number, then text. The lenient readers fall back to false or 0,
 * sharing one text parser and one double-to-integer conversion. The strict readers return no value
 * instead, so the caller can apply its own default.
 */
#include "PanelUI/Preferences/DefaultsReadings.h"

#include "Defaults/UserDefaults.h"

#include <cmath>
#include <limits>
#include <optional>

namespace DefaultsReadings {

namespace {

// The leading number of a text ("12abc" reads 12, "abc" reads 0), like the platform's.
double leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    while (end < trimmed.size() && (trimmed[end].isDigit() || trimmed[end] == u'.'))
        ++end;
    bool ok = false;
    const double number = trimmed.left(end).toDouble(&ok);
    return ok ? number : 0.0;
}

qint64 truncated(double number)
{
    if (!std::isfinite(number))
        return 0;
    // The maximum rounds up to 2^63 as a double, so >= also catches that value; casting it to
    // qint64 would be undefined.
    if (number >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (number <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(number);
}

}

bool boolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (UserDefaults::isNumber(value))
        return value.toDouble() != 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        // Any text beginning with y or t counts, so "Yes" is true. "no" falls through to the
        // number test and gives false, and "-1" gives true.
        if (text.startsWith(u'y') || text.startsWith(u't'))
            return true;
        return leadingNumber(text) != 0;
    }
    return false;
}

qint64 integer(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (UserDefaults::isNumber(value))
        return truncated(value.toDouble());
    if (value.typeId() == QMetaType::QString)
        return truncated(leadingNumber(value.toString()));
    return 0;
}

double floatingPoint(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (UserDefaults::isNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return leadingNumber(value.toString());
    return 0;
}

std::optional<bool> strictBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Texts are not accepted: "true" gives no value here although boolean() reads it as true.
    if (UserDefaults::isNumber(value) && (value.toDouble() == 0 || value.toDouble() == 1))
        return value.toDouble() == 1;
    return std::nullopt;
}

std::optional<qint64> wholeNumber(const QVariant& value)
{
    if (!UserDefaults::isNumber(value))
        return std::nullopt;
    const double number = value.toDouble();
    // Infinity equals its own truncation, so it needs the separate finite test. 5.0 gives 5 and
    // 5.5 gives no value.
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    return truncated(number);
}

}
