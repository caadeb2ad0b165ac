#pragma once

// The calendar and reminder cards in the gallery, light and dark: "calendar-card" (the
// answer row in each of its states, the fall-back row and Join) and "reminder-card" (each
// phase of the row, the overdue reminder, the snooze list at 17:45 and the custom picker).
namespace CalendarReminderScenes {

void add();

}
