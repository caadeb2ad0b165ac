/*
 * Folds a newest-first list of notifications into one summary per app in a single pass, then sorts
 * the summaries for the filter.
 */
#include "NotificationFeed/AppSummary.h"

#include <QHash>

#include <algorithm>

QList<AppSummary> AppSummary::summaries(const QList<NotificationItem>& items)
{
    // Groups in order of each app's first item, so ties keep a fixed order.
    QList<AppSummary> result;
    QHash<QString, qsizetype> indexByApp;
    for (const NotificationItem& item : items) {
        const auto found = indexByApp.constFind(item.appBundleID());
        if (found == indexByApp.constEnd()) {
            // The size before the append is the index the new summary gets.
            indexByApp.insert(item.appBundleID(), result.size());
            // Name and timestamp come from the app's first item and are not updated later, which
            // is right only while the input is newest first.
            result.append(AppSummary { item.appBundleID(), item.appName(), 1, item.timestamp(), item.replyCapability().canReply() });
            continue;
        }
        AppSummary& summary = result[*found];
        ++summary.count;
        summary.isReplyable = summary.isReplyable || item.replyCapability().canReply();
    }
    std::stable_sort(result.begin(), result.end(), &AppSummary::preferredFilterOrder);
    return result;
}

bool AppSummary::preferredFilterOrder(const AppSummary& a, const AppSummary& b)
{
    if (a.isReplyable != b.isReplyable)
        return a.isReplyable;
    if (a.count != b.count)
        return a.count > b.count;
    return a.latest > b.latest;
}

size_t qHash(const AppSummary& summary, size_t seed)
{
    // Covers the same fields that operator== compares; equal summaries must hash alike.
    return qHashMulti(seed, summary.bundleID, summary.name, summary.count, summary.latest.secondsSinceReferenceDate,
                      summary.isReplyable);
}
