/*
 * Runs a SlackConnector against a stub HTTP server, a substitute secret store and a settable
 * clock, which a ConnectorFixture holds together. A test stores workspaces, scripts the stub's
 * answers, starts an action and then checks four places: the result, the requests the stub
 * received, the stored credentials and the published account IDs. Answers have to be scripted
 * before the action that uses them starts. The later tests pin down races by holding an HTTP
 * answer or the keychain, waiting until the call has arrived there, and releasing it before they
 * wait for the result.
 */
#include "Support/ConnectorFixture.h"

#include "Connectors/Support/AppConnectors.h"
#include "NotificationModels/ViewText.h"
#include "TestSupport/LongText.h"
#include "TestSupport/Waiting.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answer = StubHttpServer::Answer;
using Target = SlackConnector::ReplyTarget;

// Slack names a message by its timestamp within a channel, so these stay strings and are compared
// as text. The two differ so that a table row shows which one was picked as the thread.
const QString parentTS = QStringLiteral("1700000000.000100");
const QString replyTS = QStringLiteral("1700000000.000300");

// A reply inside a thread goes to the parent whatever the preference says. A message that is its
// own parent counts as the start of a thread and follows the preference, as a top-level message
// does. With the preference on, "C1" and "d1" open a thread under the message while "D1" does not,
// so the channel's prefix is matched by case.
TEST(SlackConnector, ReplyTargetTable)
{
    const struct {
        const char* name;
        SlackMessageRef ref;
        bool preference;
        // No target means there is nowhere to reply, as for a saved item. A target without a
        // second part means the conversation itself, outside any thread.
        std::optional<Target> target;
    } cases[] = {
        {"saved", savedRef("T1"), true, std::nullopt},
        {"thread reply without ts", messageRef("T1", "C1", std::nullopt, parentTS), false, Target{"C1", parentTS}},
        {"thread reply, preference off", messageRef("T1", "C1", replyTS, parentTS), false, Target{"C1", parentTS}},
        {"thread reply, preference on", messageRef("T1", "C1", replyTS, parentTS), true, Target{"C1", parentTS}},
        {"thread parent, preference on", messageRef("T1", "C1", parentTS, parentTS), true, Target{"C1", parentTS}},
        {"thread parent, preference off", messageRef("T1", "C1", parentTS, parentTS), false, Target{"C1", std::nullopt}},
        {"top level, preference on", messageRef("T1", "C1", replyTS), true, Target{"C1", replyTS}},
        {"top level, preference off", messageRef("T1", "C1", replyTS), false, Target{"C1", std::nullopt}},
        {"direct message, preference on", messageRef("T1", "D1", replyTS), true, Target{"D1", std::nullopt}},
        {"lower-case d is a channel", messageRef("T1", "d1", replyTS), true, Target{"d1", replyTS}},
        {"no timestamps, preference on", messageRef("T1", "C1", std::nullopt), true, Target{"C1", std::nullopt}},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(SlackConnector::replyTarget(testCase.ref, testCase.preference), testCase.target) << testCase.name;
}

// Workspaces sort by name without regard to case, so "alpha" precedes "Zeta"; "beta" and "Beta"
// tie, and T3 comes before T5. The published IDs follow that same order but leave out T2, which is
// stored as needing a reconnect.
TEST(SlackConnector, ListsReadableWorkspacesByNameAndPublishesTheUsableOnes)
{
    ConnectorFixture fixture;
    EXPECT_TRUE(fixture.connector->workspaces().isEmpty());
    EXPECT_EQ(fixture.accountIDsDefault(), QStringList()); // written even when empty
    EXPECT_EQ(fixture.connector->addAccountTitle(), "Connect a workspace");

    fixture.store("T3", "beta", "t3");
    fixture.store("T1", "Zeta", "t1");
    fixture.store("T2", "alpha", "t2", std::nullopt, std::nullopt, true);
    fixture.store("T5", "Beta", "t5");
    // Written straight to the secret store because the item must lack required fields, which a
    // complete set of credentials would not.
    fixture.secrets.write(SlackConnector::keychainService, "T4", R"({"teamID":"T4"})"); // undecodable: skipped
    // The connector built with the fixture has not seen the broken item, so a new one is made to
    // list the store from the start.
    fixture.recreate();

    QStringList names;
    for (const SlackWorkspace& workspace : fixture.connector->workspaces())
        names.append(workspace.teamName);
    EXPECT_EQ(names, (QStringList{"alpha", "beta", "Beta", "Zeta"}));
    EXPECT_EQ(fixture.accountIDsDefault(), (QStringList{"T3", "T5", "T1"}));
    // A flagged workspace is still listed as an account, with its flag set, so that it can be
    // shown and connected again; only the connected views drop it.
    EXPECT_EQ(fixture.connector->accounts().first(), (ConnectedAccount{"T2", "alpha", true}));
    EXPECT_EQ(fixture.connector->addAccountTitle(), "Add another workspace");
    EXPECT_TRUE(fixture.connector->isConnected(QStringLiteral("T1")));
    // The qualified name calls the base class's version even if the derived class has its own. T2
    // is known but flagged, and "t1" differs from "T1" by case alone; neither counts as connected.
    EXPECT_FALSE(fixture.connector->AppConnector::isConnected(QStringLiteral("T2")));
    EXPECT_FALSE(fixture.connector->AppConnector::isConnected(QStringLiteral("t1")));
    EXPECT_TRUE(fixture.secrets.read(SlackConnector::keychainService, "T4").has_value()); // left untouched
}

// A workspace named with 100 k or 1 M characters: what the settings and the setup list show
// of it (the accounts and their names) is a part of a line's worth, isolated when it can
// reorder; the workspace keeps its name whole.
TEST(SlackConnector, LongOrReorderingWorkspaceNamesAreShownAsABoundedIsolatedPart)
{
    // Isolation is expected only for the name that can reorder. The longer plain name checks that
    // the part shown is bounded without it.
    struct Case { qsizetype length; bool reordering; };
    for (const Case& c : {Case{100'000, true}, Case{1'000'000, false}}) {
        SCOPED_TRACE(testing::Message() << c.length << (c.reordering ? " reordering" : ""));
        const QString name = LongText::of(c.length, c.reordering);
        ConnectorFixture fixture;
        fixture.store("T1", name, "t1");
        fixture.recreate();
        // An assertion rather than an expectation, since first() on an empty list is not allowed.
        ASSERT_EQ(fixture.connector->workspaces().size(), 1);
        EXPECT_EQ(fixture.connector->workspaces().first().teamName, name);
        EXPECT_TRUE(LongText::isShownPart(fixture.connector->accounts().first().name, name, ViewText::lineLength, c.reordering));
        // The same account in the form of a variant list of maps; its "name" has to be cut in the
        // same way as the one in accounts().
        const QVariantList listed = fixture.connector->accountList();
        ASSERT_EQ(listed.size(), 1);
        EXPECT_TRUE(LongText::isShownPart(listed.first().toMap().value("name").toString(), name, ViewText::lineLength, c.reordering));
    }
}

// Whether Slack is offered depends on the client ID at the moment of asking, so clearing it
// empties the list without building a new connector. Having an account is a separate matter from
// being connected: the one workspace here is flagged, so accounts() holds it while
// connectedAccounts() is empty.
TEST(AppConnectors, OfferSlackOnlyWithAClientID)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "t1", std::nullopt, std::nullopt, true);
    ASSERT_EQ(AppConnectors::all().size(), 1);
    AppConnector* slack = AppConnectors::connector(QStringLiteral("slack"));
    // Compares addresses: the lookup hands out the fixture's own connector, not a second one. The
    // identifier is matched by case, so "Slack" finds nothing.
    ASSERT_EQ(slack, fixture.connector.get());
    EXPECT_EQ(AppConnectors::connector(QStringLiteral("Slack")), nullptr);
    EXPECT_EQ(slack->accounts().size(), 1);
    EXPECT_TRUE(slack->connectedAccounts().isEmpty());
    EXPECT_FALSE(slack->isConnected());
    EXPECT_TRUE(AppConnectors::installed().isEmpty()); // no Slack app on this machine

    fixture.clientID.clear();
    EXPECT_TRUE(AppConnectors::all().isEmpty());
    EXPECT_EQ(AppConnectors::connector(QStringLiteral("slack")), nullptr);
}

// Takes the targets of ReplyTargetTable on to the request itself. The third case replies within an
// existing thread with the preference off and still has to send the parent's timestamp.
TEST(SlackConnector, RepliesReachTheConversationOrThreadWithTheWorkspaceToken)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-acme");
    const struct {
        SlackMessageRef ref;
        bool preference;
        std::optional<QString> threadTS;
    } cases[] = {
        {messageRef("T1", "C1", replyTS), false, std::nullopt},
        {messageRef("T1", "C1", replyTS), true, replyTS},
        {messageRef("T1", "C1", replyTS, parentTS), false, parentTS},
    };
    for (const auto& testCase : cases) {
        // One fixture serves all three cases, so earlier posts are dropped to let the count of one
        // below hold for each case.
        fixture.stub.server.clearRequests();
        fixture.connector->setRepliesInThread(testCase.preference);
        const auto result = QCoro::waitFor(fixture.connector->reply(QStringLiteral("On my way"), testCase.ref));
        EXPECT_EQ(result, SlackActionResult::done());
        const auto posts = fixture.stub.requests("chat.postMessage");
        ASSERT_EQ(posts.size(), 1);
        EXPECT_EQ(posts.first().header("Authorization"), "Bearer xoxp-acme");
        const QJsonObject body = jsonBody(posts.first());
        EXPECT_EQ(body.value("channel").toString(), "C1");
        EXPECT_EQ(body.value("text").toString(), "On my way");
        // Presence is checked on its own because a missing key also reads as an empty string; the
        // next check alone would accept an empty thread_ts sent to Slack.
        EXPECT_EQ(body.contains("thread_ts"), testCase.threadTS.has_value());
        EXPECT_EQ(body.value("thread_ts").toString(), testCase.threadTS.value_or(QString()));
    }
}

