/*
 * Follows a Slack message reference from the bar-separated notification identifier to its deep
 * link, its JSON form, the general app reference that wraps it and the lookup among connected
 * accounts. Parsing an identifier is strict about the shape of each piece, whereas the constructor
 * and the JSON reader accept looser values. Several tests use that to build references no
 * identifier could produce. The account test at the end goes through stored defaults, so its steps
 * build on one another and their order matters.
 */
#include "JsonTestSupport.h"

#include "NotificationModels/AppMessageReference.h"
#include "NotificationModels/ConnectedAccounts.h"
#include "NotificationModels/ConnectorID.h"
#include "NotificationModels/SlackMessageRef.h"

#include "TestSupport/TemporaryHome.h"

#include <QUrlQuery>

using RefKind = SlackMessageRef::Kind;

namespace {

// Holds the pieces an identifier should yield. The test builds a reference from them and compares
// whole values, so a piece that ends up in the wrong place is caught.
struct Expected {
    const char* team;
    RefKind kind;
    const char* item;
    std::optional<QString> ts;
    std::optional<QString> threadTS;
};

// Both timestamps are optional here although the parser demands the first for a message. This is
// how the tests reach the case with a thread timestamp only.
SlackMessageRef slackMessage(std::optional<QString> ts, std::optional<QString> threadTS, const QString& channel = "C02")
{
    return SlackMessageRef("T01", RefKind::message, channel, std::move(ts), std::move(threadTS));
}

// Values are decoded so the tables can hold plain text. The list keeps the order of the query, so
// comparing it checks parameter order as well.
QList<std::pair<QString, QString>> queryItems(const QUrl& url)
{
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

}

TEST(SlackMessageRef, ParsesWellFormedIdentifiers)
{
    // A bad thread piece is dropped and the message kept, so "1.2|3..4" gives a reference without
    // a thread. Pieces after the fifth are ignored. A saved item takes nearly free text and never
    // gets a timestamp, even when another piece follows. Digits may come from other scripts and
    // are stored unconverted.
    const struct { const char* identifier; Expected expected; } cases[] = {
        { "T01|msg|C02|1700000000.000100", { "T01", RefKind::message, "C02", "1700000000.000100", std::nullopt } },
        { "T01|msg|C02|1700000000.000100|1700000000.000050",
          { "T01", RefKind::message, "C02", "1700000000.000100", "1700000000.000050" } },
        { "TABC123|msg|D9|1.2", { "TABC123", RefKind::message, "D9", "1.2", std::nullopt } },
        { "E77|msg|G1|1.2|3.4|junk|more", { "E77", RefKind::message, "G1", "1.2", "3.4" } },
        { "T01|msg|C02|1.2|not-a-ts", { "T01", RefKind::message, "C02", "1.2", std::nullopt } },
        { "T01|msg|C02|1.2|3..4", { "T01", RefKind::message, "C02", "1.2", std::nullopt } },
        { "T01|msg|C02|1.2|-3.4", { "T01", RefKind::message, "C02", "1.2", std::nullopt } },
        { "T01|msg|C02|1.2|1.2", { "T01", RefKind::message, "C02", "1.2", "1.2" } },
        { "T01|msg|C02|١٢.٣", { "T01", RefKind::message, "C02", "١٢.٣", std::nullopt } }, // Arabic-Indic digits
        { "T01|saved|anything goes|x", { "T01", RefKind::saved, "anything goes", std::nullopt, std::nullopt } },
        { "T01|saved|Ss-1", { "T01", RefKind::saved, "Ss-1", std::nullopt, std::nullopt } },
    };
    for (const auto& c : cases) {
        const auto ref = SlackMessageRef::fromNotificationIdentifier(QString::fromUtf8(c.identifier));
        ASSERT_TRUE(ref.has_value()) << c.identifier;
        const SlackMessageRef expected(c.expected.team, c.expected.kind, QString::fromUtf8(c.expected.item),
                                       c.expected.ts, c.expected.threadTS);
        EXPECT_EQ(*ref, expected) << c.identifier;
    }
}

TEST(SlackMessageRef, RefusesMalformedIdentifiers)
{
    // The team piece needs T or E followed by at least one upper-case ASCII letter or digit. A
    // message's item piece has to start with a channel letter such as C, D or G and go on after
    // it. The timestamp needs digits on both sides of a single dot, with no sign or space. Unlike
    // a bad thread piece, a bad timestamp here refuses the whole identifier.
    const char* cases[] = {
        "", "T01", "T01|msg", "T01|msg|C02",            // too few pieces
        "T01|message|C02|1.2", "T01|Msg|C02|1.2", "T01|Saved|X",  // kind piece
        "T01||msg|C02|1.2",                              // doubled bar: empty kind
        "t01|msg|C02|1.2", "W01|msg|C02|1.2", "U01|msg|C02|1.2", "T|msg|C02|1.2", "T-1|msg|C02|1.2",
        "TÄ1|msg|C02|1.2", "|msg|C02|1.2",               // team piece
        "T01|msg|U02|1.2", "T01|msg|c02|1.2", "T01|msg|C|1.2", "T01|msg||1.2", "T01|saved|", // item piece
        "T01|msg|C02|12", "T01|msg|C02|1.2.3", "T01|msg|C02|.2", "T01|msg|C02|1.", "T01|msg|C02|-1.2",
        "T01|msg|C02| 1.2", "T01|msg|C02|",              // timestamp piece
    };
    for (const char* identifier : cases)
        EXPECT_FALSE(SlackMessageRef::fromNotificationIdentifier(QString::fromUtf8(identifier)).has_value()) << identifier;
}

TEST(SlackMessageRef, ThreadReplyAndChannel)
{
    EXPECT_FALSE(slackMessage("1.2", std::nullopt).isThreadReply());
    // A message whose thread timestamp equals its own is the start of the thread, not a reply in
    // it.
    EXPECT_FALSE(slackMessage("1.2", "1.2").isThreadReply());
    EXPECT_TRUE(slackMessage("1.3", "1.2").isThreadReply());
    // An absent timestamp differs from any thread timestamp, so this counts as a reply.
    EXPECT_TRUE(slackMessage(std::nullopt, "1.2").isThreadReply());

    EXPECT_EQ(slackMessage("1.2", std::nullopt).channelID(), "C02");
    // A saved item has an item ID too, but that ID doesn't name a channel.
    EXPECT_EQ(SlackMessageRef("T01", RefKind::saved, "S1", std::nullopt, std::nullopt).channelID(), std::nullopt);
}

TEST(SlackMessageRef, DeepLinks)
{
    using Items = QList<std::pair<QString, QString>>;
    // The thread parameter is added for replies only: 1.2 in thread 1.2 gives the same link as 1.2
    // with no thread, while 1.3 in thread 1.2 carries both. Without its own timestamp a reference
    // leaves out "message". A saved item leads no further than its team.
    const struct { SlackMessageRef ref; const char* host; Items items; } cases[] = {
        { SlackMessageRef("T01", RefKind::saved, "S1", std::nullopt, std::nullopt), "open", {{"team", "T01"}} },
        { slackMessage("1.2", std::nullopt), "channel", {{"team", "T01"}, {"id", "C02"}, {"message", "1.2"}} },
        { slackMessage("1.2", "1.2"), "channel", {{"team", "T01"}, {"id", "C02"}, {"message", "1.2"}} },
        { slackMessage("1.3", "1.2"), "channel", {{"team", "T01"}, {"id", "C02"}, {"message", "1.3"}, {"thread_ts", "1.2"}} },
        { slackMessage(std::nullopt, "1.2"), "channel", {{"team", "T01"}, {"id", "C02"}, {"thread_ts", "1.2"}} },
    };
    for (const auto& c : cases) {
        const auto url = c.ref.openURL();
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->scheme(), "slack");
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->path(), "");
        EXPECT_EQ(queryItems(*url), c.items) << url->toString().toStdString();
    }
    // Checks the assembled text once, since the table above looks at the parts separately and
    // would not show a stray slash or different escaping.
    EXPECT_EQ(slackMessage("1.3", "1.2").openURL()->toString(), "slack://channel?team=T01&id=C02&message=1.3&thread_ts=1.2");
}

