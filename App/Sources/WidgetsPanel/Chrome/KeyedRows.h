#pragma once

#include "PanelUI/Components/List/KeyedListModel.h"

#include <QString>
#include <QVariantList>

// Rows for a Repeater fed from a list property that a provider replaces on every sample:
// each new list is applied in place (rows keyed by `keyField`, by position when absent), so
// delegates stay and their bound values change, and animate, instead of being rebuilt.
// Delegates read `key` and `value` (the row's map).
class KeyedRows : public KeyedListModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged)

public:
    using KeyedListModel::KeyedListModel;

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList& items);
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString& field);

signals:
    void itemsChanged();
    void keyFieldChanged();

private:
    void apply();

    QVariantList m_items;
    QString m_keyField;
};
