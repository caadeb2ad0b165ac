#pragma once

#include "NotificationModels/SlackMessageRef.h"

#include <QHashFunctions>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

// A notification's link to its message in a connected app, through which the app's own
// service can answer, react to or mark it. Slack is the only connected app so far.
class AppMessageReference {
public:
    enum class Kind { slack };

    static AppMessageReference slack(SlackMessageRef ref) { return AppMessageReference(std::move(ref)); }

    Kind kind() const { return Kind(m_payload.index()); }
    // The carried Slack reference, when this is one.
    const SlackMessageRef* slackRef() const { return std::get_if<SlackMessageRef>(&m_payload); }

    // The connector that acts on it ("slack").
    QString connectorID() const;
    // The connected account it belongs to (Slack: the team id).
    QString accountID() const;
    // Whether it is a message that can be answered (a saved item cannot).
    bool isReplyable() const;
    std::optional<QUrl> openURL() const;

    // {"slack": {"_0": {...}}}.
    OrderedJson toJson() const;
    static Decoded<AppMessageReference> fromJson(const QJsonValue& value);

    friend bool operator==(const AppMessageReference&, const AppMessageReference&) = default;

private:
    explicit AppMessageReference(SlackMessageRef ref) : m_payload(std::move(ref)) {}

    std::variant<SlackMessageRef> m_payload;
};

size_t qHash(const AppMessageReference& reference, size_t seed = 0);