TEST(SlackMessageRef, JsonLeavesOutAbsentTimestampsAndRoundTrips)
{
    const SlackMessageRef saved("T01", RefKind::saved, "S1", std::nullopt, std::nullopt);
    // Absent timestamps leave no key, and the kind is written with the same words the identifier
    // uses, "msg" and "saved".
    EXPECT_EQ(saved.toJson().toJson(), R"({"teamID":"T01","kind":"saved","itemID":"S1"})");
    EXPECT_EQ(slackMessage("1.3", "1.2").toJson().toJson(),
              R"({"teamID":"T01","kind":"msg","itemID":"C02","ts":"1.3","threadTS":"1.2"})");
    for (const auto& ref : {saved, slackMessage("1.3", "1.2"), slackMessage(std::nullopt, "1.2")}) {
        const auto read = SlackMessageRef::fromJson(reread(ref.toJson()));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, ref);
    }
    // A null timestamp reads as absent. The single letters "T" and "C" are accepted as well,
    // though the identifier parser refuses both, so values read from JSON can't be assumed to have
    // its shape.
    const auto nullTimestamps = SlackMessageRef::fromJson(jsonValue(R"({"teamID":"T","kind":"msg","itemID":"C","ts":null})"));
    ASSERT_TRUE(nullTimestamps.ok());
    EXPECT_EQ(nullTimestamps->ts(), std::nullopt);
}

