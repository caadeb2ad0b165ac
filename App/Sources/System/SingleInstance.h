#pragma once

#include "System/LocalPeerProcess.h"
#include "System/LockWait.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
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
// an instance removes the socket file and the lock file only while it still holds the lock
// (letGo()), so a quitting copy never removes those of its successor. Of several instances
// started together, each one that gets the lock is asked to quit by the ones still waiting,
// so one is left. Only a regular file of this user's is locked (InstanceLockFile): a link or
// the like at the name is set aside and a fresh file made; without a usable lock file there
// is no telling whether another copy runs, and start() says so (lockProblem()).
//
// An old instance that was stopped (SIGSTOP) is continued first (SIGCONT): it then reads the
// request to quit and ends within its own bound, saving what it had not saved yet. One that
// does not let go within the hand-over limit (hung past its own bounded end, or still stopped)
// is ended for good with SIGKILL: it was asked to quit, and it must never write later over
// what the new one stores. The log says which it was. Only where that is impossible (no process is
// known behind the lock) does the new one run beside it; it then keeps waiting for the lock
// and takes the socket the moment the other is gone (becameTheRunningInstance()).
//
// The socket is served on a thread of its own, so a request to quit is taken while the
// GUI thread does not run its events (see setOnQuitRequest()).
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

    // How long start() waits for the running instance to quit before ending it: longer than
    // the longest end a working copy may take.
    static constexpr std::chrono::milliseconds defaultHandOverLimit { 10000 };

    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr,
                            std::chrono::milliseconds handOverLimit = defaultHandOverLimit);
    // Closes the socket, removes the lock file, then lets the lock go.
    ~SingleInstance() override;

    // "kestovan-<user id>" in the user's runtime folder ($XDG_RUNTIME_DIR, else the program's
    // own temporary folder, Paths::temporary()); under a root "kestovan-<user id>-<hash of the
    // root's absolute path>".
    static QString defaultServerName();

    // Asks a running instance to quit and waits (at most the hand-off limit) until it has let
    // the lock go, then listens; an instance that has not let go by then is ended, and the
    // lock waited for as long again. Blocks the
    // calling thread meanwhile: it runs before the program reads anything stored, since the
    // running instance writes its last changes as it quits. False (and a log line) when the
    // socket could not be taken yet; the program still runs, beside the other one until it is
    // gone. False too when no usable lock file could be had (lockProblem()): then nothing
    // tells whether another copy runs, and the program must not start. Only the first call
    // tries; later ones say how it went.
    bool start();
    bool isListening() const { return m_listening.load(); }
    QString serverName() const { return m_serverName; }
    // Why start() could not lock, in words; empty when it could (or waits beside another copy).
    QString lockProblem() const { return m_lockProblem; }

    // The end of the program's process: removes the socket file and the lock file while this
    // instance still holds the lock, so nothing of a copy that ended is left in the runtime
    // folder and the next copy starts from nothing. The lock itself is kept until the process
    // is gone. Once; any thread, also while the GUI thread hangs (only system calls).
    void letGo() noexcept;

    // Sends `url` to the instance listening on `serverName`; true when it was delivered. Used
    // by a process started only to pass a URL on. Only "kestovan" URLs are sent, and only to a
    // process of this user.
    static bool forwardURL(const QUrl& url, const QString& serverName = defaultServerName());

    // The first "kestovan" URL among a process's arguments (after the program name), if any.
    static QUrl urlArgument(const QStringList& arguments);

    // Runs on the socket's own thread the moment a request to quit arrives, before
    // quitRequested() reaches this object's thread: the program's end can begin there while
    // the GUI thread hangs. Set before start().
    void setOnQuitRequest(std::function<void()> action) { m_onQuitRequest = std::move(action); }

signals:
    // Another instance started and asked this one to end.
    void quitRequested();
    // start() could not take the socket, and now this instance has: the one beside it is
    // gone. What the other one held system-wide (the hot keys) may be had now.
    void becameTheRunningInstance();
    // A URL arrived for this instance.
    void urlReceived(const QUrl& url);

private:
    // Sends `line`; true when delivered. `peer`, when given, gets the process that listens.
    static bool send(const QString& serverName, const QByteArray& line, std::optional<LocalPeerProcess>* peer = nullptr);
    void readFrom(class QLocalSocket* socket);
    void handleLine(const QByteArray& line);

    // Wakes `holder` when it is stopped; true the first time, when `woken` becomes it.
    bool wakeIfStopped(const LocalPeerProcess& holder, std::optional<LocalPeerProcess>& woken);
    bool tryLock();
    bool takeOver();
    bool listen();
    void waitForTheOtherToGo();
    void lockedAfterWaiting(int descriptor);

    QString m_serverName;
    // The lock file and the socket file, for letGo().
    QByteArray m_lockPath;
    QByteArray m_socketPath;
    std::chrono::milliseconds m_handOverLimit;
    int m_lockDescriptor = -1;
    // The lock's descriptor while this instance holds the lock and has not let go yet.
    std::atomic<int> m_heldLock = -1;
    QString m_lockProblem;
    std::optional<bool> m_started;
    std::function<void()> m_onQuitRequest;
    std::atomic<bool> m_listening = false;
    // The socket and its connections live on m_serving's thread.
    QThread m_serving;
    QObject* m_servingContext = nullptr;
    QLocalServer* m_server = nullptr;
    std::unique_ptr<LockWait> m_lockWait;
};
