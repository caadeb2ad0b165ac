#pragma once

#include "Clock/Date.h"

#include <QString>

// The sample home's calendars (Library/Calendars, one .ics file each): Work (coloured) with
// "Team standup" four minutes from `now`, organized by the user with a video link as its
// location, the unanswered invitation "Design review" tomorrow 15:30-16:30, an accepted
// weekly series with a left-out and a moved week, a cancelled, a declined and an all-day
// event, a running one and the next after a free half hour; Home (no colour) and Sport;
// the grey Reminders list with "Call the plumber" due in 30 minutes and the overdue, high
// priority "Pay the electricity bill" with a time and a location alarm. Calendar access
// is granted and the user's address is "me@example.com".
namespace SampleCalendars {

// The plumber's reminder, whose UUID the sample Reminders notification links to.
inline const QString plumberReminderID = QStringLiteral("5F1E2A6B-93C4-4D7E-8A21-0B6C3D9E4F17");

void write(const QString& userHome, Date now);

// When the sample's events and reminders fall, for the rows that announce them.
Date standupStart(Date now);
Date reviewStart(Date now);
Date plumberDue(Date now);

}
