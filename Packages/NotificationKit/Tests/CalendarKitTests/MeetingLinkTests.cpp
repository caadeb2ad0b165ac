#include "CalendarKit/MeetingLinkDetector.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::optional<QString> url;
    std::optional<QString> location;
    std::optional<QString> notes;
    std::optional<QString> link;    // expected, fully encoded
    QString service;
    QStringList conferences = {};   // the calendar's conference addresses
};

}

TEST(MeetingLinkDetector, FindsTheMeetingLinkOfAnEvent)
{
    const Case cases[] = {
        {"own URL wins over notes", "https://zoom.us/j/123", std::nullopt, "Join https://meet.google.com/abc-defg-hij",
         "https://zoom.us/j/123", "Zoom"},
        {"company page as URL, link in notes", "https://intranet.example.com/team", std::nullopt,
         "Call: https://meet.google.com/abc-defg-hij", "https://meet.google.com/abc-defg-hij", "Google Meet"},
        {"closing bracket and full stop dropped", std::nullopt, std::nullopt,
         "(see https://meet.google.com/abc-defg-hij).", "https://meet.google.com/abc-defg-hij", "Google Meet"},
        {"&amp; read as &", std::nullopt, "https://acme.zoom.us/j/99?pwd=x&amp;uname=y", std::nullopt,
         "https://acme.zoom.us/j/99?pwd=x&uname=y", "Zoom"},
        {"sub-domain before Meet: generic search", std::nullopt, std::nullopt, "https://x.meet.google.com/abc",
         "https://x.meet.google.com/abc", "Google Meet"},
        {"Slack without huddle: generic, named Slack", std::nullopt, std::nullopt, "https://acme.slack.com/archives/C1",
         "https://acme.slack.com/archives/C1", "Slack"},
        {"Slack huddle", std::nullopt, std::nullopt, "https://app.slack.com/huddle/T1/C1",
         "https://app.slack.com/huddle/T1/C1", "Slack Huddle"},
        {"company address before Slack: nothing", std::nullopt, std::nullopt,
         "https://example.com/agenda then https://acme.slack.com/archives/C1", std::nullopt, {}},
        {"consumer Teams", std::nullopt, std::nullopt, "https://teams.live.com/meet/123", "https://teams.live.com/meet/123",
         "Microsoft Teams"},
        {"Amazon Chime by host", std::nullopt, std::nullopt, "https://app.chime.aws/meetings/1",
         "https://app.chime.aws/meetings/1", "Amazon Chime"},
        {"only a company address", std::nullopt, "Room 4", "https://example.com/agenda", std::nullopt, {}},
        {"nothing to search", std::nullopt, "", std::nullopt, std::nullopt, {}},
        // A meeting host in the path of another site, or a scheme other than http(s), is
        // no meeting link: invitation text comes from anyone.
        {"meeting host only in the path", std::nullopt, std::nullopt, "https://evil.example/zoom.us/j/1", std::nullopt, {}},
        {"look-alike host", std::nullopt, std::nullopt, "https://zoom.us.evil.example/j/1", std::nullopt, {}},
        {"own URL without a scheme", "teams.live.com/meet/123", std::nullopt, std::nullopt, std::nullopt, {}},
        {"own URL with another scheme", "javascript://zoom.us/%0aalert(1)", std::nullopt, std::nullopt, std::nullopt, {}},
        {"own URL on a meeting host's sub-domain", "https://acme.webex.com/meet/x", std::nullopt, std::nullopt,
         "https://acme.webex.com/meet/x", "Webex"},
        // Conference addresses the calendar keeps beside the text: after the own URL,
        // before the text, and only when they are meeting links.
        {"conference address without any text", std::nullopt, std::nullopt, std::nullopt,
         "https://meet.google.com/abc-defg-hij", "Google Meet", {"https://meet.google.com/abc-defg-hij"}},
        {"conference address before a link in the notes", std::nullopt, std::nullopt, "https://zoom.us/j/123",
         "https://teams.microsoft.com/l/meetup-join/19%3Ameeting", "Microsoft Teams",
         {"https://teams.microsoft.com/l/meetup-join/19%3ameeting"}},
        {"own URL before the conference address", "https://zoom.us/j/123", std::nullopt, std::nullopt,
         "https://zoom.us/j/123", "Zoom", {"https://meet.google.com/abc-defg-hij"}},
        {"a conference address that is no meeting link is passed over", std::nullopt, std::nullopt,
         "https://meet.google.com/abc-defg-hij", "https://meet.google.com/abc-defg-hij", "Google Meet",
         {"https://example.com/dial-in", "https://evil.example/zoom.us/j/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto url = c.url ? std::optional(QUrl(*c.url)) : std::nullopt;
        QList<QUrl> conferences;
        for (const QString& conference : c.conferences)
            conferences.append(QUrl(conference));
        const auto link = MeetingLinkDetector::detect(url, c.location, c.notes, conferences);
        ASSERT_EQ(link.has_value(), c.link.has_value());
        if (link) {
            EXPECT_EQ(link->url.toString(QUrl::FullyEncoded), *c.link);
            EXPECT_EQ(link->serviceName, c.service);
        }
    }
}

TEST(MeetingLinkDetector, NamesServicesByWordsThenByHost)
{
    EXPECT_EQ(MeetingLinkDetector::serviceName(QUrl("https://meet.google.com/x")), "Google Meet");
    EXPECT_EQ(MeetingLinkDetector::serviceName(QUrl("https://acme.whereby.com/room")), "Whereby");
    EXPECT_EQ(MeetingLinkDetector::serviceName(QUrl("https://example.com/x")), "Video Call");
    EXPECT_EQ(MeetingLinkDetector::serviceName(QUrl("teams.live.com/meet/1")), "Video Call");
    EXPECT_EQ(MeetingLinkDetector::sanitize("(https://a.b/c?d=1)\"rest"), "https://a.b/c?d=1");
}

TEST(EventDetails, DistinctNotesIgnoreOnlySurroundingWhiteSpaceOfTheBody)
{
    EventDetails details;
    details.notes = QStringLiteral("Bring the slides");
    EXPECT_EQ(details.distinctNotes(QStringLiteral("Bring the slides\n")), std::nullopt);
    EXPECT_EQ(details.distinctNotes(QStringLiteral("bring the slides")), details.notes);
    EXPECT_EQ(details.distinctNotes(std::nullopt), details.notes);
}