TEST(SlackConnector, ReactionsAndMarkReadCallTheirMethods)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-acme");
    // Slack reports an error here, but the reaction the user wanted is in place, so the action
    // counts as done.
    fixture.stub.answerJson("reactions.add", R"({"ok":false,"error":"already_reacted"})");
    EXPECT_EQ(QCoro::waitFor(fixture.connector->addReaction("eyes", messageRef("T1", "C1", replyTS))),
              SlackActionResult::done());
    // value(0) gives a default request when none was sent, so a missing call fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(jsonBody(fixture.stub.requests("reactions.add").value(0)),
              (QJsonObject{{"channel", "C1"}, {"timestamp", replyTS}, {"name", "eyes"}}));

    EXPECT_EQ(resultOf(fixture.connector->markReadFuture(messageRef("T1", "C1", replyTS))),
              SlackActionResult::done());
    EXPECT_EQ(jsonBody(fixture.stub.requests("conversations.mark").value(0)),
              (QJsonObject{{"channel", "C1"}, {"ts", replyTS}}));
}

// Covers the grounds for refusing before any request: a saved item has no message to act on,
// marking and reacting need the message's own timestamp, T9 is unknown, and T2 is flagged for
// reconnecting. They share the result notConnected.
TEST(SlackConnector, ActionsThatCannotBeMadeSendNothing)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "t1");
    fixture.store("T2", "Flagged", "t2", std::nullopt, std::nullopt, true);
    auto& connector = *fixture.connector;
    EXPECT_EQ(QCoro::waitFor(connector.reply("hi", savedRef("T1"))), SlackActionResult::notConnected());
    EXPECT_EQ(QCoro::waitFor(connector.addReaction("eyes", savedRef("T1"))), SlackActionResult::notConnected());
    EXPECT_EQ(QCoro::waitFor(connector.markRead(messageRef("T1", "C1", std::nullopt))), SlackActionResult::notConnected());
    EXPECT_EQ(QCoro::waitFor(connector.addReaction("eyes", messageRef("T1", "C1", std::nullopt))),
              SlackActionResult::notConnected());
    EXPECT_EQ(QCoro::waitFor(connector.reply("hi", messageRef("T9", "C1", replyTS))), SlackActionResult::notConnected());
    EXPECT_EQ(QCoro::waitFor(connector.reply("hi", messageRef("T2", "C1", replyTS))), SlackActionResult::notConnected());
    // The results alone would not show that a call was held back, so the check is on everything
    // the server received, whatever the method.
    EXPECT_TRUE(fixture.stub.server.requests().isEmpty());
}

