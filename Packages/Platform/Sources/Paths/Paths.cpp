#include "Paths/Paths.h"

#include "Logging/Log.h"
#include "PrivateFiles/FolderWriters.h"
#include "PrivateFiles/FollowedLinks.h"
#include "PrivateFiles/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

#include <cstdlib>
#include <cerrno>

#include <fcntl.h>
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

const QLoggingCategory& filesLog() { return Log::category(QStringLiteral("Files")); }

// Says `line` in the log once for the process: the checks run again at every use, and what
// they refused stays refused. Called with temporaryMutex held.
void sayOnce(const QString& line)
{
    static QSet<QString> said;
    if (!said.contains(line)) {
        said.insert(line);
        qCWarning(filesLog()).noquote() << line;
    }
}

// Whether anything in `folder` is another user's: a folder others could once write (one an older
// version narrowed) may still hold what they put there. One that cannot be opened shows nothing.
bool holdsAnythingOfOthers(const QString& folder)
{
    const PrivateFiles::Descriptor opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return opened.isOpen() && PrivateFiles::holdsAnythingOfOthers(opened.get());
}

// What a candidate for the temporary folder turned out to be.
struct TemporaryCheck {
    enum Verdict {
        // A private folder of the user's own, ready for use.
        serves,
        // Taken by something that may not be used; the next candidate may serve.
        passedOver,
        // The folder above takes no new folder at all (no permission, read-only, full).
        cannotMake,
    };
    Verdict verdict = serves;
    // Why, for the log.
    QString why;
};

// Makes `folder` 0700 when missing; when there, it serves only as a real folder of the user's
// that neither group nor others may write, and is then set to 0700. One others could write may
// hold what someone else put there (a link to anywhere): it is passed over and left as it is,
// never narrowed and used; so is a link or another user's folder. When it is first chosen
// (`lookInside`), one holding anything of another user's is passed over too.
TemporaryCheck checkTemporary(const QString& folder, bool lookInside)
{
    const QByteArray name = QFile::encodeName(folder);
    bool made = false;
    if (::mkdir(name.constData(), 0700) == 0)
        made = true;
    else if (errno != EEXIST)
        return { TemporaryCheck::cannotMake, qt_error_string(errno) };
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return { TemporaryCheck::passedOver, qt_error_string(errno) };
    if (S_ISLNK(status.st_mode))
        return { TemporaryCheck::passedOver, QStringLiteral("a link") };
    if (!S_ISDIR(status.st_mode))
        return { TemporaryCheck::passedOver, QStringLiteral("no folder") };
    if (status.st_uid != ::geteuid())
        return { TemporaryCheck::passedOver, QStringLiteral("another user's folder") };
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return { TemporaryCheck::passedOver, QStringLiteral("a folder others may write") };
    if (lookInside && !made && holdsAnythingOfOthers(folder))
        return { TemporaryCheck::passedOver, QStringLiteral("a folder holding another user's file") };
    // Set through a descriptor opened without following a link: what was checked is what changes.
    if (!PrivateFiles::ensurePrivateFolder(folder))
        return { TemporaryCheck::passedOver, QStringLiteral("a folder that could not be made private") };
    return {};
}

