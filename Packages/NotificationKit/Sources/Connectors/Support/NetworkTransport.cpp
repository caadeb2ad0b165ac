#include "Connectors/Support/NetworkTransport.h"

#include "Connectors/Support/OneShotBody.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

#include <qcoro/qcoronetworkreply.h>

namespace {

// The coroutine resumes inside the reply's finished signal and may end there: the reply is
// deleted once that signal has returned, never inside it.
struct DeleteReplyLater {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

bool isLostConnection(QNetworkReply::NetworkError error)
{
    // ContentReSendError: the connection closed before the answer began, and the body
    // refused to be sent a second time (OneShotBody).
    return error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::NetworkSessionFailedError
        || error == QNetworkReply::TemporaryNetworkFailureError || error == QNetworkReply::ContentReSendError;
}

QCoro::Task<TransportResult> send(QPointer<QNetworkAccessManager> manager, HttpRequest request)
{
    if (!manager)
        co_return TransportFailure{TransportFailure::Kind::other, QStringLiteral("no network access")};

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : std::as_const(request.headers))
        networkRequest.setRawHeader(name, value);
    if (request.timeoutMilliseconds > 0)
        networkRequest.setTransferTimeout(request.timeoutMilliseconds);
    // Every call is its own attempt: the caller decides about resending.
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    std::unique_ptr<QNetworkReply, DeleteReplyLater> reply;
    if (request.body.isEmpty()) {
        reply.reset(manager->sendCustomRequest(networkRequest, request.method));
    } else {
        // Read straight from the body (no copy Qt could rewind): a dropped connection is
        // never answered by Qt sending the request again on its own.
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneShotBody(request.body);
        reply.reset(manager->sendCustomRequest(networkRequest, request.method, body));
        body->setParent(reply.get());
    }
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP error status is still an answer; only a missing status is a transport failure.
    if (!status.isValid()) {
        const auto kind = isLostConnection(reply->error()) ? TransportFailure::Kind::lostConnection
                                                           : TransportFailure::Kind::other;
        co_return TransportFailure{kind, reply->errorString()};
    }
    if (isLostConnection(reply->error()))
        co_return TransportFailure{TransportFailure::Kind::lostConnection, reply->errorString()};

    HttpResponse response;
    response.status = status.toInt();
    for (const auto& pair : reply->rawHeaderPairs())
        response.headers.append(pair);
    response.body = reply->readAll();
    co_return response;
}

}

namespace NetworkTransport {

HttpTransport make(QNetworkAccessManager* manager)
{
    return [manager = QPointer(manager)](HttpRequest request) { return send(manager, std::move(request)); };
}

HttpTransport shared()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return make(manager);
}

}
