#include "FixtureBuilder/SampleCalendars.h"

#include "FixtureBuilder/FixtureFiles.h"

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

QString event(const QString& uid, const QString& title, Date start, Date end, const QString& location = {})
{
    QString text = QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nSUMMARY:%4\r\n")
                       .arg(uid, utcStamp(start), utcStamp(end), title);
    if (!location.isEmpty())
        text += QStringLiteral("LOCATION:%1\r\n").arg(location);
    return text + QStringLiteral("END:VEVENT\r\n");
}

QString allDayEvent(const QString& uid, const QString& title, QDate day)
{
    return QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:%2\r\nDTEND;VALUE=DATE:%3\r\n"
                          "SUMMARY:%4\r\nEND:VEVENT\r\n")
        .arg(uid, day.toString(QStringLiteral("yyyyMMdd")), day.addDays(1).toString(QStringLiteral("yyyyMMdd")), title);
}

QString todo(const QString& uid, const QString& title, QDate due)
{
    return QStringLiteral("BEGIN:VTODO\r\nUID:%1\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:%2\r\nDUE;VALUE=DATE:%3\r\nEND:VTODO\r\n")
        .arg(uid, title, due.toString(QStringLiteral("yyyyMMdd")));
}

void writeCalendar(const QString& folder, const QString& name, const QString& color, const QString& items)
{
    const QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan sample//EN\r\nNAME:%1\r\nCOLOR:%2\r\n%3END:VCALENDAR\r\n")
                             .arg(name, color, items);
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

    writeCalendar(folder, QStringLiteral("Work"), QStringLiteral("#3478F6"),
                  event(QStringLiteral("sample-review"), QStringLiteral("Design review"), runningStart, runningEnd, QStringLiteral("Room 4"))
                      + event(QStringLiteral("sample-anna"), QStringLiteral("1:1 with Anna"), nextStart, nextStart.addingSeconds(30 * 60))
                      + event(QStringLiteral("sample-planning"), QStringLiteral("Sprint planning"), localTime(dayOfMonth(3), 10, 0), localTime(dayOfMonth(3), 11, 30))
                      + event(QStringLiteral("sample-retro"), QStringLiteral("Retrospective"), localTime(dayOfMonth(17), 15, 0), localTime(dayOfMonth(17), 16, 0))
                      + event(QStringLiteral("sample-offsite"), QStringLiteral("Team offsite"), localTime(dayOfMonth(24), 9, 0), localTime(dayOfMonth(24), 17, 0), QStringLiteral("Lisbon")));
    writeCalendar(folder, QStringLiteral("Home"), QStringLiteral("#34C759"),
                  allDayEvent(QStringLiteral("sample-birthday"), QStringLiteral("Mia's birthday"), dayOfMonth(17))
                      + event(QStringLiteral("sample-dinner"), QStringLiteral("Dinner with Jonas"), localTime(dayOfMonth(10), 19, 0), localTime(dayOfMonth(10), 21, 0))
                      + event(QStringLiteral("sample-dentist"), QStringLiteral("Dentist"), localTime(dayOfMonth(24), 8, 0), localTime(dayOfMonth(24), 8, 45))
                      + todo(QStringLiteral("sample-invoice"), QStringLiteral("Pay the electricity bill"), today)
                      + todo(QStringLiteral("sample-gift"), QStringLiteral("Buy a gift for Mia"), today.addDays(1)));
    writeCalendar(folder, QStringLiteral("Sport"), QStringLiteral("#FF9500"),
                  event(QStringLiteral("sample-swim"), QStringLiteral("Swimming"), localTime(dayOfMonth(3), 7, 0), localTime(dayOfMonth(3), 8, 0))
                      + event(QStringLiteral("sample-run"), QStringLiteral("Evening run"), localTime(dayOfMonth(10), 18, 0), localTime(dayOfMonth(10), 18, 45))
                      + event(QStringLiteral("sample-climb"), QStringLiteral("Climbing"), localTime(dayOfMonth(17), 18, 30), localTime(dayOfMonth(17), 20, 0)));
}

}
