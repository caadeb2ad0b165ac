#include "Connectors/Slack/SlackConfiguration.h"

#include "Defaults/UserDefaults.h"

#include <QHostAddress>

namespace {

// Tokens and codes travel to these URLs: only HTTPS, or plain HTTP to this machine.
bool carriesSecretsSafely(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QUrl configuredURL(const QString& key, const QString& fallback)
{
    if (const auto text = UserDefaults::standard().stringValue(key)) {
        const QUrl url(*text, QUrl::StrictMode);
        if (carriesSecretsSafely(url))
            return url;
    }
    return QUrl(fallback);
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
