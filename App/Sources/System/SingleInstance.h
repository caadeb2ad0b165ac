#pragma once

#include "System/LocalPeerProcess.h"

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <sys/types.h>

class QFileSystemWatcher;

// One running Kestovan per home. Which copy runs is decided by an exclusive lock on a file in
// the program's own folder of the home (Application Support, under KESTOVAN_ROOT that root's),
// so two starts over one home always meet there, whatever runtime folder each one sees, and a
// sample or test run never ends the user's own instance, nor the other way round. A new copy
// first asks the one holding the lock to quit (the instance launched last wins) and then runs.
// A process can also hand a URL to the running instance instead of replacing it: a
// "kestovan://" callback (a sign-in redirect, for example) opened while Kestovan runs reaches
// the instance that waits for it.
//
// The lock is held from start() until the process ends, however it ends. A new copy goes on
// only once it holds it, so the old one has let go of everything it held before (the global
// hot keys), and a copy removes its socket and its lock file only while it still holds the lock
// (letGo()), so a quitting copy never removes those of its successor. Of several copies started
// together, each one that gets the lock is asked to quit by the ones still waiting, so one is
// left. Only a regular file of this user's is locked (InstanceLockFile): a link or the like at
// the name is set aside and a fresh file made; without a usable lock file there is no telling
// whether another copy runs, and start() says so (problem()).
//
// The holder listens on a local socket in a short folder (a unix socket's path is limited to
// about 107 bytes): the runtime folder, else the program's temporary folder; and records its
// process and the socket in the lock file, so a later start finds it wherever it listens. A
// socket removed under it (its runtime folder removed and made again, as a logout and login
// do) is made again, found by a watch on its folder, and the record follows. Where no socket
// can be made the copy runs all the same, and later starts reach it by its process alone.
// The lock file's name is watched too: removed, moved or replaced under the running copy (by a
// cleaning tool, by hand), the lock is taken again at once on a fresh file, a link, pipe or
// device at the name set aside as InstanceLockFile does; should a copy started since hold it
// already, the running copy quits as one asked to. A new copy also asks any copy that listens
// at the socket places it computes itself (the record may say nothing, or be garbage), even
// once it holds the lock: such a copy lost its lock name and must not run beside it.
//
// A new copy asks the holder to quit over the recorded socket or, where that does not answer,
// by SIGTERM to the recorded process (which quits and saves as a termination signal asks). An
// old instance that was stopped (SIGSTOP) is continued (SIGCONT): it then takes the request
// and ends within its own bound, saving what it had not saved yet. One that does not let go
// within the hand-over limit (hung past its own bounded end, or still stopped) is ended for
// good with SIGKILL: it was asked to quit, and it must never write later over what the new one
// stores. The log says which it was. Only a process that runs this program is ever signalled,
// whatever the record names, and only a copy over this home: the socket the record names is
// asked, and the process it names signalled, only when that process holds this very lock (its
// descriptor of the lock file has the lock, as the system lists it), so a record naming a copy
// over another home (or one that merely has the file open) never ends that copy. A URL, too,
// goes only to the holder of the lock. What the old copy's end could not save (a full disk) it
// leaves in its record as it lets go (letGo()), and the new copy says it in its own log. A
// holder that can be neither asked nor ended (no socket answers and no process is known behind
// the lock) keeps running alone: the new start says so (problem()) and must not run beside it.
//
// The socket is served on a thread of its own, so a request to quit is taken while the GUI
// thread does not run its events (see setOnQuitRequest()).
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

    // The socket paths to try, best first; asked again each time the copy listens anew.
    using SocketPlaces = std::function<QStringList()>;

    // Without socket places, those of the lock (socketPlacesFor()).
    explicit SingleInstance(QString lockPath = defaultLockPath(), SocketPlaces socketPlaces = {}, QObject* parent = nullptr,
                            std::chrono::milliseconds handOverLimit = defaultHandOverLimit);
    // Closes the socket, removes the lock file, then lets the lock go.
    ~SingleInstance() override;

    // "Instance.lock" in the program's Application Support folder.
    static QString defaultLockPath();
    // "kestovan-<user id>-<hash of the lock's absolute path>" in the runtime folder (as Qt
    // gives it: $XDG_RUNTIME_DIR, or its own fallback), then in the program's own temporary
    // folder (Paths::temporary()); one name per home, so copies over other homes that share a
    // runtime folder never meet.
    static QStringList socketPlacesFor(const QString& lockPath);

    // Asks a running instance to quit and waits (at most the hand-over limit) until it has let
    // the lock go; an instance that has not let go by then is ended, and the lock waited for as
    // long again. Blocks the calling thread meanwhile: it runs before the program reads anything
    // stored, since the running instance writes its last changes as it quits. True once this
    // copy holds the lock, whether or not a socket could be made (isListening()). False, with
    // problem(), when no usable lock file could be had, or when the copy holding it can be
    // neither asked to quit nor ended: then this copy must not run. Only the first call tries;
    // later ones say how it went.
    bool start();
    bool isListening() const { return m_listening.load(); }
    // Where this copy listens now; empty while it does not.
    QString socketPath() const;
    QString lockPath() const { return m_lockPathName; }
    // Why start() is false, in words.
    QString problem() const { return m_problem; }
    // The problem when it is that no usable lock file could be had; empty otherwise.
    QString lockProblem() const { return m_problemIsTheLock ? m_problem : QString(); }
    // Whether start() took over from a copy that ran before (asked to quit or ended).
    bool replacedAnother() const { return m_replacedAnother; }
    // What the copy that start() replaced said, as it let go, its end could not save; one line
    // each.
    QStringList unsavedByTheReplaced() const { return m_unsavedByTheReplaced; }

    // The end of the program's process: removes the socket file and the lock file while this
    // instance still holds the lock, so nothing of a copy that ended is left and the next copy
    // starts from nothing. The lock itself is kept until the process is gone. Once; any
    // thread, also while the GUI thread hangs. `unsaved`: what the end could not save, one line
    // each, left in the record for a copy that waits to take over.
    void letGo(const QStringList& unsaved = {}) noexcept;

    // Sends `url` to the instance that holds the lock at `lockPath`, on the socket it recorded;
    // true when it was delivered. Used by a process started only to pass a URL on. Only
    // "kestovan" URLs are sent, and only to a process of this user.
    static bool forwardURL(const QUrl& url, const QString& lockPath = defaultLockPath());

    // The first "kestovan" URL among a process's arguments (after the program name), if any.
    static QUrl urlArgument(const QStringList& arguments);

    // Runs on the socket's own thread the moment a request to quit arrives, before
    // quitRequested() reaches this object's thread: the program's end can begin there while
    // the GUI thread hangs. Set before start().
    void setOnQuitRequest(std::function<void()> action) { m_onQuitRequest = std::move(action); }

