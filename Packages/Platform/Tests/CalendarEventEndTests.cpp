#include "CalendarStore/IcsCalendarStore.h"
#include "TestSupport/TemporaryHome.h"

#include <gtest/gtest.h>

namespace {

Date utcAt(int day, int hour, int minute = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc()));
}

// One event starting 2026-03-16 09:00 UTC with `ending` as its end line.
QByteArray calendarWith(const QByteArray& ending)
{
    return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Kestovan tests//EN\nBEGIN:VEVENT\nUID:ends\n"
           "DTSTAMP:20260301T000000Z\nDTSTART:20260316T090000Z\n"
        + ending + "\nSUMMARY:Ends\nEND:VEVENT\nEND:VCALENDAR\n";
}

}

TEST(IcsCalendarStore, AnEventThatEndsBeforeItStartsEndsAtItsStart)
{
    struct Case {
        const char* ending;
        Date end;
    };
    const QList<Case> cases = {
        { "DURATION:PT1H", utcAt(16, 10) },
        { "DURATION:-P99999999W", utcAt(16, 9) },
        { "DURATION:-PT1M", utcAt(16, 9) },
        { "DTEND:20260316T071100Z", utcAt(16, 9) },
        { "DTEND:20260316T093000Z", utcAt(16, 9, 30) },
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        const QString folder = home.root() + QStringLiteral("/Users/me/Library/Calendars");
        home.writeFile(folder + QStringLiteral("/Work.ics"), calendarWith(c.ending));
        home.defaults().setValue(IcsCalendarStore::accessKey(CalendarEntity::events), QStringLiteral("fullAccess"));
        IcsCalendarStore store(folder);
        QFuture<QList<CalendarEvent>> future = store.events(utcAt(15, 0), utcAt(17, 0));
        future.waitForFinished();
        const QList<CalendarEvent> events = future.result();
        ASSERT_EQ(events.size(), 1) << c.ending;
        EXPECT_EQ(events.first().startDate, utcAt(16, 9)) << c.ending;
        EXPECT_EQ(events.first().endDate, c.end) << c.ending;
    }
}
