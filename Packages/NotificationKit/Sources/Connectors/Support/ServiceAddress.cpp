/*
 * Decides which service addresses are accepted and falls back when a stored one is not.
 */
#include "Connectors/Support/ServiceAddress.h"

#include "Defaults/UserDefaults.h"

#include <QHostAddress>

namespace ServiceAddress {

bool isSafe(const QUrl& url)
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

QUrl configured(const UserDefaults& defaults, const QString& key, const QString& fallback)
{
    if (const auto text = defaults.stringValue(key)) {
        // Strict parsing makes malformed text an invalid URL, which isSafe() rejects.
        const QUrl url(*text, QUrl::StrictMode);
        if (isSafe(url))
            return url;
    }
    return QUrl(fallback);
}

}
