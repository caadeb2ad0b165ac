#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <optional>

// A small HTTP server on 127.0.0.1 that stands in for a web API: it records every request
// (method, path, headers, body) and answers each path from a queue of scripted answers,
// falling back to that path's default, else to 200 {"ok":true}. Lives on the thread that
// created it and answers from its event loop.
class StubHttpServer final : public QAbstractHttpServer {
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Answer {
        enum class Kind {
            respond,        // status, headers and body
            dropConnection, // close the connection without a byte of answer
            cutOff,         // send the status line and part of the body, then close
            noAnswer,       // keep the connection open and never answer
            held,           // keep the connection open until release() answers it
        };
        Kind kind = Kind::respond;
        int status = 200;
        Headers headers;
        QByteArray body;

        static Answer json(const QByteArray& body, int status = 200, Headers headers = {});
        static Answer dropped() { return {Kind::dropConnection, 0, {}, {}}; }
        static Answer cut() { return {Kind::cutOff, 200, {}, {}}; }
        static Answer silent() { return {Kind::noAnswer, 0, {}, {}}; }
        // Held until release(); then answered with this answer's status, headers and body.
        static Answer heldJson(const QByteArray& body, int status = 200);
    };

    struct Request {
        QByteArray method;
        QString path;
        Headers headers;
        QByteArray body;
        QByteArray rawQuery; // as sent, still percent-encoded

        QByteArray header(const QByteArray& name) const;
        // A query value as a web server reads it: "+" is a space, then percent-decoded.
        QString queryValue(const QString& key) const;
    };

    explicit StubHttpServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1 (`port` 0 picks a free one); the port, or 0 on failure.
    quint16 start(quint16 port = 0);
    quint16 port() const { return m_port; }
    // http://127.0.0.1:<port><path>
    QUrl url(const QString& path) const;

    // Answers the next request for `path` (e.g. "/api/chat.postMessage") with `answer`.
    void enqueue(const QString& path, Answer answer);
    void setDefault(const QString& path, Answer answer);
    // Answers requests for `path` whose "track_name" reads `trackName` (after the queue,
    // before the path's default).
    void setRecorded(const QString& path, const QString& trackName, Answer answer);
    // Answers requests for `path` that find no queued answer by what they ask.
    void setResponder(const QString& path, std::function<Answer(const Request&)> responder);

    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requests(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

    // Answers every held request, in order; how many there were.
    int release();

signals:
    void received(const StubHttpServer::Request& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Answer nextAnswer(const Request& request);
    static void writeResponse(QTcpSocket* socket, const Answer& answer);

    struct HeldRequest {
        QPointer<QTcpSocket> socket;
        Answer answer;
    };
    QList<HeldRequest> m_held;

    quint16 m_port = 0;
    QHash<QString, QQueue<Answer>> m_queued;
    QHash<QString, Answer> m_defaults;
    QHash<QPair<QString, QString>, Answer> m_recorded;
    QHash<QString, std::function<Answer(const Request&)>> m_responders;
    QList<Request> m_requests;
};
