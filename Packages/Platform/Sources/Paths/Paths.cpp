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
#include <QStringList>

#include <cstdlib>

#include <unistd.h>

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

// How many names of our own the shared temporary folder is tried with before a random one:
// another user may have taken the first ones.
constexpr int ownNamesInShared = 8;

// The names tried in the shared temporary folder, in order: "kestovan-temporary-<user id>",
// then "-2"... added. The same at every start, so a later start finds the folder again instead
// of leaving one more behind. Not "kestovan-<user id>": the single-instance socket may have
// that name there.
QStringList ownNamesIn(const QString& shared)
{
    const QString stem = QStringLiteral("kestovan-temporary-%1").arg(::geteuid());
    QStringList names { Paths::join(shared, stem) };
    for (int n = 2; n <= ownNamesInShared; ++n)
        names.append(Paths::join(shared, stem + u'-' + QString::number(n)));
    return names;
}

// A new folder with a random name in the shared temporary folder (mkdtemp makes it 0700,
// exclusively): only when every name of our own is taken by someone else.
QString randomPrivateTemporary(const QString& shared)
{
    QByteArray pattern = QFile::encodeName(Paths::join(shared, QStringLiteral("kestovan-XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return {};
    const QString folder = QFile::decodeName(pattern);
    return PrivateFiles::ensurePrivateFolder(folder) ? folder : QString();
}

// A private folder in the shared temporary folder, where anyone may make names: the first of
// our own names that is (or becomes) a real folder of ours, 0700; a link or another user's
// folder at a name is passed over and left as it is.
QString sharedPrivateTemporary(const QString& shared)
{
    for (const QString& folder : ownNamesIn(shared)) {
        if (PrivateFiles::ensurePrivateFolder(folder))
            return folder;
    }
    return randomPrivateTemporary(shared);
}

// The shared temporary folder: the system's, or under a root <root>/private/tmp, made when
// missing. The root is the user's choice and may be reached through a link; the folders the
// program makes in it never are: empty when "private" or "tmp" is a link or no folder.
QString sharedTemporary(const QString& root)
{
    if (root.isEmpty())
        return QDir::tempPath();
    // A root not made yet is made, as everything under it would be.
    if (PrivateFiles::makeFolder(root) != 0)
        return {};
    QString folder = root;
    for (const QString& component : { QStringLiteral("private"), QStringLiteral("tmp") }) {
        folder = Paths::join(folder, component);
        if (!PrivateFiles::makeRealFolder(folder))
            return {};
    }
    return folder;
}

// Whether `folder`, chosen before for `root`, may serve again: under a root the shared folder
// above it must still be a real one, and the folder itself passes the checks (made again when
// it was removed).
bool stillServes(const QString& root, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (!root.isEmpty() && folder.startsWith(Paths::join(root, QStringLiteral("private/"))) && sharedTemporary(root).isEmpty())
        return false;
    return PrivateFiles::ensurePrivateFolder(folder);
}

}

QString Paths::temporary()
{
    const QString r = root();
    QMutexLocker lock(&temporaryMutex);
    const QString previous = chosenTemporary.value(r);
    if (stillServes(r, previous))
        return previous;
    QString folder = r.isEmpty() ? ownPrivateTemporary() : QString();
    if (folder.isEmpty()) {
        if (const QString shared = sharedTemporary(r); !shared.isEmpty())
            folder = sharedPrivateTemporary(shared);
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
