#pragma once

#include "CalendarStore/CalendarStoreTypes.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

struct icalcomponent_impl;
using icalcomponent = struct icalcomponent_impl;

// One iCalendar file read through libical: a calendar (its RFC 7986 NAME and COLOR) of
// events and to-dos. Not thread-safe; the folder uses it on one thread at a time.
class IcsCalendarFile {
public:
    // Parses `text`; none when it holds no calendar at all.
    static std::unique_ptr<IcsCalendarFile> parse(const QByteArray& text, const QString& fallbackTitle);
    ~IcsCalendarFile();

    const CalendarSource& source() const { return m_source; }
    // Whether libical met lines it could not read: such a file is read but never written,
    // since writing it back would drop those lines.
    bool hasUnreadableLines() const { return m_hasUnreadableLines; }

    // Occurrences overlapping [start, end) (repeats expanded, overrides and exceptions
    // applied), `addresses` naming the user (lower-case, without "mailto:").
    void appendEvents(Date start, Date end, const QSet<QString>& addresses, QList<CalendarEvent>& into) const;
    // The event or to-do with this UID; a repeating event as its first occurrence.
    std::optional<CalendarItem> item(const QString& uid, const QSet<QString>& addresses) const;
    bool contains(const QString& uid) const;
    void appendIncompleteReminders(QList<CalendarReminder>& into) const;

    // Edits of the parsed text; false (with `error` set) when the item cannot take them.
    bool setInvitationStatus(const QString& uid, std::optional<Date> occurrenceStart, ParticipantStatus status,
                             const QSet<QString>& addresses, QString& error);
    bool saveReminder(const CalendarReminder& reminder, Date now, QString& error);
    // The calendar as iCalendar text.
    QByteArray text() const;

    // The most occurrences one repeating event yields per query.
    static constexpr int occurrenceLimit = 5000;

private:
    IcsCalendarFile() = default;

    icalcomponent* m_root = nullptr;
    CalendarSource m_source;
    bool m_hasUnreadableLines = false;
};

// "mailto:Anna@Example.com" -> "anna@example.com".
QString normalizedCalendarAddress(const QString& calAddress);
