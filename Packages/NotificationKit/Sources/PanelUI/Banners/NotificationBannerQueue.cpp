#include "PanelUI/Banners/NotificationBannerQueue.h"

#include "PanelUI/Qml/ItemMetaType.h"

void NotificationBannerQueue::setEntries(const QList<Entry>& entries)
{
    if (entries == m_entries)
        return;
    beginResetModel();
    m_entries = entries;
    endResetModel();
    emit entriesChanged();
}

std::optional<QString> NotificationBannerQueue::slotID(const QString& id) const
{
    for (const Entry& entry : m_entries)
        if (entry.id == id || entry.item.id() == id)
            return entry.id;
    return std::nullopt;
}

void NotificationBannerQueue::insert(const Entry& entry)
{
    if (contains(entry.id) || contains(entry.item.id()))
        return;
    beginInsertRows({}, 0, 0);
    m_entries.prepend(entry);
    endInsertRows();
    if (m_entries.size() > maximumCount) {
        beginRemoveRows({}, maximumCount, int(m_entries.size()) - 1);
        m_entries.resize(maximumCount);
        endRemoveRows();
    }
    emit entriesChanged();
}

void NotificationBannerQueue::replace(const QString& slotID, const NotificationItem& item)
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].id != slotID)
            continue;
        // A data change, not a remove and insert: the delegate and its state stay.
        m_entries[row].item = item;
        emit dataChanged(index(row), index(row));
        emit entriesChanged();
        return;
    }
}

void NotificationBannerQueue::remove(const QString& id)
{
    bool removed = false;
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        if (m_entries[row].id != id && m_entries[row].item.id() != id)
            continue;
        beginRemoveRows({}, row, row);
        m_entries.removeAt(row);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        emit entriesChanged();
}

void NotificationBannerQueue::removeAll()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit entriesChanged();
}

int NotificationBannerQueue::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NotificationBannerQueue::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = m_entries[index.row()];
    switch (role) {
    case SlotIDRole:
        return entry.id;
    case ItemRole:
        return QVariant::fromValue(entry.item);
    case ItemIDRole:
        return entry.item.id();
    case IsPersistentRole:
        return entry.isPersistent;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationBannerQueue::roleNames() const
{
    return { { SlotIDRole, "slotID" }, { ItemRole, "item" }, { ItemIDRole, "itemID" }, { IsPersistentRole, "isPersistent" } };
}