TEST(SlackMessageRef, JsonReadingFailures)
{
    // "message" is the name of the enum constant but not its stored text, so it is refused. A
    // timestamp given as the number 1.2 is refused too instead of being turned into text.
    const char* cases[] = {
        R"({"teamID":"T","kind":"message","itemID":"C"})",
        R"({"teamID":"T","kind":"MSG","itemID":"C"})",
        R"({"kind":"msg","itemID":"C"})",
        R"({"teamID":"T","itemID":"C"})",
        R"({"teamID":"T","kind":"msg"})",
        R"({"teamID":"T","kind":"msg","itemID":"C","ts":1.2})",
        R"({"teamID":1,"kind":"msg","itemID":"C"})",
    };
    for (const char* json : cases)
        EXPECT_FALSE(SlackMessageRef::fromJson(jsonValue(json)).ok()) << json;
}

TEST(AppMessageReference, AnswersFromTheSlackReference)
{
    const auto reference = AppMessageReference::slack(slackMessage("1.3", "1.2"));
    EXPECT_EQ(reference.kind(), AppMessageReference::Kind::slack);
    EXPECT_EQ(reference.connectorID(), ConnectorID::slack);
    // The account is the Slack team ID, the value that the connected accounts lookup compares.
    EXPECT_EQ(reference.accountID(), "T01");
    EXPECT_TRUE(reference.isReplyable());
    EXPECT_EQ(reference.openURL(), slackMessage("1.3", "1.2").openURL());
    // A saved item can be opened but not answered, so being replyable depends on the kind and not
    // on the connector.
    EXPECT_FALSE(AppMessageReference::slack(SlackMessageRef("T01", RefKind::saved, "S", std::nullopt, std::nullopt)).isReplyable());

    EXPECT_EQ(reference, AppMessageReference::slack(slackMessage("1.3", "1.2")));
    // Only the thread timestamp differs, which shows that equality reaches into the wrapped
    // reference.
    EXPECT_NE(reference, AppMessageReference::slack(slackMessage("1.3", std::nullopt)));
    EXPECT_EQ(qHash(reference), qHash(AppMessageReference::slack(slackMessage("1.3", "1.2"))));
}

TEST(AppMessageReference, JsonNestsTheReferenceUnderSlackAndUnlabelledKey)
{
    const auto reference = AppMessageReference::slack(slackMessage("1.2", std::nullopt));
    EXPECT_EQ(reference.toJson().toJson(), R"({"slack":{"_0":{"teamID":"T01","kind":"msg","itemID":"C02","ts":"1.2"}}})");
    const auto read = AppMessageReference::fromJson(reread(reference.toJson()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, reference);

    // The flag marks failures in counting the recognised keys: the unknown "teams" counts as none,
    // just like an empty object. Once "slack" is found, errors below it, including those from the
    // nested reference, are reported with another description.
    const struct { const char* json; bool keyCountError; } failures[] = {
        { R"({})", true },
        { R"({"teams":{"_0":{}}})", true },
        { R"({"slack":{}})", false },
        { R"({"slack":{"_0":null}})", false },
        { R"({"slack":{"_0":{"teamID":"T","kind":"message","itemID":"C"}}})", false },
        { R"({"slack":null})", false },
    };
    for (const auto& c : failures) {
        const auto failed = AppMessageReference::fromJson(jsonValue(c.json));
        ASSERT_FALSE(failed.ok()) << c.json;
        EXPECT_EQ(failed.error().description == "Invalid number of keys found, expected one.", c.keyCountError) << c.json;
    }
}

TEST(ConnectedAccounts, ReadsTheStoredTeamIDsAfresh)
{
    // Created before the first lookup, so that every step of the test works on these defaults.
    // ConnectedAccounts writes to the same store, as the check on the stored key shows.
    TemporaryHome home;
    const auto reference = AppMessageReference::slack(slackMessage("1.2", std::nullopt));
    // With nothing stored yet, the answer is no and not an error.
    EXPECT_FALSE(ConnectedAccounts::isConnected(reference));

    // The list is stored in the given order, and a match in second place is enough.
    ConnectedAccounts::set({"T99", "T01"}, ConnectorID::slack);
    EXPECT_EQ(home.defaults().stringListValue("connectors.slack.accountIDs"), (QStringList{"T99", "T01"}));
    EXPECT_TRUE(ConnectedAccounts::isConnected(reference));

    // Setting replaces the earlier list, and the lookup reads it again instead of remembering its
    // last answer. Letter case counts, so "t01" doesn't connect T01.
    ConnectedAccounts::set({"t01"}, ConnectorID::slack);
    EXPECT_FALSE(ConnectedAccounts::isConnected(reference));

    // A plain string is not taken as a list of one, even though its text equals the team ID.
    home.defaults().setValue("connectors.slack.accountIDs", "T01"); // not a list
    EXPECT_FALSE(ConnectedAccounts::isConnected(reference));

    // The connector ID is part of the storage key, so T01 under another connector doesn't connect
    // the Slack reference.
    ConnectedAccounts::set({"T01"}, "other");
    EXPECT_TRUE(home.defaults().contains("connectors.other.accountIDs"));
    EXPECT_FALSE(ConnectedAccounts::isConnected(reference));
}
