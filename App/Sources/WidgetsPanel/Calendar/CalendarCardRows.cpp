#include "WidgetsPanel/Calendar/CalendarCardRows.h"

#include <algorithm>

namespace CalendarCardRows {

QList<Row> rows(const QList<UpcomingEvent>& events, const QList<DueReminder>& reminders)
{
    const qsizetype eventCap = reminders.isEmpty() ? 3 : 2;
    const qsizetype eventCount = std::min(events.size(), eventCap);
    const qsizetype reminderCount = std::min(reminders.size(), 3 - eventCount);
    QList<Row> result;
    for (qsizetype i = 0; i < eventCount; ++i)
        result.append(events[i]);
    for (qsizetype i = 0; i < reminderCount; ++i)
        result.append(reminders[i]);
    return result;
}

QString id(const Row& row)
{
    if (const auto* event = std::get_if<UpcomingEvent>(&row))
        return QStringLiteral("e-") + event->id;
    return QStringLiteral("r-") + std::get<DueReminder>(row).id;
}

}
