#include "Files/RegularFile.h"

#include "Logging/Log.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QLoggingCategory& regularFileLog() { return Log::category(QStringLiteral("Files")); }

// Another user's file where the program keeps its own: the program never wrote it, so it is
// neither read nor taken for the user's.
RegularFile::Outcome refusedAsNotOwn(const QString& path)
{
    qCWarning(regularFileLog()).noquote() << QStringLiteral("%1 is another user's file, not the program's own; it is not read").arg(path);
    return RegularFile::Outcome::notOwn;
}

}

QString RegularFile::kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

RegularFile RegularFile::failedLook(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return { Outcome::missing, errorText(error) };
    if (error == ELOOP)
        return { Outcome::notRegular, QStringLiteral("a loop of symbolic links") };
    return { Outcome::unreadable, errorText(error) };
}

RegularFile::RegularFile(Outcome outcome, QString problem)
    : m_outcome(outcome)
    , m_problem(std::move(problem))
{
}

RegularFile RegularFile::open(const QString& path, qint64 maximumSize)
{
    if (path.isEmpty())
        return { Outcome::missing, QStringLiteral("no path") };
    const QByteArray name = QFile::encodeName(path);
    // A first look, so that a device is never opened at all (an open can have effects).
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        return failedLook(errno);
    if (!S_ISREG(before.st_mode))
        return { Outcome::notRegular, kindOf(before.st_mode) };
    // O_NONBLOCK: should a FIFO have taken the file's place since, the open returns at once
    // instead of waiting for a writer; the check on the descriptor then refuses it.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return failedLook(errno);
    return fromDescriptor(descriptor, maximumSize);
}

RegularFile RegularFile::openAsWritten(const QString& path, qint64 maximumSize, PrivateFiles::LinkInPlace rule)
{
    if (path.isEmpty())
        return { Outcome::missing, QStringLiteral("no path") };
    const PrivateFiles::FilePlace place = PrivateFiles::placeOf(path, rule, PrivateFiles::FolderWalk::lookOnly);
    if (place.folder.error != 0)
        return failedLook(place.folder.error);
    const int folder = place.folder.descriptor.get();
    struct stat before {};
    if (::fstatat(folder, place.name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0)
        return failedLook(errno);
    // A link the writer would not follow: nothing is read through it, and it is set aside as
    // the writer would set it aside.
    if (S_ISLNK(before.st_mode))
        return { Outcome::linkNotFollowed, QStringLiteral("a link that is not followed") };
    if (!S_ISREG(before.st_mode))
        return { Outcome::notRegular, kindOf(before.st_mode) };
    if (before.st_uid != ::geteuid())
        return { refusedAsNotOwn(place.path()), QStringLiteral("another user's file") };
    const int descriptor = ::openat(folder, place.name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ELOOP ? RegularFile(Outcome::linkNotFollowed, QStringLiteral("a link that is not followed")) : failedLook(errno);
    // Looked at again on what was opened: another user's file swapped in meanwhile.
    struct stat opened {};
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid != ::geteuid()) {
        ::close(descriptor);
        return { refusedAsNotOwn(place.path()), QStringLiteral("another user's file") };
    }
    return fromDescriptor(descriptor, maximumSize);
}

std::optional<QByteArray> RegularFile::readAllAsWritten(const QString& path, qint64 maximumSize, PrivateFiles::LinkInPlace rule)
{
    return openAsWritten(path, maximumSize, rule).readAll();
}

RegularFile RegularFile::fromDescriptor(int descriptor, qint64 maximumSize)
{
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const QString kind = kindOf(opened.st_mode);
        ::close(descriptor);
        return { Outcome::notRegular, kind };
    }
    if (opened.st_size > maximumSize) {
        ::close(descriptor);
        return { Outcome::tooLarge, QStringLiteral("%1 bytes, more than the %2 read at most").arg(opened.st_size).arg(maximumSize) };
    }
    // Reads of a regular file wait for the disk as any read does.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return { Outcome::unreadable, file->errorString() };
    }
    RegularFile result(Outcome::opened, QString());
    result.m_maximumSize = maximumSize;
    result.m_file = std::move(file);
    return result;
}

std::optional<QByteArray> RegularFile::readAll() const
{
    if (!m_file)
        return std::nullopt;
    // The file may have grown since it was looked at: never more than the limit.
    QByteArray bytes = m_file->read(m_maximumSize + 1);
    if (bytes.size() > m_maximumSize || m_file->error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> RegularFile::readAll(const QString& path, qint64 maximumSize)
{
    return open(path, maximumSize).readAll();
}

std::optional<QString> RegularFile::inside(const QString& folder, const QString& relativePath)
{
    if (folder.isEmpty() || relativePath.isEmpty() || QDir::isAbsolutePath(relativePath))
        return std::nullopt;
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    if (resolvedFolder.isEmpty())
        return std::nullopt;
    const QString joined = QDir(folder).filePath(relativePath);
    // Empty for a missing file, a dangling link or a loop.
    const QString resolved = QFileInfo(joined).canonicalFilePath();
    const QString prefix = resolvedFolder.endsWith(u'/') ? resolvedFolder : resolvedFolder + u'/';
    if (resolved.isEmpty() || !resolved.startsWith(prefix) || !isRegular(resolved))
        return std::nullopt;
    return resolved;
}

bool RegularFile::isRegular(const QString& path)
{
    struct stat status {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}
