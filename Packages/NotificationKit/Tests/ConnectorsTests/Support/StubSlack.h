#pragma once

#include "StubHttpServer.h"
#include "TestSupport/TemporaryHome.h"

#include "Connectors/Slack/SlackAPI.h"
#include "Connectors/Support/NetworkTransport.h"

#include <QNetworkAccessManager>

#include <qcoro/qcorotask.h>

// A temporary home whose Slack API base points at a stub server on 127.0.0.1, and a Slack
// client over the real network transport that talks to it.
struct StubSlack {
    TemporaryHome home;
    StubHttpServer server;
    QNetworkAccessManager network;

    StubSlack();

    SlackAPI api() const { return SlackAPI(transport()); }
    HttpTransport transport() const;

    static QString path(const QString& method) { return QStringLiteral("/api/") + method; }
    void answer(const QString& method, StubHttpServer::Answer answer) { server.enqueue(path(method), std::move(answer)); }
    void answerJson(const QString& method, const QByteArray& body, int status = 200,
                    StubHttpServer::Headers headers = {})
    {
        answer(method, StubHttpServer::Answer::json(body, status, std::move(headers)));
    }
    QList<StubHttpServer::Request> requests(const QString& method) const { return server.requests(path(method)); }
};

// The body of a recorded JSON request as an object.
QJsonObject jsonBody(const StubHttpServer::Request& request);
