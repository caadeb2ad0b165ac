#include "NotificationModels/ConnectedAccounts.h"

#include "Defaults/UserDefaults.h"

namespace ConnectedAccounts {

QString defaultsKey(const QString& connectorID)
{
    return QStringLiteral("connectors.") + connectorID + QStringLiteral(".accountIDs");
}

void set(const QStringList& accountIDs, const QString& connectorID)
{
    UserDefaults::standard().setValue(defaultsKey(connectorID), accountIDs);
}

bool isConnected(const AppMessageReference& reference)
{
    const auto accountIDs = UserDefaults::standard().stringListValue(defaultsKey(reference.connectorID()));
    return accountIDs && accountIDs->contains(reference.accountID());
}

}
