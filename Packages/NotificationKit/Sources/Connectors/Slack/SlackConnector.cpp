#include "Connectors/Slack/SlackConnector.h"

#include "Connectors/Slack/SlackConfiguration.h"
#include "Connectors/Slack/SlackOAuth.h"
#include "Connectors/Support/AwaitIn.h"
#include "Connectors/Support/NetworkTransport.h"
#include "Connectors/Support/TaskFuture.h"

#include "Defaults/UserDefaults.h"
#include "Keychain/SecretStore.h"
#include "Logging/Log.h"
#include "NotificationModels/ConnectedAccounts.h"
#include "NotificationModels/ConnectorID.h"
#include "NotificationModels/KnownApps.h"
#include "NotificationModels/ViewText.h"

#include <QJsonObject>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <qcoro/qcorofuture.h>

namespace {

const QLoggingCategory& slackConnectorLog()
{
    return Log::category(QStringLiteral("Slack"));
}

SlackConnector* s_sharedOverride = nullptr;

using CallResult = Expected<Done, SlackFailure>;

// The operations run with a copy of the client, kept in their own frames while they wait.
QCoro::Task<CallResult> postReply(SlackAPI api, QString token, SlackConnector::ReplyTarget target, QString text)
{
    auto posted = co_await api.postMessage(token, target.channel, text, target.threadTS);
    if (!posted)
        co_return posted.error();
    co_return Done{};
}

QCoro::Task<CallResult> addReactionCall(SlackAPI api, QString token, QString channel, QString ts, QString name)
{
    const QJsonObject body{{QStringLiteral("channel"), channel}, {QStringLiteral("timestamp"), ts},
                           {QStringLiteral("name"), name}};
    const QString method = QStringLiteral("reactions.add");
    auto reply = co_await api.call(method, token, body, true);
    if (!reply) {
        // The user's reaction is already there: what was asked for holds.
        if (reply.error() == SlackFailure(SlackAPIError::slack(QStringLiteral("already_reacted"))))
            co_return Done{};
        co_return reply.error();
    }
    co_return Done{};
}

QCoro::Task<CallResult> markReadCall(SlackAPI api, QString token, QString channel, QString ts)
{
    CallResult marked = co_await api.markRead(token, channel, ts);
    co_return marked;
}

}

SlackConnector::SlackConnector(KeychainStore keychain, SlackAPI api, ClientID clientID, SessionFactory sessions,
                               const Clock& clock, QObject* parent)
    : AppConnector(parent)
    , m_keychain(std::move(keychain))
    , m_api(std::move(api))
    , m_clientID(std::move(clientID))
    , m_sessions(std::move(sessions))
    , m_clock(clock)
{
    m_keychainThread.setMaxThreadCount(1);
    m_loaded.start();
    QObject::connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == repliesInThreadKey)
            emit repliesInThreadChanged();
    });
    reloadWorkspaces();
}

SlackConnector::~SlackConnector()
{
    // Nothing may resume into this object once it is gone.
    m_keychainThread.waitForDone();
}

SlackConnector& SlackConnector::shared()
{
    if (s_sharedOverride)
        return *s_sharedOverride;
    static SlackConnector* connector = new SlackConnector(
        KeychainStore(keychainService, SecretStore::system()), SlackAPI(NetworkTransport::shared()),
        &SlackConfiguration::clientID, [] { return std::make_unique<BrowserWebAuthSession>(); });
    return *connector;
}

void SlackConnector::setShared(SlackConnector* connector)
{
    s_sharedOverride = connector;
}

QString SlackConnector::id() const
{
    return ConnectorID::slack;
}

QString SlackConnector::appBundleID() const
{
    return KnownApps::slack;
}

QList<ConnectedAccount> SlackConnector::accounts() const
{
    QList<ConnectedAccount> accounts;
    for (const SlackWorkspace& workspace : m_workspaces)
        accounts.append({workspace.teamID, ViewText::line(workspace.teamName), workspace.needsReconnect});
    return accounts;
}

QString SlackConnector::benefitSummary() const
{
    return tr("Reply, react and mark messages as read, even after they leave Notification Center.");
}

