#pragma once

#include "Connectors/Slack/PKCE.h"
#include "Connectors/Slack/SlackAPIError.h"
#include "Connectors/Slack/SlackCredentials.h"
#include "Connectors/Support/HttpExchange.h"

#include <QList>
#include <QPair>
#include <QUrl>

#include <optional>

// The messages of the Slack sign-in: the authorize URL, the callback, the token requests
// and the token reply. Pure functions.
namespace SlackOAuth {

inline constexpr int tokenRequestTimeoutMilliseconds = 60000;

struct CallbackError {
    enum class Kind { denied, stateMismatch, missingCode };
    Kind kind = Kind::stateMismatch;
    QString slackError; // denied: the callback's "error" value, possibly empty

    friend bool operator==(const CallbackError&, const CallbackError&) = default;
};

// The authorize URL with exactly the seven query items, in order.
QUrl authorizeURL(const QString& clientID, const QString& state, const PKCE& pkce);

// The authorization code of a callback URL. An "error" value wins over everything else; a
// "state" that is missing or not exactly `expectedState` is a mismatch; an empty code is
// missing. Only the first item of a name counts.
Expected<QString, CallbackError> code(const QUrl& callback, const QString& expectedState);

using FormFields = QList<QPair<QString, QString>>;
// A form POST to "oauth.v2.access": fields sorted by name, every "+" sent as "%2B".
HttpRequest formRequest(FormFields fields);
HttpRequest codeExchangeRequest(const QString& clientID, const QString& code, const PKCE& pkce);
HttpRequest refreshRequest(const QString& clientID, const QString& refreshToken);

// Percent-encodes a query name or value: only letters, digits and "-._~:/,?@!$'()*;" stay.
QByteArray encodeQueryComponent(const QString& text);

// Credentials from a token reply. `previous` supplies the team, user and scopes the reply
// leaves out, and the refresh token when the reply brings no new one: the one issued
// before stays valid until replaced.
Expected<SlackCredentials, SlackFailure> credentials(const QByteArray& body,
                                                     const std::optional<SlackCredentials>& previous, Date now);

}
