#pragma once

#include "Clock/Date.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// The fixed snooze choices of a reminder card, and the moment each stands for.
enum class SnoozeOption { in15Minutes, in1Hour, thisEvening, tomorrowMorning, nextWeek };

namespace Snooze {

QList<SnoozeOption> allOptions();
QString rawValue(SnoozeOption option);
std::optional<SnoozeOption> fromRawValue(const QString& raw);

// The target from `from`: +15 min, +1 h, 18:00 today (only while at least 30 min away),
// 09:00 tomorrow, 09:00 on the first day of next week (the locale's first weekday).
// Times a clock change skips become the next existing time.
std::optional<Date> date(SnoozeOption option, Date from, const QTimeZone& zone, const QLocale& locale = QLocale());

}
