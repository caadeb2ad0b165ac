#include "System/SingleInstance.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"
#include "System/InstanceLockFile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QLoggingCategory& singleInstanceLog()
{
    return Log::category(QStringLiteral("App"));
}

// A line longer than this is no message of ours; the connection is dropped.
constexpr qsizetype maximumLineLength = 8192;
constexpr int connectTimeoutMs = 500;
// While start() waits for the lock: how often it is tried, and how often the holder is asked to
// quit (again: while several start together, the holder changes).
constexpr int lockPollMs = 20;
constexpr qint64 askAgainMs = 250;
// How long a holder known by its process may leave its socket unanswered before it is asked
// by a signal instead: one that took the lock a moment ago listens a moment later.
constexpr qint64 signalAfterMs = 1000;
// How often in a row a lock may turn out to be that of a file removed meanwhile (each copy that
// ends removes its own) before start() gives up.
constexpr int staleLockRetries = 8;

// The lock file at `path`, its folder (the program's own folder of the home) made first as
// every folder of it is.
InstanceLockFile::Opened openLockFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = PrivateFiles::makeFolder(folder); error != 0)
        return { -1, QStringLiteral("%1 cannot be made (%2)").arg(folder, qt_error_string(error)) };
    return InstanceLockFile::open(path);
}

bool isOurURL(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String(SingleInstance::urlScheme);
}

// What stands at `path` without following a link; none when nothing does.
std::optional<struct stat> statOfName(const QByteArray& path)
{
    struct stat found {};
    if (path.isEmpty() || ::lstat(path.constData(), &found) != 0)
        return std::nullopt;
    return found;
}

}

SingleInstance::SingleInstance(QString lockPath, SocketPlaces socketPlaces, QObject* parent, std::chrono::milliseconds handOverLimit)
    : QObject(parent)
    , m_lockPathName(std::move(lockPath))
    , m_lockPath(QFile::encodeName(m_lockPathName))
    , m_socketPlaces(std::move(socketPlaces))
    , m_handOverLimit(handOverLimit)
{
    if (!m_socketPlaces)
        m_socketPlaces = [lock = m_lockPathName] { return socketPlacesFor(lock); };
    m_servingContext = new QObject;
    m_server = new QLocalServer(m_servingContext);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, m_servingContext, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, m_servingContext, [this, socket] {
                readFrom(socket);
                socket->deleteLater();
            });
            connect(socket, &QLocalSocket::readyRead, m_servingContext, [this, socket] { readFrom(socket); });
            readFrom(socket);
        }
    });
    m_watcher = new QFileSystemWatcher(m_servingContext);
    // Any change in a watched folder: the lock's name and the socket are looked at again.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_servingContext, [this] {
        lockPlaceChanged();
        socketPlaceChanged();
    });
    m_serving.setObjectName(QStringLiteral("single-instance"));
    m_servingContext->moveToThread(&m_serving);
    connect(&m_serving, &QThread::finished, m_servingContext, &QObject::deleteLater);
    m_serving.start();
}

QString SingleInstance::defaultLockPath()
{
    return Paths::join(Paths::applicationSupport(), QStringLiteral("Instance.lock"));
}

QStringList SingleInstance::socketPlacesFor(const QString& lockPath)
{
    // Hashed: a socket path has a short length limit, and homes can be long.
    const QString lock = QDir::cleanPath(QFileInfo(lockPath).absoluteFilePath());
    const QString name = QStringLiteral("kestovan-%1-%2")
                             .arg(::getuid())
                             .arg(QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(lock), QCryptographicHash::Sha256).toHex().left(16)));
    // The runtime folder is the user's alone (Qt gives none another user made); the program's
    // own temporary folder where it cannot be had or takes no socket, so nobody else can listen
    // under the name first.
    QStringList places;
    for (const QString& folder : { QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), Paths::temporary() }) {
        if (!folder.isEmpty() && !places.contains(Paths::join(folder, name)))
            places.append(Paths::join(folder, name));
    }
    return places;
}

