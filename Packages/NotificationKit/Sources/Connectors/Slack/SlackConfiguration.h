#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The fixed values of the Slack sign-in and Web API. The hosts and the client id are user
// defaults, so a local run or a test can point them at a server on this machine.
namespace SlackConfiguration {

// "connectors.slack.clientID": the OAuth client id of the registered Slack app; empty
// (the built-in value) means the connector is not offered.
QString clientID();
bool isAvailable();

const QStringList& userScopes();

// "connectors.slack.authorizeURL", default https://slack.com/oauth/v2/authorize.
QUrl authorizeURL();
// "connectors.slack.apiBaseURL", default https://slack.com/api/; always ends in "/".
QUrl apiBaseURL();
// The base followed by the method name as one path component.
QUrl methodURL(const QString& method);

inline const QString redirectURI = QStringLiteral("kestovan://oauth/slack");
inline const QString callbackScheme = QStringLiteral("kestovan");

namespace Keys {
inline const QString clientID = QStringLiteral("connectors.slack.clientID");
inline const QString authorizeURL = QStringLiteral("connectors.slack.authorizeURL");
inline const QString apiBaseURL = QStringLiteral("connectors.slack.apiBaseURL");
}

}
