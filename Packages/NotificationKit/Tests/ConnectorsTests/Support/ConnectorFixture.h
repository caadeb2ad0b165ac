#pragma once

#include "StubSlack.h"

#include "Connectors/Slack/SlackConnector.h"
#include "Connectors/Slack/SlackOAuth.h"

#include "Keychain/InMemorySecretStore.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QMutex>
#include <QUrlQuery>
#include <QWaitCondition>

// A web sign-in that answers from a script: the script sees the authorize URL and returns
// the callback URL or a failure.
class ScriptedWebAuthSession final : public WebAuthSession {
public:
    using Script = std::function<Result(const QUrl& authorize)>;
    explicit ScriptedWebAuthSession(Script script, QList<QUrl>* started)
        : m_script(std::move(script)), m_started(started) {}

    QCoro::Task<Result> start(QUrl url, QString) override
    {
        m_started->append(url);
        co_return m_script(url);
    }
    void cancel() override {}

private:
    Script m_script;
    QList<QUrl>* m_started;
};

// The connector's view of the in-memory keychain: counts calls made on the GUI thread, and
// can hold every call until released, as a keyring that shows an unlock prompt does.
class WatchedSecretStore final : public SecretStore {
public:
    explicit WatchedSecretStore(SecretStore& store) : m_store(store) {}

    std::optional<QByteArray> read(const QString& service, const QString& account) override;
    int write(const QString& service, const QString& account, const QByteArray& secret) override;
    Listing accounts(const QString& service) override;
    void remove(const QString& service, const QString& account) override;

    void hold();
    void release();
    // Calls that have arrived while held and wait.
    int waiting() const;
    int callsOnGuiThread() const;
    int calls() const;

private:
    void enter();

    SecretStore& m_store;
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    bool m_held = false;
    int m_waiting = 0;
    int m_calls = 0;
    int m_callsOnGuiThread = 0;
};

// A Slack connector over a stub server, an in-memory keychain, a fixed clock and a scripted
// sign-in; it is the process's shared connector while the fixture lives.
struct ConnectorFixture {
    StubSlack stub;
    InMemorySecretStore secrets;
    WatchedSecretStore keychain{secrets};
    FixedClock clock{Date{800000000}};
    QString clientID = QStringLiteral("123.456");
    ScriptedWebAuthSession::Script signInScript;
    QList<QUrl> startedSignIns;
    std::unique_ptr<SlackConnector> connector;

    ConnectorFixture();
    ~ConnectorFixture();

    // Stores credentials as a sign-in would have, then rebuilds the connector's list.
    SlackCredentials store(const QString& teamID, const QString& teamName, const QString& token,
                           std::optional<double> expiresInSeconds = std::nullopt,
                           std::optional<QString> refreshToken = std::nullopt, bool needsReconnect = false);
    // Recreates the connector and waits until it has loaded its workspaces from the keychain.
    void recreate();
    std::optional<SlackCredentials> stored(const QString& teamID);
    QStringList accountIDsDefault() const;
};

// A Slack message reference: kind message unless `saved`.
SlackMessageRef messageRef(const QString& teamID, const QString& channel, std::optional<QString> ts,
                           std::optional<QString> threadTS = std::nullopt);
SlackMessageRef savedRef(const QString& teamID);

// Collects every message logged while it lives, with debug output of every category on.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString& text) const;

private:
    QtMessageHandler m_previous;
};

// Runs the event loop until the future finishes.
template <typename T>
void waitForFinished(QFuture<T> future)
{
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec();
    }
}

// The result of a future, running the event loop until it finishes.
template <typename T>
T resultOf(QFuture<T> future)
{
    waitForFinished(future);
    return future.result();
}
