#include "Settings/SoundAppTiles.h"

SoundAppTiles::SoundAppTiles(QObject* parent) : QAbstractListModel(parent)
{
}

int SoundAppTiles::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_apps.size());
}

QVariant SoundAppTiles::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_apps.size())
        return {};
    const SoundApp& app = m_apps.at(index.row());
    switch (role) {
    case bundleIDRole:
        return app.bundleID;
    case nameRole:
        return app.name;
    case selectedRole:
        return m_selected.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> SoundAppTiles::roleNames() const
{
    return {{bundleIDRole, "bundleID"}, {nameRole, "name"}, {selectedRole, "selected"}};
}

void SoundAppTiles::show(const QList<SoundApp>& apps, const Selection& isSelected)
{
    QList<bool> selected;
    selected.reserve(apps.size());
    for (const SoundApp& app : apps)
        selected.append(isSelected(app.bundleID));
    if (apps == m_apps) {
        for (int row = 0; row < m_selected.size(); ++row) {
            if (m_selected.at(row) == selected.at(row))
                continue;
            m_selected[row] = selected.at(row);
            emit dataChanged(index(row), index(row), {selectedRole});
        }
        return;
    }
    const bool countChanges = apps.size() != m_apps.size();
    beginResetModel();
    m_apps = apps;
    m_selected = std::move(selected);
    endResetModel();
    if (countChanges)
        emit countChanged();
}