// Two codes, token_revoked and missing_scope, mark the workspace, since only a new sign-in can
// cure them. A missing channel, a rate limit and a server error say nothing about the token and
// leave it connected. For the 429 the wait comes from the Retry-After header, so "7" becomes
// rateLimited(7).
TEST(SlackConnector, FailuresComeBackAndRejectedSignInsAreMarked)
{
    const struct {
        const char* name;
        Answer answer;
        SlackActionResult expected;
        bool marks;
    } cases[] = {
        {"revoked", Answer::json(R"({"ok":false,"error":"token_revoked"})"),
         SlackActionResult::failed(SlackAPIError::slack("token_revoked")), true},
        {"missing scope", Answer::json(R"({"ok":false,"error":"missing_scope"})"),
         SlackActionResult::failed(SlackAPIError::slack("missing_scope")), true},
        {"channel gone", Answer::json(R"({"ok":false,"error":"channel_not_found"})"),
         SlackActionResult::failed(SlackAPIError::slack("channel_not_found")), false},
        {"rate limited", Answer::json("", 429, {{"Retry-After", "7"}}),
         SlackActionResult::failed(SlackAPIError::rateLimited(7)), false},
        {"server error", Answer::json("", 502), SlackActionResult::failed(SlackAPIError::http(502)), false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new fixture for each case, because a marking left over from the one before would make
        // the next reply come back as notConnected.
        ConnectorFixture fixture;
        fixture.store("T1", "Acme", "t1");
        fixture.stub.answer("chat.postMessage", testCase.answer);
        // Has to exist before the reply is sent in order to catch the line logged while it runs.
        LogCapture log;
        EXPECT_EQ(QCoro::waitFor(fixture.connector->reply("hi", messageRef("T1", "C1", replyTS))), testCase.expected);
        EXPECT_TRUE(log.contains("Slack call failed: " + testCase.expected.error.description()));
        EXPECT_EQ(fixture.stored("T1")->isMarkedForReconnect(), testCase.marks);
        EXPECT_EQ(fixture.connector->isConnected(QStringLiteral("T1")), !testCase.marks);
        // Marking also takes the workspace off the published list, although its item stays in the
        // keychain.
        EXPECT_EQ(fixture.accountIDsDefault(), testCase.marks ? QStringList() : QStringList{"T1"});
        EXPECT_EQ(fixture.stored("T1")->accessToken, "t1"); // tokens stay as they were
    }

    // A reply that is not JSON is a network failure: not logged as a Slack answer, not marked.
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "t1");
    fixture.stub.answerJson("chat.postMessage", "<html>");
    const auto result = QCoro::waitFor(fixture.connector->reply("hi", messageRef("T1", "C1", replyTS)));
    // Only the kind is compared, so the wording of the network error is left open.
    EXPECT_EQ(result.kind, SlackActionResult::Kind::failed);
    EXPECT_EQ(result.error.kind(), SlackAPIError::Kind::network);
    EXPECT_FALSE(fixture.stored("T1")->isMarkedForReconnect());
}