SingleInstance::~SingleInstance()
{
    // The socket file goes while the lock is still held: it is this instance's own.
    QMetaObject::invokeMethod(m_servingContext, [this] {
        m_watcher->disconnect(m_servingContext);
        m_server->close();
    }, Qt::BlockingQueuedConnection);
    m_serving.quit();
    m_serving.wait();
    letGo();
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

QString SingleInstance::socketPath() const
{
    const std::lock_guard guard(m_placeMutex);
    return m_listening.load() ? QFile::decodeName(m_socketPath) : QString();
}

bool SingleInstance::tryLock()
{
    for (int stale = 0; stale < staleLockRetries; ++stale) {
        if (m_lockDescriptor < 0) {
            const InstanceLockFile::Opened opened = openLockFile(m_lockPathName);
            if (opened.descriptor < 0) {
                m_problem = opened.problem;
                return false;
            }
            m_lockDescriptor = opened.descriptor;
        }
        if (::flock(m_lockDescriptor, LOCK_EX | LOCK_NB) != 0)
            return false;
        // What the copy that let this file go could not save, as it said there.
        for (const QString& line : InstanceLockFile::readRecord(m_lockDescriptor).unsaved) {
            if (!m_unsavedByTheReplaced.contains(line))
                m_unsavedByTheReplaced.append(line);
        }
        if (InstanceLockFile::isAt(m_lockDescriptor, m_lockPathName)) {
            // First thing: a record a crashed copy left behind is nobody's.
            const pid_t self = ::getpid();
            InstanceLockFile::writeRecord(m_lockDescriptor, { self, LocalPeerProcess::startTimeOf(self).value_or(0), {}, {} });
            m_heldLock = m_lockDescriptor;
            return true;
        }
        // The copy that held it ended and removed its file: that lock is nobody's. The file
        // at the name now (or a fresh one) is the one that counts.
        ::close(std::exchange(m_lockDescriptor, -1));
    }
    m_problem = QStringLiteral("%1 kept being removed while it was locked").arg(m_lockPathName);
    return false;
}

void SingleInstance::letGo(const QStringList& unsaved) noexcept
{
    const std::lock_guard guard(m_placeMutex);
    const int descriptor = m_heldLock.exchange(-1);
    if (descriptor < 0)
        return;
    // Left for a copy that waits on this file's lock: it reads the record once it has the lock,
    // after this process has gone, and says in its own log what this one's end did not save.
    if (!unsaved.isEmpty()) {
        const pid_t self = ::getpid();
        InstanceLockFile::writeRecord(descriptor, { self, LocalPeerProcess::startTimeOf(self).value_or(0),
                                                    m_listening.load() ? QFile::decodeName(m_socketPath) : QString(), unsaved });
    }
    // Only the holder of the lock listens; the name is removed only while it is still this
    // instance's socket.
    if (m_listening.load()) {
        if (const std::optional<struct stat> found = statOfName(m_socketPath);
            found && found->st_dev == m_socketDevice && found->st_ino == m_socketInode)
            ::unlink(m_socketPath.constData());
    }
    InstanceLockFile::removeIfAt(descriptor, m_lockPath);
}

bool SingleInstance::start()
{
    if (!m_started)
        m_started = takeOver();
    return *m_started;
}

bool SingleInstance::takeOver()
{
    QDeadlineTimer deadline(m_handOverLimit);
    QElapsedTimer sinceAsked;
    // Since when the holder, known by its process, has not answered on a socket.
    QElapsedTimer unanswered;
    bool asked = false;
    // The process that held the lock when last asked: the one to end if it never lets go.
    std::optional<LocalPeerProcess> holder;
    // The holder that was found stopped and woken, once; the one asked by SIGTERM, once (a
    // second signal past its patience would end it without its save).
    std::optional<LocalPeerProcess> woken, signalled;
    // Where this copy would listen: a copy over the same home that listens there is asked too,
    // whatever the record says (garbage, or another process).
    const QStringList ownPlaces = m_socketPlaces();
    // Said once: the record named a copy that does not hold the lock.
    bool recordedSocketRefused = false, recordedProcessRefused = false;
    while (!tryLock()) {
        if (m_lockDescriptor < 0) {
            m_problemIsTheLock = true;
            qCCritical(singleInstanceLog).noquote() << "no usable single-instance lock:" << m_problem;
            return false;
        }
        if (!sinceAsked.isValid() || sinceAsked.hasExpired(askAgainMs)) {
            const InstanceLockFile::Record record = InstanceLockFile::readRecord(m_lockDescriptor);
            // The file whose lock is held: only its holder is asked where the record says, or
            // signalled. A copy over another home listens at a socket (and runs as a process) a
            // record may name too; one at this copy's own places is over this home.
            struct stat lock {};
            const bool lockKnown = ::fstat(m_lockDescriptor, &lock) == 0;
            std::optional<LocalPeerProcess> listening;
            bool delivered = false;
            if (!record.socket.isEmpty() && !ownPlaces.contains(record.socket) && lockKnown) {
                HolderOf holderOf { lock.st_dev, lock.st_ino, 0 };
                delivered = send(record.socket, "quit\n", &listening, &holderOf);
                if (holderOf.refused != 0 && !std::exchange(recordedSocketRefused, true))
                    qCWarning(singleInstanceLog).nospace() << "the lock's record names a socket where a copy that does not hold the lock listens (process "
                                                           << holderOf.refused << "); it was not asked to quit: only the copy over this home is";
            }
            if (!delivered)
                delivered = askToQuit(ownPlaces, listening);
            if (delivered && !asked) {
                qCInfo(singleInstanceLog) << "asked the running instance to quit";
                asked = true;
            }
            if (listening) {
                holder = listening;
                unanswered.invalidate();
            } else if (!delivered) {
                std::optional<LocalPeerProcess> recorded = LocalPeerProcess::recorded(record.pid, record.startTime);
                if (recorded && !(lockKnown && LocalPeerProcess::holdsLockOn(recorded->pid, lock.st_dev, lock.st_ino))) {
                    if (!std::exchange(recordedProcessRefused, true))
                        qCWarning(singleInstanceLog).nospace() << "the lock's record names process " << recorded->pid
                                                               << ", a copy that does not hold the lock; it is not signalled: only the copy over this home is";
                    recorded.reset();
                }
                if (recorded) {
                    // Each holder has its own moment to listen.
                    if (!unanswered.isValid() || holder != recorded)
                        unanswered.start();
                    holder = recorded;
                    if (unanswered.hasExpired(signalAfterMs) && signalled != holder && holder->terminate()) {
                        signalled = holder;
                        asked = true;
                        qCInfo(singleInstanceLog).nospace() << "the running instance (process " << holder->pid
                                                            << ") answers on no socket; asked it to quit by SIGTERM";
                    }
                }
            }
            if (holder && wakeIfStopped(*holder, woken))
                deadline = QDeadlineTimer(m_handOverLimit);
            sinceAsked.start();
        }
        if (deadline.hasExpired()) {
            // Gone already: another copy started together with this one ended it.
            const bool holderGone = holder && holder->isGone();
            if (holderGone || (holder && holder->endForGood())) {
                if (!holderGone && woken == holder) {
                    qCWarning(singleInstanceLog).nospace() << "the instance that was stopped (process " << holder->pid << ") did not end within "
                                                           << m_handOverLimit.count() << " ms of being woken; it had to be killed";
                    woken.reset();
                } else if (!holderGone)
                    qCWarning(singleInstanceLog).nospace() << "the running instance (process " << holder->pid << ") did not quit within "
                                                           << m_handOverLimit.count() << " ms; it had to be killed";
                // Its lock goes as it ends. A copy started together with this one may take the
                // lock first: that one is asked to quit in turn, as any holder.
                asked = true;
                holder.reset();
                unanswered.invalidate();
                deadline = QDeadlineTimer(m_handOverLimit);
                continue;
            }
            if (holder)
                m_problem = QStringLiteral("the running instance (process %1) did not quit within %2 ms and could not be ended")
                                .arg(holder->pid)
                                .arg(m_handOverLimit.count());
            else if (asked)
                m_problem = QStringLiteral("the running instance was asked to quit but did not within %1 ms, and no process of it is known "
                                           "that could be ended")
                                .arg(m_handOverLimit.count());
            else
                m_problem = QStringLiteral("a running instance holds %1 but answers on no socket within %2 ms, and no process of it is known "
                                           "that could be asked to quit")
                                .arg(m_lockPathName)
                                .arg(m_handOverLimit.count());
            qCCritical(singleInstanceLog).noquote() << "not starting beside the running instance:" << m_problem;
            return false;
        }
        QThread::msleep(lockPollMs);
    }
    if (woken)
        qCInfo(singleInstanceLog).nospace() << "the instance that was stopped (process " << woken->pid << ") ended after it was woken";
    // One whose lock name was taken away under it listens where this copy will.
    bool endedAtOwnPlace = false;
    if (!endCopyAtOwnPlaces(ownPlaces, endedAtOwnPlace))
        return false;
    m_replacedAnother = asked || endedAtOwnPlace;
    if (m_replacedAnother) {
        for (const QString& line : std::as_const(m_unsavedByTheReplaced))
            qCWarning(singleInstanceLog).noquote() << "the copy this one replaced said as it ended:" << line;
    } else {
        m_unsavedByTheReplaced.clear();
    }
    QMetaObject::invokeMethod(m_servingContext, [this] { listenSomewhere(false); }, Qt::BlockingQueuedConnection);
    return true;
}

bool SingleInstance::askToQuit(const QStringList& places, std::optional<LocalPeerProcess>& listening)
{
    for (const QString& place : places) {
        if (send(place, "quit\n", &listening))
            return true;
    }
    return false;
}

namespace {

// Whether anything takes a connection at one of `places`.
bool answersAt(const QStringList& places)
{
    for (const QString& place : places) {
        QLocalSocket socket;
        socket.connectToServer(place);
        if (socket.waitForConnected(connectTimeoutMs)) {
            socket.abort();
            return true;
        }
    }
    return false;
}

}

bool SingleInstance::endCopyAtOwnPlaces(const QStringList& places, bool& ended)
{
    std::optional<LocalPeerProcess> listening;
    if (!askToQuit(places, listening))
        return true;
    ended = true;
    qCWarning(singleInstanceLog).nospace() << "a copy that no longer held the lock (its lock file was removed or replaced under it) listened "
                                              "where this one will; asked it to quit";
    // Gone once its process is (it ends after its save); one of this process (tests) once
    // nothing listens there any more.
    const auto stillThere = [&] { return listening ? !listening->isGone() : answersAt(places); };
    QDeadlineTimer deadline(m_handOverLimit);
    std::optional<LocalPeerProcess> woken;
    bool killed = false;
    while (stillThere()) {
        if (listening && wakeIfStopped(*listening, woken))
            deadline = QDeadlineTimer(m_handOverLimit);
        if (deadline.hasExpired()) {
            if (!killed && listening && listening->endForGood()) {
                qCWarning(singleInstanceLog).nospace() << "the copy that no longer held the lock (process " << listening->pid << ") did not quit within "
                                                       << m_handOverLimit.count() << " ms; it had to be killed";
                killed = true;
                deadline = QDeadlineTimer(m_handOverLimit);
                continue;
            }
            m_problem = QStringLiteral("a copy that no longer holds %1 listens where this one would, and did not quit within %2 ms")
                            .arg(m_lockPathName)
                            .arg(m_handOverLimit.count());
            qCCritical(singleInstanceLog).noquote() << "not starting beside the running instance:" << m_problem;
            return false;
        }
        QThread::msleep(lockPollMs);
    }
    if (woken && !killed)
        qCInfo(singleInstanceLog).nospace() << "the instance that was stopped (process " << woken->pid << ") ended after it was woken";
    return true;
}

bool SingleInstance::wakeIfStopped(const LocalPeerProcess& holder, std::optional<LocalPeerProcess>& woken)
{
    // A stopped copy takes no request, and killing it would lose what it has not saved yet.
    // Continued, it reads the request to quit that waits on its socket and ends as any copy
    // asked to quit does, within its own bound: the hand-over limit counts again from then,
    // once; a copy stopped again after that is woken again, without more time.
    if (!holder.isStopped() || !holder.wake())
        return false;
    if (woken == holder)
        return false;
    woken = holder;
    qCWarning(singleInstanceLog).nospace() << "the running instance (process " << holder.pid
                                           << ") was stopped; it was woken and asked to quit, and has "
                                           << m_handOverLimit.count() << " ms to end";
    return true;
}

QString SingleInstance::listenAtFirstPlace(const QStringList& places, QStringList& refusals)
{
    for (const QString& place : places) {
        // The record is a line per field, and a socket's path has no room for a relative one.
        if (!QDir::isAbsolutePath(place) || place.contains(u'\n'))
            continue;
        // The socket file of an instance that crashed would block listen(); one that quit
        // removed its own before letting the lock go. Only the lock's holder listens here.
        QLocalServer::removeServer(place);
        if (m_server->listen(place))
            return place;
        refusals.append(QStringLiteral("%1: %2").arg(place, m_server->errorString()));
    }
    return {};
}

bool SingleInstance::listenSomewhere(bool again)
{
    // Under the mutex: letGo() either comes first, and then nothing is made, or after, and then
    // it removes what was made.
    const std::lock_guard guard(m_placeMutex);
    const int held = m_heldLock.load();
    if (held < 0)
        return false;
    const bool wasListening = m_listening.exchange(false);
    m_server->close();
    m_socketPath.clear();
    const QStringList places = m_socketPlaces();
    QStringList refusals;
    QString place = listenAtFirstPlace(places, refusals);
    if (place.isEmpty()) {
        // Where a place's folder (or the folder it would be made in) changes, it may take one
        // then; what changed before the watch began is seen by the second try.
        QStringList folders;
        for (const QString& candidate : places) {
            const QString folder = QFileInfo(candidate).absolutePath();
            folders << folder << QFileInfo(folder).absolutePath();
        }
        watch(folders);
        refusals.clear();
        place = listenAtFirstPlace(places, refusals);
    }
    const pid_t self = ::getpid();
    const InstanceLockFile::Record record { self, LocalPeerProcess::startTimeOf(self).value_or(0), place, {} };
    if (place.isEmpty()) {
        InstanceLockFile::writeRecord(held, record);
        // Said once, not at every change of a folder watched meanwhile.
        if (wasListening || !again)
            qCWarning(singleInstanceLog).noquote() << "listens on no socket ("
                                                   << (refusals.isEmpty() ? QStringLiteral("no place for one") : refusals.join(QStringLiteral("; ")))
                                                   << "); later starts ask this copy to quit by its process";
        return false;
    }
    const QByteArray path = QFile::encodeName(place);
    const std::optional<struct stat> made = statOfName(path);
    m_socketPath = path;
    m_socketDevice = made ? made->st_dev : 0;
    m_socketInode = made ? made->st_ino : 0;
    m_listening = true;
    if (!InstanceLockFile::writeRecord(held, record))
        qCWarning(singleInstanceLog) << "could not record the socket in" << m_lockPathName << "; later starts reach this copy by its process";
    if (!refusals.isEmpty())
        qCInfo(singleInstanceLog).noquote() << "listens on" << place << "; could not on" << refusals.join(QStringLiteral("; "));
    // Its folder tells when the socket goes (removed alone, or with the folder).
    watch({ QFileInfo(place).absolutePath() });
    if (again)
        QMetaObject::invokeMethod(this, [this] { emit listeningAgain(); }, Qt::QueuedConnection);
    return true;
}

void SingleInstance::watch(const QStringList& folders)
{
    m_socketFolders = folders;
    // The lock's folder too, so that its name taken away is seen; while that folder is gone,
    // the one it would be made in.
    const QString lockFolder = QFileInfo(m_lockPathName).absolutePath();
    QStringList lockFolders { lockFolder };
    if (!QFileInfo(lockFolder).isDir())
        lockFolders.append(QFileInfo(lockFolder).absolutePath());
    // Folders watched already stay watched, so no change between two looks goes unseen.
    QStringList wanted;
    for (const QString& folder : folders + lockFolders) {
        if (!wanted.contains(folder) && QFileInfo(folder).isDir())
            wanted.append(folder);
    }
    QStringList dropped;
    for (const QString& watched : m_watcher->directories()) {
        if (!wanted.contains(watched))
            dropped.append(watched);
    }
    if (!dropped.isEmpty())
        m_watcher->removePaths(dropped);
    bool folderWent = false;
    for (const QString& folder : wanted) {
        if (m_watcher->directories().contains(folder) || m_watcher->addPath(folder))
            continue;
        if (!QFileInfo(folder).isDir())
            folderWent = true;
        else
            qCWarning(singleInstanceLog) << "cannot watch" << folder << "; a socket removed there is not made again, and later starts reach this copy by its process";
    }
    // Gone between the look and the watch: looked at again, once the call has returned.
    if (folderWent)
        QMetaObject::invokeMethod(m_servingContext, [this] {
            lockPlaceChanged();
            socketPlaceChanged();
        }, Qt::QueuedConnection);
}

bool SingleInstance::socketIsStillOurs() const
{
    const std::optional<struct stat> found = statOfName(m_socketPath);
    return found && S_ISSOCK(found->st_mode) && found->st_dev == m_socketDevice && found->st_ino == m_socketInode;
}

void SingleInstance::socketPlaceChanged()
{
    // Any change in the folder, most of them other programs' names: only a socket that is gone
    // (or another file in its place) is made again.
    if (m_heldLock.load() < 0)
        return;
    if (m_listening.load() && socketIsStillOurs())
        return;
    if (m_listening.load())
        qCWarning(singleInstanceLog) << "the socket" << QFile::decodeName(m_socketPath) << "was removed; listening again";
    listenSomewhere(true);
}

void SingleInstance::lockPlaceChanged()
{
    {
        const std::lock_guard guard(m_placeMutex);
        const int held = m_heldLock.load();
        if (held < 0 || InstanceLockFile::isAt(held, m_lockPathName))
            return;
    }
    // Removed, moved or replaced (a link, a pipe, another file) by someone else: a later start
    // would find the name free and run beside this copy. Opened without the mutex, which
    // letGo() takes: the folder's lock may hold the open a moment, and an end waits for nothing.
    const InstanceLockFile::Opened opened = openLockFile(m_lockPathName);
    if (opened.descriptor < 0) {
        if (!std::exchange(m_retakeRefusalSaid, true))
            qCWarning(singleInstanceLog).noquote() << "the lock file was taken away under this copy and cannot be taken again:" << opened.problem;
        watch(m_socketFolders);
        return;
    }
    std::unique_lock guard(m_placeMutex);
    const int held = m_heldLock.load();
    const bool locked = ::flock(opened.descriptor, LOCK_EX | LOCK_NB) == 0;
    if (held < 0 || InstanceLockFile::isAt(held, m_lockPathName)) {
        // Let go meanwhile: a fresh file nobody else has locked goes too.
        if (held < 0 && locked)
            InstanceLockFile::removeIfAt(opened.descriptor, m_lockPath);
        ::close(opened.descriptor);
        return;
    }
    if (!locked) {
        ::close(opened.descriptor);
        guard.unlock();
        // The copy that holds it started after this one: the one launched last runs.
        qCWarning(singleInstanceLog) << "the lock file was taken away under this copy, and a copy started since holds it now; quitting";
        takeQuitRequest();
        return;
    }
    const pid_t self = ::getpid();
    InstanceLockFile::writeRecord(opened.descriptor, { self, LocalPeerProcess::startTimeOf(self).value_or(0),
                                                       m_listening.load() ? QFile::decodeName(m_socketPath) : QString(), {} });
    m_heldLock = opened.descriptor;
    // The file that went keeps no lock of this copy's: a start that opens it, wherever it is
    // now, does not count it.
    ::close(std::exchange(m_lockDescriptor, opened.descriptor));
    guard.unlock();
    m_retakeRefusalSaid = false;
    qCWarning(singleInstanceLog) << "the lock file" << m_lockPathName << "was removed or replaced under this copy; took the lock again";
    // A folder made again is a new one to watch.
    watch(m_socketFolders);
}

void SingleInstance::takeQuitRequest()
{
    if (m_onQuitRequest)
        m_onQuitRequest();
    QMetaObject::invokeMethod(this, [this] { emit quitRequested(); }, Qt::QueuedConnection);
}

bool SingleInstance::forwardURL(const QUrl& url, const QString& lockPath)
{
    if (!isOurURL(url))
        return false;
    const InstanceLockFile::Record record = InstanceLockFile::readRecordAt(lockPath);
    // To the copy that holds the lock, not one over another home whose socket the record names.
    struct stat lock {};
    if (record.socket.isEmpty() || ::lstat(QFile::encodeName(lockPath).constData(), &lock) != 0)
        return false;
    HolderOf holderOf { lock.st_dev, lock.st_ino, 0 };
    if (send(record.socket, "url " + url.toEncoded() + '\n', nullptr, &holderOf))
        return true;
    if (holderOf.refused != 0)
        qCWarning(singleInstanceLog).nospace() << "did not send the URL to " << record.socket << ": the copy that listens there (process "
                                               << holderOf.refused << ") does not hold " << lockPath;
    return false;
}

QUrl SingleInstance::urlArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments[i], QUrl::StrictMode);
        if (isOurURL(url))
            return url;
    }
    return {};
}

