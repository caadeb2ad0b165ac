#include "Support/ConnectorFixture.h"

#include "Defaults/UserDefaults.h"
#include "TestSupport/Waiting.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answer = StubHttpServer::Answer;
using Failure = WebAuthSession::Failure;

const QByteArray signedInReply = R"({"ok":true,"team":{"id":"T0001","name":"Acme"},"authed_user":{"id":"U1",)"
                                 R"("scope":"chat:write,,im:write","access_token":"xoxp-secret-token",)"
                                 R"("refresh_token":"xoxe-1-+secret","expires_in":43200}})";

QString queryValue(const QUrl& url, const QString& name)
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

// The browser comes back to the redirect URI with the state it was given.
ScriptedWebAuthSession::Script answerWith(const QString& query)
{
    return [query](const QUrl& authorize) -> WebAuthSession::Result {
        QString text = query;
        text.replace(QStringLiteral("{state}"), queryValue(authorize, QStringLiteral("state")));
        return QUrl(QStringLiteral("kestovan://oauth/slack?") + text);
    };
}

TEST(SlackSignIn, ConnectsAWorkspaceWithPKCE)
{
    ConnectorFixture fixture;
    fixture.signInScript = answerWith(QStringLiteral("code=c0de-1&state={state}"));
    fixture.stub.answerJson("oauth.v2.access", signedInReply);
    LogCapture log;
    QCoro::waitFor(fixture.connector->connect());

    ASSERT_EQ(fixture.startedSignIns.size(), 1);
    const QUrl authorize = fixture.startedSignIns.first();
    EXPECT_EQ(authorize.path(), "/oauth/v2/authorize");
    EXPECT_EQ(queryValue(authorize, "client_id"), "123.456");
    EXPECT_EQ(queryValue(authorize, "state").size(), 22);

    const auto exchanges = fixture.stub.requests("oauth.v2.access");
    ASSERT_EQ(exchanges.size(), 1);
    const QUrlQuery form(QString::fromUtf8(exchanges.first().body));
    EXPECT_EQ(form.queryItemValue("code"), "c0de-1");
    EXPECT_EQ(form.queryItemValue("grant_type"), "authorization_code");
    const QString verifier = form.queryItemValue("code_verifier");
    EXPECT_EQ(verifier.size(), 64);
    EXPECT_EQ(PKCE(verifier).challenge, queryValue(authorize, "code_challenge")); // the pair belongs together

    const auto saved = fixture.stored("T0001");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->accessToken, "xoxp-secret-token");
    EXPECT_EQ(fixture.connector->workspaces(), (QList<SlackWorkspace>{{"T0001", "Acme", false}}));
    EXPECT_EQ(fixture.accountIDsDefault(), QStringList{"T0001"});
    EXPECT_FALSE(fixture.connector->isConnecting());
    EXPECT_FALSE(fixture.connector->lastError().has_value());
    EXPECT_TRUE(log.contains("connected Slack workspace T0001"));
}

