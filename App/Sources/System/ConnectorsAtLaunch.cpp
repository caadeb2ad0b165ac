#include "System/ConnectorsAtLaunch.h"

#include "Concurrency/HandOff.h"
#include "Connectors/Slack/SlackConnector.h"
#include "Connectors/Support/AppConnectors.h"
#include "Connectors/Support/WebAuthSession.h"
#include "Keychain/SecretStore.h"
#include "Logging/Log.h"
#include "NotificationActions/NotificationActionService.h"
#include "System/SingleInstance.h"
#include "System/UrlSchemeRegistration.h"

#include <QtConcurrent/QtConcurrentRun>

namespace ConnectorsAtLaunch {

void start(SingleInstance& instance, NotificationActionService& actions)
{
    QObject::connect(&instance, &SingleInstance::urlReceived, &instance, [](const QUrl& url) {
        // The URL itself is never logged: it carries a sign-in code.
        if (!OAuthCallbackInbox::shared().deliver(url))
            qCInfo(Log::category(QStringLiteral("App"))) << "a kestovan URL arrived while no sign-in waited for one";
    });
    // The keychain's connection is opened on a worker thread; then the connectors load their
    // accounts here. (Anything that needs a connector sooner loads it at once, as before.)
    handOff(QtConcurrent::run([] { return SecretStore::system().prepare(); }), &actions, [&actions](bool) {
        AppConnectors::loadAll();
        // Slack is this build's one connector; it exists even while it is not available.
        QObject::connect(&SlackConnector::shared(), &AppConnector::accountsChanged, &actions,
                         &NotificationActionService::connectorStatusChanged);
        emit actions.connectorStatusChanged();
    });
    UrlSchemeRegistration::registerInBackground();
}

}
