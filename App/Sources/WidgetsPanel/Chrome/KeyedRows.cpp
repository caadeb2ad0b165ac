#include "WidgetsPanel/Chrome/KeyedRows.h"

#include <QHash>
#include <QVariantMap>

#include <algorithm>

void KeyedRows::setItems(const QVariantList& items)
{
    if (items == m_items)
        return;
    m_items = items;
    apply();
    emit itemsChanged();
}

void KeyedRows::setKeyField(const QString& field)
{
    if (field == m_keyField)
        return;
    m_keyField = field;
    apply();
    emit keyFieldChanged();
}

void KeyedRows::setHoldsOrder(bool holds)
{
    if (holds == m_holdsOrder)
        return;
    m_holdsOrder = holds;
    if (!holds)
        apply();
    emit holdsOrderChanged();
}

QList<KeyedListModel::Entry> KeyedRows::inShownOrder(const QList<Entry>& entries) const
{
    const QStringList shown = keys();
    QHash<QString, qsizetype> incoming;
    for (qsizetype row = 0; row < entries.size(); ++row)
        incoming.insert(entries[row].key, row);
    QList<Entry> held;
    for (const QString& key : shown) {
        if (const auto found = incoming.constFind(key); found != incoming.cend())
            held.append(entries[*found]);
    }
    for (qsizetype row = 0; row < entries.size(); ++row) {
        if (!shown.contains(entries[row].key))
            held.insert(std::min(row, held.size()), entries[row]);
    }
    return held;
}

void KeyedRows::apply()
{
    QList<Entry> entries;
    entries.reserve(m_items.size());
    QHash<QString, int> seen; // a repeated key stays a row of its own: "key", "key#1", ...
    for (int row = 0; row < m_items.size(); ++row) {
        const QVariant& item = m_items[row];
        const QVariant field = m_keyField.isEmpty() ? QVariant() : item.toMap().value(m_keyField);
        const QString key = field.isValid() ? field.toString() : QString();
        const int repeats = seen[key]++;
        entries.append({repeats == 0 ? key : key + QStringLiteral("#%1").arg(repeats), item});
    }
    if (m_holdsOrder)
        entries = inShownOrder(entries);
    setEntries(entries);
}
