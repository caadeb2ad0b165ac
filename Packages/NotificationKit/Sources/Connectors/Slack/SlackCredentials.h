#pragma once

#include "Clock/Date.h"
#include "Json/JsonDecoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The sign-in of one Slack workspace, as kept in the keychain item of its team.
struct SlackCredentials {
    QString teamID;
    QString teamName;
    QString userID;       // may be empty
    QString accessToken;  // the user token sent as "Bearer"
    std::optional<QString> refreshToken;
    std::optional<Date> expiresAt;
    QStringList scopes;
    std::optional<bool> needsReconnect; // absent and false both mean usable

    bool isMarkedForReconnect() const { return needsReconnect.value_or(false); }

    // Compact JSON; absent optional fields are left out, "expiresAt" counts seconds since
    // 2001-01-01 UTC.
    QByteArray toJson() const;
    // The five required keys must be present with their types; the optional ones may be
    // missing or null; other keys are ignored.
    static Decoded<SlackCredentials> fromJson(const QByteArray& data);

    friend bool operator==(const SlackCredentials&, const SlackCredentials&) = default;
};
