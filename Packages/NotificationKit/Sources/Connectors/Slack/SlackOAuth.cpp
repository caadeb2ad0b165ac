/*
 * Builds the sign-in and token requests and interprets what comes back, without keeping state
 * between calls. A sign-in first opens the authorize URL, then takes the code out of the callback,
 * exchanges it in a form request and turns the reply body into credentials; a refresh enters at
 * the form request and passes the old credentials along to fill gaps. The state and PKCE values
 * must be the same ones throughout a sign-in, because the callback is compared with the state and
 * the exchange sends the verifier behind the challenge. Failures are returned as values, split
 * into callback errors, undecodable replies and Slack error codes.
 */
#include "Connectors/Slack/SlackOAuth.h"

#include "Connectors/Slack/SlackConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace SlackOAuth {

namespace {

using Items = QList<QPair<QString, QString>>;

// Names and values are encoded before joining, so a separator inside a value cannot split it: the
// pair x and "a&b=c" becomes x=a%26b%3Dc.
QByteArray encodeItems(const Items& items)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : items)
        pairs.append(encodeQueryComponent(name) + '=' + encodeQueryComponent(value));
    return pairs.join('&');
}

// Query items of a URL, decoded; an item without "=" has no value.
QList<QPair<QString, std::optional<QString>>> queryItems(const QUrl& url)
{
    QList<QPair<QString, std::optional<QString>>> items;
    if (!url.hasQuery())
        return items;
    // The query stays encoded until it has been split; decoding first would turn a %26 or %3D
    // inside a value into a separator.
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    for (const QByteArray& item : query.split('&')) {
        // Only the first "=" separates, so "code=a=b" gives the value "a=b".
        const qsizetype equals = item.indexOf('=');
        if (equals < 0) {
            items.append({QUrl::fromPercentEncoding(item), std::nullopt});
            continue;
        }
        // Percent decoding leaves "+" alone; it is not read as a space.
        items.append({QUrl::fromPercentEncoding(item.left(equals)), QUrl::fromPercentEncoding(item.mid(equals + 1))});
    }
    return items;
}

// An absent name and a first item without "=" both give nullopt, and the search stops at that
// first item: "code&code=abc" has no value for code. "code=" gives an empty string instead.
std::optional<QString> firstValue(const QList<QPair<QString, std::optional<QString>>>& items, const QString& name)
{
    for (const auto& [itemName, value] : items) {
        if (itemName == name)
            return value;
    }
    return std::nullopt;
}

// The token reply: every listed key optional except "ok"; a present key of the wrong type
// makes the whole reply undecodable.
struct AccessResponse {
    // The name is wanted for display only and can be replaced by the ID; a missing ID has to come
    // from earlier credentials.
    struct Team {
        std::optional<QString> id, name;
    };
    // Holds the same token fields as the top level of the reply. When both are present, the ones
    // in here win.
    struct AuthedUser {
        std::optional<QString> id, scope, accessToken, refreshToken;
        std::optional<qint64> expiresIn;
    };
    bool ok = false;
    std::optional<QString> error;
    std::optional<Team> team;
    std::optional<AuthedUser> authedUser;
    std::optional<QString> accessToken, refreshToken;
    std::optional<qint64> expiresIn;
};

// Returns nullopt both for an absent key and for a wrong value; only the failure recorded on the
// reader tells them apart, so callers must check the reader afterwards. 3600 and 3600.0 pass,
// while 3600.5 and "3600" fail.
std::optional<qint64> optionalInteger(JsonObjectReader& reader, const QString& key)
{
    const auto value = reader.optional(key);
    if (!value)
        return std::nullopt;
    const double number = value->toDouble();
    if (!value->isDouble() || std::floor(number) != number) {
        reader.fail(DecodingError::typeMismatch(key + QStringLiteral(" is not an integer")));
        return std::nullopt;
    }
    return qint64(number);
}

