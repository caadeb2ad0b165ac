#pragma once

#include "CalendarKit/EventDetails.h"
#include "CalendarStore/CalendarStoreTypes.h"

#include <QString>

#include <optional>

// The three invitation answers: raw values "accepted", "declined", "tentative", written
// to the store as participant status 2, 3 and 4.
namespace CalendarRSVP {

QString rawValue(CalendarRSVPStatus status);
std::optional<CalendarRSVPStatus> fromRawValue(const QString& raw);
ParticipantStatus participantStatus(CalendarRSVPStatus status);
// "Accepted", "Declined", "Maybe".
QString displayName(CalendarRSVPStatus status);

// The answer a notification's own action stands for: its title (or, when empty, its
// identifier) or its identifier containing "accept", "decline", "tentativ" or "maybe".
std::optional<CalendarRSVPStatus> fromAction(const QString& title, const QString& identifier);

}
