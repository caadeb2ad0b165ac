#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

// One running Kestovan per user and home root. Each instance listens on a local socket of
// the user and of the root the program runs over (KESTOVAN_ROOT), so a sample or test run
// never ends the user's own instance, nor the other way round; a new
// instance first asks the one listening there to quit (the instance launched last wins) and
// then takes the socket over. A process can also hand a URL to the running instance instead
// of replacing it: a "kestovan://" callback (a sign-in redirect, for example) opened while
// Kestovan runs reaches the instance that waits for it.
//
// Who owns the socket is decided by an exclusive lock on "<socket>.lock", held from start()
// until the instance is destroyed (or its process ends, however it ends). A new instance
// takes the socket only once it holds that lock, so it waits until the old instance has let
// go of the socket (and of everything it let go of before, such as the global hot key); and
// an instance removes the socket file only while it still holds the lock, so a quitting copy
// never removes the socket of its successor. Of several instances started together, each
// one that gets the lock is asked to quit by the ones still waiting, so one is left.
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

    // How long start() waits for the running instance to quit before giving up.
    static constexpr std::chrono::milliseconds defaultHandOverLimit { 10000 };

    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr,
                            std::chrono::milliseconds handOverLimit = defaultHandOverLimit);
    // Closes the socket, then lets the lock go.
    ~SingleInstance() override;

    // "kestovan-<user id>" in the user's runtime folder ($XDG_RUNTIME_DIR, else the
    // temporary folder); under a root "kestovan-<user id>-<hash of the root's absolute path>".
    static QString defaultServerName();

    // Asks a running instance to quit and waits (at most the hand-off limit) until it has let
    // the lock go, then listens. Blocks the calling thread meanwhile: it runs before the
    // program reads anything stored, since the running instance writes its last changes as it
    // quits. False (and a log line) when the socket could not be taken; the program still runs,
    // only alone no longer guaranteed. Only the first call tries; later ones say how it went.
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

    bool tryLock();
    bool takeOver();

    QString m_serverName;
    std::chrono::milliseconds m_handOverLimit;
    int m_lockDescriptor = -1;
    std::optional<bool> m_started;
    QLocalServer m_server;
};