// The connector has already listed T1, so the action passes the check that turns away an unknown
// workspace such as T9. It fails one step later, when the token is read and nothing is there, and
// so ends in not_authed instead of notConnected.
TEST(SlackConnector, AVanishedKeychainItemFailsAsNotAuthed)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "t1");
    fixture.secrets.remove(SlackConnector::keychainService, "T1");
    EXPECT_EQ(QCoro::waitFor(fixture.connector->markRead(messageRef("T1", "C1", replyTS))),
              SlackActionResult::failed(SlackAPIError::slack("not_authed")));
    EXPECT_TRUE(fixture.stub.server.requests().isEmpty());
    EXPECT_FALSE(fixture.stored("T1").has_value()); // the marking found nothing to write
}

// Revoking is tried once and its outcome does not matter: success, a 500 and a cut connection all
// end with T1 removed from the keychain, the workspace list and the published IDs. T2 is there to
// show that the removal touches nothing else.
TEST(SlackConnector, DisconnectRevokesTheTokenAndForgetsTheWorkspaceEvenWhenSlackFails)
{
    for (const Answer& revoke : {Answer::json(R"({"ok":true})"), Answer::json("", 500), Answer::cut()}) {
        ConnectorFixture fixture;
        fixture.store("T1", "Acme", "xoxp-acme");
        fixture.store("T2", "Other", "xoxp-other");
        fixture.stub.answer("auth.revoke", revoke);
        QCoro::waitFor(fixture.connector->disconnect(QStringLiteral("T1")));
        const auto revokes = fixture.stub.requests("auth.revoke");
        ASSERT_EQ(revokes.size(), 1);
        // The request carries T1's own token, so that token has to be read before its keychain
        // item is deleted.
        EXPECT_EQ(revokes.first().header("Authorization"), "Bearer xoxp-acme");
        EXPECT_EQ(jsonBody(revokes.first()), QJsonObject());
        EXPECT_FALSE(fixture.stored("T1").has_value());
        ASSERT_EQ(fixture.connector->workspaces().size(), 1);
        EXPECT_EQ(fixture.connector->workspaces().first().teamID, "T2");
        EXPECT_EQ(fixture.accountIDsDefault(), QStringList{"T2"});
    }
}

