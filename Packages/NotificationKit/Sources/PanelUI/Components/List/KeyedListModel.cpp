#include "PanelUI/Components/List/KeyedListModel.h"

#include <QSet>

void KeyedListModel::setEntries(const QList<Entry>& incoming)
{
    QList<Entry> target;
    QSet<QString> targetKeys;
    for (const Entry& entry : incoming) {
        if (!targetKeys.contains(entry.key)) {
            targetKeys.insert(entry.key);
            target.append(entry);
        }
    }
    const int countBefore = count();

    // Removals, from the end so earlier rows keep their numbers; adjacent rows go together.
    for (int row = count() - 1; row >= 0;) {
        if (targetKeys.contains(m_entries[row].key)) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !targetKeys.contains(m_entries[first - 1].key))
            --first;
        beginRemoveRows(QModelIndex(), first, row);
        m_entries.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }

    // Walk the target order: keep what is in place, pull later rows up, insert new ones.
    for (int i = 0; i < target.size(); ++i) {
        const Entry& wanted = target[i];
        if (i < count() && m_entries[i].key == wanted.key) {
            updateValue(i, wanted.value);
            continue;
        }
        const int from = indexOf(wanted.key);
        if (from > i) {
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), i);
            m_entries.move(from, i);
            endMoveRows();
            updateValue(i, wanted.value);
            continue;
        }
        beginInsertRows(QModelIndex(), i, i);
        m_entries.insert(i, wanted);
        endInsertRows();
    }

    if (count() != countBefore)
        emit countChanged();
}

void KeyedListModel::updateValue(int row, const QVariant& value)
{
    if (m_entries[row].value == value)
        return;
    m_entries[row].value = value;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ValueRole});
}

QStringList KeyedListModel::keys() const
{
    QStringList result;
    for (const Entry& entry : m_entries)
        result.append(entry.key);
    return result;
}

int KeyedListModel::indexOf(const QString& key) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_entries[row].key == key)
            return row;
    }
    return -1;
}

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = m_entries[index.row()];
    switch (role) {
    case KeyRole: return entry.key;
    case ValueRole: return entry.value;
    default: return {};
    }
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    return {{KeyRole, "key"}, {ValueRole, "value"}};
}
