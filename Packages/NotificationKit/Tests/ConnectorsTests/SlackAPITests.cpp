#include "Support/StubSlack.h"

#include "Connectors/Slack/SlackConfiguration.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using Answer = StubHttpServer::Answer;

Expected<QJsonObject, SlackFailure> callReactionsAdd(StubSlack& stub)
{
    return QCoro::waitFor(stub.api().call(QStringLiteral("reactions.add"), QStringLiteral("xoxp-1"),
                                          QJsonObject{{QStringLiteral("name"), QStringLiteral("eyes")}}, true));
}

struct ReplyCase {
    const char* name;
    Answer answer;
    std::optional<SlackFailure> expected; // nothing: the reply object comes back
};

TEST(SlackAPI, SortsEveryKindOfReplyOverTheNetwork)
{
    const QList<ReplyCase> cases = {
        {"ok", Answer::json(R"({"ok":true,"channel":"C1"})"), std::nullopt},
        {"429 without Retry-After", Answer::json(R"({"ok":false})", 429), SlackAPIError::rateLimited(30)},
        {"429 with Retry-After 12", Answer::json("", 429, {{"Retry-After", "12"}}), SlackAPIError::rateLimited(12)},
        {"429 with a word", Answer::json("", 429, {{"Retry-After", "soon"}}), SlackAPIError::rateLimited(30)},
        {"429 whose body says ok", Answer::json(R"({"ok":true})", 429), SlackAPIError::rateLimited(30)},
        {"500 with a JSON error", Answer::json(R"({"ok":false,"error":"fatal"})", 500), SlackAPIError::http(500)},
        {"array", Answer::json("[]"), SlackAPIError::slack(QStringLiteral("invalid_response"))},
        {"ok as a string", Answer::json(R"({"ok":"true"})"), SlackAPIError::slack(QStringLiteral("unknown_error"))},
        {"not ok, no code", Answer::json(R"({"ok":false})"), SlackAPIError::slack(QStringLiteral("unknown_error"))},
        {"not ok, code", Answer::json(R"({"ok":false,"error":"token_revoked"})"),
         SlackAPIError::slack(QStringLiteral("token_revoked"))},
        {"error not a string", Answer::json(R"({"ok":false,"error":7})"),
         SlackAPIError::slack(QStringLiteral("unknown_error"))},
    };
    for (const ReplyCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        StubSlack stub;
        stub.answer(QStringLiteral("reactions.add"), testCase.answer);
        const auto result = callReactionsAdd(stub);
        if (!testCase.expected) {
            ASSERT_TRUE(result.hasValue());
            EXPECT_EQ(result->value(QStringLiteral("channel")).toString(), QStringLiteral("C1"));
        } else {
            ASSERT_FALSE(result.hasValue());
            EXPECT_EQ(result.error(), *testCase.expected);
        }
        EXPECT_EQ(stub.requests(QStringLiteral("reactions.add")).size(), 1);
    }
}

TEST(SlackAPI, BodiesThatAreNotJSONGiveTheParsersErrorNotASlackError)
{
    for (const QByteArray& body : {QByteArray(), QByteArray("<html>busy</html>")}) {
        StubSlack stub;
        stub.answerJson(QStringLiteral("reactions.add"), body);
        const auto result = callReactionsAdd(stub);
        ASSERT_FALSE(result.hasValue());
        const auto* undecodable = std::get_if<SlackUndecodableReply>(&result.error());
        ASSERT_NE(undecodable, nullptr) << body.constData();
        EXPECT_FALSE(undecodable->description.isEmpty());
        EXPECT_EQ(asSlackAPIError(result.error()).kind(), SlackAPIError::Kind::network);
    }
}

TEST(SlackAPI, SendsAPostWithTheBearerTokenAndCompactJSON)
{
    StubSlack stub;
    stub.answerJson(QStringLiteral("chat.postMessage"), R"({"ok":true,"ts":"1700000000.000200"})");
    const auto ts = QCoro::waitFor(stub.api().postMessage(QStringLiteral("xoxp-abc"), QStringLiteral("C024BE91L"),
                                                          QStringLiteral("On my way"), std::nullopt));
    ASSERT_TRUE(ts.hasValue());
    EXPECT_EQ(ts.value(), QStringLiteral("1700000000.000200"));

    const auto requests = stub.requests(QStringLiteral("chat.postMessage"));
    ASSERT_EQ(requests.size(), 1);
    const auto& request = requests.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Authorization"), "Bearer xoxp-abc");
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_FALSE(request.body.contains("\": ") || request.body.contains('\n')) << request.body.constData();
    EXPECT_EQ(jsonBody(request), (QJsonObject{{"channel", "C024BE91L"}, {"text", "On my way"}}));

    const auto prepared = SlackAPI::methodRequest(QStringLiteral("chat.postMessage"), QStringLiteral("t"), {});
    EXPECT_EQ(prepared.timeoutMilliseconds, 15000);
}