Decoded<AccessResponse> decodeAccessResponse(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return DecodingError::dataCorrupted(parseError.errorString());
    // A body that is JSON but no object reaches the reader as null, so the required "ok" cannot be
    // read from it.
    JsonObjectReader reader(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), "AccessResponse");
    AccessResponse response;
    response.ok = reader.boolean(QStringLiteral("ok"));
    response.error = reader.optionalString(QStringLiteral("error"));
    if (const auto team = reader.optional(QStringLiteral("team"))) {
        JsonObjectReader teamReader(*team, "team");
        response.team = AccessResponse::Team{teamReader.optionalString(QStringLiteral("id")),
                                             teamReader.optionalString(QStringLiteral("name"))};
        // The nested reader keeps its own failure state. Without handing it to the outer reader, a
        // badly typed team field would pass as merely absent.
        if (teamReader.failed())
            reader.fail(teamReader.error());
    }
    if (const auto user = reader.optional(QStringLiteral("authed_user"))) {
        JsonObjectReader userReader(*user, "authed_user");
        AccessResponse::AuthedUser authed;
        authed.id = userReader.optionalString(QStringLiteral("id"));
        authed.scope = userReader.optionalString(QStringLiteral("scope"));
        authed.accessToken = userReader.optionalString(QStringLiteral("access_token"));
        authed.refreshToken = userReader.optionalString(QStringLiteral("refresh_token"));
        authed.expiresIn = optionalInteger(userReader, QStringLiteral("expires_in"));
        // Covers expires_in as well, since optionalInteger reports to this nested reader.
        if (userReader.failed())
            reader.fail(userReader.error());
        response.authedUser = authed;
    }
    response.accessToken = reader.optionalString(QStringLiteral("access_token"));
    response.refreshToken = reader.optionalString(QStringLiteral("refresh_token"));
    response.expiresIn = optionalInteger(reader, QStringLiteral("expires_in"));
    // One check after all reads is enough, and it must come before the response is used: fields
    // whose read failed hold no meaningful value.
    if (reader.failed())
        return reader.error();
    return response;
}

}

// Letters, digits and "-._~" are kept by Qt itself; the second argument adds further characters to
// keep. "&", "=", "+", "#", "%" and space are not among them, which encodeItems relies on. Text is
// encoded as UTF-8, so "é" becomes %C3%A9.
QByteArray encodeQueryComponent(const QString& text)
{
    return QUrl::toPercentEncoding(text, ":/,?@!$'()*;");
}

QUrl authorizeURL(const QString& clientID, const QString& state, const PKCE& pkce)
{
    // The scopes are requested for the user, so they go into user_scope as one comma-separated
    // value while scope is sent empty. Only the PKCE challenge appears here; the verifier is held
    // back until the code exchange.
    const Items items = {
        {QStringLiteral("client_id"), clientID},
        {QStringLiteral("scope"), QString()},
        {QStringLiteral("user_scope"), SlackConfiguration::userScopes().join(QLatin1Char(','))},
        {QStringLiteral("redirect_uri"), SlackConfiguration::redirectURI},
        {QStringLiteral("state"), state},
        {QStringLiteral("code_challenge"), pkce.challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
    };
    QUrl url = SlackConfiguration::authorizeURL();
    // The items are already encoded, and strict mode makes QUrl take the percent sequences as they
    // are instead of trying to repair them. The encoder emits ASCII only, so fromLatin1 loses
    // nothing.
    url.setQuery(QString::fromLatin1(encodeItems(items)), QUrl::StrictMode);
    return url;
}

Expected<QString, CallbackError> code(const QUrl& callback, const QString& expectedState)
{
    const auto items = queryItems(callback);
    // "error=" counts as a denial with an empty reason, whereas a bare "error" without "=" has no
    // value and the checks go on.
    if (const auto error = firstValue(items, QStringLiteral("error")))
        return CallbackError{CallbackError::Kind::denied, *error};
    const auto state = firstValue(items, QStringLiteral("state"));
    // The state ties the callback to the sign-in that was started, so it is compared before the
    // code is even looked at.
    if (!state || *state != expectedState)
        return CallbackError{CallbackError::Kind::stateMismatch, {}};
    const auto value = firstValue(items, QStringLiteral("code"));
    if (!value || value->isEmpty())
        return CallbackError{CallbackError::Kind::missingCode, {}};
    return *value;
}

HttpRequest formRequest(FormFields fields)
{
    // Only names are compared, and the stable sort keeps fields with equal names in the order
    // given.
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    HttpRequest request;
    request.url = SlackConfiguration::methodURL(QStringLiteral("oauth.v2.access"));
    request.method = "POST";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // The encoder already escapes "+"; the replacement keeps the rule explicit should the
    // encoder ever let it through, since a "+" would arrive as a space.
    request.body = encodeItems(fields).replace("+", "%2B");
    request.timeoutMilliseconds = tokenRequestTimeoutMilliseconds;
    return request;
}

// The verifier proves that the caller started this sign-in. The redirect URI is the same constant
// that authorizeURL sent, as OAuth requires the two to match.
HttpRequest codeExchangeRequest(const QString& clientID, const QString& code, const PKCE& pkce)
{
    return formRequest({
        {QStringLiteral("client_id"), clientID},
        {QStringLiteral("code"), code},
        {QStringLiteral("code_verifier"), pkce.verifier},
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
        {QStringLiteral("redirect_uri"), SlackConfiguration::redirectURI},
    });
}

HttpRequest refreshRequest(const QString& clientID, const QString& refreshToken)
{
    return formRequest({
        {QStringLiteral("client_id"), clientID},
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), refreshToken},
    });
}

