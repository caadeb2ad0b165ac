#include "System/ConnectorsAtLaunch.h"

#include "Connectors/Slack/SlackConnector.h"
#include "Connectors/Support/AppConnectors.h"
#include "Connectors/Support/WebAuthSession.h"
#include "Logging/Log.h"
#include "NotificationActions/NotificationActionService.h"
#include "System/SingleInstance.h"
#include "System/UrlSchemeRegistration.h"

namespace ConnectorsAtLaunch {

void start(SingleInstance& instance, NotificationActionService& actions)
{
    AppConnectors::loadAll();
    QObject::connect(&instance, &SingleInstance::urlReceived, &instance, [](const QUrl& url) {
        // The URL itself is never logged: it carries a sign-in code.
        if (!OAuthCallbackInbox::shared().deliver(url))
            qCInfo(Log::category(QStringLiteral("App"))) << "a kestovan URL arrived while no sign-in waited for one";
    });
    // Slack is this build's one connector; it exists even while it is not available.
    QObject::connect(&SlackConnector::shared(), &AppConnector::accountsChanged, &actions,
                     &NotificationActionService::connectorStatusChanged);
    UrlSchemeRegistration::registerInBackground();
}

}
