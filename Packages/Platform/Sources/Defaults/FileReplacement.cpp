#include "Defaults/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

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

}

FileReplacement::Failure FileReplacement::replace(const QString& givenPath, const QByteArray& bytes)
{
    // A link (preferences kept among the user's own files) stays a link: its target is replaced.
    QFileInfo resolved(givenPath);
    for (int hops = 0; hops < 40 && resolved.isSymLink(); ++hops)
        resolved.setFile(resolved.symLinkTarget());
    const QString path = resolved.isSymLink() ? givenPath : resolved.filePath();
    const QByteArray target = QFile::encodeName(path);
    // The folder may not exist yet at the first write.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        // Qt keeps no error number: ask the system again for the folder itself.
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            return { EIO };
        return { errno == EEXIST ? ENOTDIR : errno };
    }
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return { errno, true };

    QByteArray temporary = target + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return { errno };
    // A new file gets the mode of the one it replaces (or the usual private one).
    struct stat existing {};
    ::fchmod(descriptor, ::stat(target.constData(), &existing) == 0 ? (existing.st_mode & 07777) : 0600);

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
