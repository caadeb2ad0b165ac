#include "CalendarKit/EventMatcher.h"

#include "Clock/CalendarMath.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace EventMatcher {

std::optional<Date> parseStart(const QString& text, Date notifiedAt, const QTimeZone& zone)
{
    const QString lowered = text.toLower();
    QDate day = CalendarMath::dayOf(notifiedAt, zone);
    if (lowered.contains(QLatin1String("tomorrow")))
        day = day.addDays(1);
    else if (lowered.contains(QLatin1String("yesterday")))
        day = day.addDays(-1);

    static const QRegularExpression time(QStringLiteral("(\\d{1,2}):(\\d{2})\\s*(am|pm)?"));
    const QRegularExpressionMatch match = time.match(lowered);
    if (match.hasMatch()) {
        int hour = match.captured(1).toInt();
        const int minute = match.captured(2).toInt();
        const QString meridiem = match.captured(3);
        if (meridiem == QLatin1String("pm") && hour < 12)
            hour += 12;
        else if (meridiem == QLatin1String("am") && hour == 12)
            hour = 0;
        return CalendarMath::dateAt(day, hour, minute, 0, zone);
    }
    if (lowered.contains(QLatin1String("today")) || lowered.contains(QLatin1String("tomorrow"))
        || lowered.contains(QLatin1String("yesterday")))
        return CalendarMath::dateAt(day, 0, 0, 0, zone);
    return std::nullopt;
}

std::optional<Date> startHint(const std::optional<QString>& subtitle, const std::optional<QString>& body,
                              Date notifiedAt, const QTimeZone& zone)
{
    for (const auto& text : {subtitle, body}) {
        if (!text || text->isEmpty())
            continue;
        if (auto hint = parseStart(*text, notifiedAt, zone))
            return hint;
    }
    return std::nullopt;
}

std::optional<EventCandidate> bestMatch(const QString& title, Date notifiedAt, std::optional<Date> startHint,
                                        const QList<EventCandidate>& candidates)
{
    const QString key = title.trimmed().toLower();
    if (key.isEmpty())
        return std::nullopt;
    QList<EventCandidate> matches;
    for (const EventCandidate& candidate : candidates) {
        if (candidate.title.trimmed().toLower() == key)
            matches.append(candidate);
    }
    if (matches.isEmpty())
        return std::nullopt;

    QList<EventCandidate> pending;
    for (const EventCandidate& candidate : std::as_const(matches)) {
        if (!candidate.isPendingInvitation)
            continue;
        const bool nearHint = !startHint
            || (candidate.startDate && std::abs(candidate.startDate->secondsSince(*startHint)) <= invitationHintWindow);
        if (nearHint)
            pending.append(candidate);
    }
    const QList<EventCandidate>& pool = pending.isEmpty() ? matches : pending;

    const Date target = startHint.value_or(notifiedAt);
    auto distance = [&](const EventCandidate& candidate) {
        return candidate.startDate ? std::abs(candidate.startDate->secondsSince(target)) : std::numeric_limits<double>::max();
    };
    const EventCandidate* winner = &pool.first();
    for (const EventCandidate& candidate : pool) {
        if (distance(candidate) < distance(*winner))
            winner = &candidate;
    }
    return *winner;
}

}
