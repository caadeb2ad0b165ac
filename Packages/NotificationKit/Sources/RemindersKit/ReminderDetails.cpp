/*
 * Maps a stored priority number to a level and its marks, and decides whether an open reminder
 * with a due date is past it.
 */
#include "RemindersKit/ReminderDetails.h"

#include "Clock/CalendarMath.h"

ReminderDetails::Priority ReminderDetails::priorityFromStoreValue(int value)
{
    if (value >= 1 && value <= 4)
        return Priority::high;
    if (value == 5)
        return Priority::medium;
    if (value >= 6 && value <= 9)
        return Priority::low;
    return Priority::none;
}

QString ReminderDetails::marks(Priority priority)
{
    switch (priority) {
    case Priority::none: return {};
    case Priority::low: return QStringLiteral("!");
    case Priority::medium: return QStringLiteral("!!");
    case Priority::high: return QStringLiteral("!!!");
    }
    return {};
}

bool ReminderDetails::isOverdue(Date now, const QTimeZone& zone) const
{
    if (isCompleted || !dueDate)
        return false;
    if (hasDueTime)
        return *dueDate < now;
    // A day-only date at 00:00 on the 10th is not overdue at 15:00 that day; it becomes so at
    // 00:00 on the 11th.
    return *dueDate < CalendarMath::startOfDay(now, zone);
}
