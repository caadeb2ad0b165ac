#pragma once

#include "WidgetsPanel/Calendar/Data/CalendarItems.h"

#include <QList>
#include <variant>

// The calendar card's list: at most three rows, the next events first and then the
// reminders due today; with a reminder due, at least one reminder row.
namespace CalendarCardRows {

using Row = std::variant<UpcomingEvent, DueReminder>;

// `reminders` are those due today when reminder access is granted, else none.
QList<Row> rows(const QList<UpcomingEvent>& events, const QList<DueReminder>& reminders);
// "e-<event id>" or "r-<reminder id>".
QString id(const Row& row);

}
