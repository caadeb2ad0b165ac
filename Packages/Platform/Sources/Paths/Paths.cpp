#include "Paths/Paths.h"

#include "PrivateFiles/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>

namespace {

QMutex rootMutex;
std::optional<QString> rootOverride; // unset until first use, then the environment's value

QMutex temporaryMutex;
// The folder chosen for each root; checked again at each use, as it may have been removed
// (the checks then make it again) or replaced.
QHash<QString, QString> chosenTemporary;

QString currentRoot()
{
    QMutexLocker lock(&rootMutex);
    if (!rootOverride)
        rootOverride = qEnvironmentVariable("KESTOVAN_ROOT");
    return *rootOverride;
}

}

QString Paths::root()
{
    return currentRoot();
}

void Paths::setRoot(const QString& root)
{
    {
        QMutexLocker lock(&rootMutex);
        rootOverride = root;
    }
    // A new root (a test's, the sample run's) chooses its temporary folder afresh.
    QMutexLocker lock(&temporaryMutex);
    chosenTemporary.clear();
}

QString Paths::join(const QString& base, const QString& component)
{
    if (base.isEmpty())
        return component;
    if (component.isEmpty())
        return base;
    QString left = base;
    while (left.size() > 1 && left.endsWith(u'/'))
        left.chop(1);
    QString right = component;
    while (right.startsWith(u'/'))
        right.remove(0, 1);
    return left.endsWith(u'/') ? left + right : left + u'/' + right;
}

QString Paths::home()
{
    const QString r = root();
    return r.isEmpty() ? QDir::homePath() : join(r, QStringLiteral("Users/me"));
}

QString Paths::inHome(const QString& relativePath)
{
    return join(home(), relativePath);
}

QString Paths::system(const QString& absolutePath)
{
    const QString r = root();
    return r.isEmpty() ? absolutePath : join(r, absolutePath);
}

QString Paths::applicationSupport()
{
    if (root().isEmpty())
        return join(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), QStringLiteral("Kestovan"));
    return inHome(QStringLiteral("Library/Application Support/Kestovan"));
}

QString Paths::caches()
{
    if (root().isEmpty())
        return join(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), QStringLiteral("Kestovan"));
    return inHome(QStringLiteral("Library/Caches/Kestovan"));
}

namespace {

// `name` in `base` when `base` is the user's alone and `name` is (or becomes) a private folder.
QString privateFolderIn(const QString& base, const QString& name)
{
    if (base.isEmpty() || !PrivateFiles::isUnsharedFolder(base))
        return {};
    const QString folder = Paths::join(base, name);
    return PrivateFiles::ensurePrivateFolder(folder) ? folder : QString();
}

// A private folder of the user's own: the runtime folder, then the caches folder.
QString ownPrivateTemporary()
{
    if (QString folder = privateFolderIn(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("kestovan")); !folder.isEmpty())
        return folder;
    const QString cacheBase = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // A new account may have none yet; the user's own, made 0700 like the runtime folder.
    if (!cacheBase.isEmpty())
        PrivateFiles::makeFolder(cacheBase);
    if (const QString caches = privateFolderIn(cacheBase, QStringLiteral("Kestovan")); !caches.isEmpty())
        return privateFolderIn(caches, QStringLiteral("Temporary"));
    return {};
}

// A new folder with a random name in the shared temporary folder, where anyone may make names
// (mkdtemp makes it 0700, exclusively).
QString randomPrivateTemporary(const QString& shared)
{
    if (shared.isEmpty())
        return {};
    QByteArray pattern = QFile::encodeName(Paths::join(shared, QStringLiteral("kestovan-XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return {};
    const QString folder = QFile::decodeName(pattern);
    return PrivateFiles::ensurePrivateFolder(folder) ? folder : QString();
}

}

QString Paths::temporary()
{
    const QString r = root();
    QMutexLocker lock(&temporaryMutex);
    const QString previous = chosenTemporary.value(r);
    if (!previous.isEmpty() && PrivateFiles::ensurePrivateFolder(previous))
        return previous;
    QString folder = r.isEmpty() ? ownPrivateTemporary() : QString();
    if (folder.isEmpty()) {
        const QString shared = r.isEmpty() ? QDir::tempPath() : system(QStringLiteral("/private/tmp"));
        if (!r.isEmpty())
            QDir().mkpath(shared);
        folder = randomPrivateTemporary(shared);
    }
    chosenTemporary.insert(r, folder);
    return folder;
}

QString Paths::preferencesFile()
{
    if (root().isEmpty())
        return join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QStringLiteral("Kestovan/defaults.json"));
    return inHome(QStringLiteral("Library/Preferences/com.kestovan.app.json"));
}

std::optional<QString> Paths::darwinUserDirectory()
{
    if (!root().isEmpty())
        return system(QStringLiteral("/private/var/folders/kestovan/0"));

    QProcess getconf;
    getconf.setStandardErrorFile(QProcess::nullDevice());
    getconf.start(QStringLiteral("/usr/bin/getconf"), { QStringLiteral("DARWIN_USER_DIR") });
    if (!getconf.waitForStarted() || !getconf.waitForFinished())
        return std::nullopt;
    const QString output = QString::fromUtf8(getconf.readAllStandardOutput()).trimmed();
    if (output.isEmpty())
        return std::nullopt;
    return output;
}

QString Paths::unusedAsidePath(const QString& path, const QString& label)
{
    const QString stem = path + u'.' + label + u'-'
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + u'-' + QString::number(n);
    return aside;
}

namespace {

QString& rememberedProgramFolder()
{
    static QString folder;
    return folder;
}

void rememberProgramFolderAtStart()
{
    rememberedProgramFolder() = QCoreApplication::applicationDirPath();
}

}

Q_COREAPP_STARTUP_FUNCTION(rememberProgramFolderAtStart)

QString Paths::programFolder()
{
    return rememberedProgramFolder();
}
