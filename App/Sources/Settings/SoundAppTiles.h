#pragma once

#include "Sounds/NotificationSound.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The tiles of one section of the sound app picker: an app each, with whether it has a sound
// of its own. A toggle changes the one tile's selection in place, so a view keeps every other
// tile (and its icon) as it is; only a different list of apps (a search) rebuilds the rows.
class SoundAppTiles : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { bundleIDRole = Qt::UserRole + 1, nameRole, selectedRole };

    using Selection = std::function<bool(const QString& bundleID)>;

    explicit SoundAppTiles(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_apps.size()); }

    // Shows `apps` with their selection: the same apps as now only change the selections that
    // differ; any other list replaces the rows.
    void show(const QList<SoundApp>& apps, const Selection& isSelected);

    const QList<SoundApp>& apps() const { return m_apps; }
    bool isSelected(int row) const { return m_selected.value(row); }

signals:
    void countChanged();

private:
    QList<SoundApp> m_apps;
    QList<bool> m_selected;
};
