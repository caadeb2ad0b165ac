#include "StubHttpServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QTcpSocket>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

}

StubHttpServer::Answer StubHttpServer::Answer::json(const QByteArray& body, int status, Headers headers)
{
    headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return {Kind::respond, status, std::move(headers), body};
}

QByteArray StubHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString StubHttpServer::Request::queryValue(const QString& key) const
{
    for (const QByteArray& pair : rawQuery.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = QByteArray::fromPercentEncoding(QByteArray(pair.left(equals)).replace('+', ' '));
        if (equals >= 0 && QString::fromUtf8(name) == key)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(pair.mid(equals + 1)).replace('+', ' ')));
    }
    return {};
}

StubHttpServer::StubHttpServer(QObject* parent) : QAbstractHttpServer(parent) {}

quint16 StubHttpServer::start(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QUrl StubHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void StubHttpServer::enqueue(const QString& path, Answer answer)
{
    m_queued[path].enqueue(std::move(answer));
}

void StubHttpServer::setDefault(const QString& path, Answer answer)
{
    m_defaults.insert(path, std::move(answer));
}

void StubHttpServer::setRecorded(const QString& path, const QString& trackName, Answer answer)
{
    m_recorded.insert({path, trackName}, std::move(answer));
}

QList<StubHttpServer::Request> StubHttpServer::requests(const QString& path) const
{
    QList<Request> matching;
    for (const Request& request : m_requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void StubHttpServer::setResponder(const QString& path, std::function<Answer(const Request&)> responder)
{
    m_responders.insert(path, std::move(responder));
}

StubHttpServer::Answer StubHttpServer::nextAnswer(const Request& request)
{
    const QString& path = request.path;
    auto queue = m_queued.find(path);
    if (queue != m_queued.end() && !queue->isEmpty())
        return queue->dequeue();
    if (!m_recorded.isEmpty()) {
        const auto recorded = m_recorded.constFind({path, request.queryValue(QStringLiteral("track_name"))});
        if (recorded != m_recorded.constEnd())
            return *recorded;
    }
    if (const auto responder = m_responders.constFind(path); responder != m_responders.constEnd())
        return (*responder)(request);
    return m_defaults.value(path, Answer::json(R"({"ok":true})"));
}

bool StubHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Request recorded{methodName(request.method()), request.url().path(), request.headers(), request.body(),
                     request.url().query(QUrl::FullyEncoded).toUtf8()};
    m_requests.append(recorded);
    emit received(recorded);

    const Answer answer = nextAnswer(recorded);
    switch (answer.kind) {
    case Answer::Kind::respond:
        writeResponse(socket, answer);
        break;
    case Answer::Kind::held:
        m_held.append({socket, answer});
        break;
    case Answer::Kind::dropConnection:
        socket->abort();
        break;
    case Answer::Kind::cutOff:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"ok\":");
        socket->flush();
        socket->disconnectFromHost();
        break;
    case Answer::Kind::noAnswer:
        break;
    }
    return true;
}

void StubHttpServer::writeResponse(QTcpSocket* socket, const Answer& answer)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Stub\r\n";
    bool hasContentType = false;
    for (const auto& [name, value] : answer.headers) {
        hasContentType = hasContentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        response += name + ": " + value + "\r\n";
    }
    if (!hasContentType)
        response += "Content-Type: text/plain\r\n";
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
    socket->write(response);
}

int StubHttpServer::release()
{
    const QList<HeldRequest> held = std::exchange(m_held, {});
    for (const HeldRequest& request : held) {
        if (request.socket)
            writeResponse(request.socket, request.answer);
    }
    return int(held.size());
}

StubHttpServer::Answer StubHttpServer::Answer::heldJson(const QByteArray& body, int status)
{
    Answer answer = json(body, status);
    answer.kind = Kind::held;
    return answer;
}

void StubHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}
