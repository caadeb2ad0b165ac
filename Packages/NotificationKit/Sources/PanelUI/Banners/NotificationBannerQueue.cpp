/*
 * Keeps the banner list and reports every change to the view as the smallest model step that
 * describes it, because rows inserted, removed or changed are what the view animates. Each
 * structural change sits between its begin and end call, and entriesChanged follows once the list
 * is final. An entry has a fixed slot id and a swappable item, so the two ids can differ and most
 * lookups accept either. The spring curve for incoming banners is built here as well.
 */
#include "PanelUI/Banners/NotificationBannerQueue.h"

#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/ReplyPanel/ReplyPanelTransition.h"

#include <algorithm>

void NotificationBannerQueue::setEntries(const QList<Entry>& entries)
{
    if (entries == m_entries)
        return;
    // Row by row, so the stack animates what left and what came, and a kept slot keeps
    // its card.
    const auto hasSlot = [](const QList<Entry>& list, const QString& id) {
        return std::any_of(list.begin(), list.end(), [&](const Entry& entry) { return entry.id == id; });
    };
    // Runs backwards, so a removal shifts only rows already visited.
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        if (hasSlot(entries, m_entries[row].id))
            continue;
        beginRemoveRows({}, row, row);
        m_entries.removeAt(row);
        endRemoveRows();
    }
    // The rows left all have a slot in the new list. Going from A, B to C, A, B inserts C at row
    // 0, after which rows 1 and 2 match; going to B, A finds B already present but not at row 0,
    // which leads to the reset.
    for (int row = 0; row < entries.size(); ++row) {
        if (row < m_entries.size() && m_entries[row].id == entries[row].id) {
            if (!(m_entries[row] == entries[row])) {
                m_entries[row] = entries[row];
                emit dataChanged(index(row), index(row));
            }
        } else if (!hasSlot(m_entries, entries[row].id)) {
            beginInsertRows({}, row, row);
            m_entries.insert(row, entries[row]);
            endInsertRows();
        } else {
            // The kept slots changed their order: start over.
            beginResetModel();
            m_entries = entries;
            endResetModel();
            // The list now equals the new one, so there is nothing left to compare.
            break;
        }
    }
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
    // Both ids are checked, since an item may already be on screen in a slot that was opened by
    // another item.
    if (contains(entry.id) || contains(entry.item.id()))
        return;
    beginInsertRows({}, 0, 0);
    m_entries.prepend(entry);
    endInsertRows();
    // Trimmed after the insert, so the view sees the new banner arrive and then the oldest leave:
    // with three shown, the list grows to four and row 3 goes.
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
        // No roles are named, so the view reads all of them again, the item id included.
        emit dataChanged(index(row), index(row));
        emit entriesChanged();
        return;
    }
}

void NotificationBannerQueue::remove(const QString& id)
{
    // Listeners are told once after the loop, and not at all when nothing matched.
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
    // An empty list has no last row: the range below would run from 0 to -1.
    if (m_entries.isEmpty())
        return;
    // Removed rows, not a reset: every banner slides out.
    beginRemoveRows({}, 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
    emit entriesChanged();
}

int NotificationBannerQueue::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NotificationBannerQueue::data(const QModelIndex& index, int role) const
{
    // Turns away foreign or out-of-range indexes before the row is used to read the list.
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
    // These are the names QML delegates use to reach the roles.
    return { { SlotIDRole, "slotID" }, { ItemRole, "item" }, { ItemIDRole, "itemID" }, { IsPersistentRole, "isPersistent" } };
}

namespace {

// QEasingCurve takes a plain function, so the spring's constants live here; the last frame
// lands exactly on 1.
qreal enterEasing(qreal u)
{
    if (u >= 1)
        return 1;
    // Turns progress into seconds for the spring: at u = 0.5 it is asked for its value at 0.35 s.
    return ReplyPanelTransition::springValue(0.5, 0.85, u * NotificationBannerLayout::enterDurationMs / 1000.0);
}

}

QEasingCurve NotificationBannerLayout::enterCurve()
{
    static const QEasingCurve curve = [] {
        QEasingCurve c;
        c.setCustomType(&enterEasing);
        return c;
    }();
    return curve;
}
