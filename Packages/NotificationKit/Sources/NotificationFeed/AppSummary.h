#pragma once

#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>

// One app of the panel's app filter: how many notifications it has, when the newest came,
// and whether any of them can be answered.
struct AppSummary {
    QString bundleID;  // identity in lists
    QString name;      // the app name carried by the app's newest item
    qint64 count = 0;
    Date latest;       // timestamp of the app's newest item
    bool isReplyable = false;

    // One summary per app of `items` (newest first), in filter order.
    static QList<AppSummary> summaries(const QList<NotificationItem>& items);
    // Replyable apps first, then more items, then the newer latest item.
    static bool preferredFilterOrder(const AppSummary& a, const AppSummary& b);

    friend bool operator==(const AppSummary&, const AppSummary&) = default;
};

size_t qHash(const AppSummary& summary, size_t seed = 0);
