#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsCalendarFolder.h"
#include "CalendarStore/IcsCalendarStore.h"
#include "CalendarStore/IcsSplice.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/CalendarMath.h"
#include "Clock/Clock.h"
#include "TestSupport/HostileFiles.h"
#include "TestSupport/LoggedLines.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/PlantedLinks.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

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

// A calendar folder where outside programs put files: a pipe, a device, a loop of links or a
// huge sparse file named like a calendar is skipped at once, and the real calendars still read.
TEST(IcsCalendarStore, WhatIsNotARegularCalendarFileIsSkippedWithoutBlocking)
{
    IcsFixture fixture;
    const HostileFiles hostile(fixture.home.root() + QStringLiteral("/elsewhere"), QStringLiteral("Calendar.ics"));
    ASSERT_TRUE(hostile.made());
    int index = 0;
    for (const HostileFiles::Entry& entry : hostile.entries())
        ASSERT_TRUE(QFile::link(entry.path, fixture.folder + QStringLiteral("/Hostile %1.ics").arg(++index))) << entry.kind;

    IcsCalendarStore store(fixture.folder);
    QList<CalendarEvent> events;
    EXPECT_TRUE(hostile.endsWithoutBlocking([&] { events = await(store.events(utc(2026, 3, 15, 0), utc(2026, 3, 17, 0))); }));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().id, QStringLiteral("weekly-sync"));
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
    // The series was never answered: the answer is the series', and the moved occurrence
    // keeps its own.
    EXPECT_EQ(written.count(QStringLiteral("PARTSTAT=ACCEPTED")), 2) << "the series and the other attendee as before";
    EXPECT_TRUE(written.contains(QStringLiteral("ATTENDEE;CN=Me;PARTSTAT=ACCEPTED;RSVP=TRUE:mailto:Me@Example.com")));
    EXPECT_TRUE(written.contains(QStringLiteral("PARTSTAT=ACCEPTED:mailto:other@example.com")));
    EXPECT_TRUE(written.contains(QStringLiteral("ATTENDEE;CN=Me;PARTSTAT=NEEDS-ACTION:mailto:me@example.com")));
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

// A calendar file turned into a link: one to a calendar of the user's elsewhere is answered in
// place (it stays a link); nothing is written through one to /dev/zero nor into another user's
// calendar, and neither is read to make the new calendar of (the answer fails: the event is
// gone, or the calendar file is not the user's).
TEST(IcsCalendarStore, AnsweringNeverWritesThroughALinkToWhatIsNotTheUsersOwnFile)
{
    std::vector<PlantedInPlace::Kind> kinds { PlantedInPlace::Kind::linkToOwnFileElsewhere, PlantedInPlace::Kind::linkToDevice };
    if (PlantedInPlace::canGiveFilesAway())
        kinds.push_back(PlantedInPlace::Kind::linkToOthersFile);
    else
        std::cout << "[ SKIPPED  ] the row of another user's calendar: not running as root\n";
    for (const PlantedInPlace::Kind kind : kinds) {
        SCOPED_TRACE(PlantedInPlace::nameOf(kind));
        IcsFixture fixture;
        IcsCalendarStore store(fixture.folder);
        const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
        ASSERT_EQ(events.size(), 1);
        const QString path = fixture.folder + QStringLiteral("/Work.ics");
        ASSERT_TRUE(QFile::remove(path));
        const PlantedInPlace planted(kind, path, fixture.home.root() + QStringLiteral("/elsewhere"), workCalendar);
        ASSERT_TRUE(planted.made());

        const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
        if (kind != PlantedInPlace::Kind::linkToOwnFileElsewhere) {
            EXPECT_FALSE(result.succeeded);
            // What the user is told: another user's calendar is not the user's, and is not
            // read for the write; in a device's place the write reads no event.
            EXPECT_EQ(result.cause, kind == PlantedInPlace::Kind::linkToOthersFile ? CalendarStoreResult::Cause::notOwnFile
                                                                                 : CalendarStoreResult::Cause::itemGone)
                << result.error.toStdString();
            EXPECT_TRUE(planted.targetUnchanged());
            EXPECT_TRUE(planted.setAside().isEmpty());
            continue;
        }
        EXPECT_TRUE(result.succeeded) << result.error.toStdString();
        EXPECT_TRUE(planted.leftSoundly(true, result.succeeded, "ATTENDEE;CN=Me;PARTSTAT=ACCEPTED"));
    }
}

// A calendar file that is a link, planted by either user in a calendar folder of either, of any
// mode, to a calendar of the user's elsewhere: the answer goes through it only when the link and
// the folder are the user's own and nobody else may write the folder. Otherwise the linked
// calendar keeps its bytes, mode, owner and time, and the answer fails (what it holds is not
// read to make a new calendar of).
TEST(IcsCalendarStore, AnsweringFollowsOnlyTheUsersOwnLinkInAFolderNobodyElseMayWrite)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
        SCOPED_TRACE(c.name());
        IcsFixture fixture;
        IcsCalendarStore store(fixture.folder);
        const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
        ASSERT_EQ(events.size(), 1);
        const QString path = fixture.folder + QStringLiteral("/Work.ics");
        const QString target = fixture.home.root() + QStringLiteral("/Users/me/dotfiles/Work.ics");
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(PlantedLinks::makeFile(target, workCalendar, ::geteuid()));
        ASSERT_TRUE(PlantedLinks::plant(c, path, target));
        const PlantedLinks::Snapshot before({ target });

        const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
        EXPECT_EQ(result.succeeded, c.followed()) << result.error.toStdString();
        if (c.followed()) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_TRUE(PlantedLinks::ownFileBytes(target).value_or(QByteArray()).contains("PARTSTAT=ACCEPTED"));
        } else {
            EXPECT_TRUE(before.unchanged());
        }
    }
}

