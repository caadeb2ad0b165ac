#pragma once

#include "Clock/Date.h"

#include <QDateTime>
#include <QTimeZone>

// Instants written as wall-clock times in a named zone, so a table reads as a calendar does.
inline Date at(const char* zone, int year, int month, int day, int hour, int minute, double second = 0)
{
    const QDateTime wall(QDate(year, month, day), QTime(hour, minute), QTimeZone(QByteArray(zone)));
    return Date::fromQDateTime(wall).addingSeconds(second);
}