TEST(SlackAPI, PostMessageSendsThreadTimestampWheneverOneIsGiven)
{
    const QList<std::pair<std::optional<QString>, std::optional<QString>>> cases = {
        {std::nullopt, std::nullopt},
        {QStringLiteral("1700000000.000100"), QStringLiteral("1700000000.000100")},
        {QString(""), QString("")},
    };
    for (const auto& [threadTS, sent] : cases) {
        StubSlack stub;
        stub.answerJson(QStringLiteral("chat.postMessage"), R"({"ok":true})");
        const auto ts = QCoro::waitFor(
            stub.api().postMessage(QStringLiteral("t"), QStringLiteral("C1"), QStringLiteral("hi"), threadTS));
        ASSERT_TRUE(ts.hasValue());
        EXPECT_EQ(ts.value(), QString()); // a reply without "ts"
        const QJsonObject body = jsonBody(stub.requests(QStringLiteral("chat.postMessage")).value(0));
        EXPECT_EQ(body.contains(QStringLiteral("thread_ts")), sent.has_value());
        if (sent) {
            EXPECT_EQ(body.value(QStringLiteral("thread_ts")).toString(), *sent);
        }
    }
}

struct ResendCase {
    const char* name;
    QString method;
    QList<Answer> answers;
    bool succeeds;
    int attempts;
};

TEST(SlackAPI, ResendsOnceAfterALostConnectionWhereAllowed)
{
    // The connection breaks after the answer began (cut off) or before it (dropped). Qt's
    // network layer would quietly send the request again after a drop; only our own rule
    // may, so a dropped "chat.postMessage" is never posted twice.
    const QList<ResendCase> cases = {
        {"reaction: dropped, then ok", QStringLiteral("reactions.add"), {Answer::dropped(), Answer::json(R"({"ok":true})")}, true, 2},
        {"mark: dropped twice", QStringLiteral("conversations.mark"), {Answer::dropped(), Answer::dropped(), Answer::json(R"({"ok":true})")}, false, 2},
        {"post: dropped, not resent", QStringLiteral("chat.postMessage"), {Answer::dropped(), Answer::json(R"({"ok":true})")}, false, 1},
        {"revoke: dropped, not resent", QStringLiteral("auth.revoke"), {Answer::dropped(), Answer::json(R"({"ok":true})")}, false, 1},
        {"reaction: cut off, then ok", QStringLiteral("reactions.add"), {Answer::cut(), Answer::json(R"({"ok":true})")}, true, 2},
        {"mark: cut off twice", QStringLiteral("conversations.mark"), {Answer::cut(), Answer::cut(), Answer::json(R"({"ok":true})")}, false, 2},
        {"post: not resent", QStringLiteral("chat.postMessage"), {Answer::cut(), Answer::json(R"({"ok":true})")}, false, 1},
        {"revoke: not resent", QStringLiteral("auth.revoke"), {Answer::cut(), Answer::json(R"({"ok":true})")}, false, 1},
    };
    for (const ResendCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        StubSlack stub;
        for (const Answer& answer : testCase.answers)
            stub.answer(testCase.method, answer);
        const SlackAPI api = stub.api();
        bool ok = false;
        std::optional<SlackAPIError> error;
        if (testCase.method == QLatin1String("chat.postMessage")) {
            const auto result = QCoro::waitFor(api.postMessage("t", "C1", "hi", std::nullopt));
            ok = result.hasValue();
            if (!ok)
                error = asSlackAPIError(result.error());
        } else if (testCase.method == QLatin1String("conversations.mark")) {
            const auto result = QCoro::waitFor(api.markRead("t", "C1", "1.2"));
            ok = result.hasValue();
            if (!ok)
                error = asSlackAPIError(result.error());
        } else {
            const bool retrying = testCase.method == QLatin1String("reactions.add");
            const auto result = QCoro::waitFor(api.call(testCase.method, "t", {}, retrying));
            ok = result.hasValue();
            if (!ok)
                error = asSlackAPIError(result.error());
        }
        EXPECT_EQ(ok, testCase.succeeds);
        if (!testCase.succeeds) {
            EXPECT_EQ(error.value_or(SlackAPIError::slack("none")).kind(), SlackAPIError::Kind::network);
        }
        EXPECT_EQ(stub.requests(testCase.method).size(), testCase.attempts);
    }
}

TEST(SlackAPI, ATimeOutIsNotResent)
{
    StubSlack stub;
    stub.answer(QStringLiteral("reactions.add"), Answer::silent());
    HttpRequest request = SlackAPI::methodRequest(QStringLiteral("reactions.add"), QStringLiteral("t"), {});
    request.timeoutMilliseconds = 200; // the real 15 s is checked above; the path is the same
    const auto result = QCoro::waitFor(stub.api().send(request, true));
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().kind(), SlackAPIError::Kind::network);
    EXPECT_EQ(stub.requests(QStringLiteral("reactions.add")).size(), 1);
}

TEST(SlackAPI, RefusedConnectionIsANetworkFailure)
{
    StubSlack stub;
    stub.home.defaults().setValue(SlackConfiguration::Keys::apiBaseURL, QStringLiteral("http://127.0.0.1:1/api/"));
    const auto result = callReactionsAdd(stub);
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(asSlackAPIError(result.error()).kind(), SlackAPIError::Kind::network);
}

TEST(SlackAPIError, OnlyTheSevenSignInCodesMeanReconnect)
{
    for (const char* code : {"invalid_auth", "not_authed", "token_revoked", "token_expired", "account_inactive",
                             "invalid_refresh_token", "missing_scope"})
        EXPECT_TRUE(SlackAPIError::slack(QString::fromLatin1(code)).meansReconnect()) << code;
    for (const SlackAPIError& error : {SlackAPIError::slack("already_reacted"), SlackAPIError::slack("Token_Revoked"),
                                       SlackAPIError::http(401), SlackAPIError::rateLimited(30),
                                       SlackAPIError::network("token_revoked")})
        EXPECT_FALSE(error.meansReconnect()) << error.description().toStdString();
}

}
