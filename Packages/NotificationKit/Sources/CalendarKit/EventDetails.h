#pragma once

#include "Clock/Date.h"

#include <QString>
#include <QUrl>

#include <optional>

// The user's own answer to an invitation.
enum class CalendarRSVPStatus { accepted, declined, tentative };

// An event's video-meeting link and the name of its service ("Join Zoom").
struct MeetingLink {
    QUrl url;
    QString serviceName;
    friend bool operator==(const MeetingLink&, const MeetingLink&) = default;
};

// What the calendar knows about the event behind a notification, as plain values.
struct EventDetails {
    struct CalendarColor {
        double red = 0;
        double green = 0;
        double blue = 0;
        friend bool operator==(const CalendarColor&, const CalendarColor&) = default;
    };

    QString id;
    QString title;
    QString calendarName;
    std::optional<CalendarColor> calendarColor;
    std::optional<Date> startDate;
    std::optional<Date> endDate;
    bool isAllDay = false;
    std::optional<QString> location;      // trimmed; absent when empty
    std::optional<QString> organizerName;
    std::optional<QString> notes;         // trimmed; absent when empty
    std::optional<CalendarRSVPStatus> responseStatus;
    bool isInvitation = false;
    std::optional<MeetingLink> meeting;

    // The notes, unless they only repeat the notification's body (trimmed, case-sensitive).
    std::optional<QString> distinctNotes(const std::optional<QString>& body) const;

    friend bool operator==(const EventDetails&, const EventDetails&) = default;
};
