#pragma once

#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QHashFunctions>
#include <QString>

// One reaction offered on Slack messages: the emoji the user sees and the name the Slack
// Web API knows it by (without colons).
struct SlackReaction {
    QString emoji;
    QString slackName; // identity

    const QString& id() const { return slackName; }

    // {"emoji": ..., "slackName": ...}; both keys required, others ignored.
    OrderedJson toJson() const;
    static Decoded<SlackReaction> fromJson(const QJsonValue& value);

    friend bool operator==(const SlackReaction&, const SlackReaction&) = default;
};

inline size_t qHash(const SlackReaction& reaction, size_t seed = 0)
{
    return qHashMulti(seed, reaction.emoji, reaction.slackName);
}
