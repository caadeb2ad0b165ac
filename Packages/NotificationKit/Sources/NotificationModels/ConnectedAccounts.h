#pragma once

#include "NotificationModels/AppMessageReference.h"

#include <QString>
#include <QStringList>

// The connected account ids of each connector, kept in the standard user defaults under
// "connectors.<connector id>.accountIDs". Read afresh on every call, so an account connected
// a moment ago counts at once.
namespace ConnectedAccounts {

QString defaultsKey(const QString& connectorID);

// Replaces the stored account ids of `connectorID`.
void set(const QStringList& accountIDs, const QString& connectorID);

// Whether the reference's account is among its connector's stored ids (exact comparison);
// a missing or malformed list counts as empty.
bool isConnected(const AppMessageReference& reference);

}