namespace {

// Another program writing a calendar file from inside the store's own write: at the writer's
// seam (after the file was read and changed, before anything is written) or at the moment
// just before the new file is renamed into place. Called on the store's worker.
std::function<void(const QString& path)> otherProgram;
void otherProgramWrites(const QString& path)
{
    if (otherProgram)
        otherProgram(path);
}

QByteArray withEventAdded(const QByteArray& calendar, const QByteArray& uid)
{
    QByteArray added = calendar;
    added.insert(added.lastIndexOf("END:VCALENDAR"), "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:20260101T000000Z\n"
                                                     "DTSTART:20260320T090000Z\nDTEND:20260320T100000Z\nSUMMARY:Added meanwhile\nEND:VEVENT\n");
    return added;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same file given new contents (its inode stays), or a new file renamed over it.
void writeAs(bool byRename, const QString& path, const QByteArray& bytes)
{
    const QString target = byRename ? path + QStringLiteral(".other") : path;
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    if (byRename) {
        ASSERT_EQ(::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    }
}

}

// Another program adds an event to the calendar file while an answer or a completion is being
// written, in place or by a rename, before the write begins or just before its rename: the
// change is made again over what that program wrote, and its event stays. An event that
// program removed is not brought back, and a file it keeps changing is left as it wrote it,
// with the reason.
TEST(IcsCalendarStore, AWriteOverAFileAnotherProgramChangedMeanwhileKeepsWhatItWrote)
{
    const auto restore = qScopeGuard([] {
        otherProgram = {};
        FileReplacement::setBeforeRenameHook(nullptr);
    });
    enum class When { beforeWriting, beforeTheRename };
    struct Case {
        const char* name;
        bool byRename;
        When when;
        bool reminder; // a completion instead of an answer
    };
    const Case cases[] = {
        { "in place, before writing", false, When::beforeWriting, false },
        { "by rename, before writing", true, When::beforeWriting, false },
        { "in place, just before the rename", false, When::beforeTheRename, false },
        { "by rename, just before the rename", true, When::beforeTheRename, false },
        { "a completion, in place, just before the rename", false, When::beforeTheRename, true },
        { "a completion, by rename, before writing", true, When::beforeWriting, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IcsFixture fixture;
        const QString name = c.reminder ? QStringLiteral("Reminders.ics") : QStringLiteral("Work.ics");
        const QString path = fixture.folder + u'/' + name;
        std::unique_ptr<IcsCalendarStore> store;
        if (c.when == When::beforeWriting) {
            store = std::make_unique<IcsCalendarStore>(fixture.folder, [&](const QString& to, const QByteArray& bytes, const FileReplacement::Version& read) {
                otherProgramWrites(to);
                return FileReplacement::replaceIfUnchanged(to, bytes, read);
            });
        } else {
            store = std::make_unique<IcsCalendarStore>(fixture.folder);
        }
        FileReplacement::setBeforeRenameHook(c.when == When::beforeTheRename ? &otherProgramWrites : nullptr);
        int changes = 0;
        otherProgram = [&](const QString& to) {
            if (changes++ == 0)
                writeAs(c.byRename, to, withEventAdded(contentsOf(to), "added-meanwhile"));
        };

        CalendarStoreResult result;
        if (c.reminder) {
            const QList<CalendarReminder> reminders = await(store->incompleteReminders());
            ASSERT_EQ(reminders.size(), 1);
            CalendarReminder done = reminders.first();
            done.isCompleted = true;
            result = await(store->saveReminder(done));
        } else {
            const QList<CalendarEvent> events = await(store->events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
            ASSERT_EQ(events.size(), 1);
            result = await(store->setInvitationStatus(ParticipantStatus::accepted, events.first()));
        }
        ASSERT_TRUE(result.succeeded) << result.error.toStdString();
        EXPECT_EQ(changes, 2) << "written twice: once refused, once over the new text";
        const QString written = fixture.unfolded(name);
        EXPECT_TRUE(written.contains(QStringLiteral("UID:added-meanwhile"))) << "the other program's event is kept";
        EXPECT_TRUE(written.contains(c.reminder ? QStringLiteral("STATUS:COMPLETED") : QStringLiteral("ATTENDEE;CN=Me;PARTSTAT=ACCEPTED;RSVP=TRUE")))
            << written.toStdString();
        EXPECT_EQ(QDir(fixture.folder).entryList(QDir::Files | QDir::Hidden), (QStringList { QStringLiteral("Reminders.ics"), QStringLiteral("Work.ics") }))
            << "no temporary file left";
        if (c.reminder) {
            EXPECT_EQ(written.count(QStringLiteral("STATUS:COMPLETED")), 2) << "the one done before, and this one";
            EXPECT_TRUE(await(store->incompleteReminders()).isEmpty());
        } else {
            const QList<CalendarEvent> reread = await(store->events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
            ASSERT_EQ(reread.size(), 1);
            EXPECT_EQ(reread.first().attendees.first().status, ParticipantStatus::accepted) << "the answer read back";
            EXPECT_TRUE(await(store->calendarItem(QStringLiteral("added-meanwhile")))) << "and the other program's event";
        }
    }

    // The other program takes the event out, or keeps changing the file: the answer is not
    // made, the reason says why, and the file is what that program wrote last.
    const struct {
        const char* name;
        bool everyTime;
        CalendarStoreResult::Cause cause;
    } refusals[] = {
        { "the event removed meanwhile", false, CalendarStoreResult::Cause::itemGone },
        { "changed at every write", true, CalendarStoreResult::Cause::changedMeanwhile },
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        IcsFixture fixture;
        IcsCalendarStore store(fixture.folder);
        const QString path = fixture.folder + QStringLiteral("/Work.ics");
        const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
        ASSERT_EQ(events.size(), 1);
        FileReplacement::setBeforeRenameHook(&otherProgramWrites);
        QByteArray last;
        int changes = 0;
        otherProgram = [&](const QString& to) {
            ++changes;
            if (!c.everyTime && changes > 1)
                return;
            QByteArray text = contentsOf(to);
            if (c.everyTime) {
                text = withEventAdded(text, "added-" + QByteArray::number(changes));
            } else {
                text.remove(text.indexOf("BEGIN:VEVENT"), text.indexOf("BEGIN:VEVENT\nUID:offsite") - text.indexOf("BEGIN:VEVENT"));
            }
            writeAs(changes % 2 == 0, to, text);
            last = text;
        };
        const LoggedLines log("Calendar");
        const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.cause, c.cause) << result.error.toStdString();
        EXPECT_EQ(changes, c.everyTime ? IcsCalendarFolder::writeAttempts : 1);
        EXPECT_EQ(contentsOf(path), last) << "left as the other program wrote it";
        EXPECT_EQ(QDir(fixture.folder).entryList(QDir::Files | QDir::Hidden), (QStringList { QStringLiteral("Reminders.ics"), QStringLiteral("Work.ics") }));
        if (c.everyTime) {
            EXPECT_EQ(log.count(QStringLiteral("another program changed a calendar file")), IcsCalendarFolder::writeAttempts)
                << log.lines().join(u'\n').toStdString();
        }
    }
}

// What stands where a calendar file was, and an event that no longer has the user among its
// attendees, is what an answer to one of its invitations says.
TEST(IcsCalendarStore, AnAnswerThatCannotBeMadeSaysWhatStandsInItsWay)
{
    {
        SCOPED_TRACE("a folder at the calendar file's name");
        for (const bool lookedAgain : { false, true }) {
            IcsFixture fixture;
            IcsCalendarStore store(fixture.folder);
            const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
            ASSERT_EQ(events.size(), 1);
            const QString path = fixture.folder + QStringLiteral("/Work.ics");
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
            const PlantedLinks::Snapshot before({ path, path + QStringLiteral("/inside") });
            // The card's lookup of the event before the answer reads the folder again.
            if (lookedAgain) {
                EXPECT_TRUE(await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0))).isEmpty());
            }
            const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
            EXPECT_FALSE(result.succeeded);
            EXPECT_EQ(result.cause, CalendarStoreResult::Cause::folderInPlace) << lookedAgain << " " << result.error.toStdString();
            EXPECT_TRUE(result.error.contains(QStringLiteral("A folder stands where"))) << "the log's words too: " << result.error.toStdString();
            EXPECT_TRUE(before.unchanged());
        }
    }
    {
        SCOPED_TRACE("the user's own attendee line taken out");
        IcsFixture fixture;
        IcsCalendarStore store(fixture.folder);
        const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
        ASSERT_EQ(events.size(), 1);
        QByteArray text = workCalendar;
        text.remove(text.indexOf("ATTENDEE;CN=Me;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:Me@Example.com\n"),
                    qsizetype(strlen("ATTENDEE;CN=Me;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:Me@Example.com\n")));
        fixture.home.writeFile(fixture.folder + QStringLiteral("/Work.ics"), text);
        const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.cause, CalendarStoreResult::Cause::notInvited) << result.error.toStdString();
        EXPECT_EQ(fixture.read(QStringLiteral("Work.ics")), text);
    }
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

TEST(IcsCalendarStore, UnreadableLinesKeepTheirEventUnchangedAndNothingElse)
{
    IcsFixture fixture;
    const QByteArray corrupt = "this is not a calendar\n\x01\x02";
    fixture.home.writeFile(fixture.folder + QStringLiteral("/Broken.ics"), corrupt);
    // A line libical cannot read in the series, one in another event, and empty values
    // (as exports write them), which lose nothing.
    QByteArray damaged = workCalendar;
    damaged.replace("UID:offsite\n", "UID:offsite\nDTEND;VALUE=DATE:not-a-date\nDESCRIPTION:\n");
    damaged.replace("X-UNKNOWN-PROP:keep me\n", "X-UNKNOWN-PROP:keep me\nLOCATION:\nDURATION:soon\n");
    fixture.home.writeFile(fixture.folder + QStringLiteral("/Work.ics"), damaged);

    IcsCalendarStore store(fixture.folder);
    const QList<CalendarEvent> events = await(store.events(utc(2026, 3, 15, 0), utc(2026, 3, 17, 0)));
    ASSERT_EQ(events.size(), 1) << "the readable parts are still shown";
    const CalendarStoreResult refused = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
    EXPECT_FALSE(refused.succeeded) << "writing the series could lose what was not understood";
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_EQ(fixture.read(QStringLiteral("Work.ics")), damaged);
    EXPECT_EQ(fixture.read(QStringLiteral("Broken.ics")), corrupt);

    // Damage in one event does not make the rest of the file read-only.
    damaged.replace("LOCATION:\nDURATION:soon\n", "LOCATION:\n");
    fixture.home.writeFile(fixture.folder + QStringLiteral("/Work.ics"), damaged);
    const auto again = await(store.events(utc(2026, 3, 15, 0), utc(2026, 3, 17, 0)));
    ASSERT_EQ(again.size(), 1);
    const CalendarStoreResult answered = await(store.setInvitationStatus(ParticipantStatus::accepted, again.first()));
    ASSERT_TRUE(answered.succeeded) << answered.error.toStdString();
    QByteArray expected = damaged;
    expected.replace("ATTENDEE;CN=Me;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:Me@Example.com",
                     "ATTENDEE;CN=Me;PARTSTAT=ACCEPTED;RSVP=TRUE:mailto:Me@Example.com");
    EXPECT_EQ(fixture.read(QStringLiteral("Work.ics")), expected) << "only the answer changed; the damaged lines are as they were";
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

namespace {

// Calendars in the form their producers export them.

// A web calendar's export of a primary calendar: CRLF, named after its owner's address,
// lines folded at 75 octets, empty DESCRIPTION and LOCATION lines.
const QByteArray webCalendarExport =
    "BEGIN:VCALENDAR\r\n"
    "PRODID:-//Example Web Calendar//Calendar 70.9054//EN\r\n"
    "VERSION:2.0\r\n"
    "CALSCALE:GREGORIAN\r\n"
    "METHOD:PUBLISH\r\n"
    "X-WR-CALNAME:me@example.com\r\n"
    "X-WR-TIMEZONE:Europe/Vienna\r\n"
    "BEGIN:VTIMEZONE\r\n"
    "TZID:Europe/Vienna\r\n"
    "X-LIC-LOCATION:Europe/Vienna\r\n"
    "BEGIN:DAYLIGHT\r\n"
    "TZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\n"
    "TZNAME:CEST\r\n"
    "DTSTART:19700329T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "END:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0200\r\n"
    "TZOFFSETTO:+0100\r\n"
    "TZNAME:CET\r\n"
    "DTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "END:STANDARD\r\n"
    "END:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART;TZID=Europe/Vienna:20260420T100000\r\n"
    "DTEND;TZID=Europe/Vienna:20260420T110000\r\n"
    "DTSTAMP:20260401T080000Z\r\n"
    "ORGANIZER;CN=Anna Berger:mailto:anna@example.org\r\n"
    "UID:ski-trip-planning@example.com\r\n"
    "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Anna Ber\r\n"
    " ger;X-NUM-GUESTS=0:mailto:anna@example.org\r\n"
    "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=\r\n"
    " TRUE;CN=me@example.com;X-NUM-GUESTS=0:mailto:me@example.com\r\n"
    "X-GOOGLE-CONFERENCE:https://meet.google.com/abc-defg-hij\r\n"
    "CREATED:20260401T075900Z\r\n"
    "DESCRIPTION:Planning the trip. Bring the\\nmaps and the huts we liked last w\r\n"
    " inter\\, please.\r\n"
    "LAST-MODIFIED:20260401T080000Z\r\n"
    "LOCATION:Hintertux\\, Austria\r\n"
    "SEQUENCE:0\r\n"
    "STATUS:CONFIRMED\r\n"
    "SUMMARY:Ski trip planning\r\n"
    "TRANSP:OPAQUE\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART;VALUE=DATE:20260425\r\n"
    "DTEND;VALUE=DATE:20260426\r\n"
    "DTSTAMP:20260401T080000Z\r\n"
    "UID:birthday@example.com\r\n"
    "CREATED:20260301T100000Z\r\n"
    "DESCRIPTION:\r\n"
    "LOCATION:\r\n"
    "SEQUENCE:0\r\n"
    "SUMMARY:Birthday\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// A desktop mail program's export: zones by Windows name, rules in its own order,
// INTERVAL=1, escaped ';' in its own properties, an online meeting.
const QByteArray mailProgramExport =
    "BEGIN:VCALENDAR\r\n"
    "PRODID:-//Example Corporation//Mail 16.0 MIMEDIR//EN\r\n"
    "VERSION:2.0\r\n"
    "METHOD:PUBLISH\r\n"
    "X-WR-CALNAME:Calendar\r\n"
    "BEGIN:VTIMEZONE\r\n"
    "TZID:W. Europe Standard Time\r\n"
    "BEGIN:STANDARD\r\n"
    "DTSTART:16011028T030000\r\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\n"
    "TZOFFSETFROM:+0200\r\n"
    "TZOFFSETTO:+0100\r\n"
    "END:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\n"
    "DTSTART:16010325T020000\r\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n"
    "TZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\n"
    "END:DAYLIGHT\r\n"
    "END:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\n"
    "ATTENDEE;CN=\"Jonas Weber\";RSVP=TRUE:mailto:jonas@contoso.com\r\n"
    "ATTENDEE;CN=\"Me\";PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:me@contoso.com\r\n"
    "CLASS:PUBLIC\r\n"
    "CREATED:20260401T090000Z\r\n"
    "DESCRIPTION:Weekly review of the release board.\\n\\n______________________\r\n"
    " __________\\nOnline meeting\\nJoin: https://teams.microsoft.com/l/meetup-joi\r\n"
    " n/19%3ameeting_abc%40thread.v2/0\\n\r\n"
    "DTEND;TZID=\"W. Europe Standard Time\":20260406T093000\r\n"
    "DTSTAMP:20260401T090000Z\r\n"
    "DTSTART;TZID=\"W. Europe Standard Time\":20260406T090000\r\n"
    "LAST-MODIFIED:20260401T090000Z\r\n"
    "LOCATION:Online meeting\r\n"
    "ORGANIZER;CN=\"Lea Schmidt\":mailto:lea@contoso.com\r\n"
    "PRIORITY:5\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=10;INTERVAL=1;BYDAY=MO;WKST=MO\r\n"
    "SEQUENCE:0\r\n"
    "SUMMARY;LANGUAGE=en-us:Release review\r\n"
    "TRANSP:OPAQUE\r\n"
    "UID:040000008200E00074C5B7101A82E00800000000D0B0C0A0E0F0D010000000000000000100\r\n"
    " 00000ABCDEF\r\n"
    "X-ALT-DESC;FMTTYPE=text/html:<html><body><p>Weekly review\\; agenda: the boa\r\n"
    " rd</p></body></html>\r\n"
    "X-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE\r\n"
    "X-MICROSOFT-DONOTFORWARDMEETING:FALSE\r\n"
    "X-MICROSOFT-SKYPETEAMSMEETINGURL:https://teams.microsoft.com/l/meetup-join/19\r\n"
    " %3ameeting_abc%40thread.v2/0\r\n"
    "X-MICROSOFT-LOCATIONDISPLAYNAME:Room 4\\; 2nd floor\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// A task app's export: a to-do with categories, a folded description and a relative alarm.
const QByteArray taskAppExport = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Example Tasks//NONSGML Tasks//EN
BEGIN:VTIMEZONE
TZID:Europe/Berlin
BEGIN:DAYLIGHT
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
TZNAME:CEST
DTSTART:19700329T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
TZNAME:CET
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VTODO
DTSTAMP:20260310T080000Z
UID:tax-return
CREATED:20260310T080000Z
LAST-MODIFIED:20260310T080000Z
SUMMARY:File the tax return
DESCRIPTION:Collect the receipts from the folder in the hall\, scan them a
 nd send everything before the deadline.
PRIORITY:1
STATUS:NEEDS-ACTION
CATEGORIES:Errands,Paperwork
DUE;TZID=Europe/Berlin:20260320T180000
X-SORT-ORDER:12
BEGIN:VALARM
TRIGGER;RELATED=END:-PT1H
ACTION:DISPLAY
DESCRIPTION:Reminder
END:VALARM
END:VTODO
END:VCALENDAR
)";

// The content lines (unfolded) one text has and the other has not, in order: a line
// diff over the files' physical bytes, so a line refolded or re-escaped shows as changed.
struct IcsLineDiff {
    QList<QByteArray> removed;
    QList<QByteArray> added;
};

IcsLineDiff icsLineDiff(const QByteArray& before, const QByteArray& after)
{
    const IcsText a(before);
    const IcsText b(after);
    auto raw = [](const IcsText& text, qsizetype i) {
        const IcsText::Line& line = text.lines()[i];
        return text.bytes().mid(line.begin, line.end - line.begin);
    };
    const qsizetype n = a.lines().size();
    const qsizetype m = b.lines().size();
    QList<QList<int>> common(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] = raw(a, i) == raw(b, j) ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    IcsLineDiff diff;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && raw(a, i) == raw(b, j)) {
            ++i;
            ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            diff.added.append(b.lines()[j++].text);
        } else {
            diff.removed.append(a.lines()[i++].text);
        }
    }
    return diff;
}