// MARK: Token refresh

const QByteArray refreshedReply = R"({"ok":true,"authed_user":{"access_token":"xoxp-new","refresh_token":"xoxe-new","expires_in":43200}})";

// The limit is strict: 299 seconds left refreshes and 300 does not. Without a known expiry a token
// is taken as lasting, even when a refresh token is at hand.
TEST(SlackConnector, RefreshesOnlyUnderFiveMinutesLeft)
{
    const struct {
        std::optional<double> expiresIn;
        std::optional<QString> refreshToken;
        bool refreshes;
    } cases[] = {
        {299, QStringLiteral("xoxe-old"), true},
        {-10, QStringLiteral("xoxe-old"), true},
        {300, QStringLiteral("xoxe-old"), false},
        {std::nullopt, QStringLiteral("xoxe-old"), false},
        {-10, std::nullopt, false}, // expired, but nothing to renew it with: used as it is
    };
    for (const auto& testCase : cases) {
        ConnectorFixture fixture;
        fixture.store("T1", "Acme", "xoxp-old", testCase.expiresIn, testCase.refreshToken);
        // Scripted for the cases that should not refresh as well, so that an unwanted refresh
        // would succeed and show up in both the count and the token sent.
        fixture.stub.answerJson("oauth.v2.access", refreshedReply);
        EXPECT_EQ(QCoro::waitFor(fixture.connector->markRead(messageRef("T1", "C1", replyTS))), SlackActionResult::done());
        EXPECT_EQ(fixture.stub.requests("oauth.v2.access").size(), testCase.refreshes ? 1 : 0);
        EXPECT_EQ(fixture.stub.requests("conversations.mark").value(0).header("Authorization"),
                  testCase.refreshes ? "Bearer xoxp-new" : "Bearer xoxp-old");
    }
}

// With 120 seconds left, each of the three actions needs a new token. The first refresh has to
// serve them all, as a second one would send a refresh token that the first may already have
// replaced.
TEST(SlackConnector, ConcurrentActionsShareOneRefreshAndOneKeychainWrite)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-old", 120, QStringLiteral("xoxe-1-+abc"));
    fixture.stub.answerJson("oauth.v2.access", refreshedReply);
    // Storing the workspace may itself count as a write, so the refresh is measured as a
    // difference from here.
    const int writesBefore = fixture.secrets.writeCount();

    auto& connector = *fixture.connector;
    // All three are started before any is waited for; waiting in between would let the first
    // finish its refresh and leave nothing to share.
    QFuture<SlackActionResult> results[] = {
        connector.replyFuture("one", messageRef("T1", "C1", replyTS)),
        connector.addReactionFuture("eyes", messageRef("T1", "C1", replyTS)),
        connector.markReadFuture(messageRef("T1", "C1", replyTS)),
    };
    for (auto& result : results)
        EXPECT_EQ(resultOf(result), SlackActionResult::done());

    const auto refreshes = fixture.stub.requests("oauth.v2.access");
    ASSERT_EQ(refreshes.size(), 1);
    // The plus sign in the stored token has to arrive as %2B, because a form body reads a bare
    // plus as a space.
    EXPECT_EQ(refreshes.first().body, "client_id=123.456&grant_type=refresh_token&refresh_token=xoxe-1-%2Babc");
    EXPECT_EQ(fixture.secrets.writeCount() - writesBefore, 1);
    for (const char* method : {"chat.postMessage", "reactions.add", "conversations.mark"})
        EXPECT_EQ(fixture.stub.requests(method).value(0).header("Authorization"), "Bearer xoxp-new") << method;
    const auto saved = fixture.stored("T1");
    EXPECT_EQ(saved->accessToken, "xoxp-new");
    EXPECT_EQ(saved->refreshToken, QStringLiteral("xoxe-new"));
    // Expiry is counted from the fixture's clock, not the system's, which is what allows an exact
    // comparison.
    EXPECT_EQ(*saved->expiresAt, fixture.clock.now().addingSeconds(43200));
}