TEST(SlackSignIn, EveryFailureLeavesItsText)
{
    const QString tryAgain = QStringLiteral("Connecting to Slack didn’t work. Try again.");
    const QString unreachable = QStringLiteral("Slack couldn’t be reached. Check your connection and try again.");
    const struct {
        const char* name;
        ScriptedWebAuthSession::Script session;
        std::optional<Answer> tokenAnswer; // nothing: no code exchange expected
        std::optional<QString> lastError;
        bool logsFailure;
    } cases[] = {
        {"cancelled", [](const QUrl&) { return WebAuthSession::Result(Failure{Failure::Kind::cancelled, {}}); },
         std::nullopt, std::nullopt, false},
        {"no browser", [](const QUrl&) { return WebAuthSession::Result(Failure{Failure::Kind::couldNotStart, {}}); },
         std::nullopt, tryAgain, true},
        {"declined", answerWith("error=access_denied&state={state}"), std::nullopt, "Slack access wasn’t allowed.", false},
        {"declined without text", answerWith("error=&code=x&state={state}"), std::nullopt, "Slack access wasn’t allowed.", false},
        {"state mismatch", answerWith("code=x&state=forged"), std::nullopt, tryAgain, true},
        {"no code", answerWith("code=&state={state}"), std::nullopt, tryAgain, true},
        {"token endpoint 500", answerWith("code=x&state={state}"), Answer::json("", 500), unreachable, true},
        {"connection lost", answerWith("code=x&state={state}"), Answer::cut(), unreachable, true},
        {"no user token", answerWith("code=x&state={state}"), Answer::json(R"({"ok":true,"team":{"id":"T1"}})"),
         "Slack refused the connection (missing_user_token).", true},
        {"refused", answerWith("code=x&state={state}"), Answer::json(R"({"ok":false,"error":"invalid_code"})"),
         "Slack refused the connection (invalid_code).", true},
        {"undecodable", answerWith("code=x&state={state}"), Answer::json("<html>"), tryAgain, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ConnectorFixture fixture;
        fixture.signInScript = testCase.session;
        if (testCase.tokenAnswer)
            fixture.stub.answer("oauth.v2.access", *testCase.tokenAnswer);
        LogCapture log;
        QCoro::waitFor(fixture.connector->connect());
        EXPECT_EQ(fixture.connector->lastError(), testCase.lastError);
        EXPECT_FALSE(fixture.connector->isConnecting());
        EXPECT_EQ(fixture.stub.requests("oauth.v2.access").size(), testCase.tokenAnswer ? 1 : 0);
        EXPECT_EQ(log.contains("Slack connect failed"), testCase.logsFailure);
        EXPECT_TRUE(fixture.connector->workspaces().isEmpty());
        EXPECT_EQ(fixture.secrets.writeCount(), 0);
    }
}

TEST(SlackSignIn, AFailedKeychainWriteIsReportedNotLoggedAsConnected)
{
    ConnectorFixture fixture;
    fixture.signInScript = answerWith(QStringLiteral("code=c&state={state}"));
    fixture.stub.answerJson("oauth.v2.access", signedInReply);
    fixture.secrets.setWriteStatus(SecretStore::notAvailable);
    LogCapture log;
    QCoro::waitFor(fixture.connector->connect());
    EXPECT_EQ(fixture.connector->lastError(),
              QStringLiteral("Kestovan couldn’t save the Slack sign-in to your Keychain (-25291)."));
    EXPECT_TRUE(log.contains("saving Slack workspace T0001 failed: -25291"));
    EXPECT_FALSE(log.contains("connected Slack workspace"));
    EXPECT_FALSE(fixture.connector->isConnecting());
    EXPECT_TRUE(fixture.connector->workspaces().isEmpty());
}

TEST(SlackSignIn, SigningInAgainClearsTheReconnectMark)
{
    ConnectorFixture fixture;
    fixture.store("T0001", "Acme", "xoxp-dead", std::nullopt, std::nullopt, true);
    EXPECT_EQ(fixture.accountIDsDefault(), QStringList());
    fixture.signInScript = answerWith(QStringLiteral("code=c&state={state}"));
    fixture.stub.answerJson("oauth.v2.access", signedInReply);
    QCoro::waitFor(fixture.connector->connect());
    EXPECT_FALSE(fixture.stored("T0001")->needsReconnect.has_value());
    EXPECT_EQ(fixture.accountIDsDefault(), QStringList{"T0001"});
}

TEST(SlackSignIn, OneSignInAtATimeAndNoneWithoutAClientID)
{
    ConnectorFixture fixture;
    fixture.clientID.clear();
    QCoro::waitFor(fixture.connector->connect());
    EXPECT_TRUE(fixture.startedSignIns.isEmpty());
    EXPECT_FALSE(fixture.connector->isConnecting());

    fixture.clientID = QStringLiteral("123.456");
    fixture.signInScript = answerWith(QStringLiteral("code=c&state={state}"));
    fixture.stub.answer("oauth.v2.access", Answer::heldJson(signedInReply));
    auto first = fixture.connector->connect();
    EXPECT_TRUE(fixture.connector->isConnecting());
    QCoro::waitFor(fixture.connector->connect()); // returns at once
    EXPECT_EQ(fixture.startedSignIns.size(), 1);
    ASSERT_TRUE(Waiting::until([&] { return !fixture.stub.requests("oauth.v2.access").isEmpty(); }));
    fixture.stub.server.release();
    QCoro::waitFor(first);
    EXPECT_FALSE(fixture.connector->isConnecting());
    EXPECT_EQ(fixture.connector->workspaces().size(), 1);
}

// The browser hand-off: the callback arrives through the inbox, as the URL handler process
// forwards it to the running instance.
TEST(BrowserWebAuthSession, TakesOnlyTheFirstCallbackWhileWaiting)
{
    auto& inbox = OAuthCallbackInbox::shared();
    const QUrl callback(QStringLiteral("kestovan://oauth/slack?code=c&state=s"));
    EXPECT_FALSE(inbox.deliver(callback)); // nobody waits

    QList<QUrl> opened;
    BrowserWebAuthSession session([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto started = session.start(QUrl("https://slack.example/authorize"), QStringLiteral("kestovan"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://slack.example/authorize")});
    EXPECT_FALSE(inbox.deliver(QUrl("https://elsewhere.example/?code=x")));
    EXPECT_TRUE(inbox.deliver(callback));
    EXPECT_FALSE(inbox.deliver(QUrl("kestovan://oauth/slack?code=second&state=s"))); // doubled callback
    const auto result = QCoro::waitFor(started);
    ASSERT_TRUE(result.hasValue());
    EXPECT_EQ(result.value(), callback);
    EXPECT_FALSE(inbox.deliver(callback)); // the wait is over
}

TEST(BrowserWebAuthSession, CancelAndARefusedBrowserEndTheWait)
{
    BrowserWebAuthSession refused([](const QUrl&) { return false; });
    const auto notStarted = QCoro::waitFor(refused.start(QUrl("https://slack.example/a"), "kestovan"));
    ASSERT_FALSE(notStarted.hasValue());
    EXPECT_EQ(notStarted.error().kind, Failure::Kind::couldNotStart);
    EXPECT_FALSE(OAuthCallbackInbox::shared().deliver(QUrl("kestovan://oauth/slack?code=c")));

    BrowserWebAuthSession session([](const QUrl&) { return true; });
    auto waiting = session.start(QUrl("https://slack.example/a"), "kestovan");
    session.cancel();
    const auto cancelled = QCoro::waitFor(waiting);
    ASSERT_FALSE(cancelled.hasValue());
    EXPECT_EQ(cancelled.error().kind, Failure::Kind::cancelled);
    EXPECT_FALSE(OAuthCallbackInbox::shared().deliver(QUrl("kestovan://oauth/slack?code=c")));
}

TEST(SlackSignIn, TheUserCanCancelAWaitForTheBrowser)
{
    TemporaryHome home;
    InMemorySecretStore secrets;
    QNetworkAccessManager network;
    SlackConnector connector(KeychainStore(SlackConnector::keychainService, secrets),
                             SlackAPI(NetworkTransport::make(&network)), [] { return QStringLiteral("123.456"); },
                             [] { return std::make_unique<BrowserWebAuthSession>([](const QUrl&) { return true; }); });
    auto signIn = connector.connect();
    EXPECT_TRUE(connector.isConnecting());
    connector.cancelConnect();
    QCoro::waitFor(signIn);
    EXPECT_FALSE(connector.isConnecting());
    EXPECT_FALSE(connector.lastError().has_value());
}

// No token, code or verifier ever reaches the log, the user defaults or a file.
TEST(SlackSignIn, SecretsNeverLeaveTheKeychain)
{
    ConnectorFixture fixture;
    QString verifier;
    fixture.signInScript = answerWith(QStringLiteral("code=auth-code-secret&state={state}"));
    fixture.stub.answerJson("oauth.v2.access", signedInReply);
    LogCapture log;
    QCoro::waitFor(fixture.connector->connect());
    verifier = QUrlQuery(QString::fromUtf8(fixture.stub.requests("oauth.v2.access").value(0).body))
                   .queryItemValue("code_verifier");
    ASSERT_FALSE(verifier.isEmpty());

    // A refresh, and calls that fail in every way that logs.
    fixture.clock.advance(43200);
    fixture.stub.answerJson("oauth.v2.access", R"({"ok":true,"authed_user":{"access_token":"xoxp-refreshed-secret"}})");
    fixture.stub.answerJson("chat.postMessage", R"({"ok":false,"error":"channel_not_found"})");
    QCoro::waitFor(fixture.connector->reply("hi", messageRef("T0001", "C1", "1.2")));
    fixture.stub.answerJson("conversations.mark", R"({"ok":false,"error":"token_revoked"})");
    QCoro::waitFor(fixture.connector->markRead(messageRef("T0001", "C1", "1.2")));
    ASSERT_TRUE(log.contains("Slack call failed"));

    const QStringList secrets = {"xoxp-secret-token", "xoxe-1-+secret", "xoxp-refreshed-secret", "auth-code-secret",
                                 verifier};
    QByteArray everythingWritten = log.lines().join('\n').toUtf8();
    fixture.stub.home.defaults().flush(); // the preferences are written a moment after a change
    QDirIterator files(fixture.stub.home.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        everythingWritten += file.readAll();
    }
    for (const QString& secret : secrets)
        EXPECT_FALSE(everythingWritten.contains(secret.toUtf8())) << secret.toStdString();
    EXPECT_TRUE(QFile::exists(fixture.stub.home.defaults().filePath())); // the defaults were looked at
}

}
