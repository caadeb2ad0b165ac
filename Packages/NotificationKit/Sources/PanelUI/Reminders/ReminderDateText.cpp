/*
 * Picks the wording by comparing calendar days in the given zone, not hours elapsed.
 */
#include "PanelUI/Reminders/ReminderDateText.h"

#include "Clock/CalendarMath.h"
#include "Clock/DateText.h"

#include <QCoreApplication>

namespace ReminderDateText {

QString shortText(Date date, Date now, bool hasTime, const QTimeZone& zone, const QLocale& locale)
{
    const QString time = DateText::shortTime(date.toQDateTime().toTimeZone(zone).time(), locale);
    const QDate day = CalendarMath::dayOf(date, zone);
    const QDate today = CalendarMath::dayOf(now, zone);
    if (day == today)
        return hasTime ? time : QCoreApplication::translate("ReminderDateText", "Today");
    // Near midnight few minutes can separate two days: with `now` at 23:50 on Monday, a reminder
    // due at 00:10 on Tuesday reads "Tomorrow", followed by its time if hasTime is set.
    QString dayText;
    if (day == today.addDays(1))
        dayText = QCoreApplication::translate("ReminderDateText", "Tomorrow");
    else if (day == today.addDays(-1))
        dayText = QCoreApplication::translate("ReminderDateText", "Yesterday");
    else
        dayText = DateText::skeleton(date, QStringLiteral("EEEdMMM"), locale, zone);
    return hasTime ? dayText + QStringLiteral(", ") + time : dayText;
}

}
