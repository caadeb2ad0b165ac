/*
 * Converts a reaction to and from a JSON object with two string keys; reading tries both keys
 * before checking the reader once, so a reaction is built only when neither read failed.
 */
#include "Connectors/Slack/SlackReaction.h"

OrderedJson SlackReaction::toJson() const
{
    OrderedJson json = OrderedJson::object();
    json.insert(QStringLiteral("emoji"), emoji);
    json.insert(QStringLiteral("slackName"), slackName);
    return json;
}

Decoded<SlackReaction> SlackReaction::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("a Slack reaction"));
    QString emoji = reader.string(QStringLiteral("emoji"));
    QString slackName = reader.string(QStringLiteral("slackName"));
    if (reader.failed())
        return reader.error();
    return SlackReaction{std::move(emoji), std::move(slackName)};
}