// `name` in `base`, when `base` is the user's alone and `name` serves; a folder passed over is
// said in the log.
QString privateFolderIn(const QString& base, const QString& name)
{
    if (base.isEmpty() || !PrivateFiles::isUnsharedFolder(base))
        return {};
    const QString folder = Paths::join(base, name);
    const TemporaryCheck check = checkTemporary(folder, true);
    if (check.verdict == TemporaryCheck::serves)
        return folder;
    sayOnce(QStringLiteral("%1 is %2; temporary files go elsewhere").arg(folder, check.why));
    return {};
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
    // The program's caches folder, which an older version made with the umask's mode, is
    // narrowed as the program's other folders are; the temporary folder in it never is.
    if (cacheBase.isEmpty() || !PrivateFiles::isUnsharedFolder(cacheBase))
        return {};
    if (const QString caches = Paths::join(cacheBase, QStringLiteral("Kestovan")); PrivateFiles::ensurePrivateFolder(caches))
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

// A private folder in the shared temporary folder, where anyone may make names: the first of
// our own names that serves; empty, and said in the log, when none does.
QString sharedPrivateTemporary(const QString& shared)
{
    const QStringList names = ownNamesIn(shared);
    for (const QString& folder : names) {
        const TemporaryCheck check = checkTemporary(folder, true);
        if (check.verdict == TemporaryCheck::serves)
            return folder;
        // Every other name would fail the same way: the fault is the folder's, not the names'.
        if (check.verdict == TemporaryCheck::cannotMake) {
            sayOnce(QStringLiteral("no temporary folder can be made in %1: %2").arg(shared, check.why));
            return {};
        }
        sayOnce(QStringLiteral("%1 is %2; passed over for temporary files").arg(folder, check.why));
    }
    sayOnce(QStringLiteral("no temporary folder of the user's own in %1: %2 and the %3 names after it are taken by links, "
                           "folders of other users or folders others may write")
                .arg(shared, QFileInfo(names.first()).fileName())
                .arg(names.size() - 1));
    return {};
}

// Why the folder of `status` may not hold the user's temporary folder, nor lead to it; empty
// when it may: a real folder, the user's or root's, and sticky where others may write it, so
// that nobody else can rename, remove or swap what the user makes in it. Another user's
// folder is never one, sticky or not: its owner may remove anything in it.
QString whyNotShared(const struct stat& status)
{
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a link");
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("no folder");
    if (status.st_uid != ::geteuid() && status.st_uid != 0)
        return QStringLiteral("another user's folder");
    if (PrivateFiles::othersMayWrite(status) && (status.st_mode & S_ISVTX) == 0)
        return QStringLiteral("a folder others may write that is not sticky");
    return {};
}

// Whether `folder`, looked at without following a link, may lead to the temporary folder;
// said in the log when it may not.
bool mayHoldTemporary(const QString& folder)
{
    struct stat status {};
    QString why = ::lstat(QFile::encodeName(folder).constData(), &status) == 0 ? whyNotShared(status) : qt_error_string(errno);
    if (why.isEmpty())
        return true;
    sayOnce(QStringLiteral("%1 is %2; no temporary folder is made in it").arg(folder, why));
    return false;
}

// The shared temporary folder: the system's, or under a root <root>/private/tmp, made when
// missing. The root is the user's choice and may be reached through a link; the folders the
// program makes in it never are: empty when "private" or "tmp" is a link or no folder. Each
// folder on the way must be one whyNotShared() lets through.
QString sharedTemporary(const QString& root)
{
    if (root.isEmpty()) {
        // The system's folder may be reached through its own links (root's); what they lead to
        // is checked folder by folder from the top.
        const QString shared = QFileInfo(QDir::tempPath()).canonicalFilePath();
        if (shared.isEmpty()) {
            sayOnce(QStringLiteral("the shared temporary folder %1 is missing; no temporary folder is made").arg(QDir::tempPath()));
            return {};
        }
        for (qsizetype end = shared.indexOf(u'/', 1);; end = shared.indexOf(u'/', end + 1)) {
            if (!mayHoldTemporary(end < 0 ? shared : shared.left(end)))
                return {};
            if (end < 0)
                return shared;
        }
    }
    // A root not made yet is made, as everything under it would be.
    if (PrivateFiles::makeFolder(root) != 0)
        return {};
    QString folder = root;
    for (const QString& component : { QStringLiteral("private"), QStringLiteral("tmp") }) {
        folder = Paths::join(folder, component);
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0700) == 0) {
            ::chmod(name.constData(), 0700);
        } else if (errno != EEXIST) {
            sayOnce(QStringLiteral("%1 could not be made (%2); no temporary folder is made in it").arg(folder, qt_error_string(errno)));
            return {};
        }
        if (!mayHoldTemporary(folder))
            return {};
    }
    return folder;
}

// Whether `chosen`, chosen before for `root`, may serve again: the shared folder above it (where
// it lies in one) still passes its checks, and the folder itself passes the checks it passed
// then (made again when it was removed).
bool stillServes(const QString& root, const TemporaryChoice& chosen)
{
    if (chosen.folder.isEmpty())
        return false;
    if (chosen.inShared && sharedTemporary(root).isEmpty())
        return false;
    return checkTemporary(chosen.folder, false).verdict == TemporaryCheck::serves;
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
