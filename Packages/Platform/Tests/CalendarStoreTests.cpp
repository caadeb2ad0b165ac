#include "CalendarStore/IcsCalendarStore.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/CalendarMath.h"
#include "Clock/Clock.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

Date utc(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
}

QString utcText(std::optional<Date> date)
{
    return date ? date->toQDateTime().toUTC().toString(Qt::ISODate) : QStringLiteral("none");
}

const QByteArray workCalendar = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
NAME:Work
COLOR:#3478F6
X-KESTOVAN-KEEP:calendar property nobody here knows
BEGIN:VEVENT
UID:weekly-sync
DTSTAMP:20260101T000000Z
DTSTART;TZID=Europe/Berlin:20260316T090000
DTEND;TZID=Europe/Berlin:20260316T093000
RRULE:FREQ=WEEKLY;COUNT=6
EXDATE;TZID=Europe/Berlin:20260323T090000
SUMMARY:Weekly Sync
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;CN=Me;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:Me@Example.com
ATTENDEE;CN=Other;PARTSTAT=ACCEPTED:mailto:other@example.com
X-UNKNOWN-PROP:keep me
STRUCTURED-DATA;VALUE=TEXT:a property libical does not know
END:VEVENT
BEGIN:VEVENT
UID:weekly-sync
DTSTAMP:20260101T000000Z
RECURRENCE-ID;TZID=Europe/Berlin:20260330T090000
DTSTART;TZID=Europe/Berlin:20260330T110000
DTEND;TZID=Europe/Berlin:20260330T113000
SUMMARY:Weekly Sync (moved)
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;CN=Me;PARTSTAT=NEEDS-ACTION:mailto:me@example.com
END:VEVENT
BEGIN:VEVENT
UID:offsite
DTSTAMP:20260101T000000Z
DTSTART;VALUE=DATE:20260401
SUMMARY:Offsite
STATUS:CANCELLED
LOCATION:Lisbon
END:VEVENT
END:VCALENDAR
)";

const QByteArray remindersCalendar = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
NAME:Reminders
COLOR:grey
BEGIN:VTODO
UID:6F1C2E9A-3B4D-4C5E-8F70-112233445566
DTSTAMP:20260101T000000Z
SUMMARY:Pay the electricity bill
PRIORITY:1
DUE;TZID=Europe/Berlin:20260316T100000
X-KEEP-ME:yes
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Pay
TRIGGER;VALUE=DATE-TIME:20260316T090000Z
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:At home
TRIGGER:PT0S
PROXIMITY:ARRIVE
END:VALARM
END:VTODO
BEGIN:VTODO
UID:done-one
DTSTAMP:20260101T000000Z
SUMMARY:Already done
STATUS:COMPLETED
COMPLETED:20260101T100000Z
END:VTODO
END:VCALENDAR
)";

template <typename T>
T await(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

struct IcsFixture {
    TemporaryHome home;
    QString folder = home.root() + QStringLiteral("/Users/me/Library/Calendars");

    IcsFixture()
    {
        home.writeFile(folder + QStringLiteral("/Work.ics"), workCalendar);
        home.writeFile(folder + QStringLiteral("/Reminders.ics"), remindersCalendar);
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::reminders), QStringLiteral("fullAccess"));
        home.defaults().setValue(IcsCalendarStore::ownAddressesKey, QStringList{QStringLiteral("me@example.com")});
    }
    QByteArray read(const QString& name) const
    {
        QFile file(folder + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file's text with folded lines joined and plain line ends.
    QString unfolded(const QString& name) const
    {
        return QString::fromUtf8(read(name)).remove(QStringLiteral("\r")).remove(QStringLiteral("\n "));
    }
};

}

