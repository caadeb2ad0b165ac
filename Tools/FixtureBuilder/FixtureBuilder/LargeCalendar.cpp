/*
 * Builds a large, repeatable iCalendar text from a Shape. text() walks the days, writing timed
 * meetings and the occasional all-day events, then appends the repeating series, and converts the
 * whole to UTF-8 at the end. It takes each meeting's UID and times from the same public functions
 * that callers can use, so a test can name a meeting without parsing the text. Nothing is random
 * or read from the clock; the only date from outside is the one given to fiftyMegabytes().
 */
#include "FixtureBuilder/LargeCalendar.h"

#include <QTimeZone>

namespace LargeCalendar {

namespace {

QString stamp(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// The form of a VALUE=DATE property, also used inside UIDs: 1 January 2018 gives 20180101.
QString dayText(QDate day)
{
    return day.toString(QStringLiteral("yyyyMMdd"));
}

// Words of `length` characters, varying with `seed` so no two notes are the same.
QString note(int length, int seed)
{
    // Plain words without commas, semicolons or backslashes, which iCalendar text would need
    // escaped.
    static const QString words[] = { QStringLiteral("agenda"), QStringLiteral("budget"), QStringLiteral("review"),
                                     QStringLiteral("roadmap"), QStringLiteral("customer"), QStringLiteral("notes"),
                                     QStringLiteral("follow-up"), QStringLiteral("design"), QStringLiteral("release") };
    QString text;
    text.reserve(length + 12);
    // Steps of 7 through 9 words visit each word once before any repeats, as 7 and 9 share no
    // factor; seed 0 starts agenda, design, notes. The seed must not be negative, or the index
    // would be too. The last word overshoots by at most 9 characters, within the 12 reserved, and
    // is then cut.
    for (int i = 0; text.size() < length; ++i)
        text += words[(seed + i * 7) % 9] + u' ';
    text.truncate(length);
    return text;
}

const QString attendees = QStringLiteral("ORGANIZER;CN=Anna Berg:mailto:anna@example.com\r\n"
                                         "ATTENDEE;CN=Me;PARTSTAT=ACCEPTED:mailto:me@example.com\r\n"
                                         "ATTENDEE;CN=Jonas Klein;PARTSTAT=TENTATIVE:mailto:jonas@example.com\r\n"
                                         "ATTENDEE;CN=Lena Vogt;PARTSTAT=NEEDS-ACTION:mailto:lena@example.com\r\n");

}

// Whole calendar years, so the span moves only when the year of `today` does: any day in 2025
// gives 2018-01-01 up to, but not including, 2026-01-01, which is 2922 days and 46,752 meetings.
Shape fiftyMegabytes(QDate today)
{
    Shape shape;
    shape.firstDay = QDate(today.year() - 7, 1, 1);
    shape.days = int(shape.firstDay.daysTo(QDate(today.year() + 1, 1, 1)));
    shape.meetingsPerDay = 16;
    shape.series = 1500;
    shape.noteLength = 700;
    return shape;
}

QString meetingUid(QDate day, int index)
{
    return QStringLiteral("meeting-%1-%2").arg(dayText(day)).arg(index);
}

// Starts are 40 minutes apart but meetings last 45, so neighbours overlap by 5 minutes: index 0
// runs 07:00 to 07:45, index 1 starts at 07:40. Index 15 starts at 17:00; from index 26 on, the
// start falls on the next day (00:20).
QDateTime meetingStart(QDate day, int index)
{
    return QDateTime(day, QTime(7, 0), QTimeZone::utc()).addSecs(qint64(index) * 40 * 60);
}

QDateTime meetingEnd(QDate day, int index)
{
    return meetingStart(day, index).addSecs(45 * 60);
}

QByteArray text(const Shape& shape)
{
    QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan fixtures//EN\r\nNAME:%1\r\nCOLOR:%2\r\n")
                       .arg(shape.name, shape.color);
    // 420 characters allow for a meeting's fixed lines and attendees. The cast comes first so the
    // product is computed in qsizetype; the 2922-day shape reserves about 52 million characters,
    // sparing repeated copies of a growing string.
    text.reserve(qsizetype(shape.days) * shape.meetingsPerDay * (shape.noteLength + 420));
    for (int d = 0; d < shape.days; ++d) {
        const QDate day = shape.firstDay.addDays(d);
        for (int i = 0; i < shape.meetingsPerDay; ++i) {
            // The first arg() fills %1 to %3 together; each later one fills the lowest marker
            // left, so their order must follow the numbering.
            text += QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20190101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nSUMMARY:Meeting %4 of %5\r\n"
                                   "LOCATION:Room %6\r\nDESCRIPTION:%7\r\n")
                        .arg(meetingUid(day, i), stamp(meetingStart(day, i)), stamp(meetingEnd(day, i)))
                        .arg(i + 1)
                        .arg(day.toString(Qt::ISODate))
                        .arg((d + i) % 40)
                        .arg(note(shape.noteLength, d * 31 + i))
                + attendees + QStringLiteral("END:VEVENT\r\n");
        }
        if (d % 7 == 3)
            text += QStringLiteral("BEGIN:VEVENT\r\nUID:allday-%1\r\nDTSTAMP:20190101T000000Z\r\nDTSTART;VALUE=DATE:%1\r\n"
                                   "DTEND;VALUE=DATE:%2\r\nSUMMARY:Focus day\r\nEND:VEVENT\r\n")
                        .arg(dayText(day), dayText(day.addDays(1)));
        // DTEND of an all-day event is exclusive: a holiday from 12 January has DTEND 21 January
        // and covers the 12th to the 20th.
        if (d % 30 == 11)
            text += QStringLiteral("BEGIN:VEVENT\r\nUID:holiday-%1\r\nDTSTAMP:20190101T000000Z\r\nDTSTART;VALUE=DATE:%1\r\n"
                                   "DTEND;VALUE=DATE:%2\r\nSUMMARY:Holiday\r\nEND:VEVENT\r\n")
                        .arg(dayText(day), dayText(day.addDays(9)));
    }
    // Series begun evenly over the span, of four kinds.
    for (int s = 0; s < shape.series; ++s) {
        // Multiplied before dividing, in 64 bits, to spread the starts without accumulating
        // rounding: with 2922 days and 1500 series, series 1 starts on day 1, series 2 on day 3
        // and series 1499 on day 2920.
        const QDate day = shape.firstDay.addDays(qint64(s) * shape.days / std::max(1, shape.series));
        const QDateTime start(day, QTime(6, 0), QTimeZone::utc());
        QString rule;
        // Tested before the switch. As 100 is a multiple of 4, these always have s % 4 == 3, so
        // they replace only some of the half-year weekly series.
        if (s % 100 == 99)
            rule = QStringLiteral("FREQ=WEEKLY;BYDAY=TU"); // the few that never end
        else switch (s % 4) {
        case 0: rule = QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=%1").arg(stamp(start.addYears(1))); break;
        case 1: rule = QStringLiteral("FREQ=DAILY;COUNT=30"); break;
        // Months without that day are skipped, so a series begun on the 31st has fewer
        // occurrences.
        case 2: rule = QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=%1;UNTIL=%2").arg(day.day()).arg(stamp(start.addYears(2))); break;
        // UNTIL is inclusive and falls exactly on an occurrence: 26 weeks give 27 occurrences.
        default: rule = QStringLiteral("FREQ=WEEKLY;UNTIL=%1").arg(stamp(start.addDays(26 * 7))); break;
        }
        // Shared by the series and its moved occurrence: the same UID together with a
        // RECURRENCE-ID equal to the original start is what ties the second event to the first.
        const QString uid = QStringLiteral("series-%1").arg(s);
        // EXDATE has to match an occurrence's start to the second, so it keeps the time of day. 28
        // days on is the fifth occurrence of a plain weekly series and the 29th of the 30 daily
        // ones.
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20190101T000000Z\r\nDTSTART:%2\r\nDTEND:%3\r\nRRULE:%4\r\n"
                               "EXDATE:%5\r\nSUMMARY:Series %6\r\n")
                    .arg(uid, stamp(start), stamp(start.addSecs(1800)), rule, stamp(start.addDays(28)))
                    .arg(s)
            + attendees + QStringLiteral("END:VEVENT\r\n");
        // The first occurrence, moved an hour later.
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20190101T000000Z\r\nRECURRENCE-ID:%2\r\nDTSTART:%3\r\nDTEND:%4\r\n"
                               "SUMMARY:Series %5 (moved)\r\n")
                    .arg(uid, stamp(start), stamp(start.addSecs(3600)), stamp(start.addSecs(5400)))
                    .arg(s)
            + attendees + QStringLiteral("END:VEVENT\r\n");
    }
    text += QStringLiteral("END:VCALENDAR\r\n");
    return text.toUtf8();
}

}
