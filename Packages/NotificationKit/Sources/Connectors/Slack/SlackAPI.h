#pragma once

#include "Connectors/Slack/SlackAPIError.h"
#include "Connectors/Support/HttpExchange.h"

#include <QJsonObject>

#include <optional>

// The program's only path to the Slack Web API: one method call at a time, a JSON body
// with a workspace's user token, every failure turned into one error type, and one resend
// after a lost connection where the caller allows it. Holds nothing but its transport.
class SlackAPI {
public:
    static constexpr int callTimeoutMilliseconds = 15000;
    // Seconds to wait after a 429 without a usable "Retry-After".
    static constexpr double defaultRetryAfter = 30;

    explicit SlackAPI(HttpTransport transport) : m_transport(std::move(transport)) {}

    // POSTs the method and reads its reply: the whole reply object when "ok" is true.
    QCoro::Task<Expected<QJsonObject, SlackFailure>> call(QString method, QString token, QJsonObject body,
                                                          bool retrying) const;
    // "chat.postMessage", never resent: a lost answer may still have posted. The reply's
    // "ts", or "" when it has none.
    QCoro::Task<Expected<QString, SlackFailure>> postMessage(QString token, QString channel, QString text,
                                                             std::optional<QString> threadTS) const;
    // "conversations.mark", resent once after a lost connection.
    QCoro::Task<Expected<Done, SlackFailure>> markRead(QString token, QString channel, QString ts) const;

    // Sends a prepared request; with `retrying`, once more at once after a lost connection.
    // The response is not examined.
    QCoro::Task<Expected<HttpResponse, SlackAPIError>> send(HttpRequest request, bool retrying) const;

    // The request `call` sends (tests read it).
    static HttpRequest methodRequest(const QString& method, const QString& token, const QJsonObject& body);
    // Reads a method's response as `call` does.
    static Expected<QJsonObject, SlackFailure> readReply(const HttpResponse& response);

private:
    HttpTransport m_transport;
};
