/*
 * Stores a reply capability as an object whose single key names the case, and reads it back
 * through the same list of names.
 */
#include "NotificationModels/ReplyCapability.h"

namespace {

// The order must follow the enum: toJson indexes this list by kind, and fromJson turns a position
// back into a kind.
const QStringList& caseNames()
{
    // Indexed by Kind.
    static const QStringList names = {
        QStringLiteral("axReply"), QStringLiteral("appleScript"), QStringLiteral("urlScheme"),
        QStringLiteral("openApp"), QStringLiteral("none"),
    };
    return names;
}

const QString templateKey = QStringLiteral("template");

}

bool ReplyCapability::canReply() const
{
    // openApp is left out because its reply can't be sent in place.
    return m_kind == Kind::axReply || m_kind == Kind::appleScript || m_kind == Kind::urlScheme;
}

OrderedJson ReplyCapability::toJson() const
{
    OrderedJson payload = OrderedJson::object();
    if (m_kind == Kind::urlScheme)
        payload.insert(templateKey, m_template);
    return OrderedJson::object().insert(caseNames().at(int(m_kind)), std::move(payload));
}

Decoded<ReplyCapability> ReplyCapability::fromJson(const QJsonValue& value)
{
    const auto variant = JsonDecoding::variantCase(value, caseNames());
    if (!variant)
        return variant.error();
    // For example, "urlScheme" is at index 2, the value of Kind::urlScheme. The name was matched
    // against this same list, so the lookup finds it.
    const auto kind = Kind(caseNames().indexOf(variant->name));
    if (kind != Kind::urlScheme)
        return ReplyCapability(kind);
    JsonObjectReader reader(variant->payload);
    const QString urlTemplate = reader.string(templateKey);
    if (reader.failed())
        return reader.error();
    return urlScheme(urlTemplate);
}

size_t qHash(const ReplyCapability& capability, size_t seed)
{
    return qHashMulti(seed, int(capability.kind()), capability.urlTemplate());
}
