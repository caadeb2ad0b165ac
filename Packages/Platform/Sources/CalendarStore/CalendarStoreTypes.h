#pragma once

#include "Clock/Date.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

// The records a calendar store hands out: plain values, safe to copy to any thread.

enum class CalendarEntity { events, reminders };

// The user's decision about the program reading one kind of calendar item.
enum class CalendarAuthorization { notDetermined, restricted, denied, fullAccess, writeOnly };

// "notDetermined", "restricted", "denied", "fullAccess", "writeOnly".
QString calendarAuthorizationName(CalendarAuthorization status);
std::optional<CalendarAuthorization> calendarAuthorizationFromName(const QString& name);

// A calendar or reminder list as its items name it.
struct CalendarSource {
    QString title;
    // sRGB components 0...1; absent when the calendar has no colour.
    struct Color {
        double red = 0;
        double green = 0;
        double blue = 0;
        friend bool operator==(const Color&, const Color&) = default;

        // "#RGB", "#RRGGBB", "#RRGGBBAA" (alpha ignored) or a basic CSS colour name
        // ("turquoise"); none for anything else.
        static std::optional<Color> fromText(const QString& text);
    };
    std::optional<Color> color;
    // What tells the calendar from others of the same title, stable while it exists: the
    // name of its file, or the store's own id for it. Empty where the store gives none.
    QString id = {};
    friend bool operator==(const CalendarSource&, const CalendarSource&) = default;
};

// How a participant answered, numbered as calendar stores number it.
enum class ParticipantStatus {
    unknown = 0,
    pending = 1,
    accepted = 2,
    declined = 3,
    tentative = 4,
    delegated = 5,
    completed = 6,
    inProcess = 7,
};

struct CalendarParticipant {
    std::optional<QString> name;
    QString address; // "mailto:" left off; empty when unknown
    bool isCurrentUser = false;
    ParticipantStatus status = ParticipantStatus::unknown;
    friend bool operator==(const CalendarParticipant&, const CalendarParticipant&) = default;
};

enum class CalendarEventStatus { none, confirmed, tentative, cancelled };

// One occurrence of an event. A repeating event's occurrences share `id` and differ in
// their start.
struct CalendarEvent {
    QString id;
    std::optional<QString> title;
    std::optional<CalendarSource> calendar;
    std::optional<Date> startDate;
    std::optional<Date> endDate;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> notes;
    std::optional<QUrl> url;
    // Meeting addresses the calendar keeps apart from the event's text (conference
    // properties of the file), in the order stored.
    QList<QUrl> conferenceURLs;
    std::optional<CalendarParticipant> organizer;
    QList<CalendarParticipant> attendees;
    CalendarEventStatus status = CalendarEventStatus::none;
    // The queried span holds more occurrences of this event's series than a query gives:
    // those after this one are left out.
    bool laterOccurrencesLeftOut = false;
    // The series ends after a number of occurrences (COUNT) that could not be counted up to
    // this one in time: it follows the series' rule but may lie past the series' end.
    bool occurrenceCountUnchecked = false;
    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

// A due date as the user set it: a day, and optionally a time of day in a time zone.
struct DueDateComponents {
    int year = 0;
    int month = 0;
    int day = 0;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<QString> timeZone; // IANA id; absent: the user's zone
    friend bool operator==(const DueDateComponents&, const DueDateComponents&) = default;

    // The moment the components stand for (midnight without an hour); none when they form
    // no date.
    std::optional<Date> date() const;
};

struct ReminderAlarm {
    std::optional<Date> absoluteDate;
    bool isLocationBased = false;
    // Which alarm of the stored reminder this is; -1 for one added since it was read.
    int storeIndex = -1;
    friend bool operator==(const ReminderAlarm&, const ReminderAlarm&) = default;
};

struct CalendarReminder {
    QString id;
    std::optional<QString> externalID;
    std::optional<QString> title;
    std::optional<CalendarSource> list;
    std::optional<DueDateComponents> dueDateComponents;
    int priority = 0; // 0 none, 1-4 high, 5 medium, 6-9 low
    std::optional<QString> notes;
    std::optional<QUrl> url;
    bool isCompleted = false;
    QList<ReminderAlarm> alarms;
    friend bool operator==(const CalendarReminder&, const CalendarReminder&) = default;
};

using CalendarItem = std::variant<CalendarEvent, CalendarReminder>;

// The end of a write or of an access request: an error text when it failed.
struct CalendarStoreResult {
    // Why a write failed, as far as the store can tell, for telling the user.
    enum class Cause {
        none,
        diskFull,         // no space (or quota) left
        readOnlyDisk,     // the file system is mounted read-only
        readOnlyFile,     // the calendar file's own mode forbids writing it
        permissionDenied, // its folder may not be written
        notOwnFile,       // what is in the calendar file's place is not the user's own file
        itemGone,         // the item left its calendar (the file changed since it was read)
        notChangeable,    // the item's text cannot be changed safely (lines that do not read)
        notAttendee,      // no attendee of the event is the user, as far as the calendar tells
        notInvited,       // the calendar tells who the user is, and no attendee of the event is
        folderInPlace,    // a folder stands where the calendar file was
        changedMeanwhile, // another program kept changing the calendar file while it was written
        unreadable,       // the calendar could not be read
        notKept,          // the write was reported done, and the calendar reads back otherwise
        other,            // anything else: see systemMessage
    };

    bool succeeded = false;
    QString error; // for the log
    Cause cause = Cause::none;
    // The system's own words for an error without words of its own ("Input/output error").
    QString systemMessage = {};

    static CalendarStoreResult ok() { return {true, {}}; }
    static CalendarStoreResult failure(QString text, Cause cause = Cause::other, QString systemMessage = {})
    {
        return {false, std::move(text), cause, std::move(systemMessage)};
    }
    // The cause of a failed file write: its error number, and whether the file itself (its
    // mode, or a read-only disk) or what stands in its place refused.
    static Cause causeOfWrite(int error, bool existingFileReadOnly, bool notOwnFile);
};
