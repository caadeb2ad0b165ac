#pragma once

#include "PrivateFiles/FollowedLinks.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <sys/types.h>
#include <optional>

// Reading a file whose path came from outside data (a record, a database, a bundle, a file
// the user may have replaced). Only a regular file is opened: a FIFO would block the open
// (or the first read) for good, a character device such as /dev/zero never ends, a
// directory or a symlink loop reads as nothing. The open itself never blocks (O_NONBLOCK),
// and what was opened is checked again on its descriptor, so a FIFO swapped in between the
// look and the open is refused too. Symbolic links are followed; what counts is the file
// they end at. The open file is handed on as a QIODevice, so nothing opens the path again.
class RegularFile {
public:
    enum class Outcome {
        opened,
        missing,    // nothing at the path (or a dangling link)
        notRegular, // a FIFO, a device, a directory, a socket or a symlink loop
        tooLarge,   // larger than the reader's limit
        unreadable, // present and regular, but the open failed (permissions, ...)
        linkNotFollowed, // (openAsWritten) a link its writer would not follow, nothing read
        notOwn,     // (openAsWritten) another user's file, which its writer leaves: nothing read
    };

    // The most a file the program keeps for itself (preferences, a store) may hold to be
    // read whole: far beyond what years of use write, and still a read the start can afford.
    // A larger file is not ours as written, so it is set aside as a damaged one is.
    static constexpr qint64 storeMaximumSize = 256 * 1024 * 1024;

    // Opens `path` for reading when it is a regular file of at most `maximumSize` bytes.
    static RegularFile open(const QString& path, qint64 maximumSize);
    // The whole file, at most `maximumSize` bytes; nothing for anything but a regular file.
    static std::optional<QByteArray> readAll(const QString& path, qint64 maximumSize);

    // For a file the program writes itself: opened only where its writer, with `rule`, would
    // write it (PrivateFiles::placeOf), and only when it is the user's own regular file, as the
    // writer writes nothing else. A link at the name that the writer would not follow is
    // linkNotFollowed (to be set aside as the writer would); another user's file is notOwn (left
    // as the writer leaves it, with a line in the log); a link among the folders on the way
    // that may not be followed, or a folder the user's files are not put in, reads as missing.
    static RegularFile openAsWritten(const QString& path, qint64 maximumSize, PrivateFiles::LinkInPlace rule);
    static std::optional<QByteArray> readAllAsWritten(const QString& path, qint64 maximumSize, PrivateFiles::LinkInPlace rule);

    // `relativePath` joined to `folder` when the file it names, with every link resolved,
    // lies inside the folder (itself resolved) and is a regular file; nothing otherwise.
    // For relative paths from outside data: "..", an absolute path or a link that leaves
    // the folder is refused.
    static std::optional<QString> inside(const QString& folder, const QString& relativePath);

    // Whether `path` is a regular file now (links followed), without opening it.
    static bool isRegular(const QString& path);
    // What a file of `mode` is, for a line that says why it was not taken ("a pipe", ...).
    static QString kindOf(mode_t mode);

    Outcome outcome() const { return m_outcome; }
    bool isOpen() const { return m_outcome == Outcome::opened; }
    // Why it was not opened (or, once open, why a read failed), for a log line or a notice.
    QString problem() const { return m_file ? m_file->errorString() : m_problem; }
    // The open file, positioned at its start; null unless opened.
    QFile* device() const { return m_file.get(); }
    // Up to the limit given to open(); nothing unless opened or when a read fails.
    std::optional<QByteArray> readAll() const;

private:
    RegularFile(Outcome outcome, QString problem);
    // What a failed stat() or open() of the path says, by its error number.
    static RegularFile failedLook(int error);
    // The open `descriptor`, checked to be a regular file of at most `maximumSize` bytes;
    // closed when it is not.
    static RegularFile fromDescriptor(int descriptor, qint64 maximumSize);

    Outcome m_outcome;
    QString m_problem;
    qint64 m_maximumSize = 0;
    std::unique_ptr<QFile> m_file;
};
