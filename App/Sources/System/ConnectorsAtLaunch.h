#pragma once

class NotificationActionService;
class SingleInstance;

// The connectors' part of launching: once the keychain's connection is open (on a worker
// thread), the connectors are created and load their accounts;
// a "kestovan:" URL that reaches this instance goes to the sign-in waiting for it; a change
// of a connector's accounts tells the action service's observers that connector statuses
// may have changed; and this program is registered as the handler of "kestovan:" URLs.
namespace ConnectorsAtLaunch {
void start(SingleInstance& instance, NotificationActionService& actions);
}
