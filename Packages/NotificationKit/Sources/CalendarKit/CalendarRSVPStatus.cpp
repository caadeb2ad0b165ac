/*
 * Converts an invitation answer between the forms it takes: stored text, the participant status a
 * store writes, the label shown to the user, and the action of a notification. The functions keep
 * no state and can be called in any order; reading text back goes through the same function that
 * writes it, so the two directions cannot drift apart.
 */
#include "CalendarKit/CalendarRSVPStatus.h"

#include <QCoreApplication>

namespace CalendarRSVP {

QString rawValue(CalendarRSVPStatus status)
{
    switch (status) {
    case CalendarRSVPStatus::accepted: return QStringLiteral("accepted");
    case CalendarRSVPStatus::declined: return QStringLiteral("declined");
    case CalendarRSVPStatus::tentative: return QStringLiteral("tentative");
    }
    return {};
}

std::optional<CalendarRSVPStatus> fromRawValue(const QString& raw)
{
    for (auto status : {CalendarRSVPStatus::accepted, CalendarRSVPStatus::declined, CalendarRSVPStatus::tentative}) {
        if (rawValue(status) == raw)
            return status;
    }
    return std::nullopt;
}

ParticipantStatus participantStatus(CalendarRSVPStatus status)
{
    // Relies on the answers being numbered 0, 1, 2 as accepted, declined, tentative, so declined
    // gives 1 + 2 = 3. Reordering either enum would write a different answer without a compile
    // error.
    return ParticipantStatus(int(status) + 2);
}

QString displayName(CalendarRSVPStatus status)
{
    switch (status) {
    case CalendarRSVPStatus::accepted: return QCoreApplication::translate("CalendarKit", "Accepted");
    case CalendarRSVPStatus::declined: return QCoreApplication::translate("CalendarKit", "Declined");
    case CalendarRSVPStatus::tentative: return QCoreApplication::translate("CalendarKit", "Maybe");
    }
    return {};
}

std::optional<CalendarRSVPStatus> fromAction(const QString& title, const QString& identifier)
{
    const QString loweredIdentifier = identifier.toLower();
    const QString loweredTitle = title.isEmpty() ? loweredIdentifier : title.toLower();
    auto either = [&](const char* part) {
        return loweredTitle.contains(QLatin1String(part)) || loweredIdentifier.contains(QLatin1String(part));
    };
    // The first test that hits wins, so text containing both "accept" and "decline" counts as
    // accepted. Title "Maybe" with an empty identifier falls through to tentative.
    if (either("accept"))
        return CalendarRSVPStatus::accepted;
    if (either("decline"))
        return CalendarRSVPStatus::declined;
    if (either("tentativ") || either("maybe"))
        return CalendarRSVPStatus::tentative;
    return std::nullopt;
}

}
