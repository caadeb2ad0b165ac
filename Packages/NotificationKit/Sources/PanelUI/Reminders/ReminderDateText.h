#pragma once

#include "Clock/Date.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

// The short relative date of the reminder views: the time alone (or "Today") on `now`'s
// day; otherwise "Tomorrow", "Yesterday" or a short date ("Tue, Mar 17"), followed by ", "
// and the time when the time of day matters.
namespace ReminderDateText {

QString shortText(Date date, Date now, bool hasTime, const QTimeZone& zone, const QLocale& locale);

}