struct ExportFixture {
    TemporaryHome home;
    QString folder = home.root() + QStringLiteral("/Users/me/Library/Calendars");

    explicit ExportFixture(const QString& name, const QByteArray& text)
    {
        home.writeFile(folder + u'/' + name, text);
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::reminders), QStringLiteral("fullAccess"));
    }
    QByteArray read(const QString& name) const
    {
        QFile file(folder + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}

TEST(IcsCalendarStore, AnsweringAnExportChangesOnlyTheAnswerLine)
{
    const struct {
        const char* name;
        QByteArray text;
        QStringList configuredAddresses; // the user default; empty: found in the file
        Date from;
        QByteArray oldLine;
        QByteArray newLine;
    } cases[] = {
        {"web calendar export, no defaults set", webCalendarExport, {}, utc(2026, 4, 20, 0),
         "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=me@example.com;X-NUM-GUESTS=0:mailto:me@example.com",
         "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;RSVP=TRUE;CN=me@example.com;X-NUM-GUESTS=0:mailto:me@example.com"},
        {"the same saved with a byte-order mark", "\xEF\xBB\xBF" + webCalendarExport, {}, utc(2026, 4, 20, 0),
         "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=me@example.com;X-NUM-GUESTS=0:mailto:me@example.com",
         "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;RSVP=TRUE;CN=me@example.com;X-NUM-GUESTS=0:mailto:me@example.com"},
        // The export does not tell who the user is; the user default does.
        {"mail program export", mailProgramExport, {QStringLiteral("me@contoso.com")}, utc(2026, 4, 13, 0),
         "ATTENDEE;CN=\"Me\";PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:me@contoso.com",
         "ATTENDEE;CN=\"Me\";PARTSTAT=ACCEPTED;RSVP=TRUE:mailto:me@contoso.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExportFixture fixture(QStringLiteral("Export.ics"), c.text);
        if (!c.configuredAddresses.isEmpty())
            fixture.home.defaults().setValue(IcsCalendarStore::ownAddressesKey, c.configuredAddresses);
        IcsCalendarStore store(fixture.folder);
        const QList<CalendarEvent> events = await(store.events(c.from, c.from.addingSeconds(86400)));
        ASSERT_EQ(events.size(), 1);
        const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
        ASSERT_TRUE(result.succeeded) << result.error.toStdString();
        const IcsLineDiff diff = icsLineDiff(c.text, fixture.read(QStringLiteral("Export.ics")));
        EXPECT_EQ(diff.removed, QList<QByteArray>{c.oldLine});
        EXPECT_EQ(diff.added, QList<QByteArray>{c.newLine});
        const auto reread = await(store.events(c.from, c.from.addingSeconds(86400)));
        ASSERT_EQ(reread.size(), 1);
        const auto user = std::find_if(reread[0].attendees.cbegin(), reread[0].attendees.cend(),
                                       [](const CalendarParticipant& attendee) { return attendee.isCurrentUser; });
        ASSERT_NE(user, reread[0].attendees.cend());
        EXPECT_EQ(user->status, ParticipantStatus::accepted);
    }
}

TEST(IcsCalendarStore, ReadsTextUnescapedAndConferenceAddresses)
{
    ExportFixture web(QStringLiteral("Web.ics"), webCalendarExport);
    web.home.writeFile(web.folder + QStringLiteral("/Mail.ics"), mailProgramExport);
    IcsCalendarStore store(web.folder);
    const QList<CalendarEvent> events = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 21, 0)));
    ASSERT_EQ(events.size(), 4); // three review occurrences, the trip planning
    const CalendarEvent& review = events[0];
    const CalendarEvent& trip = events[3];
    EXPECT_EQ(trip.title, QStringLiteral("Ski trip planning"));
    EXPECT_EQ(trip.location, QStringLiteral("Hintertux, Austria"));
    EXPECT_EQ(trip.notes, QStringLiteral("Planning the trip. Bring the\nmaps and the huts we liked last winter, please."));
    EXPECT_EQ(trip.conferenceURLs, QList<QUrl>{QUrl(QStringLiteral("https://meet.google.com/abc-defg-hij"))});
    EXPECT_EQ(trip.calendar->title, QStringLiteral("me@example.com"));
    EXPECT_EQ(review.title, QStringLiteral("Release review"));
    EXPECT_EQ(utcText(review.startDate), QStringLiteral("2026-04-06T07:00:00Z")) << "the Windows zone name is read";
    EXPECT_TRUE(review.notes->contains(QStringLiteral("\nJoin: https://teams.microsoft.com/l/meetup-join/19%3ameeting_abc%40thread.v2/0\n")));
    EXPECT_EQ(review.conferenceURLs,
              QList<QUrl>{QUrl(QStringLiteral("https://teams.microsoft.com/l/meetup-join/19%3ameeting_abc%40thread.v2/0"))});
    const auto birthday = await(store.events(utc(2026, 4, 24, 12), utc(2026, 4, 25, 12)));
    ASSERT_EQ(birthday.size(), 1);
    EXPECT_EQ(birthday[0].notes, std::nullopt) << "an empty DESCRIPTION is no notes";
    EXPECT_EQ(birthday[0].location, std::nullopt);
}

