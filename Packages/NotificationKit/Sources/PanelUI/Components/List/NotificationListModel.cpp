#include "PanelUI/Components/List/NotificationListModel.h"

#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Components/List/ItemValues.h"

NotificationListModel::NotificationListModel(QObject* parent)
    : QObject(parent), m_rows(this)
{
    m_expanded.onClearSelection = [this] { emit clearSelectionRequested(); };
    m_timeline.setInterval(timelineMilliseconds);
    connect(&m_timeline, &QTimer::timeout, this, [this] { setNow(QDateTime::currentDateTimeUtc()); });
    m_timeline.start();
    connect(&m_cards, &CardControllers::actionCompleted, this, &NotificationListModel::actionCompleted);
    connect(&m_cards, &CardControllers::closePanelRequested, this, &NotificationListModel::closePanelRequested);
    connect(&m_cards, &CardControllers::eventAlertOpenRequested, this, &NotificationListModel::eventAlertOpenRequested);
}

void NotificationListModel::setItems(const QList<NotificationItem>& items)
{
    m_items = items;
    m_cards.setItems(items);
    rebuild();
}

void NotificationListModel::setGroupSameAppMessages(bool grouped)
{
    if (m_groupSameAppMessages == grouped)
        return;
    m_groupSameAppMessages = grouped;
    rebuild();
    emit groupingChanged();
}

void NotificationListModel::setCollapseOtherGroupsOnExpand(bool collapse)
{
    if (m_expanded.collapseOtherGroupsOnExpand == collapse)
        return;
    m_expanded.collapseOtherGroupsOnExpand = collapse;
    emit groupingChanged();
}

void NotificationListModel::setSelectedItemID(const std::optional<QString>& id)
{
    if (m_selectedItemID == id)
        return;
    m_selectedItemID = id;
    emit selectedItemIDChanged();
}

void NotificationListModel::setNow(const QDateTime& now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit nowChanged();
}

void NotificationListModel::setOnScreen(bool onScreen)
{
    if (onScreen == m_timeline.isActive())
        return;
    if (!onScreen) {
        m_timeline.stop();
        return;
    }
    setNow(QDateTime::currentDateTimeUtc());
    m_timeline.start();
}

QStringList NotificationListModel::expandedGroupIDs() const
{
    QStringList ids(m_expanded.ids().cbegin(), m_expanded.ids().cend());
    ids.sort();
    return ids;
}

void NotificationListModel::toggleExpanded(const QString& groupID)
{
    for (const NotificationGroup& group : m_groups) {
        if (group.id() == groupID) {
            m_expanded.toggle(group, m_groups, m_selectedItemID);
            emit expandedGroupsChanged();
            return;
        }
    }
}

QList<NotificationItem> NotificationListModel::groupItems(const QString& groupID) const
{
    for (const NotificationGroup& group : m_groups) {
        if (group.id() == groupID)
            return group.items;
    }
    return {};
}

void NotificationListModel::rebuild()
{
    m_groups = NotificationGroup::groups(m_items);
    QList<KeyedListModel::Entry> entries;
    if (m_groupSameAppMessages) {
        for (const NotificationGroup& group : m_groups)
            entries.append({group.id(), ItemValues::group(group)});
    } else {
        for (const NotificationItem& item : m_items)
            entries.append({item.id(), ItemValues::item(item)});
    }
    m_rows.setEntries(entries);
}
