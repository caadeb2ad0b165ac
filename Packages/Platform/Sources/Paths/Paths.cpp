#include "Paths/Paths.h"

#include "Logging/Log.h"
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
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex rootMutex;
std::optional<QString> rootOverride; // unset until first use, then the environment's value

QMutex temporaryMutex;
// The folder chosen for each root, and whether it lies in the shared temporary folder; checked
// again at each use, as it may have been removed (the checks then make it again) or replaced.
struct TemporaryChoice {
    QString folder;
    bool inShared = false;
};
QHash<QString, TemporaryChoice> chosenTemporary;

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

// How many names of our own the shared temporary folder is tried with. The same at every start,
// so a later start finds the folder again instead of leaving one more behind; past the last
// there is no folder (never one with a random name, which every start would make anew).
constexpr int ownNamesInShared = 64;

// The names tried in the shared temporary folder, in order: "kestovan-temporary-<user id>",
// then "-2"... added. Not "kestovan-<user id>": the single-instance socket may have that name
// there.
QStringList ownNamesIn(const QString& shared)
{
    const QString stem = QStringLiteral("kestovan-temporary-%1").arg(::geteuid());
    QStringList names { Paths::join(shared, stem) };
    for (int n = 2; n <= ownNamesInShared; ++n)
        names.append(Paths::join(shared, stem + u'-' + QString::number(n)));
    return names;
}

// Whether nothing in `folder` is another user's: a folder others could once write (one an older
// version narrowed) may still hold what they put there.
bool holdsNothingOfOthers(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat entry {};
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &entry) != 0 || entry.st_uid != ::geteuid())
            return false;
    }
    return true;
}

// Whether `folder`, in the shared temporary folder, serves: made 0700 when missing; when there,
// a real folder of ours that neither group nor others may write, set to 0700. One others could
// write may hold what someone else put there (a link to anywhere): it is passed over and left
// as it is, never narrowed and adopted; so is a link or another user's folder. When it is first
// chosen (`lookInside`), one holding anything of another user's is passed over too.
bool servesInShared(const QString& folder, bool lookInside)
{
    return PrivateFiles::makeRealFolder(folder) && PrivateFiles::isUnsharedFolder(folder) && (!lookInside || holdsNothingOfOthers(folder))
        && PrivateFiles::ensurePrivateFolder(folder);
}

// A private folder in the shared temporary folder, where anyone may make names: the first of
// our own names that serves; empty, and said once in the log, when none does.
QString sharedPrivateTemporary(const QString& shared)
{
    const QStringList names = ownNamesIn(shared);
    for (const QString& folder : names) {
        if (servesInShared(folder, true))
            return folder;
    }
    static std::once_flag said;
    std::call_once(said, [&] {
        qCWarning(Log::category(QStringLiteral("Files"))).noquote()
            << QStringLiteral("no temporary folder of the user's own in %1: %2 and the %3 names after it are taken by links, "
                              "folders of other users or folders others may write")
                   .arg(shared, QFileInfo(names.first()).fileName())
                   .arg(names.size() - 1);
    });
    return {};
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

// Whether `chosen`, chosen before for `root`, may serve again: under a root the shared folder
// above it must still be a real one, and the folder itself passes the checks it passed then
// (made again when it was removed).
bool stillServes(const QString& root, const TemporaryChoice& chosen)
{
    if (chosen.folder.isEmpty())
        return false;
    if (!root.isEmpty() && chosen.folder.startsWith(Paths::join(root, QStringLiteral("private/"))) && sharedTemporary(root).isEmpty())
        return false;
    return chosen.inShared ? servesInShared(chosen.folder, false) : PrivateFiles::ensurePrivateFolder(chosen.folder);
}

}

QString Paths::temporary()
{
    const QString r = root();
    QMutexLocker lock(&temporaryMutex);
    const TemporaryChoice previous = chosenTemporary.value(r);
    if (stillServes(r, previous))
        return previous.folder;
    TemporaryChoice chosen { r.isEmpty() ? ownPrivateTemporary() : QString(), false };
    if (chosen.folder.isEmpty()) {
        if (const QString shared = sharedTemporary(r); !shared.isEmpty())
            chosen = { sharedPrivateTemporary(shared), true };
    }
    chosenTemporary.insert(r, chosen);
    return chosen.folder;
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
