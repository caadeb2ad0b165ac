#include "System/InstanceLockFile.h"

#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QThread>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLoggingCategory& lockFileLog()
{
    return Log::category(QStringLiteral("App"));
}

// Another copy holds the folder's lock only while it looks at the name; one that never lets go
// (a process of someone else where the folder is shared) delays the start this long at most.
constexpr int folderLockPatienceMs = 2000;
constexpr int folderLockPollMs = 10;
// How often the name may change under the open (swapped between the look and the open).
constexpr int openAttempts = 4;

// An exclusive lock of the folder that holds the lock file, for as long as this object lives.
class InstanceFolderLock {
public:
    explicit InstanceFolderLock(const QString& folder)
        : m_descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY))
    {
        for (const QDeadlineTimer patience(folderLockPatienceMs); m_descriptor >= 0;) {
            if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK || patience.hasExpired())
                break;
            QThread::msleep(folderLockPollMs);
        }
        if (m_descriptor >= 0)
            qCWarning(lockFileLog) << "went on without the lock of the folder" << folder;
    }
    ~InstanceFolderLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    InstanceFolderLock(const InstanceFolderLock&) = delete;
    InstanceFolderLock& operator=(const InstanceFolderLock&) = delete;

private:
    int m_descriptor;
};

// A regular file with another name too (a hard link) is someone's file, whichever of its names
// was there first: writing the record into it would write into that file as well.
bool hasOtherNames(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_nlink > 1;
}

// What stands at the lock's name, in words, when it is no lock file of the program's own.
QString kindAtTheName(const struct stat& status)
{
    if (hasOtherNames(status))
        return QStringLiteral("a hard link (a file with %1 names)").arg(status.st_nlink);
    return RegularFile::kindOf(status.st_mode);
}

// Renames what is at `path` aside; empty, or why it could not be.
QString setLockNameAside(const QString& path, const struct stat& found)
{
    const QString aside = Paths::unusedAsidePath(path, QStringLiteral("unreadable"));
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        const int error = errno;
        return QStringLiteral("%1 is %2, which could not be moved aside (%3)").arg(path, kindAtTheName(found), qt_error_string(error));
    }
    qCWarning(lockFileLog).noquote() << QStringLiteral("%1 was %2, not a lock file of the program's own; kept it as %3 and a fresh file takes its place")
                                            .arg(QFileInfo(path).fileName(), kindAtTheName(found), QFileInfo(aside).fileName());
    return {};
}

bool isSameLockFile(const struct stat& left, const struct stat& right)
{
    return left.st_dev == right.st_dev && left.st_ino == right.st_ino;
}

// A record is a few short lines; anything longer is no record of ours.
constexpr qsizetype maximumRecordSize = 16384;

// A line of text as the record keeps it: no control characters (a line break among them), and
// no longer than the record takes.
QString printableLine(const QString& line)
{
    QString printable;
    for (const QChar character : line) {
        if (character.isPrint() || character == u' ')
            printable += character;
    }
    return printable.left(InstanceLockFile::maximumUnsavedLineSize);
}

QByteArray recordText(const InstanceLockFile::Record& record)
{
    QByteArray text = "pid " + QByteArray::number(record.pid) + ' ' + QByteArray::number(record.startTime) + '\n';
    if (!record.socket.isEmpty())
        text += "socket " + QFile::encodeName(record.socket) + '\n';
    for (const QString& line : record.unsaved.mid(0, InstanceLockFile::maximumUnsavedLines))
        text += "unsaved " + printableLine(line).toUtf8() + '\n';
    return text;
}

InstanceLockFile::Record parsedRecord(const QByteArray& text)
{
    InstanceLockFile::Record record;
    // Only whole lines: the last one may still be being written.
    const qsizetype end = text.lastIndexOf('\n');
    if (end < 0)
        return record;
    for (const QByteArray& line : text.left(end).split('\n')) {
        if (line.startsWith("pid ") && record.pid == 0) {
            const QList<QByteArray> fields = line.mid(4).split(' ');
            bool pidOk = false, startOk = false;
            const qlonglong pid = fields.value(0).toLongLong(&pidOk);
            const unsigned long long started = fields.value(1).toULongLong(&startOk);
            if (fields.size() == 2 && pidOk && startOk && pid > 0 && pid <= std::numeric_limits<pid_t>::max()) {
                record.pid = pid_t(pid);
                record.startTime = started;
            }
        } else if (line.startsWith("socket ") && record.socket.isEmpty()) {
            const QByteArray path = line.mid(7);
            // An absolute path a socket can have, nothing else.
            if (path.startsWith('/') && !path.contains('\0'))
                record.socket = QFile::decodeName(path);
        } else if (line.startsWith("unsaved ") && record.unsaved.size() < InstanceLockFile::maximumUnsavedLines) {
            // Only text that says something, in the valid UTF-8 the program wrote.
            const QByteArray text = line.mid(8);
            const QString said = printableLine(QString::fromUtf8(text));
            if (text.size() <= 4 * InstanceLockFile::maximumUnsavedLineSize && !said.trimmed().isEmpty()
                && !said.contains(QChar::ReplacementCharacter))
                record.unsaved.append(said);
        }
    }
    return record;
}

