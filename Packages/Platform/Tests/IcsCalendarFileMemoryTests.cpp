#include "CalendarStore/IcsCalendarFile.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <thread>

namespace {

Date icsUtc(int year, int month, int day)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(0, 0), QTimeZone::utc()));
}

// An invitation with the exporters' own properties: every read names each property and
// writes the attendees' addresses out.
const QByteArray exportedInvitation = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Test//EN
X-WR-CALNAME:Work
BEGIN:VEVENT
UID:standup
DTSTART:20260317T090000Z
DTEND:20260317T091500Z
SUMMARY:Standup
ORGANIZER;CN=Anna:mailto:anna@example.com
ATTENDEE;CN=Dave;PARTSTAT=ACCEPTED:mailto:dave@example.com
ATTENDEE;CN=Eve;PARTSTAT=NEEDS-ACTION:mailto:eve@example.com
X-GOOGLE-CONFERENCE:https://meet.example.com/abc
X-MICROSOFT-SKYPETEAMSMEETINGURL:https://teams.example.com/xyz
END:VEVENT
END:VCALENDAR
)";

}

// The calendars are read over and over on the shared pool's threads: a read keeps nothing
// of its texts on the thread that made it (libical's per-thread ring of returned texts holds
// 2,500 of them until the thread ends).
TEST(IcsCalendarFileMemory, ReadsKeepNoTextsOnTheirThread)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "counts the C heap's bytes in use through glibc";
#else
    size_t grown = 0;
    int found = 0;
    // A thread of its own, so that no earlier read's texts are held on it.
    std::thread reader([&] {
        const auto read = [&] {
            const auto file = IcsCalendarFile::parse(exportedInvitation, QStringLiteral("Fallback"));
            QList<CalendarEvent> events;
            file->appendEvents(icsUtc(2026, 3, 17), icsUtc(2026, 3, 18), {}, events);
            found = int(events.size()) == 1 ? int(events[0].attendees.size()) : -1;
        };
        read();
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 400; ++i)
            read();
        const size_t after = mallinfo2().uordblks;
        grown = after > before ? after - before : 0;
    });
    reader.join();
    EXPECT_EQ(found, 2);
    EXPECT_LT(grown, 16u * 1024) << "the reads left " << grown << " bytes on their thread";
#endif
}
