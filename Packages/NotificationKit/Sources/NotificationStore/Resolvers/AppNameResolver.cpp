/*
 * Asks one source after another for a display name and keeps the first answer, so a later install
 * or rename goes unseen until a new resolver is made.
 */
#include "NotificationStore/Resolvers/AppNameResolver.h"

#include "Bundle/Bundle.h"
#include "NotificationModels/SystemNotificationBundle.h"
#include "Workspace/Workspace.h"

#include <QStringList>

namespace {

std::optional<QString> installedAppName(const QString& bundleID)
{
    const auto url = Workspace::shared().appURL(bundleID);
    if (!url)
        return std::nullopt;
    const auto bundle = Bundle::open(url->toLocalFile());
    if (!bundle)
        return std::nullopt;
    // The display name is preferred. A value that is not a string counts as missing, while an
    // empty string ends the search.
    for (const char* key : { "CFBundleDisplayName", "CFBundleName" }) {
        const QVariant value = bundle->infoDictionary().value(QLatin1String(key));
        if (value.metaType().id() == QMetaType::QString)
            return value.toString();
    }
    return std::nullopt;
}

}

QString AppNameResolver::name(const QString& bundleID)
{
    if (const auto cached = m_cache.constFind(bundleID); cached != m_cache.constEnd())
        return *cached;
    QString name;
    if (auto installed = installedAppName(bundleID))
        name = *installed;
    else if (auto system = SystemNotificationBundle::displayName(bundleID))
        name = *system;
    else {
        // "com.example.Mail" gives "Mail"; an id without any pieces, such as "" or "..", is
        // returned unchanged.
        const QStringList pieces = bundleID.split(u'.', Qt::SkipEmptyParts);
        name = pieces.isEmpty() ? bundleID : pieces.last();
    }
    m_cache.insert(bundleID, name);
    return name;
}
