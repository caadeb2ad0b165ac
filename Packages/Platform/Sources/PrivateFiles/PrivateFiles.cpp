#include "PrivateFiles/PrivateFiles.h"

#include "PrivateFiles/FollowedLinks.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

// An absolute path, as the system spells it; empty for an empty or relative one, which
// would land wherever the working folder happens to be.
QByteArray absoluteName(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isRelative())
        return {};
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

// Closes `descriptor` after setting the file's mode exactly (the umask may have narrowed it).
int finishNewFile(int descriptor)
{
    int error = ::fchmod(descriptor, fileMode) == 0 ? 0 : errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

}

int PrivateFiles::makeFolder(const QString& path)
{
    if (absoluteName(path).isEmpty())
        return EINVAL;
    return openFolder(path, FolderWalk::makeMissing).error;
}

bool PrivateFiles::ensurePrivateFolder(const QString& path)
{
    const QByteArray name = absoluteName(path);
    if (name.isEmpty())
        return false;
    if (::mkdir(name.constData(), folderMode) != 0 && errno != EEXIST)
        return false;
    // Opened without following a link, then checked and set through the descriptor, so what
    // is checked is what is changed even if the name is swapped in between.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    bool ours = ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    if (ours && (info.st_mode & 07777) != folderMode)
        ours = ::fchmod(descriptor, folderMode) == 0;
    ::close(descriptor);
    return ours;
}

bool PrivateFiles::makeRealFolder(const QString& path)
{
    const QByteArray name = absoluteName(path);
    if (name.isEmpty())
        return false;
    if (::mkdir(name.constData(), folderMode) == 0)
        ::chmod(name.constData(), folderMode);
    else if (errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PrivateFiles::makePrivateFolder(const QString& path)
{
    return !path.isEmpty() && makeFolder(QFileInfo(path).absolutePath()) == 0 && ensurePrivateFolder(path);
}

bool PrivateFiles::isUnsharedFolder(const QString& path)
{
    const QByteArray name = absoluteName(path);
    struct stat info {};
    return !name.isEmpty() && ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

int PrivateFiles::createNew(const QString& path)
{
    const QByteArray name = absoluteName(path);
    if (name.isEmpty())
        return EINVAL;
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, fileMode);
    if (descriptor < 0)
        return errno;
    return finishNewFile(descriptor);
}

std::optional<QString> PrivateFiles::createUnique(const QString& folder, const QString& prefix, const QString& suffix)
{
    const QByteArray name = absoluteName(folder);
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray encodedSuffix = QFile::encodeName(suffix);
    QByteArray pattern = name + '/' + QFile::encodeName(prefix) + "XXXXXX" + encodedSuffix;
    // mkstemps creates the file exclusively (O_CREAT | O_EXCL), mode 0600.
    const int descriptor = ::mkstemps(pattern.data(), int(encodedSuffix.size()));
    if (descriptor < 0)
        return std::nullopt;
    if (finishNewFile(descriptor) != 0) {
        ::unlink(pattern.constData());
        return std::nullopt;
    }
    return QFile::decodeName(pattern);
}

bool PrivateFiles::isOwnRegularFile(const QString& path)
{
    const QByteArray name = absoluteName(path);
    struct stat info {};
    return !name.isEmpty() && ::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}