QString SlackConnector::addAccountTitle() const
{
    return m_workspaces.isEmpty() ? tr("Connect a workspace") : tr("Add another workspace");
}

bool SlackConnector::repliesInThread() const
{
    return UserDefaults::standard().boolValue(repliesInThreadKey).value_or(false);
}

void SlackConnector::setRepliesInThread(bool enabled)
{
    UserDefaults::standard().setValue(repliesInThreadKey, enabled);
}

// MARK: Workspaces

template <typename Work>
auto SlackConnector::onKeychain(Work work) const
{
    return QtConcurrent::run(&m_keychainThread, [keychain = m_keychain, work = std::move(work)] { return work(keychain); });
}

QCoro::Task<std::optional<SlackCredentials>> SlackConnector::storedCredentials(QString teamID)
{
    // Every awaited thing is named: GCC 12 mishandles temporaries inside a co_await.
    auto reading = awaitIn(this, onKeychain([teamID](const KeychainStore& keychain) { return keychain.read(teamID); }));
    const std::optional<QByteArray> data = co_await reading;
    if (!data)
        co_return std::nullopt;
    co_return SlackCredentials::fromJson(*data).toOptional();
}

QCoro::Task<> SlackConnector::reloadWorkspaces()
{
    const quint64 request = ++m_listsRequested;
    auto listing = awaitIn(this, onKeychain([](const KeychainStore& keychain) {
        QList<QByteArray> found;
        for (const QString& account : keychain.accounts()) {
            if (auto data = keychain.read(account))
                found.append(std::move(*data));
        }
        return found;
    }));
    const QList<QByteArray> items = co_await listing;
    if (request < m_listApplied)
        co_return;
    m_listApplied = request;

    QList<SlackWorkspace> workspaces;
    for (const QByteArray& item : items) {
        // Items that cannot be read or decoded are left out, silently and untouched.
        if (const auto credentials = SlackCredentials::fromJson(item).toOptional())
            workspaces.append({credentials->teamID, credentials->teamName, credentials->isMarkedForReconnect()});
    }
    std::stable_sort(workspaces.begin(), workspaces.end(), [](const SlackWorkspace& a, const SlackWorkspace& b) {
        return QString::localeAwareCompare(a.teamName.toCaseFolded(), b.teamName.toCaseFolded()) < 0;
    });
    if (workspaces != m_workspaces) {
        m_workspaces = workspaces;
        emit accountsChanged();
    }
    QStringList usable;
    for (const ConnectedAccount& account : connectedAccounts())
        usable.append(account.id);
    ConnectedAccounts::set(usable, ConnectorID::slack);
    if (!m_loaded.future().isFinished())
        m_loaded.finish();
}

QCoro::Task<int> SlackConnector::save(SlackCredentials credentials)
{
    auto writing = awaitIn(
        this, onKeychain([data = credentials.toJson(), teamID = credentials.teamID](const KeychainStore& keychain) {
            return keychain.write(data, teamID);
        }));
    const int status = co_await writing;
    if (status != SecretStore::success) {
        qCCritical(slackConnectorLog()).noquote()
            << QStringLiteral("saving Slack workspace %1 failed: %2").arg(credentials.teamID).arg(status);
        setLastError(tr("Kestovan couldn’t save the Slack sign-in to your Keychain (%1).").arg(status));
    }
    QCoro::Task<> reloading = reloadWorkspaces();
    co_await reloading;
    co_return status;
}

// MARK: Actions

std::optional<SlackConnector::ReplyTarget> SlackConnector::replyTarget(const SlackMessageRef& ref,
                                                                       bool repliesInThread)
{
    if (ref.kind() == SlackMessageRef::Kind::saved)
        return std::nullopt;
    const QString channel = ref.itemID();
    if (ref.isThreadReply())
        return ReplyTarget{channel, ref.threadTS()};
    if (repliesInThread && !channel.startsWith(QLatin1Char('D')) && ref.ts())
        return ReplyTarget{channel, ref.ts()};
    return ReplyTarget{channel, std::nullopt};
}

