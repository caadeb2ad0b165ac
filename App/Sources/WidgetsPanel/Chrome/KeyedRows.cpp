#include "WidgetsPanel/Chrome/KeyedRows.h"

#include <QHash>
#include <QVariantMap>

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
    setEntries(entries);
}
