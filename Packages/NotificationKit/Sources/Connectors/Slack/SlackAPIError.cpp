#include "Connectors/Slack/SlackAPIError.h"

#include <QStringList>

bool SlackAPIError::meansReconnect() const
{
    static const QStringList codes = {
        QStringLiteral("invalid_auth"),  QStringLiteral("not_authed"),         QStringLiteral("token_revoked"),
        QStringLiteral("token_expired"), QStringLiteral("account_inactive"),   QStringLiteral("invalid_refresh_token"),
        QStringLiteral("missing_scope"),
    };
    return m_kind == Kind::slack && codes.contains(m_text);
}

QString SlackAPIError::description() const
{
    switch (m_kind) {
    case Kind::slack:
        return QStringLiteral("slack(%1)").arg(m_text);
    case Kind::rateLimited:
        return QStringLiteral("rateLimited(retryAfter: %1)").arg(m_retryAfter);
    case Kind::http:
        return QStringLiteral("http(%1)").arg(m_status);
    case Kind::network:
        return QStringLiteral("network(%1)").arg(m_text);
    }
    return {};
}

SlackAPIError asSlackAPIError(const SlackFailure& failure)
{
    if (const auto* error = std::get_if<SlackAPIError>(&failure))
        return *error;
    return SlackAPIError::network(std::get<SlackUndecodableReply>(failure).description);
}