// A caller that waits on a failed refresh gets that same error, and its own action is not sent.
// Only an error code in Slack's reply marks the workspace; a bare HTTP status, even 401, does not.
// A 429 comes back here as http(429), not as the rateLimited an action call gives when Retry-After
// is present.
TEST(SlackConnector, AFailedSharedRefreshFailsEveryCallerAndMarksOnlyForSignInCodes)
{
    const struct {
        const char* name;
        Answer answer;
        SlackAPIError error;
        bool marks;
    } cases[] = {
        {"refresh token refused", Answer::json(R"({"ok":false,"error":"invalid_refresh_token"})"),
         SlackAPIError::slack("invalid_refresh_token"), true},
        {"401", Answer::json("", 401), SlackAPIError::http(401), false},
        {"429 is only a status here", Answer::json("", 429), SlackAPIError::http(429), false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ConnectorFixture fixture;
        fixture.store("T1", "Acme", "xoxp-old", 10, QStringLiteral("xoxe-old"));
        fixture.stub.answer("oauth.v2.access", testCase.answer);
        QFuture<SlackActionResult> results[] = {
            fixture.connector->replyFuture("one", messageRef("T1", "C1", replyTS)),
            fixture.connector->markReadFuture(messageRef("T1", "C1", replyTS)),
            fixture.connector->addReactionFuture("eyes", messageRef("T1", "C1", replyTS)),
        };
        for (auto& result : results)
            EXPECT_EQ(resultOf(result), SlackActionResult::failed(testCase.error));
        // Three callers and one request: a failure is shared just as a success is, without a retry
        // for each caller.
        EXPECT_EQ(fixture.stub.requests("oauth.v2.access").size(), 1);
        EXPECT_EQ(fixture.stub.server.requests().size(), 1); // no action call went out
        EXPECT_EQ(fixture.stored("T1")->isMarkedForReconnect(), testCase.marks);
        EXPECT_EQ(fixture.stored("T1")->accessToken, "xoxp-old");
    }
}

// Slack may leave the refresh token out of its reply. Overwriting the old one with nothing would
// make this refresh the last, so it has to survive the save while the access token changes.
TEST(SlackConnector, ARefreshReplyWithoutARefreshTokenKeepsTheOldOne)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-old", 10, QStringLiteral("xoxe-old"));
    fixture.stub.answerJson("oauth.v2.access", R"({"ok":true,"authed_user":{"access_token":"xoxp-new","expires_in":600}})");
    EXPECT_EQ(QCoro::waitFor(fixture.connector->markRead(messageRef("T1", "C1", replyTS))), SlackActionResult::done());
    const auto saved = fixture.stored("T1");
    EXPECT_EQ(saved->accessToken, "xoxp-new");
    EXPECT_EQ(saved->refreshToken, QStringLiteral("xoxe-old"));

    // So the workspace can still renew its token the next time it runs short.
    fixture.clock.advance(400);
    // The last reply granted 600 seconds and 400 have passed, so 200 are left, which is under the
    // limit of 300 and makes the next action refresh.
    fixture.stub.answerJson("oauth.v2.access", refreshedReply);
    EXPECT_EQ(QCoro::waitFor(fixture.connector->markRead(messageRef("T1", "C1", replyTS))), SlackActionResult::done());
    // Requests add up over the whole test, so the second refresh is at index 1.
    EXPECT_EQ(fixture.stub.requests("oauth.v2.access").value(1).body,
              "client_id=123.456&grant_type=refresh_token&refresh_token=xoxe-old");
}

