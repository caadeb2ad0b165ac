#pragma once

#include "Connectors/Slack/KeychainStore.h"
#include "Connectors/Slack/SlackAPI.h"
#include "Connectors/Slack/SlackActionResult.h"
#include "Connectors/Slack/SlackCredentials.h"
#include "Connectors/Support/AppConnector.h"
#include "Connectors/Support/WebAuthSession.h"

#include "Clock/Clock.h"
#include "NotificationModels/SlackMessageRef.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// One connected Slack team.
struct SlackWorkspace {
    QString teamID; // also the keychain account of its credentials
    QString teamName;
    bool needsReconnect = false;

    friend bool operator==(const SlackWorkspace&, const SlackWorkspace&) = default;
};

// The Slack connector: answers, reacts to and marks read Slack messages of connected
// workspaces through the Web API, keeps each workspace's sign-in in the keychain, refreshes
// tokens shortly before they expire (one refresh per team, shared by every caller), marks
// workspaces whose sign-in Slack rejects, and signs workspaces in through the browser.
// GUI thread only. Every keychain call runs on a worker thread of its own, in the order the
// calls were made (the secret service can block for as long as an unlock prompt is open);
// the actions suspend while they wait for the keychain or for Slack.
class SlackConnector final : public AppConnector {
    Q_OBJECT
    Q_PROPERTY(bool repliesInThread READ repliesInThread WRITE setRepliesInThread NOTIFY repliesInThreadChanged)

public:
    using ClientID = std::function<QString()>;
    using SessionFactory = std::function<std::unique_ptr<WebAuthSession>()>;

    // Token lifetimes below this many seconds are refreshed before use.
    static constexpr double refreshMargin = 300;
    static inline const QString keychainService = QStringLiteral("com.kestovan.connectors.slack");
    static inline const QString repliesInThreadKey = QStringLiteral("slack.repliesInThread");

    // Starts loading the workspace list from the keychain.
    SlackConnector(KeychainStore keychain, SlackAPI api, ClientID clientID, SessionFactory sessions,
                   const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~SlackConnector() override;

    // The process's connector over the desktop's secret service and the shared network.
    static SlackConnector& shared();
    // Replaces the process's connector (tests, the sample run); nullptr restores the default.
    static void setShared(SlackConnector* connector);

    // AppConnector
    QString id() const override;
    QString appName() const override { return QStringLiteral("Slack"); }
    QString appBundleID() const override;
    bool isAvailable() const override { return !m_clientID().isEmpty(); }
    QList<ConnectedAccount> accounts() const override;
    bool isConnecting() const override { return m_isConnecting; }
    std::optional<QString> lastError() const override { return m_lastError; }
    QString benefitSummary() const override;
    QString addAccountTitle() const override;
    QCoro::Task<> connect() override;
    QCoro::Task<> disconnect(QString teamID) override;

    // Ends a sign-in that waits for the browser, as cancelled.
    Q_INVOKABLE void cancelConnect();

    const QList<SlackWorkspace>& workspaces() const { return m_workspaces; }
    // Finishes once the first workspace list has been read from the keychain; until then the
    // list is empty and actions wait for it.
    QFuture<void> workspacesLoaded() const { return m_loaded.future(); }

    // "slack.repliesInThread", false when absent; read at every reply.
    bool repliesInThread() const;
    void setRepliesInThread(bool enabled);

    // The actions the action service routes Slack messages to.
    QCoro::Task<SlackActionResult> reply(QString text, SlackMessageRef ref);
    QCoro::Task<SlackActionResult> addReaction(QString slackName, SlackMessageRef ref);
    QCoro::Task<SlackActionResult> markRead(SlackMessageRef ref);
    // The same, as futures that finish on the GUI thread.
    QFuture<SlackActionResult> replyFuture(const QString& text, const SlackMessageRef& ref);
    QFuture<SlackActionResult> addReactionFuture(const QString& slackName, const SlackMessageRef& ref);
    QFuture<SlackActionResult> markReadFuture(const SlackMessageRef& ref);

    struct ReplyTarget {
        QString channel;
        std::optional<QString> threadTS;
        friend bool operator==(const ReplyTarget&, const ReplyTarget&) = default;
    };
    // Where a reply goes: into a thread the message belongs to; under a top-level message
    // when the preference says so (never in a direct message); else into the conversation.
    static std::optional<ReplyTarget> replyTarget(const SlackMessageRef& ref, bool repliesInThread);

signals:
    void repliesInThreadChanged();

private:
    using Operation = std::function<QCoro::Task<Expected<Done, SlackFailure>>(const SlackAPI&, QString token)>;
    using CredentialsResult = Expected<SlackCredentials, SlackFailure>;

    // Runs `work` with the keychain on the keychain's worker thread.
    template <typename Work>
    auto onKeychain(Work work) const;
    QCoro::Task<> reloadWorkspaces();
    QCoro::Task<int> save(SlackCredentials credentials);
    QCoro::Task<std::optional<SlackCredentials>> storedCredentials(QString teamID);
    QCoro::Task<SlackActionResult> perform(SlackMessageRef ref, Operation operation);
    QCoro::Task<CredentialsResult> validCredentials(QString teamID);
    QCoro::Task<CredentialsResult> refresh(SlackCredentials credentials, QString clientID);
    // Sends a token request and reads its reply into credentials (`previous` fills what it leaves out).
    QCoro::Task<CredentialsResult> requestCredentials(HttpRequest request, std::optional<SlackCredentials> previous);
    // `disconnects` is the team's disconnect count when the failing action started.
    QCoro::Task<> markNeedsReconnect(QString teamID, quint64 disconnects);
    void setConnecting(bool connecting);
    void setLastError(std::optional<QString> text);

    KeychainStore m_keychain;
    SlackAPI m_api;
    ClientID m_clientID;
    SessionFactory m_sessions;
    const Clock& m_clock;

    QList<SlackWorkspace> m_workspaces;
    QPromise<void> m_loaded;
    // Lists are applied in the order they were read; an older one never replaces a newer one.
    quint64 m_listsRequested = 0;
    quint64 m_listApplied = 0;
    bool m_isConnecting = false;
    std::optional<QString> m_lastError;
    // The token refresh in flight of each team, shared by every caller that needs it.
    struct RunningRefresh {
        QFuture<CredentialsResult> result;
        quint64 serial = 0;
    };
    QHash<QString, RunningRefresh> m_refreshes;
    quint64 m_refreshSerial = 0;
    // Bumped by every disconnect of a team: work started before it must not bring the team back.
    QHash<QString, quint64> m_disconnects;
    std::unique_ptr<WebAuthSession> m_authSession;
    // Last, so it is destroyed first: its destructor waits for the keychain calls under way.
    // One thread: a read queued after a write sees what was written.
    mutable QThreadPool m_keychainThread;
};
