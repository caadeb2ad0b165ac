/*
 * Lists the snooze choices, converts them to and from their text names, and computes the target
 * time of each, or none when the choice does not apply.
 */
#include "RemindersKit/SnoozeOption.h"

#include "Clock/CalendarMath.h"

namespace Snooze {

QList<SnoozeOption> allOptions()
{
    return {SnoozeOption::in15Minutes, SnoozeOption::in1Hour, SnoozeOption::thisEvening, SnoozeOption::tomorrowMorning,
            SnoozeOption::nextWeek};
}

QString rawValue(SnoozeOption option)
{
    switch (option) {
    case SnoozeOption::in15Minutes: return QStringLiteral("in15Minutes");
    case SnoozeOption::in1Hour: return QStringLiteral("in1Hour");
    case SnoozeOption::thisEvening: return QStringLiteral("thisEvening");
    case SnoozeOption::tomorrowMorning: return QStringLiteral("tomorrowMorning");
    case SnoozeOption::nextWeek: return QStringLiteral("nextWeek");
    }
    return {};
}

std::optional<SnoozeOption> fromRawValue(const QString& raw)
{
    // Searches by rawValue, so a new option is recognised only once it is in both allOptions and
    // rawValue.
    for (SnoozeOption option : allOptions()) {
        if (rawValue(option) == raw)
            return option;
    }
    return std::nullopt;
}

std::optional<Date> date(SnoozeOption option, Date from, const QTimeZone& zone, const QLocale& locale)
{
    const QDate today = CalendarMath::dayOf(from, zone);
    switch (option) {
    case SnoozeOption::in15Minutes:
        return from.addingSeconds(900);
    case SnoozeOption::in1Hour:
        return from.addingSeconds(3600);
    case SnoozeOption::thisEvening: {
        const auto evening = CalendarMath::dateAt(today, 18, 0, 0, zone);
        // At 17:30 exactly 1800 seconds remain and the choice stands; at 17:31 it is gone. After
        // 18:00 the difference is negative, which this test covers too.
        if (!evening || evening->secondsSince(from) < 1800)
            return std::nullopt;
        return evening;
    }
    case SnoozeOption::tomorrowMorning:
        return CalendarMath::dateAt(today.addDays(1), 9, 0, 0, zone);
    case SnoozeOption::nextWeek: {
        const int firstDay = int(locale.firstDayOfWeek());
        // Days since the week began; the added 7 keeps the remainder from going negative. On a
        // Wednesday (3) with weeks from Sunday (7) it is 3, so the target is 4 days on. On the
        // first weekday itself it is 0, giving a full week.
        const int back = (today.dayOfWeek() - firstDay + 7) % 7;
        return CalendarMath::dateAt(today.addDays(7 - back), 9, 0, 0, zone);
    }
    }
    return std::nullopt;
}

}
