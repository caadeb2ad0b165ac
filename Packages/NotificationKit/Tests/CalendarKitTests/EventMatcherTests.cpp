#include "CalendarFixture.h"

#include "CalendarKit/EventMatcher.h"

#include "Clock/CalendarMath.h"

#include <gtest/gtest.h>

namespace {

const QTimeZone berlin("Europe/Berlin");

using CalendarFixture::berlinTime;

QString text(std::optional<Date> date)
{
    return date ? date->toQDateTime().toTimeZone(berlin).toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("none");
}

}

TEST(EventMatcher, ReadsTheStartFromTheNotificationsTexts)
{
    const Date monday = berlinTime(2026, 3, 16, 8, 0);
    const struct { std::optional<QString> subtitle; std::optional<QString> body; const char* expected; } cases[] = {
        {"Tomorrow at 3:30 PM", std::nullopt, "2026-03-17 15:30"},
        {"12:15 am", std::nullopt, "2026-03-16 00:15"},
        {"12:00 pm", std::nullopt, "2026-03-16 12:00"},
        {"7:05pm", std::nullopt, "2026-03-16 19:05"},
        {"19:05", std::nullopt, "2026-03-16 19:05"},
        {"7:05 PM", std::nullopt, "2026-03-16 19:05"},
        {"Today at 9 am", std::nullopt, "2026-03-16 00:00"},
        {"at 9 am", std::nullopt, "none"},
        {"25:10", "10:00", "2026-03-16 10:00"},
        {"9:00 – 10:00", std::nullopt, "2026-03-16 09:00"},
        {std::nullopt, "Starts today at 09:00", "2026-03-16 09:00"},
        {"Tomorrow", "10:00", "2026-03-17 00:00"},
        {"Yesterday at 8:00", std::nullopt, "2026-03-15 08:00"},
        {"", "", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(EventMatcher::startHint(c.subtitle, c.body, monday, berlin)), QLatin1String(c.expected))
            << c.subtitle.value_or("-").toStdString();
}

TEST(EventMatcher, ATimeTheClockChangeSkipsIsTheNextExistingTime)
{
    // Berlin skips from 02:00 to 03:00 on 29 March 2026.
    const Date saturday = berlinTime(2026, 3, 28, 12, 0);
    EXPECT_EQ(text(EventMatcher::startHint("Tomorrow at 2:30 AM", std::nullopt, saturday, berlin)), "2026-03-29 03:00");
    EXPECT_EQ(text(EventMatcher::startHint("Tomorrow", std::nullopt, saturday, berlin)), "2026-03-29 00:00");
}

TEST(EventMatcher, PicksTheTitledEventNearestToTheHint)
{
    const Date now = berlinTime(2026, 3, 16, 8, 0);
    const Date hint = berlinTime(2026, 3, 17, 15, 30);
    auto candidate = [](const char* id, const char* title, std::optional<Date> start, bool pending = false) {
        return EventCandidate{QLatin1String(id), QLatin1String(title), start, pending};
    };
    const QList<EventCandidate> weekly = {
        candidate("sync", "weekly sync", berlinTime(2026, 3, 10, 15, 30)),
        candidate("sync", "Weekly Sync", hint),
        candidate("sync", "Weekly Sync", berlinTime(2026, 3, 24, 15, 30)),
    };
    EXPECT_EQ(EventMatcher::bestMatch("  Weekly Sync\n", now, hint, weekly)->startDate, hint);
    EXPECT_EQ(EventMatcher::bestMatch("Weekly Sync", berlinTime(2026, 3, 23, 9), std::nullopt, weekly)->startDate,
              berlinTime(2026, 3, 24, 15, 30)) << "without a hint, nearest to the delivery";
    EXPECT_FALSE(EventMatcher::bestMatch("Weekly Sync (moved)", now, hint, weekly));
    EXPECT_FALSE(EventMatcher::bestMatch("   ", now, hint, weekly));
    EXPECT_FALSE(EventMatcher::bestMatch("Weekly Sync", now, hint, {}));

    // A pending invitation wins only within a day of the hint: three weeks away it must
    // not take the answer meant for tomorrow's occurrence.
    QList<EventCandidate> withInvitation = weekly;
    withInvitation.append(candidate("invite", "Weekly Sync", berlinTime(2026, 4, 7, 15, 30), true));
    EXPECT_EQ(EventMatcher::bestMatch("Weekly Sync", now, hint, withInvitation)->id, "sync");
    withInvitation.append(candidate("near-invite", "Weekly Sync", berlinTime(2026, 3, 17, 18, 0), true));
    EXPECT_EQ(EventMatcher::bestMatch("Weekly Sync", now, hint, withInvitation)->id, "near-invite");
    EXPECT_EQ(EventMatcher::bestMatch("Weekly Sync", now, std::nullopt, {weekly[1], candidate("far", "Weekly Sync", berlinTime(2026, 4, 7, 9), true)})->id,
              "far") << "without a hint pending invitations come first";

    const QList<EventCandidate> ties = {
        candidate("first", "Standup", berlinTime(2026, 3, 17, 15, 0)),
        candidate("second", "Standup", berlinTime(2026, 3, 17, 16, 0)),
        candidate("undated", "Standup", std::nullopt),
    };
    EXPECT_EQ(EventMatcher::bestMatch("Standup", now, hint, ties)->id, "first");
    EXPECT_EQ(EventMatcher::bestMatch("Standup", now, hint, {ties[2], candidate("u2", "Standup", std::nullopt)})->id, "undated");
}