bool SingleInstance::send(const QString& socketPath, const QByteArray& line, std::optional<LocalPeerProcess>* peer, HolderOf* holderOf)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    // What is sent (a sign-in's callback address among it) goes to a copy of this user only.
    if (!LocalPeerProcess::isOfThisUser(socket.socketDescriptor())) {
        qCWarning(singleInstanceLog) << "did not send to" << socketPath << ": another user listens there";
        return false;
    }
    if (!LocalPeerProcess::runsThisProgram(socket.socketDescriptor())) {
        qCWarning(singleInstanceLog) << "did not send to" << socketPath << ": another program listens there";
        return false;
    }
    if (holderOf) {
        const std::optional<pid_t> listener = LocalPeerProcess::processOf(socket.socketDescriptor());
        if (!listener || !LocalPeerProcess::holdsLockOn(*listener, holderOf->device, holderOf->inode)) {
            holderOf->refused = listener.value_or(-1);
            socket.abort();
            return false;
        }
    }
    if (peer)
        *peer = LocalPeerProcess::ofSocket(socket.socketDescriptor());
    socket.write(line);
    const bool written = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return written;
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    while (socket->canReadLine())
        handleLine(socket->readLine().trimmed());
    if (socket->bytesAvailable() > maximumLineLength) {
        qCWarning(singleInstanceLog) << "dropped a local connection that sent an over-long line";
        socket->abort();
    }
}

void SingleInstance::handleLine(const QByteArray& line)
{
    // On the socket's thread; the signals are emitted on this object's.
    if (line == "quit") {
        takeQuitRequest();
        return;
    }
    if (line.startsWith("url ")) {
        const QUrl url = QUrl::fromEncoded(line.mid(4), QUrl::StrictMode);
        if (isOurURL(url))
            QMetaObject::invokeMethod(this, [this, url] { emit urlReceived(url); }, Qt::QueuedConnection);
        else
            qCWarning(singleInstanceLog) << "ignored a URL that is not a kestovan URL";
    }
}
