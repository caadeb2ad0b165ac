#pragma once

#include "CalendarKit/EventDetails.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// The texts of the event block a calendar card shows under the notification's own texts.
namespace EventDetailsText {

// "All day"; the start's time alone on `now`'s day, else weekday and time ("Tue 3:30 PM");
// then " – " and the end (its time alone on the start's day, else in the weekday form) when
// the event ends after it starts. None without a start.
std::optional<QString> timeSpan(const EventDetails& details, Date now, const QTimeZone& zone, const QLocale& locale);
// The location, unless one of the notification's texts already holds it (any letter case).
std::optional<QString> distinctLocation(const EventDetails& details, const QList<std::optional<QString>>& notificationText);
// "From <organizer>" on an invitation whose organizer has a name.
std::optional<QString> organizer(const EventDetails& details);

// An answer as the event block and the confirmation label show it.
struct ResponseLabel {
    QString title;  // "Accepted", "Declined", "Maybe"
    QString symbol; // "checkmark.circle.fill", ...
    QString tone;   // "positive" (green), "secondary", "warning" (orange)
};
ResponseLabel answerLabel(CalendarRSVPStatus status);
// The user's answer, only on invitations that have one.
std::optional<ResponseLabel> responseLabel(const EventDetails& details);

}