// The order matters: the refresh request is under way, the disconnect completes, and only then
// does the answer arrive. The reply then has to find its workspace gone, give up and drop the new
// credentials, since saving them would bring T1 back.
TEST(SlackConnector, ADisconnectDuringARefreshKeepsTheWorkspaceGone)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-old", 10, QStringLiteral("xoxe-old"));
    fixture.stub.answer("oauth.v2.access", Answer::heldJson(refreshedReply));

    QFuture<SlackActionResult> reply = fixture.connector->replyFuture("hi", messageRef("T1", "C1", replyTS));
    // A disconnect before this point would have the reply refused at the start, and the refresh
    // under test would never happen.
    ASSERT_TRUE(Waiting::until([&] { return !fixture.stub.requests("oauth.v2.access").isEmpty(); }));
    QCoro::waitFor(fixture.connector->disconnect(QStringLiteral("T1")));
    ASSERT_FALSE(fixture.stored("T1").has_value());

    // Returns how many held answers were let go; one confirms that the refresh was still open
    // during the disconnect.
    EXPECT_EQ(fixture.stub.server.release(), 1);
    EXPECT_EQ(resultOf(reply), SlackActionResult::notConnected());
    EXPECT_FALSE(fixture.stored("T1").has_value());
    EXPECT_TRUE(fixture.connector->workspaces().isEmpty());
    EXPECT_EQ(fixture.accountIDsDefault(), QStringList());
    EXPECT_TRUE(fixture.stub.requests("chat.postMessage").isEmpty());
}

// MARK: Keychain off the GUI thread

TEST(SlackConnector, KeychainCallsNeverRunOnTheGuiThread)
{
    ConnectorFixture fixture;
    // With 60 seconds left the first reply has to refresh, which brings the saving of new
    // credentials into the check as well.
    fixture.store("T1", "Acme", "xoxp-old", 60, QStringLiteral("xoxe-old"));
    fixture.stub.answerJson("oauth.v2.access", refreshedReply);
    EXPECT_EQ(QCoro::waitFor(fixture.connector->reply("hi", messageRef("T1", "C1", replyTS))), SlackActionResult::done());
    fixture.stub.answerJson("conversations.mark", R"({"ok":false,"error":"token_revoked"})");
    QCoro::waitFor(fixture.connector->markRead(messageRef("T1", "C1", replyTS)));
    // Asserted so that the thread check below does cover a marking; the same goes for the removal
    // two lines on.
    ASSERT_TRUE(fixture.stored("T1")->isMarkedForReconnect());
    QCoro::waitFor(fixture.connector->disconnect(QStringLiteral("T1")));
    ASSERT_FALSE(fixture.stored("T1").has_value());

    // Guards the next line, which would also hold if no keychain call had been counted.
    EXPECT_GT(fixture.keychain.calls(), 6); // list and reads, refresh save, marking, revoke, removal
    EXPECT_EQ(fixture.keychain.callsOnGuiThread(), 0);
}

// The keyring is slow to answer (an unlock prompt): every caller checks for a running
// refresh only once its read is back, so the three still share one.
TEST(SlackConnector, CallersWaitingForALockedKeychainShareOneRefresh)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-old", 120, QStringLiteral("xoxe-old"));
    fixture.stub.answerJson("oauth.v2.access", refreshedReply);
    // Taken before the hold, so that the difference below covers just what the three actions
    // write.
    const int writesBefore = fixture.secrets.writeCount();

    fixture.keychain.hold();
    QFuture<SlackActionResult> results[] = {
        fixture.connector->replyFuture("one", messageRef("T1", "C1", replyTS)),
        fixture.connector->addReactionFuture("eyes", messageRef("T1", "C1", replyTS)),
        fixture.connector->markReadFuture(messageRef("T1", "C1", replyTS)),
    };
    // Shows that a read has reached the held keychain, so the callers really are kept waiting when
    // the hold ends.
    ASSERT_TRUE(Waiting::until([&] { return fixture.keychain.waiting() == 1; }));
    // Keeps the event loop turning, which gives an action that wrongly skipped the keychain time
    // to finish and fail the next check.
    QTest::qWait(50); // the GUI thread runs on meanwhile
    EXPECT_FALSE(results[0].isFinished());
    fixture.keychain.release();

    for (auto& result : results)
        EXPECT_EQ(resultOf(result), SlackActionResult::done());
    EXPECT_EQ(fixture.stub.requests("oauth.v2.access").size(), 1);
    EXPECT_EQ(fixture.secrets.writeCount() - writesBefore, 1);
    for (const char* method : {"chat.postMessage", "reactions.add", "conversations.mark"})
        EXPECT_EQ(fixture.stub.requests(method).value(0).header("Authorization"), "Bearer xoxp-new") << method;
}

