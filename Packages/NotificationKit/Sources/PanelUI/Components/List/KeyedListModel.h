#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A list model whose rows are identified by keys (notification ids, group ids). A new key
// sequence is applied as removals, moves and insertions, never as a reset, so a row that
// stays keeps its delegate, its view state and its transitions across feed updates.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows of a list model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { KeyRole = Qt::UserRole + 1, ValueRole };

    struct Entry {
        QString key;
        QVariant value;
    };

    using QAbstractListModel::QAbstractListModel;

    // Later entries with a key seen before are dropped. Values of kept rows that differ are
    // reported as changed data.
    void setEntries(const QList<Entry>& entries);

    int count() const { return int(m_entries.size()); }
    QStringList keys() const;
    Q_INVOKABLE int indexOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void updateValue(int row, const QVariant& value);

    QList<Entry> m_entries;
};
