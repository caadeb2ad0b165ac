#include "NotificationModels/AppMessageReference.h"

#include "NotificationModels/ConnectorID.h"

namespace {
const QString slackKey = QStringLiteral("slack");
const QString unlabelledKey = QStringLiteral("_0");
}

QString AppMessageReference::connectorID() const
{
    return ConnectorID::slack;
}

QString AppMessageReference::accountID() const
{
    return slackRef()->teamID();
}

bool AppMessageReference::isReplyable() const
{
    return slackRef()->kind() == SlackMessageRef::Kind::message;
}

std::optional<QUrl> AppMessageReference::openURL() const
{
    return slackRef()->openURL();
}

OrderedJson AppMessageReference::toJson() const
{
    return OrderedJson::object().insert(slackKey, OrderedJson::object().insert(unlabelledKey, slackRef()->toJson()));
}

Decoded<AppMessageReference> AppMessageReference::fromJson(const QJsonValue& value)
{
    const auto variant = JsonDecoding::variantCase(value, {slackKey});
    if (!variant)
        return variant.error();
    JsonObjectReader reader(variant->payload);
    const auto ref = reader.take(SlackMessageRef::fromJson(reader.required(unlabelledKey)));
    if (reader.failed())
        return reader.error();
    return slack(*ref);
}

size_t qHash(const AppMessageReference& reference, size_t seed)
{
    return qHashMulti(seed, int(reference.kind()), *reference.slackRef());
}