TEST(IcsCalendarStore, CompletingAndSnoozingATaskExportChangeOnlyThoseLines)
{
    ExportFixture fixture(QStringLiteral("Tasks.ics"), taskAppExport);
    IcsCalendarStore store(fixture.folder);
    const FixedClock clock(utc(2026, 3, 16, 12));
    store.setClock(clock);
    const QList<CalendarReminder> open = await(store.incompleteReminders());
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].notes, QStringLiteral("Collect the receipts from the folder in the hall, scan them and send everything before the deadline."));

    // Complete.
    CalendarReminder completed = open[0];
    completed.isCompleted = true;
    ASSERT_TRUE(await(store.saveReminder(completed)).succeeded);
    IcsLineDiff diff = icsLineDiff(taskAppExport, fixture.read(QStringLiteral("Tasks.ics")));
    EXPECT_EQ(diff.removed, QList<QByteArray>{"STATUS:NEEDS-ACTION"});
    EXPECT_EQ(diff.added, (QList<QByteArray>{"STATUS:COMPLETED", "COMPLETED:20260316T120000Z", "PERCENT-COMPLETE:100"}));

    // Reopen: back to the exported text.
    completed.isCompleted = false;
    ASSERT_TRUE(await(store.saveReminder(completed)).succeeded);
    EXPECT_EQ(fixture.read(QStringLiteral("Tasks.ics")), taskAppExport);

    // Snooze as the reminders service does: a new due time, time alarms replaced.
    CalendarReminder snoozed = await(store.incompleteReminders()).first();
    snoozed.dueDateComponents = DueDateComponents{2026, 3, 21, 9, 0, QStringLiteral("Europe/Berlin")};
    snoozed.alarms = {ReminderAlarm{utc(2026, 3, 21, 8), false, -1}};
    ASSERT_TRUE(await(store.saveReminder(snoozed)).succeeded);
    QByteArray expected = taskAppExport;
    expected.replace("DUE;TZID=Europe/Berlin:20260320T180000\n", "DUE;TZID=Europe/Berlin:20260321T090000\n");
    expected.replace("BEGIN:VALARM\nTRIGGER;RELATED=END:-PT1H\nACTION:DISPLAY\nDESCRIPTION:Reminder\nEND:VALARM\n",
                     "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER;VALUE=DATE-TIME:20260321T080000Z\nDESCRIPTION:File the tax return\nEND:VALARM\n");
    EXPECT_EQ(fixture.read(QStringLiteral("Tasks.ics")), expected);
    const auto reread = await(store.incompleteReminders());
    ASSERT_EQ(reread.size(), 1);
    EXPECT_EQ(reread[0].dueDateComponents, snoozed.dueDateComponents);
    ASSERT_EQ(reread[0].alarms.size(), 1);
    EXPECT_EQ(reread[0].alarms[0].absoluteDate, utc(2026, 3, 21, 8));
}

