/*
 * Builds a new list around the single SlackConnector instance on each call. The lookups filter
 * that list, so an unavailable Slack is found by none of them, and callers get pointers they do
 * not own.
 */
#include "Connectors/Support/AppConnectors.h"

#include "Connectors/Slack/SlackConnector.h"

namespace AppConnectors {

QList<AppConnector*> all()
{
    SlackConnector& slack = SlackConnector::shared();
    if (!slack.isAvailable())
        return {};
    return {&slack};
}

QList<AppConnector*> installed()
{
    QList<AppConnector*> result;
    for (AppConnector* connector : all()) {
        if (connector->isInstalled())
            result.append(connector);
    }
    return result;
}

AppConnector* connector(const QString& id)
{
    for (AppConnector* connector : all()) {
        if (connector->id() == id)
            return connector;
    }
    return nullptr;
}

void loadAll()
{
    all();
}

}
