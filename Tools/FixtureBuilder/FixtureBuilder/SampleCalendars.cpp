#include "FixtureBuilder/SampleCalendars.h"

#include "FixtureBuilder/FixtureFiles.h"

#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cmath>
#include <stdexcept>

namespace SampleCalendars {

namespace {

QString utcStamp(Date date)
{
    return date.toQDateTime().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// One VEVENT; `extra` holds further content lines, each ending in CRLF.
QString event(const QString& uid, const QString& title, Date start, Date end, const QString& location = {}, const QString& extra = {})
{
    QString text = QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nSUMMARY:%4\r\n")
                       .arg(uid, utcStamp(start), utcStamp(end), title);
    if (!location.isEmpty())
        text += QStringLiteral("LOCATION:%1\r\n").arg(location);
    return text + extra + QStringLiteral("END:VEVENT\r\n");
}

QString allDayEvent(const QString& uid, const QString& title, QDate day, const QString& extra = {})
{
    return QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:%2\r\nDTEND;VALUE=DATE:%3\r\n"
                          "SUMMARY:%4\r\n%5END:VEVENT\r\n")
        .arg(uid, day.toString(QStringLiteral("yyyyMMdd")), day.addDays(1).toString(QStringLiteral("yyyyMMdd")), title, extra);
}

QString todo(const QString& uid, const QString& title, QDate due)
{
    return QStringLiteral("BEGIN:VTODO\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:%2\r\nDUE;VALUE=DATE:%3\r\nEND:VTODO\r\n")
        .arg(uid, title, due.toString(QStringLiteral("yyyyMMdd")));
}

QString timedTodo(const QString& uid, const QString& title, Date due, const QString& extra = {})
{
    return QStringLiteral("BEGIN:VTODO\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:%2\r\nDUE:%3\r\n%4END:VTODO\r\n")
        .arg(uid, title, utcStamp(due), extra);
}

// The organizer and the user's own attendance: the user is "me@example.com".
QString organizedBy(const QString& name, const QString& address)
{
    return QStringLiteral("ORGANIZER;CN=%1:mailto:%2\r\n").arg(name, address);
}

QString myAnswer(const char* partstat)
{
    return QStringLiteral("ATTENDEE;CN=Me;PARTSTAT=%1:mailto:me@example.com\r\n").arg(QLatin1String(partstat));
}

// A calendar file; without a colour the calendar has none.
void writeCalendar(const QString& folder, const QString& name, const QString& color, const QString& items)
{
    const QString colorLine = color.isEmpty() ? QString() : QStringLiteral("COLOR:%1\r\n").arg(color);
    const QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan sample//EN\r\nNAME:%1\r\n%2%3END:VCALENDAR\r\n")
                             .arg(name, colorLine, items);
    FixtureFiles::write(Paths::join(folder, name + QStringLiteral(".ics")), text.toUtf8());
}

// `day` of this month at `hour`:`minute` local time, in the user's zone.
Date localTime(QDate day, int hour, int minute)
{
    return Date::fromQDateTime(QDateTime(day, QTime(hour, minute), QTimeZone::systemTimeZone()));
}

}

void write(const QString& userHome, Date now)
{
    const QString folder = Paths::join(userHome, QStringLiteral("Library/Calendars"));
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make " + folder.toStdString());
    const QDate today = now.toQDateTime().toTimeZone(QTimeZone::systemTimeZone()).date();
    const QDate first(today.year(), today.month(), 1);
    auto dayOfMonth = [&](int day) { return first.addDays(std::min(day, first.daysInMonth()) - 1); };

    // Around now, on five-minute steps: one running, then half an hour free, then the next.
    const Date rounded{ std::floor(now.secondsSinceReferenceDate / 300) * 300 };
    const Date runningStart = rounded.addingSeconds(-25 * 60);
    const Date runningEnd = rounded.addingSeconds(20 * 60);
    const Date nextStart = runningEnd.addingSeconds(30 * 60);
    const Date standup = standupStart(now);
    const Date review = reviewStart(now);
    // A weekly series the user accepted, on today's weekday at 11:00 since three weeks, one
    // week left out and one moved to 14:00.
    const QDate seriesDay = today.addDays(-21);
    const QString series = QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=12\r\nEXDATE:%1\r\n").arg(utcStamp(localTime(seriesDay.addDays(7), 11, 0)))
                           + organizedBy(QStringLiteral("Lena Vogt"), QStringLiteral("lena@example.com")) + myAnswer("ACCEPTED");
    const QString movedOccurrence = event(QStringLiteral("sample-weekly"), QStringLiteral("Weekly sync"), localTime(seriesDay.addDays(14), 14, 0),
                                          localTime(seriesDay.addDays(14), 14, 30), {},
                                          QStringLiteral("RECURRENCE-ID:%1\r\n").arg(utcStamp(localTime(seriesDay.addDays(14), 11, 0)))
                                              + organizedBy(QStringLiteral("Lena Vogt"), QStringLiteral("lena@example.com")) + myAnswer("ACCEPTED"));

    writeCalendar(folder, QStringLiteral("Work"), QStringLiteral("#3478F6"),
                  event(QStringLiteral("sample-standup"), QStringLiteral("Team standup"), standup, standup.addingSeconds(15 * 60),
                        QStringLiteral("https://acme.zoom.us/j/4242424242"),
                        organizedBy(QStringLiteral("Me"), QStringLiteral("me@example.com"))
                            + QStringLiteral("ATTENDEE;CN=Lena Vogt;PARTSTAT=ACCEPTED:mailto:lena@example.com\r\n"))
                      + event(QStringLiteral("sample-review"), QStringLiteral("Design review"), review, review.addingSeconds(3600),
                              QStringLiteral("Room 4"),
                              organizedBy(QStringLiteral("Anna Berg"), QStringLiteral("anna@example.com")) + myAnswer("NEEDS-ACTION")
                                  + QStringLiteral("DESCRIPTION:Bring the new onboarding screens.\r\n"))
                      + event(QStringLiteral("sample-weekly"), QStringLiteral("Weekly sync"), localTime(seriesDay, 11, 0), localTime(seriesDay, 11, 30),
                              {}, series)
                      + movedOccurrence
                      + event(QStringLiteral("sample-roadmap"), QStringLiteral("Roadmap workshop"), runningStart, runningEnd, QStringLiteral("Room 2"))
                      + event(QStringLiteral("sample-anna"), QStringLiteral("1:1 with Anna"), nextStart, nextStart.addingSeconds(30 * 60))
                      + event(QStringLiteral("sample-budget"), QStringLiteral("Budget check"), localTime(today.addDays(1), 10, 0),
                              localTime(today.addDays(1), 10, 30), {}, QStringLiteral("STATUS:CANCELLED\r\n"))
                      + event(QStringLiteral("sample-vendor"), QStringLiteral("Vendor demo"), localTime(today.addDays(2), 13, 0),
                              localTime(today.addDays(2), 14, 0), {},
                              organizedBy(QStringLiteral("Sam Ortiz"), QStringLiteral("sam@example.com")) + myAnswer("DECLINED"))
                      + allDayEvent(QStringLiteral("sample-conference"), QStringLiteral("Design conference"), today.addDays(3))
                      + event(QStringLiteral("sample-planning"), QStringLiteral("Sprint planning"), localTime(dayOfMonth(3), 10, 0), localTime(dayOfMonth(3), 11, 30))
                      + event(QStringLiteral("sample-retro"), QStringLiteral("Retrospective"), localTime(dayOfMonth(17), 15, 0), localTime(dayOfMonth(17), 16, 0))
                      + event(QStringLiteral("sample-offsite"), QStringLiteral("Team offsite"), localTime(dayOfMonth(24), 9, 0), localTime(dayOfMonth(24), 17, 0), QStringLiteral("Lisbon")));
    writeCalendar(folder, QStringLiteral("Home"), QString(),
                  allDayEvent(QStringLiteral("sample-birthday"), QStringLiteral("Mia's birthday"), dayOfMonth(17))
                      + event(QStringLiteral("sample-dinner"), QStringLiteral("Dinner with Jonas"), localTime(dayOfMonth(10), 19, 0), localTime(dayOfMonth(10), 21, 0))
                      + event(QStringLiteral("sample-dentist"), QStringLiteral("Dentist"), localTime(dayOfMonth(24), 8, 0), localTime(dayOfMonth(24), 8, 45))
                      + todo(QStringLiteral("sample-gift"), QStringLiteral("Buy a gift for Mia"), today.addDays(1)));
    writeCalendar(folder, QStringLiteral("Sport"), QStringLiteral("#FF9500"),
                  event(QStringLiteral("sample-swim"), QStringLiteral("Swimming"), localTime(dayOfMonth(3), 7, 0), localTime(dayOfMonth(3), 8, 0))
                      + event(QStringLiteral("sample-run"), QStringLiteral("Evening run"), localTime(dayOfMonth(10), 18, 0), localTime(dayOfMonth(10), 18, 45))
                      + event(QStringLiteral("sample-climb"), QStringLiteral("Climbing"), localTime(dayOfMonth(17), 18, 30), localTime(dayOfMonth(17), 20, 0)));
    // The plumber's reminder is the one the Reminders row links to; the bill is overdue, of
    // high priority, with a time alarm and a location alarm.
    const Date billDue = Date::fromQDateTime(QDateTime(today.addDays(-1), QTime(9, 0), QTimeZone::systemTimeZone()));
    writeCalendar(folder, QStringLiteral("Reminders"), QStringLiteral("#8E8E93"),
                  timedTodo(plumberReminderID, QStringLiteral("Call the plumber"), plumberDue(now))
                      + timedTodo(QStringLiteral("sample-invoice"), QStringLiteral("Pay the electricity bill"), billDue,
                                  QStringLiteral("PRIORITY:1\r\nDESCRIPTION:Account 4471-22\r\n"
                                                 "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Pay the electricity bill\r\nTRIGGER;VALUE=DATE-TIME:%1\r\nEND:VALARM\r\n"
                                                 "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:At the office\r\nPROXIMITY:ARRIVE\r\nTRIGGER;VALUE=DATE-TIME:19760401T005545Z\r\nEND:VALARM\r\n")
                                      .arg(utcStamp(billDue))));

    // Calendar access granted. Who the user is the store finds in the files: the one
    // address in every Work event with attendees.
    UserDefaults defaults(Paths::join(userHome, QStringLiteral("Library/Preferences/com.kestovan.app.json")));
    defaults.setValue(QStringLiteral("permissions.calendars"), QStringLiteral("fullAccess"));
    defaults.setValue(QStringLiteral("permissions.reminders"), QStringLiteral("fullAccess"));
}

Date standupStart(Date now)
{
    // Four minutes after the whole minute: the program's own alert shows at launch.
    return Date { std::floor(now.secondsSinceReferenceDate / 60) * 60 + 4 * 60 };
}

Date reviewStart(Date now)
{
    const QDate tomorrow = now.toQDateTime().toTimeZone(QTimeZone::systemTimeZone()).date().addDays(1);
    return Date::fromQDateTime(QDateTime(tomorrow, QTime(15, 30), QTimeZone::systemTimeZone()));
}

Date plumberDue(Date now)
{
    return Date { std::floor(now.secondsSinceReferenceDate / 60) * 60 + 30 * 60 };
}

}
