#pragma once

#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QHashFunctions>
#include <QString>
#include <QUrl>

#include <optional>

// Which Slack workspace, conversation and message (or saved item) a notification stands
// for, parsed from the identifier Slack gives its notifications:
// "T…|msg|C…|<ts>[|<thread ts>]" or "T…|saved|<item id>".
class SlackMessageRef {
public:
    enum class Kind { message, saved };

    SlackMessageRef(QString teamID, Kind kind, QString itemID,
                    std::optional<QString> ts, std::optional<QString> threadTS);

    // The reference in a notification identifier, or nothing when it is not one.
    static std::optional<SlackMessageRef> fromNotificationIdentifier(const QString& identifier);

    const QString& teamID() const { return m_teamID; }
    Kind kind() const { return m_kind; }
    // The conversation id of a message; the saved item's id as Slack gives it.
    const QString& itemID() const { return m_itemID; }
    const std::optional<QString>& ts() const { return m_ts; }
    const std::optional<QString>& threadTS() const { return m_threadTS; }

    // The conversation id; nothing for a saved item.
    std::optional<QString> channelID() const;
    // A reply inside a thread (not the thread's parent message).
    bool isThreadReply() const;
    // The deep link that opens the item in the Slack app.
    std::optional<QUrl> openURL() const;

    // "msg" or "saved": what the identifier carries and the JSON stores.
    static QString kindRawValue(Kind kind);
    static std::optional<Kind> kindFromRawValue(const QString& rawValue);

    // {"teamID", "kind", "itemID", "ts"?, "threadTS"?}.
    OrderedJson toJson() const;
    static Decoded<SlackMessageRef> fromJson(const QJsonValue& value);

    friend bool operator==(const SlackMessageRef&, const SlackMessageRef&) = default;

private:
    QString m_teamID;
    Kind m_kind = Kind::message;
    QString m_itemID;
    std::optional<QString> m_ts;
    std::optional<QString> m_threadTS;
};

size_t qHash(const SlackMessageRef& ref, size_t seed = 0);
