#include "ConnectorFixture.h"

#include "Defaults/UserDefaults.h"
#include "NotificationModels/ConnectedAccounts.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>

void WatchedSecretStore::enter()
{
    QMutexLocker lock(&m_mutex);
    ++m_calls;
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        ++m_callsOnGuiThread;
    ++m_waiting;
    while (m_held)
        m_released.wait(&m_mutex);
    --m_waiting;
}

std::optional<QByteArray> WatchedSecretStore::read(const QString& service, const QString& account)
{
    enter();
    return m_store.read(service, account);
}

int WatchedSecretStore::write(const QString& service, const QString& account, const QByteArray& secret)
{
    enter();
    return m_store.write(service, account, secret);
}

SecretStore::Listing WatchedSecretStore::accounts(const QString& service)
{
    enter();
    return m_store.accounts(service);
}

void WatchedSecretStore::remove(const QString& service, const QString& account)
{
    enter();
    m_store.remove(service, account);
}

void WatchedSecretStore::hold()
{
    QMutexLocker lock(&m_mutex);
    m_held = true;
}

void WatchedSecretStore::release()
{
    QMutexLocker lock(&m_mutex);
    m_held = false;
    m_released.wakeAll();
}

int WatchedSecretStore::waiting() const
{
    QMutexLocker lock(&m_mutex);
    return m_waiting;
}

int WatchedSecretStore::callsOnGuiThread() const
{
    QMutexLocker lock(&m_mutex);
    return m_callsOnGuiThread;
}

int WatchedSecretStore::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

ConnectorFixture::ConnectorFixture()
{
    recreate();
}

ConnectorFixture::~ConnectorFixture()
{
    keychain.release();
    SlackConnector::setShared(nullptr);
}

void ConnectorFixture::recreate()
{
    SlackConnector::setShared(nullptr);
    connector = std::make_unique<SlackConnector>(
        KeychainStore(SlackConnector::keychainService, keychain), stub.api(), [this] { return clientID; },
        [this] { return std::make_unique<ScriptedWebAuthSession>(signInScript, &startedSignIns); }, clock);
    SlackConnector::setShared(connector.get());
    waitForFinished(connector->workspacesLoaded());
}

SlackCredentials ConnectorFixture::store(const QString& teamID, const QString& teamName, const QString& token,
                                         std::optional<double> expiresInSeconds, std::optional<QString> refreshToken,
                                         bool needsReconnect)
{
    SlackCredentials credentials{teamID, teamName, QStringLiteral("U1"), token, refreshToken, std::nullopt,
                                 {QStringLiteral("chat:write")}, std::nullopt};
    if (expiresInSeconds)
        credentials.expiresAt = clock.now().addingSeconds(*expiresInSeconds);
    if (needsReconnect)
        credentials.needsReconnect = true;
    secrets.write(SlackConnector::keychainService, teamID, credentials.toJson());
    recreate();
    return credentials;
}

std::optional<SlackCredentials> ConnectorFixture::stored(const QString& teamID)
{
    const auto data = secrets.read(SlackConnector::keychainService, teamID);
    return data ? SlackCredentials::fromJson(*data).toOptional() : std::nullopt;
}

QStringList ConnectorFixture::accountIDsDefault() const
{
    return UserDefaults::standard()
        .stringListValue(ConnectedAccounts::defaultsKey(QStringLiteral("slack")))
        .value_or(QStringList{QStringLiteral("<absent>")});
}

SlackMessageRef messageRef(const QString& teamID, const QString& channel, std::optional<QString> ts,
                           std::optional<QString> threadTS)
{
    return SlackMessageRef(teamID, SlackMessageRef::Kind::message, channel, std::move(ts), std::move(threadTS));
}

SlackMessageRef savedRef(const QString& teamID)
{
    return SlackMessageRef(teamID, SlackMessageRef::Kind::saved, QStringLiteral("Sa1"),
                           QStringLiteral("1700000000.000100"), std::nullopt);
}

namespace {
QMutex logMutex;
QStringList logLines;
}

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&logMutex);
        logLines.clear();
    }
    QLoggingCategory::setFilterRules(QStringLiteral("com.kestovan.app.*.debug=true"));
    m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        QMutexLocker lock(&logMutex);
        logLines.append(QString::fromLatin1(context.category ? context.category : "default") + QStringLiteral(": ")
                        + message);
    });
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&logMutex);
    return logLines;
}

bool LogCapture::contains(const QString& text) const
{
    const QStringList all = lines();
    return std::any_of(all.begin(), all.end(), [&](const QString& line) { return line.contains(text); });
}
