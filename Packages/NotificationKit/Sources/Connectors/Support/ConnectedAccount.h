#pragma once

#include <QHashFunctions>
#include <QString>

// One account of a connector, as the settings and onboarding list it.
struct ConnectedAccount {
    QString id;   // for Slack, the team id
    QString name; // for Slack, the workspace name
    bool needsReconnect = false; // listed, but not used until signed in again

    friend bool operator==(const ConnectedAccount&, const ConnectedAccount&) = default;
};

inline size_t qHash(const ConnectedAccount& account, size_t seed = 0)
{
    return qHashMulti(seed, account.id, account.name, account.needsReconnect);
}
