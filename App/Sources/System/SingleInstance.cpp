#include "System/SingleInstance.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QLoggingCategory& logCategory()
{
    return Log::category(QStringLiteral("App"));
}

// A line longer than this is no message of ours; the connection is dropped.
constexpr qsizetype maximumLineLength = 8192;
constexpr int connectTimeoutMs = 500;

bool isOurURL(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String(SingleInstance::urlScheme);
}

}

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), m_serverName(std::move(serverName))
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

bool SingleInstance::start()
{
    if (send(m_serverName, "quit\n"))
        qCInfo(logCategory) << "asked the running instance to quit";
    // The socket file of an instance that is quitting (or has crashed) would block listen().
    QLocalServer::removeServer(m_serverName);
    if (!m_server.listen(m_serverName)) {
        qCWarning(logCategory) << "cannot listen on" << m_serverName << ":" << m_server.errorString();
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
        qCWarning(logCategory) << "dropped a local connection that sent an over-long line";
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
            qCWarning(logCategory) << "ignored a URL that is not a kestovan URL";
    }
}