// Each field falls back on its own: first the user object, then the top level where that has the
// field, then `previous`. Pass nullopt for a first sign-in, where a reply without a team ID must
// fail, and the old credentials for a refresh. `now` should be the time of the reply, as the
// expiry is counted from it.
Expected<SlackCredentials, SlackFailure> credentials(const QByteArray& body,
                                                     const std::optional<SlackCredentials>& previous, Date now)
{
    const Decoded<AccessResponse> decoded = decodeAccessResponse(body);
    if (!decoded)
        return SlackFailure(SlackUndecodableReply{decoded.error().description});
    const AccessResponse& response = decoded.value();

    // An HTTP-level success is not enough: the body's own "ok" flag decides, and its error code is
    // passed on.
    if (!response.ok)
        return SlackFailure(SlackAPIError::slack(response.error.value_or(QStringLiteral("unknown_error"))));
    if (!response.authedUser)
        return SlackFailure(SlackAPIError::slack(QStringLiteral("missing_user_token")));
    const auto& user = *response.authedUser;

    SlackCredentials result;
    const auto accessToken = user.accessToken ? user.accessToken : response.accessToken;
    if (!accessToken)
        return SlackFailure(SlackAPIError::slack(QStringLiteral("missing_user_token")));
    result.accessToken = *accessToken;

    const std::optional<QString> teamID = response.team && response.team->id ? response.team->id
        : previous ? std::optional(previous->teamID) : std::nullopt;
    if (!teamID)
        return SlackFailure(SlackAPIError::slack(QStringLiteral("missing_team")));
    result.teamID = *teamID;
    // Without a name from either source the ID is shown, so a new workspace still has a label.
    if (response.team && response.team->name)
        result.teamName = *response.team->name;
    else
        result.teamName = previous ? previous->teamName : result.teamID;

    result.userID = user.id ? *user.id : previous ? previous->userID : QString();

    result.refreshToken = user.refreshToken ? user.refreshToken : response.refreshToken;
    // Dropping the old token here would leave the workspace unable to refresh again.
    if (!result.refreshToken && previous)
        result.refreshToken = previous->refreshToken;

    // The lifetime is relative: 43200 seconds received at 1000 expires at 44200. The previous
    // expiry is deliberately not carried over, since it belonged to the old access token.
    if (const auto seconds = user.expiresIn ? user.expiresIn : response.expiresIn)
        result.expiresAt = now.addingSeconds(double(*seconds));

    const QString scope = user.scope ? *user.scope
        : previous ? previous->scopes.join(QLatin1Char(',')) : QString();
    // Empty parts are skipped, so "a,,b" gives two scopes and an empty string gives none rather
    // than one empty scope. A scope that is present but empty does not fall back to the previous
    // list.
    result.scopes = scope.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return result;
}

}
