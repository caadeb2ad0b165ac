#pragma once

#include "PanelUI/Components/List/KeyedListModel.h"

#include <QString>
#include <QVariantList>

// Rows for a Repeater fed from a list property that a provider replaces on every sample:
// each new list is applied in place (rows keyed by `keyField`, by position when absent), so
// delegates stay and their bound values change, and animate, instead of being rebuilt.
// Delegates read `key` and `value` (the row's map).
// While `holdsOrder` is true (the pointer is over a list whose clicks re-sort it), rows
// already shown keep their order: a new row comes in at its place in `items`, a gone one goes,
// and the order of `items` applies once it turns false. So no row moves under the pointer.
class KeyedRows : public KeyedListModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged)
    Q_PROPERTY(bool holdsOrder READ holdsOrder WRITE setHoldsOrder NOTIFY holdsOrderChanged)

public:
    using KeyedListModel::KeyedListModel;

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList& items);
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString& field);
    bool holdsOrder() const { return m_holdsOrder; }
    void setHoldsOrder(bool holds);

signals:
    void itemsChanged();
    void keyFieldChanged();
    void holdsOrderChanged();

private:
    void apply();
    // `entries` (in the order of `items`) in the order the rows show now.
    QList<Entry> inShownOrder(const QList<Entry>& entries) const;

    QVariantList m_items;
    QString m_keyField;
    bool m_holdsOrder = false;
};
