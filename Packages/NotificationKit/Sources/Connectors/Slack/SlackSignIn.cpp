// The sign-in of a Slack workspace: OAuth 2.0 with PKCE through the browser, then the code
// exchange and the keychain item.
#include "Connectors/Slack/SlackConnector.h"

#include "Connectors/Slack/SlackConfiguration.h"
#include "Connectors/Slack/SlackOAuth.h"

#include "Keychain/SecretStore.h"
#include "Logging/Log.h"

#include <QTimer>

namespace {

const QLoggingCategory& slackSignInLog()
{
    return Log::category(QStringLiteral("Slack"));
}

QString tryAgainText()
{
    return SlackConnector::tr("Connecting to Slack didn’t work. Try again.");
}

QString unreachableText()
{
    return SlackConnector::tr("Slack couldn’t be reached. Check your connection and try again.");
}

// The user's text for a failed token exchange.
QString messageFor(const SlackFailure& failure)
{
    // An undecodable reply has no API error to quote, so it gets the general text; its details go
    // only to the log.
    const auto* error = std::get_if<SlackAPIError>(&failure);
    if (!error)
        return tryAgainText();
    switch (error->kind()) {
    case SlackAPIError::Kind::slack:
        return SlackConnector::tr("Slack refused the connection (%1).").arg(error->text());
    case SlackAPIError::Kind::http:
    case SlackAPIError::Kind::network:
        return unreachableText();
    // Rate limiting has no text of its own and leaves the switch for the general one below.
    case SlackAPIError::Kind::rateLimited:
        break;
    }
    return tryAgainText();
}

// Words a failure for the log, keeping details that messageFor() leaves out. std::get throws when
// the failure holds neither of the two types named here, so a further kind of failure would need
// its own branch ahead of it.
QString failureDescription(const SlackFailure& failure)
{
    if (const auto* error = std::get_if<SlackAPIError>(&failure))
        return error->description();
    return QStringLiteral("undecodable token reply: %1").arg(std::get<SlackUndecodableReply>(failure).description);
}

void logConnectFailure(const QString& description)
{
    qCCritical(slackSignInLog()).noquote() << QStringLiteral("Slack connect failed: %1").arg(description);
}

}

// Runs one sign-in from the browser page to the stored credentials. Failures set lastError and
// carry on instead of returning, so every outcome past the guard reaches the clean-up at the end.
// An early co_return in between would leave the connecting state set, and the guard would then
// refuse each later call.
QCoro::Task<> SlackConnector::connect()
{
    if (!isAvailable() || m_isConnecting)
        co_return;
    // Set before the first co_await, because a second call can arrive while this one is suspended.
    setConnecting(true);
    setLastError(std::nullopt);

    // Both values must last for the whole sign-in: the callback is checked against the same state
    // that went into the authorize URL, and the code exchange needs the same PKCE pair.
    const PKCE pkce(PKCE::randomURLSafeString(48));
    const QString state = PKCE::randomURLSafeString(16);
    m_authSession = m_sessions();
    const QUrl authorize = SlackOAuth::authorizeURL(m_clientID(), state, pkce);

    const WebAuthSession::Result callback
        = co_await m_authSession->start(authorize, SlackConfiguration::callbackScheme);
    std::optional<SlackCredentials> credentials;
    if (!callback) {
        const WebAuthSession::Failure& failure = callback.error();
        // A cancelled sign-in is not an error: lastError stays cleared and nothing is logged.
        if (failure.kind != WebAuthSession::Failure::Kind::cancelled) {
            logConnectFailure(failure.kind == WebAuthSession::Failure::Kind::couldNotStart
                                  ? QStringLiteral("couldNotStart")
                                  : failure.description);
            setLastError(tryAgainText());
        }
    } else if (const auto code = SlackOAuth::code(callback.value(), state); !code) {
        if (code.error().kind == SlackOAuth::CallbackError::Kind::denied) {
            setLastError(tr("Slack access wasn’t allowed."));
        } else {
            logConnectFailure(code.error().kind == SlackOAuth::CallbackError::Kind::stateMismatch
                                  ? QStringLiteral("stateMismatch")
                                  : QStringLiteral("missingCode"));
            setLastError(tryAgainText());
        }
    } else {
        HttpRequest exchange = SlackOAuth::codeExchangeRequest(m_clientID(), code.value(), pkce);
        CredentialsResult made = co_await requestCredentials(std::move(exchange), std::nullopt);
        if (made) {
            credentials = std::move(made).value();
        } else {
            logConnectFailure(failureDescription(made.error()));
            setLastError(messageFor(made.error()));
        }
    }

    // The workspace counts as connected only once its sign-in is kept; a failed write has
    // been logged and shown by save().
    int saved = SecretStore::success;
    // Without credentials `saved` keeps its initial success value, which is why the check below
    // tests both.
    if (credentials) {
        QCoro::Task<int> saving = save(*credentials);
        saved = co_await saving;
    }
    if (credentials && saved == SecretStore::success)
        qCInfo(slackSignInLog()).noquote() << QStringLiteral("connected Slack workspace %1").arg(credentials->teamID);

    setConnecting(false);
    // Released once the event loop runs again: this may be running inside the session's
    // own callback.
    QTimer::singleShot(0, [finished = std::shared_ptr<WebAuthSession>(std::move(m_authSession))] {});
}
