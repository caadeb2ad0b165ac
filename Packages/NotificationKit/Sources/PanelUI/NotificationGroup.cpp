#include "PanelUI/NotificationGroup.h"

#include <QHash>

QList<NotificationGroup> NotificationGroup::groups(const QList<NotificationItem>& items)
{
    QList<NotificationGroup> result;
    QHash<QString, qsizetype> indexByBundleID;
    for (const NotificationItem& item : items) {
        auto it = indexByBundleID.constFind(item.appBundleID());
        if (it == indexByBundleID.constEnd()) {
            it = indexByBundleID.insert(item.appBundleID(), result.size());
            result.append(NotificationGroup{item.appBundleID(), item.appName(), {}});
        }
        result[*it].items.append(item);
    }
    return result;
}
