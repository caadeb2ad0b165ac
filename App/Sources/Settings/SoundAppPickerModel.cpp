#include "Settings/SoundAppPickerModel.h"

#include "Sounds/InstalledApps.h"
#include "Sounds/NotificationSounds.h"

#include <QSet>

SoundAppPickerModel::SoundAppPickerModel(QObject* parent) : QObject(parent), m_sounds(&NotificationSounds::shared())
{
    connect(m_sounds, &NotificationSounds::soundsChanged, this, &SoundAppPickerModel::listsChanged);
    setInstalledApps(&InstalledApps::shared());
}

QObject* SoundAppPickerModel::installedApps() const
{
    return m_installed;
}

void SoundAppPickerModel::setInstalledApps(QObject* apps)
{
    auto* installed = qobject_cast<InstalledApps*>(apps);
    if (!installed || installed == m_installed)
        return;
    if (m_installed)
        disconnect(m_installed, nullptr, this, nullptr);
    m_installed = installed;
    connect(m_installed, &InstalledApps::changed, this, &SoundAppPickerModel::listsChanged);
    emit listsChanged();
}

void SoundAppPickerModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    emit listsChanged();
}

QList<SoundApp> SoundAppPickerModel::filtered(const QList<SoundApp>& apps, const QString& searchText)
{
    if (searchText.isEmpty())
        return apps;
    QList<SoundApp> found;
    for (const SoundApp& app : apps) {
        if (app.name.contains(searchText, Qt::CaseInsensitive))
            found.append(app);
    }
    return found;
}

QVariantList SoundAppPickerModel::tiles(const QList<SoundApp>& apps) const
{
    QVariantList list;
    for (const SoundApp& app : apps) {
        list.append(QVariantMap {{QStringLiteral("bundleID"), app.bundleID},
                                 {QStringLiteral("name"), app.name},
                                 {QStringLiteral("selected"), m_sounds->contains(app.bundleID)}});
    }
    return list;
}

QVariantList SoundAppPickerModel::recentApps() const
{
    return tiles(filtered(m_sounds->recentNotificationApps(), m_searchText));
}

QVariantList SoundAppPickerModel::otherApps() const
{
    QSet<QString> recent;
    for (const SoundApp& app : m_sounds->recentNotificationApps())
        recent.insert(app.bundleID);
    QList<SoundApp> others;
    for (const SoundApp& app : m_installed->apps()) {
        if (!recent.contains(app.bundleID))
            others.append(app);
    }
    return tiles(filtered(others, m_searchText));
}

bool SoundAppPickerModel::showsLoading() const
{
    return m_installed->isLoading() && m_installed->apps().isEmpty();
}

int SoundAppPickerModel::selectedCount() const
{
    return int(m_sounds->sounds().size());
}

void SoundAppPickerModel::load()
{
    m_installed->load();
}

void SoundAppPickerModel::toggle(const QString& bundleID, const QString& name)
{
    if (m_sounds->contains(bundleID))
        m_sounds->removeSound(bundleID);
    else
        m_sounds->add({bundleID, name});
}
