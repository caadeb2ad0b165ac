#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

// One app's notifications, shown by the list as one grouped card. Identity: `bundleID`.
struct NotificationGroup {
    QString bundleID;
    QString appName; // the app name of the first item
    QList<NotificationItem> items; // never empty when made by `groups`, in input order

    const QString& id() const { return bundleID; }

    // One group per bundle identifier (compared exactly), in order of each app's first item.
    static QList<NotificationGroup> groups(const QList<NotificationItem>& items);

    friend bool operator==(const NotificationGroup&, const NotificationGroup&) = default;
};

inline size_t qHash(const NotificationGroup& group, size_t seed = 0)
{
    return qHashMulti(seed, group.bundleID, group.appName, group.items);
}
