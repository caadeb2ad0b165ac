#include "Connectors/Slack/SlackConfiguration.h"

#include "Connectors/Support/ServiceAddress.h"
#include "Defaults/UserDefaults.h"

namespace {

// Tokens and codes travel to these URLs: only HTTPS, or plain HTTP to this machine.
QUrl configuredURL(const QString& key, const QString& fallback)
{
    return ServiceAddress::configured(UserDefaults::standard(), key, fallback);
}

}

namespace SlackConfiguration {

QString clientID()
{
    return UserDefaults::standard().stringValue(Keys::clientID).value_or(QString());
}

bool isAvailable()
{
    return !clientID().isEmpty();
}

const QStringList& userScopes()
{
    static const QStringList scopes = {
        QStringLiteral("chat:write"),    QStringLiteral("reactions:write"), QStringLiteral("channels:write"),
        QStringLiteral("groups:write"), QStringLiteral("im:write"),        QStringLiteral("mpim:write"),
    };
    return scopes;
}

QUrl authorizeURL()
{
    return configuredURL(Keys::authorizeURL, QStringLiteral("https://slack.com/oauth/v2/authorize"));
}

QUrl apiBaseURL()
{
    QUrl url = configuredURL(Keys::apiBaseURL, QStringLiteral("https://slack.com/api/"));
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QUrl methodURL(const QString& method)
{
    QUrl url = apiBaseURL();
    url.setPath(url.path() + method);
    return url;
}

}
