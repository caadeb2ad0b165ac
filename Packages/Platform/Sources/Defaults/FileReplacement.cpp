#include "Defaults/FileReplacement.h"

#include "PrivateFiles/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes every byte, through short writes and interruptions; 0 or the error number.
int writeFully(int descriptor, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += step;
    }
    return 0;
}

enum class ModeOfNewFile { keepReplaced, privateToUser };

FileReplacement::Failure replaceFile(const QString& givenPath, const QByteArray& bytes, ModeOfNewFile mode)
{
    // A link (preferences kept among the user's own files) stays a link: its target is replaced.
    QFileInfo resolved(givenPath);
    for (int hops = 0; hops < 40 && resolved.isSymLink(); ++hops)
        resolved.setFile(resolved.symLinkTarget());
    const QString path = resolved.isSymLink() ? givenPath : resolved.filePath();
    const QByteArray target = QFile::encodeName(path);
    // The folder may not exist yet at the first write.
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = PrivateFiles::makeFolder(folder))
        return { error };
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return { errno, true };

    QByteArray temporary = target + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return { errno };
    // A new file gets the mode of the one it replaces (or the usual private one).
    struct stat existing {};
    const bool keepsMode = mode == ModeOfNewFile::keepReplaced && ::stat(target.constData(), &existing) == 0;
    ::fchmod(descriptor, keepsMode ? (existing.st_mode & 07777) : 0600);

    int error = writeFully(descriptor, bytes);
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return { error };
}

}

FileReplacement::Failure FileReplacement::replace(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes, ModeOfNewFile::keepReplaced);
}

FileReplacement::Failure FileReplacement::replacePrivate(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes, ModeOfNewFile::privateToUser);
}

QString FileReplacement::describe(const Failure& failure)
{
    if (failure.existingFileReadOnly)
        return QStringLiteral("the file may not be written");
    return QString::fromLocal8Bit(std::strerror(failure.error));
}