TEST(IcsCalendarStore, SnoozingIntoAZoneTheFileLacksAddsItsDefinitionOnceUnderTheDueDatesName)
{
    const QByteArray task = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Kestovan tests//EN\nBEGIN:VTODO\nUID:plumber\n"
                            "DTSTAMP:20260101T000000Z\nSUMMARY:Call the plumber\nDUE;VALUE=DATE:20260320\nEND:VTODO\nEND:VCALENDAR\n";
    ExportFixture fixture(QStringLiteral("Tasks.ics"), task);
    IcsCalendarStore store(fixture.folder);
    const FixedClock clock(utc(2026, 3, 16, 12));
    store.setClock(clock);
    for (int hour : {9, 15}) {
        CalendarReminder reminder = await(store.incompleteReminders()).first();
        reminder.dueDateComponents = DueDateComponents{2026, 3, 21, hour, 0, QStringLiteral("America/New_York")};
        ASSERT_TRUE(await(store.saveReminder(reminder)).succeeded);
    }
    const QByteArray written = fixture.read(QStringLiteral("Tasks.ics"));
    EXPECT_EQ(written.count("BEGIN:VTIMEZONE"), 1) << "the second snooze finds the zone the first added";
    EXPECT_TRUE(written.contains("\nTZID:America/New_York\n")) << written.constData();
    EXPECT_TRUE(written.contains("DUE;TZID=America/New_York:20260321T150000\n"));
    const auto reread = await(store.incompleteReminders());
    ASSERT_EQ(reread.size(), 1);
    EXPECT_EQ(reread[0].dueDateComponents, (DueDateComponents{2026, 3, 21, 15, 0, QStringLiteral("America/New_York")}));
}

namespace {

// A weekly series the user accepted, one occurrence declined on its own, one moved.
const QByteArray standupSeries = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
X-WR-CALNAME:me@example.com
BEGIN:VEVENT
UID:standup
DTSTAMP:20260101T000000Z
DTSTART;TZID=Europe/Berlin:20260316T093000
DTEND;TZID=Europe/Berlin:20260316T094500
RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=8
SUMMARY:Standup
DESCRIPTION:Daily\, short.
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;CN=Me;PARTSTAT=ACCEPTED:mailto:me@example.com
ATTENDEE;CN=Boss;PARTSTAT=ACCEPTED:mailto:boss@example.com
BEGIN:VALARM
ACTION:DISPLAY
TRIGGER:-PT10M
DESCRIPTION:Standup
END:VALARM
END:VEVENT
BEGIN:VEVENT
UID:standup
DTSTAMP:20260101T000000Z
RECURRENCE-ID;TZID=Europe/Berlin:20260323T093000
DTSTART;TZID=Europe/Berlin:20260323T093000
DTEND;TZID=Europe/Berlin:20260323T094500
SUMMARY:Standup
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;CN=Me;PARTSTAT=DECLINED:mailto:me@example.com
END:VEVENT
BEGIN:VEVENT
UID:standup
DTSTAMP:20260101T000000Z
RECURRENCE-ID;TZID=Europe/Berlin:20260330T093000
DTSTART;TZID=Europe/Berlin:20260331T140000
DTEND;TZID=Europe/Berlin:20260331T141500
SUMMARY:Standup (Tuesday)
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;CN=Me;PARTSTAT=ACCEPTED:mailto:me@example.com
END:VEVENT
END:VCALENDAR
)";

