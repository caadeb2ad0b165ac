#pragma once

#include "Clock/Date.h"

#include <QList>
#include <QString>

#include <optional>

// One incomplete reminder as matching sees it.
struct ReminderCandidate {
    QString id;
    std::optional<QString> externalID;
    QString title;
    std::optional<Date> dueDate;
    friend bool operator==(const ReminderCandidate&, const ReminderCandidate&) = default;
};

// Which reminder a Reminders notification is about: the one whose identifier holds the
// UUID of the notification's reminder link, else the one with its title (due nearest to
// the notification).
namespace ReminderMatcher {

// The last UUID in the text, upper-cased.
std::optional<QString> uuid(const QString& text);
std::optional<ReminderCandidate> bestMatch(const std::optional<QString>& link, const QString& title, Date notifiedAt,
                                           const QList<ReminderCandidate>& candidates);

}