TEST(CalendarMath, TimesOfDayAcrossClockChanges)
{
    const QTimeZone berlin("Europe/Berlin");
    const struct { QDate day; int hour; int minute; const char* expected; } cases[] = {
        {QDate(2026, 3, 16), 9, 0, "2026-03-16T08:00:00Z"},
        {QDate(2026, 3, 29), 2, 30, "2026-03-29T01:00:00Z"}, // skipped: the next existing time, 03:00
        {QDate(2026, 3, 29), 3, 0, "2026-03-29T01:00:00Z"},
        {QDate(2026, 10, 25), 2, 30, "2026-10-25T00:30:00Z"}, // shown twice: the first
        {QDate(2026, 10, 25), 3, 30, "2026-10-25T02:30:00Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utcText(CalendarMath::dateAt(c.day, c.hour, c.minute, 0, berlin)), QLatin1String(c.expected)) << c.day.toString().toStdString() << " " << c.hour;
    EXPECT_FALSE(CalendarMath::dateAt(QDate(2026, 3, 16), 24, 0, 0, berlin));
    EXPECT_FALSE(CalendarMath::dateAt(QDate(2026, 3, 16), 9, 60, 0, berlin));
    EXPECT_EQ(utcText(CalendarMath::startOfDay(utc(2026, 3, 16, 23, 30), berlin)), QStringLiteral("2026-03-16T23:00:00Z"));
}

TEST(IcsCalendarStore, ExpandsASeriesWithExceptionsOverridesAndClockChanges)
{
    IcsFixture fixture;
    IcsCalendarStore store(fixture.folder);
    const QList<CalendarEvent> events = await(store.events(utc(2026, 3, 15, 0), utc(2026, 4, 14, 0)));

    QStringList seen;
    for (const CalendarEvent& event : events)
        seen.append(event.id + u' ' + event.title.value_or(QString()) + u' ' + utcText(event.startDate) + u' ' + utcText(event.endDate));
    const QStringList expected = {
        "weekly-sync Weekly Sync 2026-03-16T08:00:00Z 2026-03-16T08:30:00Z",
        // 23 March is an exception; 30 March moved to 11:00 by its override
        "weekly-sync Weekly Sync (moved) 2026-03-30T09:00:00Z 2026-03-30T09:30:00Z",
        "offsite Offsite " + utcText(CalendarMath::dateAt(QDate(2026, 4, 1), 0, 0, 0, CalendarMath::userZone())) + " "
            + utcText(CalendarMath::dateAt(QDate(2026, 4, 1), 0, 0, 0, CalendarMath::userZone())->addingSeconds(86400)),
        // after the clock change 09:00 in Berlin is 07:00 UTC
        "weekly-sync Weekly Sync 2026-04-06T07:00:00Z 2026-04-06T07:30:00Z",
        "weekly-sync Weekly Sync 2026-04-13T07:00:00Z 2026-04-13T07:30:00Z",
    };
    EXPECT_EQ(seen, expected);

    const CalendarEvent& first = events.first();
    EXPECT_EQ(first.calendar->title, QStringLiteral("Work"));
    EXPECT_EQ(first.calendar->color, (CalendarSource::Color{0x34 / 255.0, 0x78 / 255.0, 0xF6 / 255.0}));
    ASSERT_EQ(first.attendees.size(), 2);
    EXPECT_TRUE(first.attendees[0].isCurrentUser) << "addresses compare without case";
    EXPECT_EQ(first.attendees[0].status, ParticipantStatus::pending);
    EXPECT_FALSE(first.attendees[1].isCurrentUser);
    EXPECT_EQ(first.organizer->name, QStringLiteral("Boss"));
    EXPECT_FALSE(first.organizer->isCurrentUser);
    const CalendarEvent& offsite = events[2];
    EXPECT_TRUE(offsite.isAllDay);
    EXPECT_EQ(offsite.status, CalendarEventStatus::cancelled);
    EXPECT_EQ(offsite.location, QStringLiteral("Lisbon"));

    const auto series = await(store.calendarItem(QStringLiteral("weekly-sync")));
    ASSERT_TRUE(series && std::holds_alternative<CalendarEvent>(*series));
    EXPECT_EQ(utcText(std::get<CalendarEvent>(*series).startDate), QStringLiteral("2026-03-16T08:00:00Z")) << "the series as its first occurrence";
    EXPECT_EQ(store.parseCount(), 2) << "each file parsed once for both queries";
}

TEST(IcsCalendarStore, AnsweringChangesOnlyTheUsersAnswer)
{
    IcsFixture fixture;
    IcsCalendarStore store(fixture.folder);
    const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
    ASSERT_EQ(events.size(), 1);
    QSignalSpy changed(&store, &CalendarStore::changed);

    const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
    ASSERT_TRUE(result.succeeded) << result.error.toStdString();
    const QString written = fixture.unfolded(QStringLiteral("Work.ics"));
    EXPECT_EQ(written.count(QStringLiteral("PARTSTAT=ACCEPTED")), 3) << "the series, its override, and the other attendee as before";
    EXPECT_TRUE(written.contains(QStringLiteral("PARTSTAT=ACCEPTED:mailto:other@example.com")));
    EXPECT_FALSE(written.contains(QStringLiteral("NEEDS-ACTION")));
    EXPECT_FALSE(written.contains(QStringLiteral("X-KESTOVAN-KEPT-")));
    for (const char* kept : {"X-KESTOVAN-KEEP:calendar property nobody here knows", "X-UNKNOWN-PROP:keep me", "NAME:Work",
                             "STRUCTURED-DATA;VALUE=TEXT:a property libical does not know",
                             "EXDATE;TZID=Europe/Berlin:20260323T090000", "SUMMARY:Offsite", "STATUS:CANCELLED"})
        EXPECT_TRUE(written.contains(QLatin1String(kept))) << kept;
    EXPECT_TRUE(changed.wait(5000)) << "our own write is a change";

    const auto reread = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
    EXPECT_EQ(reread.first().attendees.first().status, ParticipantStatus::accepted);

    fixture.home.defaults().setValue(IcsCalendarStore::ownAddressesKey, QStringList{QStringLiteral("nobody@example.com")});
    const CalendarStoreResult stranger = await(store.setInvitationStatus(ParticipantStatus::declined, events.first()));
    EXPECT_FALSE(stranger.succeeded) << "not invited: nothing written";
    EXPECT_FALSE(QString::fromUtf8(fixture.read(QStringLiteral("Work.ics"))).contains(QStringLiteral("DECLINED")));
}

TEST(IcsCalendarStore, CompletingAndSnoozingWriteOnlyThoseFields)
{
    IcsFixture fixture;
    IcsCalendarStore store(fixture.folder);
    FixedClock clock(utc(2026, 3, 16, 12));
    store.setClock(clock);
    const QList<CalendarReminder> open = await(store.incompleteReminders());
    ASSERT_EQ(open.size(), 1) << "the completed one is left out";
    CalendarReminder bill = open.first();
    EXPECT_EQ(bill.title, QStringLiteral("Pay the electricity bill"));
    EXPECT_EQ(bill.priority, 1);
    EXPECT_EQ(bill.list->color, (CalendarSource::Color{128 / 255.0, 128 / 255.0, 128 / 255.0}));
    EXPECT_EQ(bill.dueDateComponents, (DueDateComponents{2026, 3, 16, 10, 0, QStringLiteral("Europe/Berlin")}));
    ASSERT_EQ(bill.alarms.size(), 2);
    EXPECT_EQ(bill.alarms[0].absoluteDate, utc(2026, 3, 16, 9));
    EXPECT_FALSE(bill.alarms[0].isLocationBased);
    EXPECT_TRUE(bill.alarms[1].isLocationBased);

    // Snooze: a new due time, the time alarm replaced, the location alarm kept.
    bill.dueDateComponents = DueDateComponents{2026, 3, 17, 9, 0, QStringLiteral("Europe/Berlin")};
    bill.alarms.removeAt(0);
    bill.alarms.append(ReminderAlarm{utc(2026, 3, 17, 8, 0, 30), false, -1});
    ASSERT_TRUE(await(store.saveReminder(bill)).succeeded);
    QString written = fixture.unfolded(QStringLiteral("Reminders.ics"));
    EXPECT_TRUE(written.contains(QStringLiteral("DUE;TZID=Europe/Berlin:20260317T090000")));
    EXPECT_TRUE(written.contains(QStringLiteral("TRIGGER;VALUE=DATE-TIME:20260317T080030Z")));
    EXPECT_FALSE(written.contains(QStringLiteral("20260316T090000Z"))) << "the old time alarm is gone";
    for (const char* kept : {"PROXIMITY:ARRIVE", "X-KEEP-ME:yes", "PRIORITY:1", "SUMMARY:Already done"})
        EXPECT_TRUE(written.contains(QLatin1String(kept))) << kept;

    const auto snoozed = await(store.calendarItem(bill.id));
    ASSERT_TRUE(snoozed);
    const auto& reread = std::get<CalendarReminder>(*snoozed);
    EXPECT_EQ(reread.dueDateComponents, bill.dueDateComponents);
    ASSERT_EQ(reread.alarms.size(), 2);

    // Complete, then reopen.
    CalendarReminder completed = reread;
    completed.isCompleted = true;
    ASSERT_TRUE(await(store.saveReminder(completed)).succeeded);
    written = fixture.unfolded(QStringLiteral("Reminders.ics"));
    EXPECT_EQ(written.count(QStringLiteral("STATUS:COMPLETED")), 2);
    EXPECT_TRUE(written.contains(QStringLiteral("COMPLETED:20260316T120000Z")));
    EXPECT_TRUE(await(store.incompleteReminders()).isEmpty());
    completed.isCompleted = false;
    ASSERT_TRUE(await(store.saveReminder(completed)).succeeded);
    EXPECT_EQ(await(store.incompleteReminders()).size(), 1);
}

TEST(IcsCalendarStore, UnreadableFilesAreSkippedAndNeverWritten)
{
    IcsFixture fixture;
    const QByteArray corrupt = "this is not a calendar\n\x01\x02";
    fixture.home.writeFile(fixture.folder + QStringLiteral("/Broken.ics"), corrupt);
    QByteArray damaged = workCalendar;
    damaged.replace("UID:offsite\n", "UID:offsite\nDTEND;VALUE=DATE:not-a-date\n");
    fixture.home.writeFile(fixture.folder + QStringLiteral("/Work.ics"), damaged);

    IcsCalendarStore store(fixture.folder);
    const QList<CalendarEvent> events = await(store.events(utc(2026, 3, 15, 0), utc(2026, 3, 17, 0)));
    ASSERT_EQ(events.size(), 1) << "the readable parts are still shown";
    const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
    EXPECT_FALSE(result.succeeded);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(fixture.read(QStringLiteral("Work.ics")), damaged) << "a file with unreadable lines is never written";
    EXPECT_EQ(fixture.read(QStringLiteral("Broken.ics")), corrupt);
}

TEST(IcsCalendarStore, AnOutsideEditRaisesChangedAndIsReadAgain)
{
    IcsFixture fixture;
    IcsCalendarStore store(fixture.folder);
    ASSERT_EQ(await(store.events(utc(2026, 4, 1, 0), utc(2026, 4, 2, 0))).size(), 1);
    QSignalSpy changed(&store, &CalendarStore::changed);

    QByteArray edited = workCalendar;
    edited.replace("SUMMARY:Offsite", "SUMMARY:Offsite in Porto");
    QFile file(fixture.folder + QStringLiteral("/Work.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(edited);
    file.close();
    EXPECT_TRUE(changed.wait(5000));
    const auto events = await(store.events(utc(2026, 4, 1, 0), utc(2026, 4, 2, 0)));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().title, QStringLiteral("Offsite in Porto"));

    fixture.home.writeFile(fixture.folder + QStringLiteral("/Home.ics"), "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\nEND:VCALENDAR\n");
    EXPECT_TRUE(changed.wait(5000)) << "a new calendar file";
}

TEST(IcsCalendarStore, AccessIsAskedOncePerKindAndRestrictedWithoutTheFolder)
{
    TemporaryHome home;
    IcsCalendarStore missing(home.root() + QStringLiteral("/nowhere"));
    EXPECT_EQ(missing.authorizationStatus(CalendarEntity::events), CalendarAuthorization::restricted);
    EXPECT_FALSE(await(missing.requestFullAccess(CalendarEntity::events)).succeeded);

    QDir().mkpath(home.root() + QStringLiteral("/cal"));
    IcsCalendarStore store(home.root() + QStringLiteral("/cal"));
    EXPECT_EQ(store.authorizationStatus(CalendarEntity::reminders), CalendarAuthorization::notDetermined);
    EXPECT_TRUE(await(store.calendarItem(QStringLiteral("x"))) == std::nullopt);
    EXPECT_TRUE(await(store.requestFullAccess(CalendarEntity::reminders)).succeeded);
    EXPECT_EQ(store.authorizationStatus(CalendarEntity::reminders), CalendarAuthorization::fullAccess);
    EXPECT_EQ(store.authorizationStatus(CalendarEntity::events), CalendarAuthorization::notDetermined) << "each kind on its own";
    home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("denied"));
    EXPECT_FALSE(await(store.requestFullAccess(CalendarEntity::events)).succeeded) << "a refusal stays";
    home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("writeOnly"));
    EXPECT_TRUE(await(store.requestFullAccess(CalendarEntity::events)).succeeded) << "write-only asks for full access";
}

TEST(ScriptedCalendarStore, ReadsTheFixtureAndRecordsWrites)
{
    const Date now = utc(2026, 3, 16, 9);
    const QByteArray fixture = R"({
        "authorization": {"events": "fullAccess", "reminders": "notDetermined"},
        "accessRequestResult": {"reminders": "denied"},
        "rsvpResult": "error",
        "calendars": [{"id": "work", "title": "Work", "color": "#FF0000"}, {"id": "home", "title": "Home"}],
        "events": [
            {"id": "sync", "calendar": "work", "title": "Weekly Sync",
             "attendees": [{"isCurrentUser": true, "status": 2}],
             "occurrences": [{"start": 86400, "end": 88200}, {"start": 691200, "end": 693000}]},
            {"id": "lunch", "calendar": "home", "title": "Lunch", "start": 10800, "end": 14400}
        ],
        "reminders": [{"id": "r1", "title": "Call", "due": {"year": 2026, "month": 3, "day": 16, "hour": 10, "minute": 0},
                       "alarms": [{"date": 3600}, {"location": true}]}]
    })";
    auto store = ScriptedCalendarStore::fromJson(QJsonDocument::fromJson(fixture).object(), now);
    const auto events = await(store->events(now, now.addingSeconds(2 * 86400)));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].id, QStringLiteral("lunch"));
    EXPECT_FALSE(events[0].calendar->color);
    EXPECT_EQ(events[1].startDate, now.addingSeconds(86400));
    EXPECT_EQ(events[1].calendar->color, (CalendarSource::Color{1, 0, 0}));
    EXPECT_EQ(await(store->events(now, now.addingSeconds(14 * 86400))).size(), 3) << "each occurrence";

    EXPECT_TRUE(await(store->incompleteReminders()).isEmpty()) << "no access yet";
    EXPECT_FALSE(await(store->requestFullAccess(CalendarEntity::reminders)).succeeded);
    EXPECT_EQ(store->remindersAuthorization, CalendarAuthorization::denied);

    EXPECT_FALSE(await(store->setInvitationStatus(ParticipantStatus::declined, events[1])).succeeded);
    EXPECT_EQ(store->invitationWrites.size(), 1);
    store->rsvpResult = ScriptedCalendarStore::RSVPResult::ok;
    EXPECT_TRUE(await(store->setInvitationStatus(ParticipantStatus::declined, events[1])).succeeded);
    const auto series = await(store->calendarItem(QStringLiteral("sync")));
    EXPECT_EQ(std::get<CalendarEvent>(*series).attendees.first().status, ParticipantStatus::declined);
    EXPECT_EQ(store->reminders.first().alarms.size(), 2);
    EXPECT_TRUE(store->reminders.first().alarms[1].isLocationBased);
}

