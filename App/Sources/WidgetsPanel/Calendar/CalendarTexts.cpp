#include "WidgetsPanel/Calendar/CalendarTexts.h"

#include "WidgetsPanel/Time/SystemCalendar.h"
#include "WidgetsPanel/Chrome/DateFormats.h"

#include <QCoreApplication>

namespace CalendarTexts {

namespace {

QString timeRange(const UpcomingEvent& event, const SystemCalendar& calendar)
{
    return DateFormats::shortTime(event.start, calendar) + QStringLiteral(" \u2013 ") + DateFormats::shortTime(event.end, calendar);
}

}

QString eventTime(const UpcomingEvent& event, Date now, const SystemCalendar& calendar)
{
    QString prefix;
    if (calendar.dayOf(event.start) != calendar.dayOf(now) && event.start >= now)
        prefix = calendar.locale().dayName(calendar.local(event.start).date().dayOfWeek(), QLocale::LongFormat) + QStringLiteral(" · ");
    return prefix + agendaTime(event, calendar);
}

QString agendaTime(const UpcomingEvent& event, const SystemCalendar& calendar)
{
    QString time = event.isAllDay ? QCoreApplication::translate("CalendarWidget", "All day") : timeRange(event, calendar);
    if (event.occurrenceCountUnchecked)
        time += QStringLiteral(" · ") + QCoreApplication::translate("CalendarWidget", "May be past the series' end");
    if (event.laterOccurrencesLeftOut)
        time += QStringLiteral(" · ") + QCoreApplication::translate("CalendarWidget", "Later repeats not shown");
    return time;
}

QString reminderDue(const DueReminder& reminder, bool showsDay, Date now, const SystemCalendar& calendar)
{
    const QString time = DateFormats::shortTime(reminder.due, calendar);
    if (reminder.due < calendar.startOfDay(now)) {
        const QString day = DateFormats::skeleton(reminder.due, QStringLiteral("dMMM"), calendar);
        return reminder.hasDueTime ? QCoreApplication::translate("CalendarWidget", "Overdue · %1, %2").arg(day, time) : QCoreApplication::translate("CalendarWidget", "Overdue · %1").arg(day);
    }
    if (showsDay)
        return reminder.hasDueTime ? time : QCoreApplication::translate("CalendarWidget", "All day");
    return reminder.hasDueTime ? QCoreApplication::translate("CalendarWidget", "Reminder · %1").arg(time) : QCoreApplication::translate("CalendarWidget", "Reminder · Today");
}

QString dayTitle(Date day, Date now, const SystemCalendar& calendar)
{
    const QString date = DateFormats::skeleton(day, QStringLiteral("EEEEdMMMM"), calendar);
    const QDate shown = calendar.dayOf(day);
    const QDate today = calendar.dayOf(now);
    if (shown == today)
        return QCoreApplication::translate("CalendarWidget", "Today · %1").arg(date);
    if (shown == today.addDays(1))
        return QCoreApplication::translate("CalendarWidget", "Tomorrow · %1").arg(date);
    return date;
}

QString monthTitle(Date month, const SystemCalendar& calendar)
{
    return DateFormats::skeleton(month, QStringLiteral("MMMMy"), calendar);
}

QString calendarAppNotOpened()
{
    return QCoreApplication::translate("CalendarWidget", "No app could open Calendar. Set up a calendar app and try again.");
}

QString remindersAppNotOpened()
{
    return QCoreApplication::translate("CalendarWidget", "No app could open Reminders. Set up a calendar app and try again.");
}

}
