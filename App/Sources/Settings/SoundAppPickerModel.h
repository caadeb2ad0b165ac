#pragma once

#include "Settings/SoundAppTiles.h"
#include "Sounds/NotificationSound.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class InstalledApps;
class NotificationSounds;

// The app picker sheet's state: the recently notifying apps and the other installed apps
// (never both), filtered by the typed name; each tile's selection (whether the app has its
// own sound); the count of apps with their own sound. A tile's toggle adds or removes the
// app's entry at once. Asks for the installed apps when the sheet shows (`load`).
class SoundAppPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // The two sections' tiles (bundleID, name, selected), updated in place.
    Q_PROPERTY(SoundAppTiles* recentApps READ recentApps CONSTANT)
    Q_PROPERTY(SoundAppTiles* otherApps READ otherApps CONSTANT)
    // While the first scan runs with no app known yet.
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY listsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY listsChanged)
    // The installed apps offered; InstalledApps::shared() unless set.
    Q_PROPERTY(QObject* installedApps READ installedApps WRITE setInstalledApps NOTIFY listsChanged)

public:
    explicit SoundAppPickerModel(QObject* parent = nullptr);

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    SoundAppTiles* recentApps() { return &m_recentTiles; }
    SoundAppTiles* otherApps() { return &m_otherTiles; }
    bool showsLoading() const;
    int selectedCount() const;

    QObject* installedApps() const;
    void setInstalledApps(QObject* apps);

    Q_INVOKABLE void load();
    Q_INVOKABLE void toggle(const QString& bundleID, const QString& name);

    // The apps whose name holds `searchText` regardless of case; all when it is empty.
    static QList<SoundApp> filtered(const QList<SoundApp>& apps, const QString& searchText);

signals:
    void searchTextChanged();
    void listsChanged();

private:
    // Brings both sections up to the table, the installed apps and the search, then tells.
    void refresh();

    QPointer<NotificationSounds> m_sounds;
    QPointer<InstalledApps> m_installed;
    QString m_searchText;
    // Children, so QML never takes them for its own.
    SoundAppTiles m_recentTiles;
    SoundAppTiles m_otherTiles;
};
