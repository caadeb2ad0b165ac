#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <compare>

// An instant as seconds since 2001-01-01 00:00:00 UTC, kept as a double so sub-second
// precision survives (QDateTime stops at milliseconds). The Notification Center and
// WhatsApp databases, and our own JSON files, count time this way.
struct Date {
    double secondsSinceReferenceDate = 0;

    // Seconds between 1970-01-01 and 2001-01-01.
    static constexpr double unixOffset = 978307200.0;

    static Date fromUnixSeconds(double seconds) { return {seconds - unixOffset}; }
    static Date fromQDateTime(const QDateTime& dateTime);

    double unixSeconds() const { return secondsSinceReferenceDate + unixOffset; }
    QDateTime toQDateTime() const;
    Date addingSeconds(double seconds) const { return {secondsSinceReferenceDate + seconds}; }
    double secondsSince(Date other) const { return secondsSinceReferenceDate - other.secondsSinceReferenceDate; }

    // The shortest decimal that reads back as the same double, ".0" kept for whole numbers.
    QString shortestText() const;

    auto operator<=>(const Date&) const = default;
};

// The shortest decimal text that reads back as `value`; a whole number keeps ".0"
// ("2.0", "7.25", "1e+21" stays as written by the shortest form).
QString shortestDecimalText(double value);