TEST(IcsCalendarStore, LoadedEventsAreReadOffTheCallingThreadAndFollowEdits)
{
    IcsFixture fixture;
    IcsCalendarStore store(fixture.folder);
    const Date from = utc(2026, 3, 16, 0);
    const Date to = utc(2026, 3, 17, 0);
    QSignalSpy changed(&store, &CalendarStore::changed);
    // Nothing until the store has read its calendars; then it says so.
    EXPECT_TRUE(store.loadedEvents(from, to).isEmpty());
    ASSERT_TRUE(changed.wait(10000));
    const QList<CalendarEvent> loaded = store.loadedEvents(from, to);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].title, "Weekly Sync");
    const int parses = store.parseCount();
    for (int i = 0; i < 5; ++i)
        store.loadedEvents(from, to);
    EXPECT_EQ(store.parseCount(), parses); // the queries read no file

    // An outside edit is read before `changed()`.
    QByteArray edited = workCalendar;
    edited.replace("SUMMARY:Weekly Sync\n", "SUMMARY:Weekly Sync (renamed)\n");
    fixture.home.writeFile(fixture.folder + "/Work.ics", edited);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<CalendarEvent> now = store.loadedEvents(from, to);
        return !now.isEmpty() && now[0].title == "Weekly Sync (renamed)";
    }, 20000));

    fixture.home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("denied"));
    EXPECT_TRUE(store.loadedEvents(from, to).isEmpty());
}