QString standupAnswers(IcsCalendarStore& store)
{
    QStringList answers;
    for (const CalendarEvent& event : await(store.events(utc(2026, 3, 16, 0), utc(2026, 4, 14, 0)))) {
        const auto user = std::find_if(event.attendees.cbegin(), event.attendees.cend(),
                                       [](const CalendarParticipant& attendee) { return attendee.isCurrentUser; });
        answers.append(event.startDate->toQDateTime().toUTC().toString(QStringLiteral("MM-dd hh:mm")) + u' '
                       + (user == event.attendees.cend() ? QStringLiteral("?") : QString::number(int(user->status))));
    }
    return answers.join(u", ");
}

}

TEST(IcsCalendarStore, AnsweringOneOccurrenceLeavesTheOtherAnswersAlone)
{
    ExportFixture fixture(QStringLiteral("Work.ics"), standupSeries);
    IcsCalendarStore store(fixture.folder);
    // accepted 2, declined 3, tentative 4
    ASSERT_EQ(standupAnswers(store), QStringLiteral("03-16 08:30 2, 03-23 08:30 3, 03-31 12:00 2, 04-06 07:30 2, 04-13 07:30 2"));

    // A third occurrence, without an override: it gets one of its own, right after the series.
    const auto sixth = await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 7, 0)));
    ASSERT_EQ(sixth.size(), 1);
    const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::declined, sixth.first()));
    ASSERT_TRUE(result.succeeded) << result.error.toStdString();
    const QByteArray written = fixture.read(QStringLiteral("Work.ics"));
    const QByteArray seriesEnd = "END:VALARM\nEND:VEVENT\n";
    QByteArray expected = standupSeries;
    expected.insert(expected.indexOf(seriesEnd) + seriesEnd.size(), R"(BEGIN:VEVENT
UID:standup
DTSTAMP:20260101T000000Z
DTSTART;TZID=Europe/Berlin:20260406T093000
RECURRENCE-ID;TZID=Europe/Berlin:20260406T093000
DTEND;TZID=Europe/Berlin:20260406T094500
SUMMARY:Standup
DESCRIPTION:Daily\, short.
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;CN=Me;PARTSTAT=DECLINED:mailto:me@example.com
ATTENDEE;CN=Boss;PARTSTAT=ACCEPTED:mailto:boss@example.com
BEGIN:VALARM
ACTION:DISPLAY
TRIGGER:-PT10M
DESCRIPTION:Standup
END:VALARM
END:VEVENT
)");
    EXPECT_EQ(written, expected) << "the series and both overrides as they were";
    EXPECT_EQ(standupAnswers(store), QStringLiteral("03-16 08:30 2, 03-23 08:30 3, 03-31 12:00 2, 04-06 07:30 3, 04-13 07:30 2"));

    // An occurrence with an override is answered there alone.
    const auto moved = await(store.events(utc(2026, 3, 31, 0), utc(2026, 4, 1, 0)));
    ASSERT_EQ(moved.size(), 1);
    ASSERT_TRUE(await(store.setInvitationStatus(ParticipantStatus::tentative, moved.first())).succeeded);
    const IcsLineDiff diff = icsLineDiff(written, fixture.read(QStringLiteral("Work.ics")));
    EXPECT_EQ(diff.removed, QList<QByteArray>{"ATTENDEE;CN=Me;PARTSTAT=ACCEPTED:mailto:me@example.com"});
    EXPECT_EQ(diff.added, QList<QByteArray>{"ATTENDEE;CN=Me;PARTSTAT=TENTATIVE:mailto:me@example.com"});
    EXPECT_EQ(standupAnswers(store), QStringLiteral("03-16 08:30 2, 03-23 08:30 3, 03-31 12:00 4, 04-06 07:30 3, 04-13 07:30 2"));
}

TEST(IcsCalendarFile, FindsTheUserOfAnExport)
{
    const QByteArray head = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\n";
    const QByteArray mine = "BEGIN:VEVENT\nUID:mine\nDTSTART:20260316T090000Z\nORGANIZER:mailto:me@example.com\n"
                            "ATTENDEE;PARTSTAT=ACCEPTED:mailto:me@example.com\nATTENDEE:mailto:bob@example.com\nEND:VEVENT\n";
    const QByteArray invitation = "BEGIN:VEVENT\nUID:theirs\nDTSTART:20260317T090000Z\nORGANIZER;CN=Carol:mailto:carol@example.com\n"
                                  "ATTENDEE:mailto:Me@Example.com\nATTENDEE:mailto:dave@example.com\nEND:VEVENT\n";
    const QByteArray plain = "BEGIN:VEVENT\nUID:plain\nDTSTART:20260318T090000Z\nSUMMARY:Dentist\nEND:VEVENT\n";
    const QByteArray tail = "END:VCALENDAR\n";
    const struct {
        const char* name;
        QByteArray text;
        QSet<QString> expected;
        bool hasInvitations;
    } cases[] = {
        {"a primary calendar named after its owner", head + "X-WR-CALNAME:Me@Example.com\n" + invitation + tail, {"me@example.com"}, true},
        {"the one address in every event with attendees", head + "X-WR-CALNAME:Work\n" + mine + invitation + plain + tail,
         {"me@example.com"}, true},
        {"a single invitation from someone else: can't tell", head + invitation + tail, {}, true},
        {"a calendar name that is no address", head + "X-WR-CALNAME:Team \\, Ops\n" + invitation + tail, {}, true},
        {"no address anywhere", head + plain + tail, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = IcsCalendarFile::parse(c.text, QStringLiteral("Fallback"));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->ownAddresses(), c.expected);
        EXPECT_EQ(file->hasInvitations(), c.hasInvitations);

        // The file's own address names the user unless the user default says otherwise.
        QList<CalendarEvent> events;
        file->appendEvents(utc(2026, 3, 17, 0), utc(2026, 3, 18, 0), {}, events);
        events.removeIf([](const CalendarEvent& event) { return event.id != QLatin1String("theirs"); });
        if (events.isEmpty())
            continue;
        EXPECT_EQ(events[0].attendees[0].isCurrentUser, !c.expected.isEmpty());
        events.clear();
        file->appendEvents(utc(2026, 3, 17, 0), utc(2026, 3, 18, 0), {QStringLiteral("dave@example.com")}, events);
        EXPECT_FALSE(events[0].attendees[0].isCurrentUser);
        EXPECT_TRUE(events[0].attendees[1].isCurrentUser);
    }
}

