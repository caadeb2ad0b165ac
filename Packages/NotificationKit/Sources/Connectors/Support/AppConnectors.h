#pragma once

#include "Connectors/Support/AppConnector.h"

#include <QList>
#include <QString>

// The connectors of this build, worked out afresh on every use from the process-wide
// connector instances: Slack, when it is available.
namespace AppConnectors {

QList<AppConnector*> all();
// The members of all() whose app is installed.
QList<AppConnector*> installed();
// The first member of all() with exactly that id, or nullptr.
AppConnector* connector(const QString& id);
// Reads all() once: creates the connectors and loads their accounts (at launch).
void loadAll();

}
