/*
 * Starts the stub server and stores its API and authorize URLs in the temporary home's defaults,
 * so code configured from those defaults talks to the stub.
 */
#include "StubSlack.h"

#include "Connectors/Slack/SlackConfiguration.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

StubSlack::StubSlack()
{
    const quint16 port = server.start();
    EXPECT_NE(port, 0) << "stub server could not listen on 127.0.0.1";
    home.defaults().setValue(SlackConfiguration::Keys::apiBaseURL, server.url(QStringLiteral("/api/")).toString());
    home.defaults().setValue(SlackConfiguration::Keys::authorizeURL,
                             server.url(QStringLiteral("/oauth/v2/authorize")).toString());
}

HttpTransport StubSlack::transport() const
{
    // The cast is needed because `network` is const inside this const method.
    return NetworkTransport::make(const_cast<QNetworkAccessManager*>(&network));
}

QJsonObject jsonBody(const StubHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}
