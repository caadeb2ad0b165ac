/*
 * Finds the candidate for a notification in two passes: by the link's UUID, then by equal title,
 * where the due date nearest to the notification decides.
 */
#include "RemindersKit/ReminderMatcher.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ReminderMatcher {

std::optional<QString> uuid(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"));
    std::optional<QString> last;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext())
        last = matches.next().captured(0).toUpper();
    return last;
}

std::optional<ReminderCandidate> bestMatch(const std::optional<QString>& link, const QString& title, Date notifiedAt,
                                           const QList<ReminderCandidate>& candidates)
{
    if (link) {
        if (const auto wanted = uuid(*link)) {
            // Both sides are upper-cased, so case never matters. A UUID that no candidate holds
            // falls through to the title.
            for (const ReminderCandidate& candidate : candidates) {
                if (candidate.id.toUpper().contains(*wanted)
                    || (candidate.externalID && candidate.externalID->toUpper().contains(*wanted)))
                    return candidate;
            }
        }
    }
    const QString key = title.trimmed().toLower();
    // A blank title would otherwise match every untitled reminder.
    if (key.isEmpty())
        return std::nullopt;
    QList<ReminderCandidate> kept;
    for (const ReminderCandidate& candidate : candidates) {
        if (candidate.title.trimmed().toLower() == key)
            kept.append(candidate);
    }
    if (kept.isEmpty())
        return std::nullopt;
    // An undated reminder gets the largest distance, so any dated one with the same title beats
    // it.
    auto distance = [&](const ReminderCandidate& candidate) {
        return candidate.dueDate ? std::abs(candidate.dueDate->secondsSince(notifiedAt)) : std::numeric_limits<double>::max();
    };
    const ReminderCandidate* winner = &kept.first();
    for (const ReminderCandidate& candidate : kept) {
        // Strictly less: with one due 10 minutes before and one 10 minutes after, the earlier in
        // the list stays.
        if (distance(candidate) < distance(*winner))
            winner = &candidate;
    }
    return *winner;
}

}