// Runs `step(done)`, which reads or writes from offset `done` on and returns the bytes it moved,
// until `size` bytes are moved, the end is reached or it fails (an interrupted step is run
// again); how many bytes were moved.
template<typename Step>
qsizetype movedInSteps(qsizetype size, Step step)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t count = step(done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += count;
    }
    return done;
}

InstanceLockFile::Record recordOf(int descriptor)
{
    QByteArray text(maximumRecordSize, Qt::Uninitialized);
    text.truncate(movedInSteps(text.size(), [&](qsizetype at) {
        return ::pread(descriptor, text.data() + at, size_t(text.size() - at), off_t(at));
    }));
    return parsedRecord(text);
}

}

namespace InstanceLockFile {

Opened open(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const InstanceFolderLock folder(QFileInfo(path).absolutePath());
    for (int attempt = 0; attempt < openAttempts; ++attempt) {
        struct stat found {};
        if (::lstat(name.constData(), &found) == 0) {
            if (S_ISDIR(found.st_mode))
                return { -1, QStringLiteral("%1 is a folder").arg(path) };
            if (S_ISREG(found.st_mode) && found.st_uid != ::geteuid())
                return { -1, QStringLiteral("%1 belongs to another user").arg(path) };
            if (!S_ISREG(found.st_mode) || hasOtherNames(found)) {
                if (QString problem = setLockNameAside(path, found); !problem.isEmpty())
                    return { -1, problem };
            }
        } else if (errno != ENOENT) {
            const int error = errno;
            return { -1, QStringLiteral("%1 cannot be looked at (%2)").arg(path, qt_error_string(error)) };
        }
        // Never through a link, never blocking on a pipe: one may have taken the name since.
        const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        if (descriptor < 0) {
            const int error = errno;
            if (error == ELOOP || error == ENXIO)
                continue;
            return { -1, QStringLiteral("%1 cannot be opened (%2)").arg(path, qt_error_string(error)) };
        }
        // What was opened is what counts: a hard link may have taken the name since the look,
        // and nothing has been written yet (no O_TRUNC); the next look sets it aside.
        struct stat opened {};
        if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() && !hasOtherNames(opened))
            return { descriptor, {} };
        ::close(descriptor);
    }
    return { -1, QStringLiteral("%1 kept being replaced while it was opened").arg(path) };
}

bool isAt(int descriptor, const QString& path)
{
    struct stat opened {}, named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 && isSameLockFile(opened, named);
}

void removeIfAt(int descriptor, const QByteArray& path) noexcept
{
    struct stat opened {}, named {};
    if (::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && isSameLockFile(opened, named))
        ::unlink(path.constData());
}

bool writeRecord(int descriptor, const Record& record)
{
    // Emptied first, then written in one piece: a reader sees nothing or whole lines of it. A
    // record that only grows (the unsaved lines added at the end) is written over the one before
    // instead: emptying would give the disk's block back, which a full disk then refuses again.
    const QByteArray text = recordText(record);
    struct stat now {};
    const bool grows = ::fstat(descriptor, &now) == 0 && now.st_size <= text.size();
    if (!grows && ::ftruncate(descriptor, 0) != 0)
        return false;
    const qsizetype written = movedInSteps(text.size(), [&](qsizetype at) {
        return ::pwrite(descriptor, text.constData() + at, size_t(text.size() - at), off_t(at));
    });
    return written == text.size();
}

Record readRecord(int descriptor)
{
    return descriptor < 0 ? Record() : recordOf(descriptor);
}

Record readRecordAt(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return {};
    struct stat opened {};
    Record record;
    // Only what a holder would have written: never a file with other names.
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() && !hasOtherNames(opened))
        record = recordOf(descriptor);
    ::close(descriptor);
    return record;
}

}