QCoro::Task<SlackActionResult> SlackConnector::reply(QString text, SlackMessageRef ref)
{
    const auto target = replyTarget(ref, repliesInThread());
    if (!target)
        co_return SlackActionResult::notConnected();
    Operation post = [target = *target, text](SlackAPI api, QString token) {
        return postReply(std::move(api), std::move(token), target, text);
    };
    const SlackActionResult result = co_await perform(ref, std::move(post));
    co_return result;
}

QCoro::Task<SlackActionResult> SlackConnector::addReaction(QString slackName, SlackMessageRef ref)
{
    if (ref.kind() == SlackMessageRef::Kind::saved || !ref.ts())
        co_return SlackActionResult::notConnected();
    Operation react = [channel = ref.itemID(), ts = *ref.ts(), slackName](SlackAPI api, QString token) {
        return addReactionCall(std::move(api), std::move(token), channel, ts, slackName);
    };
    const SlackActionResult result = co_await perform(ref, std::move(react));
    co_return result;
}

QCoro::Task<SlackActionResult> SlackConnector::markRead(SlackMessageRef ref)
{
    if (ref.kind() == SlackMessageRef::Kind::saved || !ref.ts())
        co_return SlackActionResult::notConnected();
    Operation mark = [channel = ref.itemID(), ts = *ref.ts()](SlackAPI api, QString token) {
        return markReadCall(std::move(api), std::move(token), channel, ts);
    };
    const SlackActionResult result = co_await perform(ref, std::move(mark));
    co_return result;
}

QFuture<SlackActionResult> SlackConnector::replyFuture(const QString& text, const SlackMessageRef& ref)
{
    return toFuture(reply(text, ref));
}

QFuture<SlackActionResult> SlackConnector::addReactionFuture(const QString& slackName, const SlackMessageRef& ref)
{
    return toFuture(addReaction(slackName, ref));
}

QFuture<SlackActionResult> SlackConnector::markReadFuture(const SlackMessageRef& ref)
{
    return toFuture(markRead(ref));
}

QCoro::Task<SlackActionResult> SlackConnector::perform(SlackMessageRef ref, Operation operation)
{
    const QString teamID = ref.teamID();
    if (!m_loaded.future().isFinished()) {
        auto loading = awaitIn(this, m_loaded.future());
        co_await loading;
    }
    if (!isConnected(teamID))
        co_return SlackActionResult::notConnected();
    const quint64 disconnects = m_disconnects.value(teamID);

    const CredentialsResult credentials = co_await validCredentials(teamID);
    // Disconnected while the token was being refreshed: nothing is sent for it any more.
    if (m_disconnects.value(teamID) != disconnects)
        co_return SlackActionResult::notConnected();

    CallResult outcome;
    if (credentials)
        outcome = co_await operation(m_api, credentials->accessToken);
    else
        outcome = credentials.error();
    if (outcome)
        co_return SlackActionResult::done();

    const auto* apiError = std::get_if<SlackAPIError>(&outcome.error());
    if (!apiError)
        co_return SlackActionResult::failed(asSlackAPIError(outcome.error()));
    qCCritical(slackConnectorLog()).noquote() << QStringLiteral("Slack call failed: %1").arg(apiError->description());
    if (apiError->meansReconnect()) {
        QCoro::Task<> marking = markNeedsReconnect(teamID, disconnects);
        co_await marking;
    }
    co_return SlackActionResult::failed(*apiError);
}

// MARK: Tokens

