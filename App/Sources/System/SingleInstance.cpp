#include "System/SingleInstance.h"

#include "Logging/Log.h"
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

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QLoggingCategory& singleInstanceLog()
{
    return Log::category(QStringLiteral("App"));
}

// A line longer than this is no message of ours; the connection is dropped.
constexpr qsizetype maximumLineLength = 8192;
constexpr int connectTimeoutMs = 500;
// While waiting for the lock: how often it is tried, and how often the holder is asked to quit
// (again: while several start together, the holder changes).
constexpr int lockPollMs = 20;
constexpr qint64 askAgainMs = 250;

bool isOurURL(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String(SingleInstance::urlScheme);
}

}

SingleInstance::SingleInstance(QString serverName, QObject* parent, std::chrono::milliseconds handOverLimit)
    : QObject(parent), m_serverName(std::move(serverName)), m_handOverLimit(handOverLimit)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                readFrom(socket);
                socket->deleteLater();
            });
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            readFrom(socket);
        }
    });
}

QString SingleInstance::defaultServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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
    m_server.close();
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

bool SingleInstance::tryLock()
{
    if (m_lockDescriptor < 0) {
        const QByteArray path = QFile::encodeName(m_serverName + QStringLiteral(".lock"));
        m_lockDescriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_lockDescriptor < 0)
            return false;
    }
    return ::flock(m_lockDescriptor, LOCK_EX | LOCK_NB) == 0;
}

bool SingleInstance::start()
{
    if (!m_started)
        m_started = takeOver();
    return *m_started;
}

bool SingleInstance::takeOver()
{
    const QDeadlineTimer deadline(m_handOverLimit);
    QElapsedTimer sinceAsked;
    bool asked = false;
    while (!tryLock()) {
        if (m_lockDescriptor < 0) {
            qCWarning(singleInstanceLog) << "cannot open the lock file beside" << m_serverName << ":" << std::strerror(errno);
            return false;
        }
        // The holder listens once it has started; until then there is nobody to ask yet.
        if (!sinceAsked.isValid() || sinceAsked.hasExpired(askAgainMs)) {
            if (send(m_serverName, "quit\n") && !asked) {
                qCInfo(singleInstanceLog) << "asked the running instance to quit";
                asked = true;
            }
            sinceAsked.start();
        }
        if (deadline.hasExpired()) {
            qCWarning(singleInstanceLog) << "the running instance did not quit within" << m_handOverLimit.count()
                                   << "ms; running beside it";
            return false;
        }
        QThread::msleep(lockPollMs);
    }
    // The socket file of an instance that crashed would block listen(); one that quit
    // removed its own before letting the lock go.
    QLocalServer::removeServer(m_serverName);
    if (!m_server.listen(m_serverName)) {
        qCWarning(singleInstanceLog) << "cannot listen on" << m_serverName << ":" << m_server.errorString();
        return false;
    }
    return true;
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

bool SingleInstance::send(const QString& serverName, const QByteArray& line)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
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
    if (line == "quit") {
        emit quitRequested();
        return;
    }
    if (line.startsWith("url ")) {
        const QUrl url = QUrl::fromEncoded(line.mid(4), QUrl::StrictMode);
        if (isOurURL(url))
            emit urlReceived(url);
        else
            qCWarning(singleInstanceLog) << "ignored a URL that is not a kestovan URL";
    }
}
