#pragma once

#include <QString>

#include <variant>

// How a Slack Web API call failed.
class SlackAPIError {
public:
    enum class Kind {
        slack,       // Slack answered "ok" not true: its error code, or one of ours
        rateLimited, // HTTP 429: seconds to wait
        http,        // any other status but 200
        network,     // the request got no answer
    };

    static SlackAPIError slack(QString code) { return {Kind::slack, std::move(code), 0, 0}; }
    static SlackAPIError rateLimited(double retryAfter) { return {Kind::rateLimited, {}, retryAfter, 0}; }
    static SlackAPIError http(int status) { return {Kind::http, {}, 0, status}; }
    static SlackAPIError network(QString description) { return {Kind::network, std::move(description), 0, 0}; }

    SlackAPIError() = default;

    Kind kind() const { return m_kind; }
    // The Slack code or the network description.
    const QString& text() const { return m_text; }
    double retryAfter() const { return m_retryAfter; }
    int status() const { return m_status; }

    // Slack no longer accepts the workspace's sign-in: the user has to connect it again.
    bool meansReconnect() const;
    // For the log: a code, a status, a wait or a network text; never a token.
    QString description() const;

    friend bool operator==(const SlackAPIError&, const SlackAPIError&) = default;

private:
    SlackAPIError(Kind kind, QString text, double retryAfter, int status)
        : m_kind(kind), m_text(std::move(text)), m_retryAfter(retryAfter), m_status(status) {}

    Kind m_kind = Kind::network;
    QString m_text;
    double m_retryAfter = 0;
    int m_status = 0;
};

// A reply body that is not JSON at all: the parser's error, kept apart from Slack's errors
// so the connector can report it as a broken answer rather than a refusal.
struct SlackUndecodableReply {
    QString description;
    friend bool operator==(const SlackUndecodableReply&, const SlackUndecodableReply&) = default;
};

using SlackFailure = std::variant<SlackAPIError, SlackUndecodableReply>;

// The failure as a Slack error: an undecodable reply becomes `network` with its description.
SlackAPIError asSlackAPIError(const SlackFailure& failure);
