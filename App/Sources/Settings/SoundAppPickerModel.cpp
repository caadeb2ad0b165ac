#include "Settings/SoundAppPickerModel.h"

#include "Sounds/InstalledApps.h"
#include "Sounds/NotificationSounds.h"

#include <QSet>

SoundAppPickerModel::SoundAppPickerModel(QObject* parent)
    : QObject(parent), m_sounds(&NotificationSounds::shared()), m_recentTiles(this), m_otherTiles(this)
{
    connect(m_sounds, &NotificationSounds::soundsChanged, this, &SoundAppPickerModel::refresh);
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
    connect(m_installed, &InstalledApps::changed, this, &SoundAppPickerModel::refresh);
    refresh();
}

void SoundAppPickerModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    refresh();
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

void SoundAppPickerModel::refresh()
{
    if (!m_sounds || !m_installed)
        return;
    const QList<SoundApp> recent = m_sounds->recentNotificationApps();
    QSet<QString> recentIDs;
    for (const SoundApp& app : recent)
        recentIDs.insert(app.bundleID);
    QList<SoundApp> others;
    for (const SoundApp& app : m_installed->apps()) {
        if (!recentIDs.contains(app.bundleID))
            others.append(app);
    }
    const NotificationSounds& sounds = *m_sounds;
    const auto hasOwnSound = [&sounds](const QString& bundleID) { return sounds.contains(bundleID); };
    m_recentTiles.show(filtered(recent, m_searchText), hasOwnSound);
    m_otherTiles.show(filtered(others, m_searchText), hasOwnSound);
    emit listsChanged();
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
