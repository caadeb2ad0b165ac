#pragma once

#include "Connectors/Support/Expected.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>

#include <qcoro/qcorotask.h>

// A request prepared in full before it is sent, so tests can read every part of it.
struct HttpRequest {
    QUrl url;
    QByteArray method = "POST";
    QList<QPair<QByteArray, QByteArray>> headers; // in the order they are sent
    QByteArray body;
    int timeoutMilliseconds = 0;

    // The value of the first header with that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray& name) const;
};

struct HttpResponse {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
};

// Why a request got no HTTP response.
struct TransportFailure {
    enum class Kind {
        lostConnection, // the connection dropped while the request was under way
        other,          // refused, timed out, no route, TLS, ...
    };
    Kind kind = Kind::other;
    QString description;
};

using TransportResult = Expected<HttpResponse, TransportFailure>;

// Sends one request and waits for its response; safe to call again while one is running.
using HttpTransport = std::function<QCoro::Task<TransportResult>(HttpRequest)>;
