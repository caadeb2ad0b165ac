#pragma once

#include "Connectors/Support/HttpExchange.h"

class QNetworkAccessManager;

// The transport over Qt's network access: one shared manager on the GUI thread. A dropped
// connection (the server closed it, or it was reset) is told apart from every other
// failure, so callers can resend a request whose answer never arrived.
namespace NetworkTransport {

HttpTransport make(QNetworkAccessManager* manager);

// The transport of the process, over a manager owned by the application object.
HttpTransport shared();

}
