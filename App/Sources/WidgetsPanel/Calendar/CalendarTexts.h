#pragma once

#include "WidgetsPanel/Calendar/Data/CalendarItems.h"

#include <QString>

class SystemCalendar;

// The texts of the calendar card, agenda and reminder rows, computed from `now` at each
// redraw. Fixed words are translated (the English text is the key).
namespace CalendarTexts {

// The card's event line: "Wednesday · " before an event of a later day; "All day", or the
// short start and end times joined by an en dash.
QString eventTime(const UpcomingEvent& event, Date now, const SystemCalendar& calendar);
// An agenda row's time line: "All day" or the two times (no weekday); for an occurrence of
// a series read only in part, " · May be past the series' end" or " · Later repeats not
// shown" after them.
QString agendaTime(const UpcomingEvent& event, const SystemCalendar& calendar);
// A reminder's due line: "Overdue · 3 Dec, 9:00" before today; else with `showsDay` the
// time or "All day", on the card "Reminder · Today" or "Reminder · 9:00".
QString reminderDue(const DueReminder& reminder, bool showsDay, Date now, const SystemCalendar& calendar);
// The agenda's heading: "Today · Monday, December 15", "Tomorrow · …", or the date alone.
QString dayTitle(Date day, Date now, const SystemCalendar& calendar);
// The month and year in the locale's order ("December 2026").
QString monthTitle(Date month, const SystemCalendar& calendar);
// Why Open Calendar (Open Reminders) opened nothing: no app on this desktop took it.
QString calendarAppNotOpened();
QString remindersAppNotOpened();

}
