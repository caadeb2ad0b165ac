/*
 * Checks the pure steps of signing in, with no request sent: the PKCE pair and authorize URL, the
 * callback that brings back a code, the form requests that trade a code or refresh token, and the
 * reply turned into credentials. The current time is passed in, which makes expiry dates exact.
 * The last test covers the settings that supply the API address and the client ID.
 */
#include "Support/StubSlack.h"

#include "Connectors/Slack/SlackConfiguration.h"
#include "Connectors/Slack/SlackOAuth.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using CallbackKind = SlackOAuth::CallbackError::Kind;

// The challenge is the SHA-256 of the verifier in URL-safe Base64 without padding. Each character
// holds 6 bits, so 16 bytes need 22 characters and 48 bytes fill exactly 64.
TEST(PKCE, MatchesTheRFC7636ExampleAndMakesFreshURLSafeStrings)
{
    const PKCE pkce(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"));
    EXPECT_EQ(pkce.challenge, QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));

    for (const auto& [bytes, length] : {std::pair{16, 22}, std::pair{48, 64}}) {
        const QString first = PKCE::randomURLSafeString(bytes);
        const QString second = PKCE::randomURLSafeString(bytes);
        EXPECT_EQ(first.size(), length);
        EXPECT_NE(first, second);
        for (const QChar c : first + second)
            EXPECT_FALSE(c == '+' || c == '/' || c == '=') << first.toStdString();
    }
}

// Compares the whole encoded string, so order and escaping count too. The scope item stays
// although it is empty, because the permissions are asked for through user_scope.
TEST(SlackOAuth, AuthorizeURLCarriesTheSevenItemsInOrder)
{
    TemporaryHome home;
    const PKCE pkce(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"));
    const QUrl url = SlackOAuth::authorizeURL(QStringLiteral("123.456"), QStringLiteral("st4te"), pkce);
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://slack.com/oauth/v2/authorize?client_id=123.456&scope="
                             "&user_scope=chat:write,reactions:write,channels:write,groups:write,im:write,mpim:write"
                             "&redirect_uri=kestovan://oauth/slack&state=st4te"
                             "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM&code_challenge_method=S256"));
}

