#include "Connectors/Slack/SlackAPI.h"

#include "Connectors/Slack/SlackConfiguration.h"

#include <QJsonDocument>
#include <QJsonParseError>

HttpRequest SlackAPI::methodRequest(const QString& method, const QString& token, const QJsonObject& body)
{
    HttpRequest request;
    request.url = SlackConfiguration::methodURL(method);
    request.method = "POST";
    request.headers = {
        {"Authorization", "Bearer " + token.toUtf8()},
        {"Content-Type", "application/json; charset=utf-8"},
    };
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.timeoutMilliseconds = callTimeoutMilliseconds;
    return request;
}

Expected<QJsonObject, SlackFailure> SlackAPI::readReply(const HttpResponse& response)
{
    if (response.status == 429) {
        bool isNumber = false;
        const double seconds = response.header("Retry-After").trimmed().toDouble(&isNumber);
        return SlackFailure(SlackAPIError::rateLimited(isNumber && seconds >= 0 ? seconds : defaultRetryAfter));
    }
    if (response.status != 200)
        return SlackFailure(SlackAPIError::http(response.status));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return SlackFailure(SlackUndecodableReply{parseError.errorString()});
    if (!document.isObject())
        return SlackFailure(SlackAPIError::slack(QStringLiteral("invalid_response")));

    const QJsonObject reply = document.object();
    if (reply.value(QLatin1String("ok")) == QJsonValue(true))
        return reply;
    const QJsonValue code = reply.value(QLatin1String("error"));
    return SlackFailure(SlackAPIError::slack(code.isString() ? code.toString() : QStringLiteral("unknown_error")));
}

QCoro::Task<Expected<QJsonObject, SlackFailure>> SlackAPI::call(QString method, QString token, QJsonObject body,
                                                                bool retrying) const
{
    const HttpRequest request = methodRequest(method, token, body);
    auto sent = co_await send(request, retrying);
    if (!sent)
        co_return SlackFailure(sent.error());
    co_return readReply(sent.value());
}

QCoro::Task<Expected<QString, SlackFailure>> SlackAPI::postMessage(QString token, QString channel, QString text,
                                                                   std::optional<QString> threadTS) const
{
    QJsonObject body{{QStringLiteral("channel"), channel}, {QStringLiteral("text"), text}};
    if (threadTS)
        body.insert(QStringLiteral("thread_ts"), *threadTS);
    const QString method = QStringLiteral("chat.postMessage");
    auto reply = co_await call(method, token, body, false);
    if (!reply)
        co_return reply.error();
    const QJsonValue ts = reply->value(QLatin1String("ts"));
    co_return ts.isString() ? ts.toString() : QString();
}

QCoro::Task<Expected<Done, SlackFailure>> SlackAPI::markRead(QString token, QString channel, QString ts) const
{
    const QJsonObject body{{QStringLiteral("channel"), channel}, {QStringLiteral("ts"), ts}};
    const QString method = QStringLiteral("conversations.mark");
    auto reply = co_await call(method, token, body, true);
    if (!reply)
        co_return reply.error();
    co_return Done{};
}

QCoro::Task<Expected<HttpResponse, SlackAPIError>> SlackAPI::send(HttpRequest request, bool retrying) const
{
    // Copy what the coroutine needs: the client may be a temporary of the caller.
    const HttpTransport transport = m_transport;
    for (bool mayResend = retrying;; mayResend = false) {
        TransportResult result = co_await transport(request);
        if (result)
            co_return std::move(result).value();
        if (result.error().kind == TransportFailure::Kind::lostConnection && mayResend)
            continue;
        co_return SlackAPIError::network(result.error().description);
    }
}
