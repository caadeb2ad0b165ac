#pragma once

#include "Clock/Date.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// One event occurrence as matching sees it.
struct EventCandidate {
    QString id;
    QString title;
    std::optional<Date> startDate;
    bool isPendingInvitation = false;
    friend bool operator==(const EventCandidate&, const EventCandidate&) = default;
};

// Which event a Calendar notification is about: its title, exactly (ignoring surrounding
// white space and case), and of several the one starting nearest to the time its texts
// mention ("Tomorrow at 3:30 PM"), or else nearest to its delivery.
namespace EventMatcher {

// The start the subtitle mentions, else the one the body mentions.
std::optional<Date> startHint(const std::optional<QString>& subtitle, const std::optional<QString>& body,
                              Date notifiedAt, const QTimeZone& zone);
std::optional<Date> parseStart(const QString& text, Date notifiedAt, const QTimeZone& zone);

// Pending invitations come first, but with a hint only those within a day of it: an
// invitation weeks away must not take the answer meant for the occurrence the
// notification names.
std::optional<EventCandidate> bestMatch(const QString& title, Date notifiedAt, std::optional<Date> startHint,
                                        const QList<EventCandidate>& candidates);

inline constexpr double invitationHintWindow = 86400;

}
