#include "System/SingleInstance.h"

#include "Logging/Log.h"
#include "System/InstanceLockFile.h"
#include "Paths/Paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/file.h>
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
// How often in a row a lock may turn out to be that of a file removed meanwhile (each copy that
// ends removes its own) before start() gives up.
constexpr int staleLockRetries = 8;

bool isOurURL(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String(SingleInstance::urlScheme);
}

}

SingleInstance::SingleInstance(QString serverName, QObject* parent, std::chrono::milliseconds handOverLimit)
    : QObject(parent)
    , m_serverName(std::move(serverName))
    , m_lockPath(QFile::encodeName(m_serverName + QStringLiteral(".lock")))
    , m_socketPath(QFile::encodeName(m_serverName))
    , m_handOverLimit(handOverLimit)
{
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
    m_serving.setObjectName(QStringLiteral("single-instance"));
    m_servingContext->moveToThread(&m_serving);
    connect(&m_serving, &QThread::finished, m_servingContext, &QObject::deleteLater);
    m_serving.start();
}

QString SingleInstance::defaultServerName()
{
    // The runtime folder is the user's alone; without one (or with one another user made),
    // the program's own temporary folder, so nobody else can listen under the name first.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = Paths::temporary();
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = QStringLiteral("kestovan-%1").arg(::getuid());
    if (const QString root = Paths::root(); !root.isEmpty()) {
        // Hashed: a socket path has a short length limit, and roots can be long.
        const QString path = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
        name += u'-' + QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    }
    return QDir(folder).filePath(name);
}

SingleInstance::~SingleInstance()
{
    // The socket file goes while the lock is still held: it is this instance's own.
    QMetaObject::invokeMethod(m_servingContext, [this] { m_server->close(); }, Qt::BlockingQueuedConnection);
    m_serving.quit();
    m_serving.wait();
    letGo();
    m_lockWait.reset();
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

bool SingleInstance::tryLock()
{
    for (int stale = 0; stale < staleLockRetries; ++stale) {
        if (m_lockDescriptor < 0) {
            const InstanceLockFile::Opened opened = InstanceLockFile::open(QFile::decodeName(m_lockPath));
            if (opened.descriptor < 0) {
                m_lockProblem = opened.problem;
                return false;
            }
            m_lockDescriptor = opened.descriptor;
        }
        if (::flock(m_lockDescriptor, LOCK_EX | LOCK_NB) != 0)
            return false;
        if (InstanceLockFile::isAt(m_lockDescriptor, QFile::decodeName(m_lockPath))) {
            m_heldLock = m_lockDescriptor;
            return true;
        }
        // The copy that held it ended and removed its file: that lock is nobody's. The file
        // at the name now (or a fresh one) is the one that counts.
        ::close(std::exchange(m_lockDescriptor, -1));
    }
    m_lockProblem = QStringLiteral("%1 kept being removed while it was locked").arg(QFile::decodeName(m_lockPath));
    return false;
}

void SingleInstance::letGo() noexcept
{
    const int descriptor = m_heldLock.exchange(-1);
    if (descriptor < 0)
        return;
    // Only the holder of the lock listens, so the socket at the name is this instance's own.
    if (m_listening.load())
        ::unlink(m_socketPath.constData());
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
    bool asked = false;
    // The process that listened when last asked: the one to end if it never lets go.
    std::optional<LocalPeerProcess> holder;
    // The holder that was found stopped and woken, once.
    std::optional<LocalPeerProcess> woken;
    while (!tryLock()) {
        if (m_lockDescriptor < 0) {
            qCCritical(singleInstanceLog).noquote() << "no usable single-instance lock:" << m_lockProblem;
            return false;
        }
        // The holder listens once it has started; until then there is nobody to ask yet.
        if (!sinceAsked.isValid() || sinceAsked.hasExpired(askAgainMs)) {
            std::optional<LocalPeerProcess> listening;
            if (send(m_serverName, "quit\n", &listening) && !asked) {
                qCInfo(singleInstanceLog) << "asked the running instance to quit";
                asked = true;
            }
            if (listening)
                holder = listening;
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
                holder.reset();
                deadline = QDeadlineTimer(m_handOverLimit);
                continue;
            }
            qCWarning(singleInstanceLog) << "the running instance did not quit within" << m_handOverLimit.count()
                                         << "ms; running beside it until it is gone";
            waitForTheOtherToGo();
            return false;
        }
        QThread::msleep(lockPollMs);
    }
    if (woken)
        qCInfo(singleInstanceLog).nospace() << "the instance that was stopped (process " << woken->pid << ") ended after it was woken";
    return listen();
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

bool SingleInstance::listen()
{
    bool listening = false;
    QString error;
    QMetaObject::invokeMethod(
        m_servingContext,
        [&] {
            // The socket file of an instance that crashed would block listen(); one that quit
            // removed its own before letting the lock go.
            QLocalServer::removeServer(m_serverName);
            listening = m_server->listen(m_serverName);
            error = m_server->errorString();
        },
        Qt::BlockingQueuedConnection);
    m_listening = listening;
    if (!listening)
        qCWarning(singleInstanceLog) << "cannot listen on" << m_serverName << ":" << error;
    return listening;
}

void SingleInstance::waitForTheOtherToGo()
{
    if (m_lockDescriptor < 0)
        return;
    m_lockWait = std::make_unique<LockWait>(std::exchange(m_lockDescriptor, -1), this,
                                            [this](int descriptor) { lockedAfterWaiting(descriptor); });
}

void SingleInstance::lockedAfterWaiting(int descriptor)
{
    m_lockDescriptor = descriptor;
    if (InstanceLockFile::isAt(descriptor, QFile::decodeName(m_lockPath))) {
        m_heldLock = descriptor;
    } else {
        // The copy beside ended and removed its file; a copy started since may hold a fresh one.
        ::close(std::exchange(m_lockDescriptor, -1));
        if (!tryLock()) {
            if (m_lockDescriptor >= 0)
                waitForTheOtherToGo();
            else
                qCCritical(singleInstanceLog).noquote() << "no usable single-instance lock:" << m_lockProblem;
            return;
        }
    }
    if (!listen())
        return;
    qCInfo(singleInstanceLog) << "the instance beside this one is gone; this one took over";
    emit becameTheRunningInstance();
}

bool SingleInstance::forwardURL(const QUrl& url, const QString& serverName)
{
    if (!isOurURL(url))
        return false;
    return send(serverName, "url " + url.toEncoded() + '\n');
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

bool SingleInstance::send(const QString& serverName, const QByteArray& line, std::optional<LocalPeerProcess>* peer)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    // What is sent (a sign-in's callback address among it) goes to a copy of this user only.
    if (!LocalPeerProcess::isOfThisUser(socket.socketDescriptor())) {
        qCWarning(singleInstanceLog) << "did not send to" << serverName << ": another user listens there";
        return false;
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
        if (m_onQuitRequest)
            m_onQuitRequest();
        QMetaObject::invokeMethod(this, [this] { emit quitRequested(); }, Qt::QueuedConnection);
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
