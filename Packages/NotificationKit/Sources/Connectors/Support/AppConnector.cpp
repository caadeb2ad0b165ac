/*
 * Derives the answers shared by the connectors from what a subclass returns for accounts() and
 * appBundleID(), keeping no state of its own. Usable accounts are filtered afresh on each call, so
 * they follow accounts() without any cache to update.
 */
#include "Connectors/Support/AppConnector.h"

#include "Workspace/Workspace.h"

#include <QVariantMap>

bool AppConnector::isInstalled() const
{
    return Workspace::shared().appURL(appBundleID()).has_value();
}

QList<ConnectedAccount> AppConnector::connectedAccounts() const
{
    QList<ConnectedAccount> usable;
    for (const ConnectedAccount& account : accounts()) {
        if (!account.needsReconnect)
            usable.append(account);
    }
    return usable;
}

// An account that needs reconnecting counts as not connected here, although accountList() still
// lists it.
bool AppConnector::isConnected(const QString& accountID) const
{
    const auto usable = connectedAccounts();
    return std::any_of(usable.begin(), usable.end(), [&](const ConnectedAccount& a) { return a.id == accountID; });
}

void AppConnector::startConnect()
{
    connect(); // runs on by itself; the outcome shows in the properties
}

void AppConnector::startDisconnect(const QString& accountID)
{
    // The returned task is dropped: QCoro starts a task at once, and it runs on unawaited.
    disconnect(accountID);
}

QVariantList AppConnector::accountList() const
{
    QVariantList list;
    for (const ConnectedAccount& account : accounts()) {
        list.append(QVariantMap{{QStringLiteral("id"), account.id},
                                {QStringLiteral("name"), account.name},
                                {QStringLiteral("needsReconnect"), account.needsReconnect}});
    }
    return list;
}
