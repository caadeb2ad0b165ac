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
// GUI thread only; the actions suspend only while they wait for Slack.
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

    // Loads the workspace list at once.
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

    void reloadWorkspaces();
    int save(const SlackCredentials& credentials);
    std::optional<SlackCredentials> storedCredentials(const QString& teamID) const;
    QCoro::Task<SlackActionResult> perform(SlackMessageRef ref, Operation operation);
    QCoro::Task<CredentialsResult> validCredentials(QString teamID);
    QCoro::Task<CredentialsResult> refresh(SlackCredentials credentials, QString clientID);
    // Sends a token request and reads its reply into credentials (`previous` fills what it leaves out).
    QCoro::Task<CredentialsResult> requestCredentials(HttpRequest request, std::optional<SlackCredentials> previous);
    void markNeedsReconnect(const QString& teamID);
    void setConnecting(bool connecting);
    void setLastError(std::optional<QString> text);

    KeychainStore m_keychain;
    SlackAPI m_api;
    ClientID m_clientID;
    SessionFactory m_sessions;
    const Clock& m_clock;

    QList<SlackWorkspace> m_workspaces;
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
};
