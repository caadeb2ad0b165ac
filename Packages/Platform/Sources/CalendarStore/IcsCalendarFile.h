#pragma once

#include "CalendarStore/CalendarStoreTypes.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

struct icalcomponent_impl;
using icalcomponent = struct icalcomponent_impl;

// One iCalendar file read through libical: a calendar (its RFC 7986 NAME and COLOR) of
// events and to-dos. What the queries need is taken out of libical's tree when the file is
// read and the tree let go (it costs many times the text); an edit reads the text again.
// Not thread-safe; the folder uses it on one thread at a time.
class IcsCalendarFile {
public:
    // Parses `text`; none when it holds no calendar at all. `calendarID` becomes the source's
    // id (CalendarSource::id): what tells this calendar from another of the same title.
    static std::unique_ptr<IcsCalendarFile> parse(const QByteArray& text, const QString& fallbackTitle, const QString& calendarID = {});
    ~IcsCalendarFile();

    const CalendarSource& source() const { return m_source; }
    // Whether libical met lines it could not read (an empty value aside, which loses
    // nothing). Writes splice the file's text, so only the events and to-dos holding such
    // lines are never changed; everything else can be.
    bool hasUnreadableLines() const { return m_hasUnreadableLines; }

    // The addresses that are the user in this calendar, found in the file itself: the
    // address the calendar is named after ("X-WR-CALNAME" of an exported primary
    // calendar), else the one address that is an attendee or the organizer of every
    // event with attendees. Empty when neither tells.
    const QSet<QString>& ownAddresses() const { return m_ownAddresses; }
    // Whether any event has attendees, so that it matters who the user is.
    bool hasInvitations() const { return m_hasInvitations; }

    // Occurrences overlapping [start, end) (repeats expanded, overrides and exceptions
    // applied). `addresses` name the user (lower-case, without "mailto:"); when empty, the
    // file's own addresses do. A repeating event gives at most `occurrenceLimit`
    // occurrences; when the span holds more, the last one given says so
    // (CalendarEvent::laterOccurrencesLeftOut).
    void appendEvents(Date start, Date end, const QSet<QString>& addresses, QList<CalendarEvent>& into) const;
    // Orders what appendEvents() gave by start, equal starts as they came. An event is large
    // and a query of dense series gives thousands: their places are ordered, and each event
    // is moved once.
    static void orderByStart(QList<CalendarEvent>& events);
    // Works out now the occurrences of the series whose rules take more than arithmetic, over
    // [from, to): appendEvents() of a span inside it then only looks them up. For a reader that
    // queries often (the views), done where the file is read.
    void prepareSpan(Date from, Date to);
    // The event or to-do with this UID; a repeating event as its first occurrence.
    std::optional<CalendarItem> item(const QString& uid, const QSet<QString>& addresses) const;
    bool contains(const QString& uid) const;
    void appendIncompleteReminders(QList<CalendarReminder>& into) const;
    // Whether an attendee of the event `uid` (its series or an override) is the user, by
    // `addresses` or, when empty, by the file's own: else its invitation cannot be answered.
    bool namesUserAmongAttendees(const QString& uid, const QSet<QString>& addresses) const;

    // Edits of the file's text, spliced: only the lines the change touches are written
    // anew, every other byte stays. False (with `error` set, nothing changed) when the item
    // cannot take them.
    //
    // An answer goes to the occurrence at `occurrenceStart`: into its override when it has
    // one; into the series while the user has not answered the series yet (or the event
    // does not repeat); otherwise into a new override of that one occurrence, a copy of
    // the series. No other override is touched. `notAmongAttendees`, when given, tells a
    // refusal because that occurrence has no attendee that is the user.
    bool setInvitationStatus(const QString& uid, std::optional<Date> occurrenceStart, ParticipantStatus status,
                             const QSet<QString>& addresses, QString& error, bool* notAmongAttendees = nullptr);
    bool saveReminder(const CalendarReminder& reminder, Date now, QString& error);
    // The calendar's text: as read, with the edits made since.
    const QByteArray& text() const { return m_text; }

    // The most occurrences one repeating event yields per query: one a minute for a whole
    // day, what a day's list can show; a rule of one a second is cut after the first 24
    // minutes of a day that begins at its start.
    static constexpr int occurrenceLimit = 1440;
    // The most alarms a reminder lists; the ones after them are kept as they are by writes.
    static constexpr int alarmLimit = 64;
    // The most starts prepareSpan() keeps of one rule: a rule of more is worked out per query.
    static constexpr int preparedStartLimit = 4000;

private:
    struct Stored;

    IcsCalendarFile();
    bool read(const QByteArray& text, const QString& fallbackTitle, const QString& calendarID);
    // Takes the edited text when it reads back and `shows` finds the edit in it; else sets
    // `error` (to `unreadable` when the edit does not show) and keeps the text as it was.
    bool readEdited(const QByteArray& text, const std::function<bool(const IcsCalendarFile&)>& shows, const QString& unreadable,
                    QString& error);
    const QSet<QString>& userAddresses(const QSet<QString>& configured) const;
    // libical's tree of the text, read again when an edit needs it.
    icalcomponent* tree() const;

    QByteArray m_text;
    QString m_fallbackTitle;
    QString m_calendarID;
    mutable icalcomponent* m_root = nullptr; // only while editing
    icalcomponent* m_zones = nullptr; // the file's VTIMEZONEs, which the series' times name
    std::unique_ptr<Stored> m_stored;
    CalendarSource m_source;
    bool m_hasUnreadableLines = false;
    QSet<QString> m_ownAddresses;
    bool m_hasInvitations = false;
};

// "mailto:Anna@Example.com" -> "anna@example.com".
QString normalizedCalendarAddress(const QString& calAddress);