signals:
    // Another instance started and asked this one to end.
    void quitRequested();
    // A URL arrived for this instance.
    void urlReceived(const QUrl& url);
    // The socket was found gone (or no socket could be made before) and this copy listens
    // again, at socketPath().
    void listeningAgain();

private:
    // A lock file by its identity: only the process that holds its lock is sent to (a record
    // may name the socket of a copy over another home). `refused` gets a listener that does not.
    struct HolderOf {
        dev_t device = 0;
        ino_t inode = 0;
        pid_t refused = 0;
    };
    // Sends `line`; true when delivered. `peer`, when given, gets the process that listens;
    // `holderOf`, when given, keeps it from any but the holder of that lock.
    static bool send(const QString& socketPath, const QByteArray& line, std::optional<LocalPeerProcess>* peer = nullptr,
                     HolderOf* holderOf = nullptr);
    void readFrom(class QLocalSocket* socket);
    void handleLine(const QByteArray& line);

    // Wakes `holder` when it is stopped; true the first time, when `woken` becomes it.
    bool wakeIfStopped(const LocalPeerProcess& holder, std::optional<LocalPeerProcess>& woken);
    bool tryLock();
    bool takeOver();
    // Asks a copy that listens at one of `places` (this copy's own) to quit, and waits until it
    // is gone (ended for good past the hand-over limit); `ended` when there was one. False, with
    // m_problem, when it can be neither.
    bool endCopyAtOwnPlaces(const QStringList& places, bool& ended);
    // Sends "quit" to the first of `places` that takes it; the process that listens there, when
    // it is another one.
    static bool askToQuit(const QStringList& places, std::optional<LocalPeerProcess>& listening);
    // What a request to quit does, on the serving thread.
    void takeQuitRequest();
    // On the serving thread: the lock file's folder changed; takes the lock again when its name
    // no longer holds this copy's lock.
    void lockPlaceChanged();
    // On the serving thread: listens at the first socket place that takes it, records where,
    // and watches that the socket stays. `again`: after the socket was found gone.
    bool listenSomewhere(bool again);
    // Listens at the first of `places` that takes a socket; that place, or empty (with why in
    // `refusals`).
    QString listenAtFirstPlace(const QStringList& places, QStringList& refusals);
    void socketPlaceChanged();
    bool socketIsStillOurs() const;
    void watch(const QStringList& folders);

    QString m_lockPathName;
    QByteArray m_lockPath;
    SocketPlaces m_socketPlaces;
    std::chrono::milliseconds m_handOverLimit;
    int m_lockDescriptor = -1;
    // The lock's descriptor while this instance holds the lock and has not let go yet.
    std::atomic<int> m_heldLock = -1;
    QString m_problem;
    bool m_problemIsTheLock = false;
    std::optional<bool> m_started;
    bool m_replacedAnother = false;
    QStringList m_unsavedByTheReplaced;
    // Said once: the lock taken away could not be taken again.
    bool m_retakeRefusalSaid = false;
    std::function<void()> m_onQuitRequest;
    std::atomic<bool> m_listening = false;
    // Where the socket is, and which file it is; changed on the serving thread, read by
    // letGo() on any: under m_placeMutex.
    mutable std::mutex m_placeMutex;
    QByteArray m_socketPath;
    dev_t m_socketDevice = 0;
    ino_t m_socketInode = 0;
    // The socket, its connections and the watch of its folder live on m_serving's thread.
    QThread m_serving;
    QObject* m_servingContext = nullptr;
    QLocalServer* m_server = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // The folders watched for the socket's sake (watch()), beside the lock's.
    QStringList m_socketFolders;
};