// An occurrence of an answered series in a mail program's export: the override copies the
// series' lines as written (quoted zone names, escapes in its own properties) and leaves
// out the repeat rule, which stays in the series untouched.
TEST(IcsCalendarStore, AnOverrideCopiesTheSeriesAsWritten)
{
    QByteArray answered = mailProgramExport;
    answered.replace("PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:me@contoso.com", "PARTSTAT=ACCEPTED;RSVP=TRUE:mailto:me@contoso.com");
    ExportFixture fixture(QStringLiteral("Export.ics"), answered);
    fixture.home.defaults().setValue(IcsCalendarStore::ownAddressesKey, QStringList{QStringLiteral("me@contoso.com")});
    IcsCalendarStore store(fixture.folder);
    const auto second = await(store.events(utc(2026, 4, 13, 0), utc(2026, 4, 14, 0)));
    ASSERT_EQ(second.size(), 1);
    const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::declined, second.first()));
    ASSERT_TRUE(result.succeeded) << result.error.toStdString();

    const IcsLineDiff diff = icsLineDiff(answered, fixture.read(QStringLiteral("Export.ics")));
    EXPECT_TRUE(diff.removed.isEmpty());
    ASSERT_FALSE(diff.added.isEmpty());
    EXPECT_EQ(diff.added.first(), "BEGIN:VEVENT");
    EXPECT_EQ(diff.added.last(), "END:VEVENT");
    for (const char* line : {"DTSTART;TZID=\"W. Europe Standard Time\":20260413T090000",
                             "RECURRENCE-ID;TZID=\"W. Europe Standard Time\":20260413T090000",
                             "DTEND;TZID=\"W. Europe Standard Time\":20260413T093000",
                             "ATTENDEE;CN=\"Me\";PARTSTAT=DECLINED;RSVP=TRUE:mailto:me@contoso.com",
                             "X-MICROSOFT-LOCATIONDISPLAYNAME:Room 4\\; 2nd floor",
                             "X-ALT-DESC;FMTTYPE=text/html:<html><body><p>Weekly review\\; agenda: the board</p></body></html>"})
        EXPECT_TRUE(diff.added.contains(QByteArray(line))) << line;
    EXPECT_FALSE(std::any_of(diff.added.cbegin(), diff.added.cend(), [](const QByteArray& line) { return line.startsWith("RRULE"); }));
    EXPECT_TRUE(fixture.read(QStringLiteral("Export.ics")).contains("RRULE:FREQ=WEEKLY;COUNT=10;INTERVAL=1;BYDAY=MO;WKST=MO\r\n"));

    QStringList answers;
    for (const CalendarEvent& event : await(store.events(utc(2026, 4, 6, 0), utc(2026, 4, 21, 0))))
        answers.append(QString::number(int(event.attendees[1].status)));
    EXPECT_EQ(answers, (QStringList{"2", "3", "2"})) << "only the answered occurrence is declined";
}

// Who the user is matters only to an answer: reading calendars that do not tell says nothing,
// however many stores read them; an answer that finds no attendee who is the user fails as
// such, and says once per file in the log how to name the user.
TEST(IcsCalendarStore, NotKnowingTheUserIsLoggedOnlyWhenAnAnswerNeedsItAndOnce)
{
    const QByteArray invitation = "BEGIN:VEVENT\nUID:theirs\nDTSTAMP:20260101T000000Z\nDTSTART:20260317T090000Z\n"
                                  "DTEND:20260317T100000Z\nSUMMARY:Planning\nORGANIZER;CN=Carol:mailto:carol@example.com\n"
                                  "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\nATTENDEE:mailto:dave@example.com\nEND:VEVENT\n";
    const QByteArray untold = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\n" + invitation + "END:VCALENDAR\n";
    const QByteArray told = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\nX-WR-CALNAME:me@example.com\n" + invitation + "END:VCALENDAR\n";
    using Cause = CalendarStoreResult::Cause;
    const struct {
        const char* name;
        QByteArray calendar;
        QStringList addresses;
        bool answered;
        Cause cause;
    } cases[] = {
        { "an own address that is an attendee", untold, { QStringLiteral("me@example.com") }, true, Cause::none },
        { "the file names the user", told, {}, true, Cause::none },
        { "no own address and a file that does not tell", untold, {}, false, Cause::notAttendee },
        { "an own address that is no attendee", untold, { QStringLiteral("nobody@example.com") }, false, Cause::notInvited },
    };
    const QString hint = QStringLiteral("\"calendar.ownAddresses\"");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IcsFixture fixture;
        fixture.home.writeFile(fixture.folder + QStringLiteral("/Invitations.ics"), c.calendar);
        if (c.addresses.isEmpty())
            fixture.home.defaults().remove(IcsCalendarStore::ownAddressesKey);
        else
            fixture.home.defaults().setValue(IcsCalendarStore::ownAddressesKey, c.addresses);
        const LoggedLines log("Calendar");

        // Read by the stores of the cards, the alerts and the widgets, each twice.
        IcsCalendarStore store(fixture.folder);
        IcsCalendarStore other(fixture.folder);
        QList<CalendarEvent> events;
        for (IcsCalendarStore* reader : { &store, &other, &store }) {
            events = await(reader->events(utc(2026, 3, 17, 0), utc(2026, 3, 18, 0)));
            QSignalSpy read(reader, &CalendarStore::changed);
            reader->loadedEvents(utc(2026, 3, 17, 0), utc(2026, 3, 18, 0));
            if (!reader->hasLoadedEvents()) {
                ASSERT_TRUE(read.wait(10000));
            }
        }
        events.removeIf([](const CalendarEvent& event) { return event.id != QLatin1String("theirs"); });
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(log.count(hint), 0) << "nothing needed it yet: " << log.lines().join(u'\n').toStdString();

        for (int answer = 0; answer < 2; ++answer) {
            const CalendarStoreResult result = await(store.setInvitationStatus(ParticipantStatus::accepted, events.first()));
            EXPECT_EQ(result.succeeded, c.answered) << result.error.toStdString();
            if (!c.answered) {
                EXPECT_EQ(result.cause, c.cause);
            }
        }
        EXPECT_EQ(log.count(hint), c.answered ? 0 : 1) << log.lines().join(u'\n').toStdString();
    }
}

// Read ahead at launch, the calendars are read on the worker before any view asks: the first
// ask finds them read and reads no file. Until that read ends the store says it has not read
// them; without access it reads nothing at all.
TEST(IcsCalendarStore, ReadingAheadReadsTheCalendarsOffTheCallingThreadBeforeTheFirstAsk)
{
    IcsFixture fixture;
    const Date from = utc(2026, 3, 16, 0);
    const Date to = utc(2026, 3, 17, 0);
    {
        IcsCalendarStore store(fixture.folder);
        QSignalSpy changed(&store, &CalendarStore::changed);
        EXPECT_FALSE(store.hasLoadedEvents());
        store.loadAhead();
        ASSERT_TRUE(changed.wait(10000));
        EXPECT_TRUE(store.hasLoadedEvents());
        const int parses = store.parseCount();
        EXPECT_GT(parses, 0);
        const QList<CalendarEvent> first = store.loadedEvents(from, to);
        ASSERT_EQ(first.size(), 1);
        EXPECT_EQ(first[0].title, "Weekly Sync");
        store.loadAhead();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(store.parseCount(), parses) << "the first ask, and a second read ahead, read no file";
    }
    fixture.home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("denied"));
    IcsCalendarStore refused(fixture.folder);
    refused.loadAhead();
    // The worker does one thing at a time: once the reminders (still allowed) are read, a read
    // ahead would have been done too.
    EXPECT_FALSE(await(refused.incompleteReminders()).isEmpty());
    EXPECT_FALSE(refused.hasLoadedEvents());
    EXPECT_EQ(refused.parseCount(), 2) << "the reminders' read of the two files, nothing ahead";
}

