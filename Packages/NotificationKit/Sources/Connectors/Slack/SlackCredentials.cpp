/*
 * Turns a workspace's sign-in into compact JSON and back again. Writing stores the required fields
 * unconditionally and adds an optional key only when its value is set. Reading runs every field
 * through one reader that remembers failures, so credentials are returned only when the whole
 * object decoded. The key strings are the stored format shared by both methods: renaming one in a
 * single place makes items already saved unreadable or drops the value.
 */
#include "Connectors/Slack/SlackCredentials.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

QByteArray SlackCredentials::toJson() const
{
    QJsonObject object{
        {QStringLiteral("teamID"), teamID},
        {QStringLiteral("teamName"), teamName},
        {QStringLiteral("userID"), userID},
        {QStringLiteral("accessToken"), accessToken},
        {QStringLiteral("scopes"), QJsonArray::fromStringList(scopes)},
    };
    if (refreshToken)
        object.insert(QStringLiteral("refreshToken"), *refreshToken);
    // The test is on presence, not on the number, so an expiry of 0 is still written.
    if (expiresAt)
        object.insert(QStringLiteral("expiresAt"), expiresAt->secondsSinceReferenceDate);
    // An explicit false is written too, so it comes back as false rather than absent; equality
    // compares the optionals and would tell the two apart.
    if (needsReconnect)
        object.insert(QStringLiteral("needsReconnect"), *needsReconnect);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Decoded<SlackCredentials> SlackCredentials::fromJson(const QByteArray& data)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return DecodingError::dataCorrupted(parseError.errorString());

    // Valid JSON that is not an object, such as [], is handed over as a null value, so the
    // required reads below have nothing to find.
    JsonObjectReader reader(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), "SlackCredentials");
    SlackCredentials credentials;
    credentials.teamID = reader.string(QStringLiteral("teamID"));
    credentials.teamName = reader.string(QStringLiteral("teamName"));
    credentials.userID = reader.string(QStringLiteral("userID"));
    credentials.accessToken = reader.string(QStringLiteral("accessToken"));
    credentials.scopes = reader.stringArray(QStringLiteral("scopes"));
    credentials.refreshToken = reader.optionalString(QStringLiteral("refreshToken"));
    if (const auto expiry = reader.optional(QStringLiteral("expiresAt"))) {
        if (!expiry->isDouble())
            reader.fail(DecodingError::typeMismatch(QStringLiteral("expiresAt is not a number")));
        else
            credentials.expiresAt = Date{expiry->toDouble()};
    }
    credentials.needsReconnect = reader.optionalBoolean(QStringLiteral("needsReconnect"));
    if (reader.failed())
        return reader.error();
    return credentials;
}
