#include "PanelUI/Components/List/NotificationListModel.h"

#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Components/List/ItemValues.h"

#include <QQmlEngine>

#include <algorithm>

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
    QHash<QString, qreal> heights;
    for (const NotificationItem& item : items) {
        if (const auto height = m_cardHeights.constFind(item.id()); height != m_cardHeights.cend())
            heights.insert(item.id(), *height);
    }
    m_cardHeights.swap(heights);
    rebuild();
}

void NotificationListModel::setCardHeight(const QString& itemID, qreal height)
{
    if (height > 0)
        m_cardHeights.insert(itemID, height);
}

KeyedListModel* NotificationListModel::groupRows(const QString& groupID)
{
    if (KeyedListModel* rows = m_groupRows.value(groupID))
        return rows;
    const auto group = std::find_if(m_groups.cbegin(), m_groups.cend(), [&](const NotificationGroup& candidate) { return candidate.id() == groupID; });
    if (group == m_groups.cend())
        return nullptr;
    auto* rows = new KeyedListModel(this);
    QQmlEngine::setObjectOwnership(rows, QQmlEngine::CppOwnership);
    QList<KeyedListModel::Entry> entries;
    for (const NotificationItem& item : group->items)
        entries.append({item.id(), ItemValues::item(item)});
    rows->setEntries(entries);
    m_groupRows.insert(groupID, rows);
    return rows;
}

void NotificationListModel::updateGroupRows()
{
    QHash<QString, const NotificationGroup*> listed;
    for (const NotificationGroup& group : m_groups)
        listed.insert(group.id(), &group);
    for (auto it = m_groupRows.begin(); it != m_groupRows.end();) {
        const NotificationGroup* group = listed.value(it.key());
        // Only an expanded group on screen shows its cards: a collapsed one, or any while the
        // list is hidden, keeps no value of each of its notifications (made again when it is
        // shown) and costs nothing when the feed changes.
        if (!group || !m_groupSameAppMessages || !m_expanded.isExpanded(it.key()) || !m_onScreen) {
            // Its view may still be fading out with the group's row.
            it.value()->deleteLater();
            it = m_groupRows.erase(it);
            continue;
        }
        QList<KeyedListModel::Entry> entries;
        for (const NotificationItem& item : group->items)
            entries.append({item.id(), ItemValues::item(item)});
        it.value()->setEntries(entries);
        ++it;
    }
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
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    if (onScreen) {
        setNow(QDateTime::currentDateTimeUtc());
        m_timeline.start();
    } else {
        m_timeline.stop();
    }
    emit onScreenChanged();
    // The views of a hidden list have let go of their groups' rows by now.
    if (!onScreen)
        updateGroupRows();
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
            // The views of the groups that closed have let go of their rows by now.
            updateGroupRows();
            return;
        }
    }
}

void NotificationListModel::revealItem(const QString& itemID)
{
    if (!m_groupSameAppMessages)
        return;
    for (const NotificationGroup& group : std::as_const(m_groups)) {
        const bool holds = std::any_of(group.items.cbegin(), group.items.cend(), [&](const NotificationItem& item) { return item.id() == itemID; });
        if (!holds)
            continue;
        if (group.items.size() > 1 && !m_expanded.isExpanded(group.id()))
            toggleExpanded(group.id());
        return;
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
    updateGroupRows();
}
