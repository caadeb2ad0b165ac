#include "Sounds/InstalledApps.h"

#include "Bundle/Bundle.h"
#include "Paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtConcurrent>

namespace {

bool isPackage(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".app")) || fileName.endsWith(QStringLiteral(".framework"))
        || fileName.endsWith(QStringLiteral(".bundle"));
}

void walk(const QString& folder, QSet<QString>& taken, QList<SoundApp>& apps)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(u'.'))
            continue;
        if (!isPackage(name)) {
            walk(entry.filePath(), taken, apps);
            continue;
        }
        if (entry.suffix() != QStringLiteral("app"))
            continue;
        const std::optional<Bundle> bundle = Bundle::open(entry.filePath());
        const std::optional<QString> identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
        if (!identifier || taken.contains(*identifier))
            continue;
        taken.insert(*identifier);
        apps.append({*identifier, QString(name).remove(QStringLiteral(".app"))});
    }
}

}

InstalledApps::InstalledApps(QStringList roots, Scanner scanner, QObject* parent)
    : QObject(parent), m_roots(roots.isEmpty() ? defaultRoots() : std::move(roots)), m_scanner(std::move(scanner))
{
    if (!m_scanner)
        m_scanner = [](const QStringList& given) { return QtConcurrent::run([given] { return scan(given); }); };
    connect(&m_watcher, &QFutureWatcher<QList<SoundApp>>::finished, this, [this] {
        m_apps = m_watcher.result();
        m_isLoading = false;
        emit changed();
    });
}

namespace {
InstalledApps* installedAppsReplacement = nullptr;
}

InstalledApps& InstalledApps::shared()
{
    if (installedAppsReplacement)
        return *installedAppsReplacement;
    static InstalledApps* apps = new InstalledApps({}, {}, QCoreApplication::instance());
    return *apps;
}

void InstalledApps::setShared(InstalledApps* apps)
{
    installedAppsReplacement = apps;
}

QStringList InstalledApps::defaultRoots()
{
    return {Paths::system(QStringLiteral("/Applications")), Paths::system(QStringLiteral("/System/Applications")),
            Paths::inHome(QStringLiteral("Applications"))};
}

void InstalledApps::load()
{
    if (!m_apps.isEmpty() || m_isLoading)
        return;
    m_isLoading = true;
    emit changed();
    m_watcher.setFuture(m_scanner(m_roots));
}

QList<SoundApp> InstalledApps::scan(const QStringList& roots)
{
    QSet<QString> taken;
    QList<SoundApp> apps;
    for (const QString& root : roots)
        walk(root, taken, apps);
    sortByName(apps);
    return apps;
}