// The checks run in a fixed order: error, then state, then code. An error wins over a valid code
// and even over a wrong state, while a bare "error" without an equals sign does not count as one.
// State is compared by case, and the first of two codes is used.
TEST(SlackOAuth, CallbackTable)
{
    const QString state = QStringLiteral("Abc123");
    const struct {
        const char* url;
        std::optional<QString> code;
        // Read only in the rows without a code; the rows that succeed leave it at its default.
        CallbackKind failure;
        QString slackError;
    } cases[] = {
        {"kestovan://oauth/slack?code=c0de&state=Abc123", QStringLiteral("c0de"), {}, {}},
        {"kestovan://oauth/slack?code=a%2Bb+c&state=Abc123", QStringLiteral("a+b+c"), {}, {}},
        {"kestovan://oauth/slack?code=first&code=second&state=Abc123", QStringLiteral("first"), {}, {}},
        {"kestovan://oauth/slack?code=c0de&error=access_denied&state=Abc123", std::nullopt, CallbackKind::denied, "access_denied"},
        {"kestovan://oauth/slack?error=&state=other", std::nullopt, CallbackKind::denied, ""},
        {"kestovan://oauth/slack?code=c0de&state=abc123", std::nullopt, CallbackKind::stateMismatch, {}},
        {"kestovan://oauth/slack?code=c0de", std::nullopt, CallbackKind::stateMismatch, {}},
        {"kestovan://oauth/slack?code=c0de&state", std::nullopt, CallbackKind::stateMismatch, {}},
        {"kestovan://oauth/slack", std::nullopt, CallbackKind::stateMismatch, {}},
        {"kestovan://oauth/slack?code=&state=Abc123", std::nullopt, CallbackKind::missingCode, {}},
        {"kestovan://oauth/slack?state=Abc123&error", std::nullopt, CallbackKind::missingCode, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        // A plus in the query stays a plus and %2B becomes one too, so "a%2Bb+c" yields "a+b+c".
        const auto result = SlackOAuth::code(QUrl(QString::fromLatin1(testCase.url)), state);
        if (testCase.code) {
            ASSERT_TRUE(result.hasValue());
            EXPECT_EQ(result.value(), *testCase.code);
        } else {
            ASSERT_FALSE(result.hasValue());
            EXPECT_EQ(result.error().kind, testCase.failure);
            EXPECT_EQ(result.error().slackError, testCase.slackError);
        }
    }
}

// Fields are sorted by name, which keeps the body the same for the same input. A plus, an
// ampersand and an equals sign in a value are escaped; left bare, they would turn into a space or
// split the token into further fields.
TEST(SlackOAuth, FormRequestsSortFieldsAndNeverSendAPlus)
{
    TemporaryHome home;
    const HttpRequest refresh = SlackOAuth::refreshRequest(QStringLiteral("123.456"), QStringLiteral("xoxe-1-+abc&x=y"));
    EXPECT_EQ(refresh.body, "client_id=123.456&grant_type=refresh_token&refresh_token=xoxe-1-%2Babc%26x%3Dy");
    EXPECT_EQ(refresh.url.toString(), QStringLiteral("https://slack.com/api/oauth.v2.access"));
    EXPECT_EQ(refresh.method, "POST");
    EXPECT_EQ(refresh.header("Content-Type"), "application/x-www-form-urlencoded");
    // Null, not merely empty: the header is absent, and the client is named by client_id in the
    // body instead.
    EXPECT_TRUE(refresh.header("Authorization").isNull());
    EXPECT_EQ(refresh.timeoutMilliseconds, 60000);

    const HttpRequest exchange = SlackOAuth::codeExchangeRequest(
        QStringLiteral("123.456"), QStringLiteral("c+1"), PKCE(QStringLiteral("verifier")));
    // The colon and slashes of the redirect address stay unescaped, unlike the plus in the code.
    EXPECT_EQ(exchange.body, "client_id=123.456&code=c%2B1&code_verifier=verifier&grant_type=authorization_code"
                             "&redirect_uri=kestovan://oauth/slack");

    // Given in the wrong order on purpose, since the requests above would not show whether sorting
    // takes place.
    const HttpRequest unsorted = SlackOAuth::formRequest({{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(unsorted.body, "a=1&b=2");
    EXPECT_TRUE(SlackOAuth::formRequest({}).body.isEmpty());
}

// Stands in for the current time in the tests below, so an expiry is this moment plus expires_in.
const Date noon = Date::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc()));

// Carries an expiry and a set reconnect flag, so that a test can tell whether a refresh clears
// them or carries them over.
SlackCredentials previousCredentials()
{
    return {"T0001", "Acme", "U1", "xoxp-old", QStringLiteral("xoxe-old"), noon, {"chat:write", "im:write"}, true};
}

// The top-level token in this reply belongs to the bot and must not replace the user's own. The
// empty entry between the two commas in scope is dropped.
TEST(SlackOAuth, SignInReplyBecomesCredentials)
{
    const QByteArray body = R"({"ok":true,"team":{"id":"T0001","name":"Acme"},"authed_user":{"id":"U1",)"
                            R"("scope":"chat:write,,im:write","access_token":"xoxp-new","refresh_token":"xoxe-1-+abc",)"
                            R"("expires_in":43200},"access_token":"xoxb-bot"})";
    const auto result = SlackOAuth::credentials(body, std::nullopt, noon);
    ASSERT_TRUE(result.hasValue());
    const SlackCredentials& credentials = result.value();
    EXPECT_EQ(credentials.teamID, "T0001");
    EXPECT_EQ(credentials.teamName, "Acme");
    EXPECT_EQ(credentials.userID, "U1");
    EXPECT_EQ(credentials.accessToken, "xoxp-new"); // the user token wins
    EXPECT_EQ(credentials.refreshToken, QStringLiteral("xoxe-1-+abc"));
    // 43200 seconds are 12 hours, so noon on 1 March becomes midnight at the start of 2 March.
    EXPECT_EQ(credentials.expiresAt->toQDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(credentials.scopes, (QStringList{"chat:write", "im:write"}));
    EXPECT_FALSE(credentials.needsReconnect.has_value());
}

TEST(SlackOAuth, RefreshReplyKeepsWhatItDoesNotReplace)
{
    // A reply without a new refresh token leaves the previous one in force (RFC 6749 6).
    const auto result = SlackOAuth::credentials(R"({"ok":true,"authed_user":{"access_token":"xoxp-new"}})",
                                                previousCredentials(), noon);
    ASSERT_TRUE(result.hasValue());
    const SlackCredentials& credentials = result.value();
    EXPECT_EQ(credentials.teamID, "T0001");
    EXPECT_EQ(credentials.teamName, "Acme");
    EXPECT_EQ(credentials.userID, "U1");
    EXPECT_EQ(credentials.accessToken, "xoxp-new");
    EXPECT_EQ(credentials.refreshToken, QStringLiteral("xoxe-old"));
    // The old expiry is not carried over: it belonged to the old token, and keeping it would make
    // the new one look as if it had run out at noon.
    EXPECT_FALSE(credentials.expiresAt.has_value());
    EXPECT_EQ(credentials.scopes, (QStringList{"chat:write", "im:write"}));
    // The previous credentials were flagged; a successful refresh clears the flag.
    EXPECT_FALSE(credentials.needsReconnect.has_value());

    // With no token inside authed_user the top-level fields are used, and the refresh token and
    // expiry come from there as well.
    const auto topLevel = SlackOAuth::credentials(
        R"({"ok":true,"authed_user":{},"access_token":"xoxp-top","refresh_token":"xoxe-top","expires_in":60})",
        previousCredentials(), noon);
    ASSERT_TRUE(topLevel.hasValue());
    EXPECT_EQ(topLevel->accessToken, "xoxp-top");
    EXPECT_EQ(topLevel->refreshToken, QStringLiteral("xoxe-top"));
    EXPECT_EQ(*topLevel->expiresAt, noon.addingSeconds(60));
}

// Separates an answer with a meaning from one that can't be read. A refusal without a code becomes
// unknown_error, and a missing team matters only when there are no previous credentials to take it
// from. A fractional expires_in, a text in place of the boolean ok, or no ok at all makes the
// reply undecodable.
TEST(SlackOAuth, RepliesThatGiveNoCredentials)
{
    const struct {
        const char* body;
        bool withPrevious;
        std::optional<QString> slackCode; // nothing: undecodable
    } cases[] = {
        {R"({"ok":false,"error":"invalid_refresh_token"})", true, QStringLiteral("invalid_refresh_token")},
        {R"({"ok":false})", true, QStringLiteral("unknown_error")},
        {R"({"ok":true,"team":{"id":"T1"}})", true, QStringLiteral("missing_user_token")},
        {R"({"ok":true,"authed_user":{"id":"U1"}})", true, QStringLiteral("missing_user_token")},
        {R"({"ok":true,"authed_user":{"access_token":"x"}})", false, QStringLiteral("missing_team")},
        {R"({"ok":true,"authed_user":{"access_token":"x","expires_in":1.5},"team":{"id":"T"}})", false, std::nullopt},
        {R"({"ok":"true"})", false, std::nullopt},
        {R"({"team":{"id":"T"}})", false, std::nullopt},
        {"<html>", false, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.body);
        const auto result = SlackOAuth::credentials(
            testCase.body, testCase.withPrevious ? std::optional(previousCredentials()) : std::nullopt, noon);
        ASSERT_FALSE(result.hasValue());
        if (testCase.slackCode)
            EXPECT_EQ(result.error(), SlackFailure(SlackAPIError::slack(*testCase.slackCode)));
        else
            EXPECT_TRUE(std::holds_alternative<SlackUndecodableReply>(result.error()));
    }
}

TEST(SlackConfiguration, BaseURLsComeFromSettingsButNeverSendSecretsInTheClear)
{
    TemporaryHome home;
    // Stores the setting and reads the address back at once, so each check below also shows that a
    // change takes effect without a restart.
    const auto apiBase = [&](const char* setting) {
        home.defaults().setValue(SlackConfiguration::Keys::apiBaseURL, QString::fromLatin1(setting));
        return SlackConfiguration::apiBaseURL().toString();
    };
    // Plain http is accepted for this loopback address, and the missing final slash is added. The
    // same scheme with another host falls back to Slack's own address, as does a file URL.
    EXPECT_EQ(apiBase("http://127.0.0.1:8907/api"), "http://127.0.0.1:8907/api/");
    EXPECT_EQ(apiBase("https://slack.example.com/api/"), "https://slack.example.com/api/");
    EXPECT_EQ(apiBase("http://slack.example.com/api/"), "https://slack.com/api/");
    EXPECT_EQ(apiBase("file:///etc/"), "https://slack.com/api/");
    // The rejected file setting is still stored at this point, so method addresses follow the same
    // fallback.
    EXPECT_EQ(SlackConfiguration::methodURL("auth.revoke").toString(), "https://slack.com/api/auth.revoke");

    // No client ID has been set in this temporary home, and that alone makes Slack unavailable.
    EXPECT_FALSE(SlackConfiguration::isAvailable());
    home.defaults().setValue(SlackConfiguration::Keys::clientID, QStringLiteral("123.456"));
    EXPECT_TRUE(SlackConfiguration::isAvailable());
}

}
