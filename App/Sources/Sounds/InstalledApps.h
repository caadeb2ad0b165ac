#pragma once

#include "Sounds/NotificationSound.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

// The installed applications the sound app picker offers: one scan of the application
// folders on a pool thread, the first time a picker asks, kept for the life of the process
// (a scan that finds nothing is tried again at the next ask). GUI thread.
class InstalledApps final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    // Lists the apps under the roots, off the GUI thread; by default `scan` on Qt's pool.
    using Scanner = std::function<QFuture<QList<SoundApp>>(const QStringList& roots)>;

    // The roots: "/Applications", "/System/Applications", then the home's Applications folder.
    explicit InstalledApps(QStringList roots = {}, Scanner scanner = {}, QObject* parent = nullptr);

    static InstalledApps& shared();
    // Replaces the process's list (tests, the gallery); nullptr restores it.
    static void setShared(InstalledApps* apps);

    const QList<SoundApp>& apps() const { return m_apps; }
    bool isLoading() const { return m_isLoading; }

    // Starts the scan unless apps are known or a scan runs.
    void load();

    // Every "*.app" bundle with an identifier under the roots, at any depth but never inside
    // an app, framework or plug-in bundle and never through a link; the first copy of an
    // identifier wins; sorted by name regardless of case. The name is the folder's name
    // without ".app". Blocking.
    static QList<SoundApp> scan(const QStringList& roots);
    static QStringList defaultRoots();

signals:
    void changed();

private:
    QStringList m_roots;
    Scanner m_scanner;
    QList<SoundApp> m_apps;
    bool m_isLoading = false;
    QFutureWatcher<QList<SoundApp>> m_watcher;
};
