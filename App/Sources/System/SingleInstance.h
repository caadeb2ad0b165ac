#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

// One running Kestovan per user and home root. Each instance listens on a local socket of
// the user and of the root the program runs over (KESTOVAN_ROOT), so a sample or test run
// never ends the user's own instance, nor the other way round; a new
// instance first asks the one listening there to quit (the instance launched last wins) and
// then takes the socket over. A process can also hand a URL to the running instance instead
// of replacing it: a "kestovan://" callback (a sign-in redirect, for example) opened while
// Kestovan runs reaches the instance that waits for it.
//
// The socket speaks one line per message, UTF-8:
//   "quit"         the receiver emits quitRequested()
//   "url <URL>"    the receiver emits urlReceived(URL) when URL is a valid "kestovan" URL
// Anything else is ignored. The socket is created for this user only.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // The scheme of URLs the socket carries.
    static constexpr auto urlScheme = "kestovan";

    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);

    // "kestovan-<user id>" in the user's runtime folder ($XDG_RUNTIME_DIR, else the
    // temporary folder); under a root "kestovan-<user id>-<hash of the root's absolute path>".
    static QString defaultServerName();

    // Asks a running instance to quit, then listens. False (and a log line) when the socket
    // could not be taken; the program still runs, only alone no longer guaranteed.
    bool start();
    bool isListening() const { return m_server.isListening(); }
    QString serverName() const { return m_serverName; }

    // Sends `url` to the instance listening on `serverName`; true when it was delivered. Used
    // by a process started only to pass a URL on. Only "kestovan" URLs are sent.
    static bool forwardURL(const QUrl& url, const QString& serverName = defaultServerName());

    // The first "kestovan" URL among a process's arguments (after the program name), if any.
    static QUrl urlArgument(const QStringList& arguments);

signals:
    // Another instance started and asked this one to end.
    void quitRequested();
    // A URL arrived for this instance.
    void urlReceived(const QUrl& url);

private:
    static bool send(const QString& serverName, const QByteArray& line);
    void readFrom(class QLocalSocket* socket);
    void handleLine(const QByteArray& line);

    QString m_serverName;
    QLocalServer m_server;
};