// A caller that arrives while the refreshed credentials are being written reads them once
// the write is done, and refreshes nothing again.
TEST(SlackConnector, ACallerArrivingDuringTheRefreshedWriteUsesTheNewToken)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-old", 120, QStringLiteral("xoxe-old"));
    fixture.stub.answer("oauth.v2.access", Answer::heldJson(refreshedReply));

    QFuture<SlackActionResult> first = fixture.connector->replyFuture("one", messageRef("T1", "C1", replyTS));
    ASSERT_TRUE(Waiting::until([&] { return !fixture.stub.requests("oauth.v2.access").isEmpty(); }));
    // Held only now: the first caller has read its token, since its refresh request is already
    // out, so the next keychain call is the write of the new credentials.
    fixture.keychain.hold();
    EXPECT_EQ(fixture.stub.server.release(), 1);
    ASSERT_TRUE(Waiting::until([&] { return fixture.keychain.waiting() == 1; })); // the refreshed write
    // Started while the write is blocked, when the stored token is still the old one. Reading past
    // that write would give the old token and lead to a second refresh.
    QFuture<SlackActionResult> second = fixture.connector->markReadFuture(messageRef("T1", "C1", replyTS));
    fixture.keychain.release();

    EXPECT_EQ(resultOf(first), SlackActionResult::done());
    EXPECT_EQ(resultOf(second), SlackActionResult::done());
    EXPECT_EQ(fixture.stub.requests("oauth.v2.access").size(), 1);
    EXPECT_EQ(fixture.stub.requests("conversations.mark").value(0).header("Authorization"), "Bearer xoxp-new");
}

// A caller whose keychain read was still queued when the shared refresh failed joins that
// refresh: it gets its failure and causes no second one.
TEST(SlackConnector, ACallerWhoseReadWasQueuedDuringAFailedRefreshSharesIt)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "xoxp-old", 120, QStringLiteral("xoxe-old"));
    fixture.stub.answer("oauth.v2.access", Answer::heldJson("", 401));

    QFuture<SlackActionResult> first = fixture.connector->replyFuture("one", messageRef("T1", "C1", replyTS));
    ASSERT_TRUE(Waiting::until([&] { return !fixture.stub.requests("oauth.v2.access").isEmpty(); }));
    // Held after the first caller's read and before the second's, so that only the second is stuck
    // in the keychain when the refresh fails.
    fixture.keychain.hold();
    QFuture<SlackActionResult> second = fixture.connector->markReadFuture(messageRef("T1", "C1", replyTS));
    ASSERT_TRUE(Waiting::until([&] { return fixture.keychain.waiting() == 1; })); // the second caller's read
    EXPECT_EQ(fixture.stub.server.release(), 1);
    // Gives the 401 time to end the refresh. Without the pause the second caller might find it
    // still running, which is the easier case.
    QTest::qWait(100); // the refresh fails while that read waits
    fixture.keychain.release();

    EXPECT_EQ(resultOf(first), SlackActionResult::failed(SlackAPIError::http(401)));
    EXPECT_EQ(resultOf(second), SlackActionResult::failed(SlackAPIError::http(401)));
    EXPECT_EQ(fixture.stub.requests("oauth.v2.access").size(), 1);
}

// A marking that finds the workspace disconnected meanwhile writes nothing back.
TEST(SlackConnector, ADisconnectDuringTheMarkingKeepsTheWorkspaceGone)
{
    ConnectorFixture fixture;
    fixture.store("T1", "Acme", "t1");
    // The stored token has no expiry, so no refresh comes first and the held answer is that of the
    // post itself.
    fixture.stub.answer("chat.postMessage", Answer::heldJson(R"({"ok":false,"error":"token_revoked"})"));
    QFuture<SlackActionResult> reply = fixture.connector->replyFuture("hi", messageRef("T1", "C1", replyTS));
    ASSERT_TRUE(Waiting::until([&] { return !fixture.stub.requests("chat.postMessage").isEmpty(); }));
    QCoro::waitFor(fixture.connector->disconnect(QStringLiteral("T1")));
    EXPECT_EQ(fixture.stub.server.release(), 1);
    // The post did reach Slack, so its error is passed on. In the refresh race above nothing had
    // been posted yet, and the result there is notConnected.
    EXPECT_EQ(resultOf(reply), SlackActionResult::failed(SlackAPIError::slack("token_revoked")));
    EXPECT_FALSE(fixture.stored("T1").has_value());
    EXPECT_TRUE(fixture.connector->workspaces().isEmpty());
}

}