// Whose calendars the calendar files' store reads and answers in: only the user's own regular
// files, where their writer would put them. Another user's file in the calendars folder, a link
// to one, or a calendars folder that is a link to another user's folder holds nothing of the
// user's: nothing of it is listed, looked up or answered in, and an answer that meets it says
// it is not the user's file.

namespace {

// The user's own calendar: one invitation to me@example.com on Monday 16 March 2026.
const QByteArray ownCalendarFile = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
NAME:Work
BEGIN:VEVENT
UID:review
DTSTAMP:20260101T000000Z
DTSTART:20260316T090000Z
DTEND:20260316T100000Z
SUMMARY:Design review
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com
END:VEVENT
END:VCALENDAR
)";

// Another user's calendar, the same day.
const QByteArray theirCalendar = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Kestovan tests//EN
NAME:Theirs
BEGIN:VEVENT
UID:their-secret
DTSTAMP:20260101T000000Z
DTSTART:20260316T110000Z
DTEND:20260316T120000Z
SUMMARY:Their secret
ORGANIZER;CN=Boss:mailto:boss@example.com
ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com
END:VEVENT
END:VCALENDAR
)";

struct CalendarsHome {
    TemporaryHome home;
    QString folder = home.root() + QStringLiteral("/Users/me/Library/Calendars");
    QString elsewhere = home.root() + QStringLiteral("/Users/other");

    CalendarsHome()
    {
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        home.defaults().setValue(IcsCalendarStore::ownAddressesKey, QStringList { QStringLiteral("me@example.com") });
        EXPECT_TRUE(PlantedLinks::makeFolder(elsewhere, PlantedLinks::otherUser, 0755));
    }
    QString own(const QString& name) const { return folder + u'/' + name; }
};

bool plantRootLink(const QString& link, const QString& target)
{
    const QByteArray name = QFile::encodeName(link);
    return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0 && ::lchown(name.constData(), 0, 0) == 0;
}

QStringList idsOf(const QList<CalendarEvent>& events)
{
    QStringList ids;
    for (const CalendarEvent& event : events)
        ids.append(event.id);
    return ids;
}

// How another user's calendar can stand where the user's calendars are read: it plants `calendar`
// under the name `name`, and says which paths are the other user's (to be left as they are).
struct OthersPlace {
    const char* name;
    std::function<QStringList(CalendarsHome&, const QString& name, const QByteArray& calendar)> plant;
    // Whether the user's own calendars beside it are still read (not where the folder is theirs).
    bool ownStillRead;
};

std::vector<OthersPlace> othersPlaces()
{
    return {
        { "another user's file in the calendars folder",
          [](CalendarsHome& home, const QString& name, const QByteArray& calendar) {
              EXPECT_TRUE(PlantedLinks::makeFile(home.own(name), calendar, PlantedLinks::otherUser));
              return QStringList { home.own(name) };
          },
          true },
        { "a link of root's in the calendars folder to another user's file",
          [](CalendarsHome& home, const QString& name, const QByteArray& calendar) {
              const QString target = home.elsewhere + u'/' + name;
              EXPECT_TRUE(PlantedLinks::makeFile(target, calendar, PlantedLinks::otherUser));
              EXPECT_TRUE(plantRootLink(home.own(name), target));
              return QStringList { target, home.own(name) };
          },
          true },
        { "the calendars folder a link of root's to another user's folder",
          [](CalendarsHome& home, const QString& name, const QByteArray& calendar) {
              const QString theirs = home.elsewhere + QStringLiteral("/Calendars");
              EXPECT_TRUE(PlantedLinks::makeFile(theirs + u'/' + name, calendar, PlantedLinks::otherUser));
              EXPECT_TRUE(PlantedLinks::makeFolder(theirs, PlantedLinks::otherUser, 0755));
              // The user's own calendars go aside, whole, for the link to take their place.
              EXPECT_TRUE(QDir().rename(home.folder, home.folder + QStringLiteral(".mine")));
              EXPECT_TRUE(plantRootLink(home.folder, theirs));
              return QStringList { theirs, theirs + u'/' + name, home.folder };
          },
          false },
    };
}

}

// Nothing of another user's calendar is listed (by the worker's queries nor by the calendars
// read for the views), nor looked up by its id, and a line in the log says it was passed over;
// what was planted is left exactly as it was.
TEST(CalendarFileOwners, AnotherUsersCalendarIsNeverRead)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const OthersPlace& place : othersPlaces()) {
        SCOPED_TRACE(place.name);
        CalendarsHome home;
        home.home.writeFile(home.own(QStringLiteral("Work.ics")), ownCalendarFile);
        const QStringList planted = place.plant(home, QStringLiteral("Theirs.ics"), theirCalendar);
        const PlantedLinks::Snapshot before(planted);
        const LoggedLines log("Calendar");

        IcsCalendarStore store(home.folder);
        const Date from = utc(2026, 3, 16, 0);
        const Date to = utc(2026, 3, 17, 0);
        const QStringList expected = place.ownStillRead ? QStringList { QStringLiteral("review") } : QStringList {};
        EXPECT_EQ(idsOf(await(store.events(from, to))), expected);
        EXPECT_FALSE(await(store.calendarItem(QStringLiteral("their-secret"))).has_value());
        QSignalSpy read(&store, &CalendarStore::changed);
        store.loadedEvents(from, to);
        ASSERT_TRUE(read.wait(10000));
        EXPECT_TRUE(store.hasLoadedEvents());
        EXPECT_EQ(idsOf(store.loadedEvents(from, to)), expected);

        const QStringList lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
            return line.contains(QStringLiteral("Theirs.ics")) || line.contains(QStringLiteral("calendars folder"));
        })) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(before.unchanged());
    }
}

// An invitation shown from the user's own calendar, whose file (or folder) has since become
// another user's: the answer writes nothing, says the calendar file is not the user's, and
// leaves what was planted as it was.
TEST(CalendarFileOwners, AnAnswerMeetingAnotherUsersFileSaysItIsNotTheUsers)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const OthersPlace& place : othersPlaces()) {
        SCOPED_TRACE(place.name);
        CalendarsHome home;
        home.home.writeFile(home.own(QStringLiteral("Work.ics")), ownCalendarFile);
        IcsCalendarStore store(home.folder);
        const QList<CalendarEvent> shown = await(store.events(utc(2026, 3, 16, 0), utc(2026, 3, 17, 0)));
        ASSERT_EQ(idsOf(shown), QStringList { QStringLiteral("review") });
        if (place.ownStillRead) {
            ASSERT_TRUE(QFile::remove(home.own(QStringLiteral("Work.ics"))));
        }
        const QStringList planted = place.plant(home, QStringLiteral("Work.ics"), ownCalendarFile);
        const PlantedLinks::Snapshot before(planted);

        const CalendarStoreResult answer = await(store.setInvitationStatus(ParticipantStatus::accepted, shown.first()));
        EXPECT_FALSE(answer.succeeded);
        EXPECT_EQ(answer.cause, CalendarStoreResult::Cause::notOwnFile) << answer.error.toStdString();
        EXPECT_TRUE(before.unchanged());
    }
}
