/*
 * Finds or makes a private folder for compiled QML and passes the result to Qt through environment
 * variables. The caches folder is opened once, and the checks, the creation and the setting aside
 * all work relative to that descriptor. An existing folder is kept if it passes every check;
 * otherwise it is moved aside and a new one made. Any failure on the way ends in an empty path,
 * which switches the disk cache off.
 */
#include "QmlDiskCache/QmlDiskCache.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FolderWriters.h"
#include "PrivateFiles/FollowedLinks.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLoggingCategory& filesLog() { return Log::category(QStringLiteral("Files")); }

const QByteArray cacheName = QByteArrayLiteral("qmlcache");

// Why what is at the cache's name in `caches` may not be used as it is; empty when it may (it
// is then made 0700). `cachesNarrowed`: others could write the caches folder until now, so
// anyone may have put the cache there.
QString whyNotOwn(int caches, bool cachesNarrowed)
{
    struct stat status {};
    // Without following links, so that a link at the name is described itself and not the folder
    // it points to.
    if (::fstatat(caches, cacheName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return qt_error_string(errno);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a link that someone else could have set");
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("no folder");
    if (status.st_uid != ::geteuid())
        return QStringLiteral("another user's folder");
    // Write access for others rules the folder out, while read access does not: 0755 passes here
    // and is tightened to 0700 at the end.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("a folder others may write");
    if (cachesNarrowed)
        return QStringLiteral("a folder in a caches folder others could write");
    const PrivateFiles::Descriptor cache(::openat(caches, cacheName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    // The name could be given to something else between the look and the open. Equal inode and
    // device numbers show that the opened folder is the one whose owner and mode were checked.
    if (!cache.isOpen() || ::fstat(cache.get(), &opened) != 0 || opened.st_ino != status.st_ino || opened.st_dev != status.st_dev)
        return QStringLiteral("a folder that changed while it was looked at");
    if (PrivateFiles::holdsAnythingOfOthers(cache.get()))
        return QStringLiteral("a folder holding another user's file");
    // Changed through the descriptor, so it applies to the checked folder even if the name has
    // moved. The mask 07777 takes in the set-id and sticky bits, so 01700 is reset too.
    if ((opened.st_mode & 07777) != 0700 && ::fchmod(cache.get(), 0700) != 0)
        return qt_error_string(errno);
    return {};
}

// A fresh private folder at the cache's name in `caches`.
bool makeFresh(int caches)
{
    // mkdirat fails when the name exists, so a folder that appeared in the meantime is not
    // adopted.
    if (::mkdirat(caches, cacheName.constData(), 0700) != 0)
        return false;
    const PrivateFiles::Descriptor made(::openat(caches, cacheName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // The umask may have removed owner bits from the mode given to mkdirat, for example 0200
    // leaving 0500; this sets exactly 0700.
    return made.isOpen() && ::fchmod(made.get(), 0700) == 0;
}

// The cache's folder, checked as described in the header; empty when there is none.
QString ownFolder()
{
    const PrivateFiles::OpenedFolder caches = PrivateFiles::openFolder(Paths::caches(), PrivateFiles::FolderWalk::makeMissing);
    if (caches.error != 0) {
        qCWarning(filesLog()).noquote() << QStringLiteral("compiled views are not kept: the caches folder %1 cannot be used (%2)")
                                               .arg(Paths::caches(), qt_error_string(caches.error));
        return {};
    }
    const QString folder = Paths::join(caches.path, QFile::decodeName(cacheName));
    struct stat status {};
    // Just a missing entry leads straight to a new folder. Any other error goes on to whyNotOwn,
    // which meets it again and returns its text as the reason.
    if (::fstatat(caches.descriptor.get(), cacheName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        if (makeFresh(caches.descriptor.get()))
            return folder;
    } else if (const QString why = whyNotOwn(caches.descriptor.get(), caches.narrowed); why.isEmpty()) {
        return folder;
    } else if (const QByteArray aside = PrivateFiles::setAsideAt(caches.descriptor.get(), cacheName, folder); aside.isEmpty()) {
        qCWarning(filesLog()).noquote() << QStringLiteral("compiled views are not kept: %1 is %2, which could not be moved aside (%3)")
                                               .arg(folder, why, qt_error_string(errno));
        return {};
    } else {
        qCWarning(filesLog()).noquote() << QStringLiteral("%1 was %2; kept it as %3 and a fresh folder takes its place")
                                               .arg(folder, why, QFile::decodeName(aside));
        if (makeFresh(caches.descriptor.get()))
            return folder;
    }
    // Reached when makeFresh failed, whether the name was free from the start or had just been
    // cleared.
    qCWarning(filesLog()).noquote() << QStringLiteral("compiled views are not kept: %1 could not be made (%2)").arg(folder, qt_error_string(errno));
    return {};
}

}

QString QmlDiskCache::placeInOwnFolder()
{
    const QString folder = ownFolder();
    if (folder.isEmpty()) {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        // A path inherited from the environment is removed, so that no unchecked folder stays
        // named there.
        qunsetenv("QML_DISK_CACHE_PATH");
    } else {
        qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(folder));
    }
    return folder;
}
