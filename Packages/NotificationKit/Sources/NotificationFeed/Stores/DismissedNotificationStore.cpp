/*
 * Holds a set of ids in memory and mirrors it to one user-defaults value. The set is read once at
 * construction; afterwards each change is made in memory first and then written as a whole list.
 */
#include "NotificationFeed/Stores/DismissedNotificationStore.h"

#include "Defaults/UserDefaults.h"

#include <QStringList>

DismissedNotificationStore::DismissedNotificationStore(UserDefaults& defaults)
    : m_defaults(defaults)
{
    if (const auto stored = m_defaults.stringListValue(defaultsKey))
        m_ids = QSet<QString>(stored->begin(), stored->end());
}

void DismissedNotificationStore::insert(const QSet<QString>& ids)
{
    m_ids.unite(ids);
    save();
}

void DismissedNotificationStore::retainOnly(const QSet<QString>& presentIDs)
{
    const qsizetype before = m_ids.size();
    m_ids.intersect(presentIDs);
    // Intersecting can only drop ids, so an equal size proves the set is unchanged.
    if (m_ids.size() != before)
        save();
}

void DismissedNotificationStore::remove(const QSet<QString>& ids)
{
    const qsizetype before = m_ids.size();
    m_ids.subtract(ids);
    if (m_ids.size() != before)
        save();
}

void DismissedNotificationStore::save()
{
    // Sorted, so an unchanged set writes the same value and the store sees no change.
    QStringList list(m_ids.begin(), m_ids.end());
    list.sort();
    m_defaults.setValue(defaultsKey, list);
}
