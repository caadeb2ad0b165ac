#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// A calendar of the size a work calendar kept for years reaches, for benchmarks and the
// sample run: every day from `firstDay` on, `meetingsPerDay` meetings of 45 minutes (from
// 07:00, every 40 minutes, in UTC) with a location, a description of `noteLength`
// characters, an organizer and three attendees, the user "me@example.com" among them; every
// seventh day an all-day event, every 30th a holiday of 9 days; `series` repeating events
// begun evenly over the whole span (weekly on two weekdays for a year, daily 30 times,
// monthly on a day for two years, weekly for half a year; one in a hundred weekly without
// end), each with an excluded and a moved occurrence. The same shape always gives the
// same text.
namespace LargeCalendar {

struct Shape {
    QDate firstDay;
    int days = 0;
    int meetingsPerDay = 0;
    int series = 0;
    int noteLength = 0;
    QString name = QStringLiteral("Archive");
    QString color = QStringLiteral("#AF52DE");
};

// About 50 MB: eight years (the last one ahead of `today`), 16 meetings a day with 700
// characters of notes each, 1,500 series.
Shape fiftyMegabytes(QDate today);

QByteArray text(const Shape& shape);

// The meeting `index` (0 first) of `day`'s meetings: its UID, and its start and end in UTC.
QString meetingUid(QDate day, int index);
QDateTime meetingStart(QDate day, int index);
QDateTime meetingEnd(QDate day, int index);

}