QCoro::Task<SlackConnector::CredentialsResult> SlackConnector::validCredentials(QString teamID)
{
    QCoro::Task<std::optional<SlackCredentials>> reading = storedCredentials(teamID);
    const auto stored = co_await reading;
    if (!stored)
        co_return SlackFailure(SlackAPIError::slack(QStringLiteral("not_authed")));
    const bool expiresSoon = stored->expiresAt && stored->refreshToken
        && stored->expiresAt->secondsSince(m_clock.now()) < refreshMargin;
    if (!expiresSoon)
        co_return *stored;

    // Join the team's running refresh. The check comes after the keychain read above and
    // nothing suspends between it and the insertion below, so there is never a second one.
    // The entry stays until the refreshed credentials are written: a caller whose read was
    // queued behind that write sees them; one whose read came before finds the entry.
    if (m_refreshes.contains(teamID)) {
        auto running = awaitIn(this, m_refreshes.value(teamID).result);
        CredentialsResult shared = co_await running;
        co_return shared;
    }

    const quint64 disconnects = m_disconnects.value(teamID);
    QPromise<CredentialsResult> promise;
    promise.start();
    const quint64 serial = ++m_refreshSerial;
    m_refreshes.insert(teamID, {promise.future(), serial});

    const QString clientID = m_clientID();
    CredentialsResult result = co_await refresh(*stored, clientID);

    // A workspace disconnected meanwhile stays gone: its refreshed tokens are dropped. The
    // check and the queued write have no suspension between them, so a disconnect's removal
    // of the item is queued after the write.
    if (result && m_disconnects.value(teamID) == disconnects) {
        QCoro::Task<int> saving = save(result.value());
        co_await saving;
    } else {
        // Callers whose keychain reads were queued while the refresh ran have not looked for
        // it yet. A call queued behind their reads returns only after they have, so they still
        // join this refresh instead of starting another (a write does the same on success).
        auto settling = awaitIn(this, onKeychain([](const KeychainStore&) {}));
        co_await settling;
    }
    if (m_refreshes.contains(teamID) && m_refreshes.value(teamID).serial == serial)
        m_refreshes.remove(teamID);
    promise.addResult(result);
    promise.finish();
    co_return result;
}

QCoro::Task<SlackConnector::CredentialsResult> SlackConnector::refresh(SlackCredentials credentials, QString clientID)
{
    if (!credentials.refreshToken)
        co_return SlackFailure(SlackAPIError::slack(QStringLiteral("invalid_refresh_token")));
    HttpRequest request = SlackOAuth::refreshRequest(clientID, *credentials.refreshToken);
    CredentialsResult refreshed = co_await requestCredentials(std::move(request), std::move(credentials));
    co_return refreshed;
}

QCoro::Task<SlackConnector::CredentialsResult> SlackConnector::requestCredentials(HttpRequest request,
                                                                                  std::optional<SlackCredentials> previous)
{
    auto response = co_await m_api.send(request, false);
    if (!response)
        co_return SlackFailure(response.error());
    if (response->status != 200)
        co_return SlackFailure(SlackAPIError::http(response->status));
    co_return SlackOAuth::credentials(response->body, previous, m_clock.now());
}

QCoro::Task<> SlackConnector::markNeedsReconnect(QString teamID, quint64 disconnects)
{
    QCoro::Task<std::optional<SlackCredentials>> reading = storedCredentials(teamID);
    auto credentials = co_await reading;
    // A disconnect since the action started has removed (or is removing) the item: writing
    // it again would bring the workspace back.
    if (!credentials || m_disconnects.value(teamID) != disconnects)
        co_return;
    credentials->needsReconnect = true;
    QCoro::Task<int> saving = save(*credentials);
    co_await saving;
}

// MARK: Disconnecting

QCoro::Task<> SlackConnector::disconnect(QString teamID)
{
    m_disconnects[teamID] += 1;
    m_refreshes.remove(teamID);
    QCoro::Task<std::optional<SlackCredentials>> reading = storedCredentials(teamID);
    const auto credentials = co_await reading;
    if (credentials) {
        // Slack is told when it can be; the workspace goes away here either way.
        const QString method = QStringLiteral("auth.revoke");
        const QJsonObject noArguments;
        co_await m_api.call(method, credentials->accessToken, noArguments, false);
    }
    auto removing = awaitIn(this, onKeychain([teamID](const KeychainStore& keychain) { keychain.remove(teamID); }));
    co_await removing;
    m_refreshes.remove(teamID);
    QCoro::Task<> reloading = reloadWorkspaces();
    co_await reloading;
}

// MARK: Sign-in state

void SlackConnector::setConnecting(bool connecting)
{
    if (m_isConnecting == connecting)
        return;
    m_isConnecting = connecting;
    emit isConnectingChanged();
}

void SlackConnector::setLastError(std::optional<QString> text)
{
    if (m_lastError == text)
        return;
    m_lastError = std::move(text);
    emit lastErrorChanged();
}

void SlackConnector::cancelConnect()
{
    if (m_authSession)
        m_authSession->cancel();
}
