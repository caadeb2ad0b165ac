#include "CalendarStore/IcsCalendarFolder.h"

#include "CalendarStore/IcsCalendarFile.h"
#include "Defaults/FileReplacement.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLoggingCategory& icsCalendarFolderLog()
{
    return Log::category(QStringLiteral("Calendar"));
}

// A calendar as read, or why it was not.
struct ReadCalendar {
    std::shared_ptr<IcsCalendarFile> file; // null: not read
    // What is at the name is another user's file (or a link to one): never the user's
    // calendar, whatever it holds.
    bool notOwn = false;
    // Nothing is at the name, or a folder is.
    bool missing = false;
    bool folder = false;
    // The file as it was when it was read, for a write to tell whether it changed since.
    FileReplacement::Version version;
    // Why nothing was read, for the log.
    QString problem;
};

// Whether a folder stands at the name itself (a link is not followed).
bool isFolderAt(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether the link at `path` ends at a regular file of another user's: a look only, to tell
// the user why a link not followed holds no calendar of theirs.
bool endsAtAnotherUsersFile(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid != ::geteuid();
}

// Read only as the calendar's writer would write it: the user's own regular file at the name,
// or at the end of a link the user (or root) made in a folder nobody else may write. A pipe
// would hold the reading thread for good, a device would never end, and another user's file
// holds nothing of the user's; all read as nothing.
ReadCalendar readFile(const QString& path)
{
    ReadCalendar read;
    const RegularFile opened = RegularFile::openAsWritten(path, RegularFile::storeMaximumSize, PrivateFiles::LinkInPlace::followOwn);
    // Taken before the contents are read: a change while they are read is a change since.
    struct stat status {};
    const bool looked = opened.isOpen() && ::fstat(opened.device()->handle(), &status) == 0;
    const std::optional<QByteArray> contents = looked ? opened.readAll() : std::nullopt;
    if (!contents) {
        read.notOwn = opened.outcome() == RegularFile::Outcome::notOwn
            || (opened.outcome() == RegularFile::Outcome::linkNotFollowed && endsAtAnotherUsersFile(path));
        read.missing = opened.outcome() == RegularFile::Outcome::missing;
        read.folder = opened.outcome() == RegularFile::Outcome::notRegular && isFolderAt(path);
        read.problem = read.notOwn ? QStringLiteral("another user's file") : opened.problem();
        return read;
    }
    read.version = FileReplacement::Version::of(status);
    // Two files may name the same calendar title: the file's name tells them apart.
    const QFileInfo file(path);
    read.file = std::shared_ptr<IcsCalendarFile>(IcsCalendarFile::parse(*contents, file.completeBaseName(), file.fileName()));
    if (!read.file)
        read.problem = QStringLiteral("no calendar in it");
    return read;
}

}

IcsCalendarFolder::IcsCalendarFolder(QString path, FileWrite write)
    : m_path(std::move(path))
    , m_write(write ? std::move(write) : FileWrite(&FileReplacement::replaceIfUnchanged))
{
}

IcsCalendarFolder::~IcsCalendarFolder() = default;

bool IcsCalendarFolder::exists() const
{
    return QFileInfo(m_path).isDir();
}

QStringList IcsCalendarFolder::filePaths() const
{
    return listFiles(nullptr);
}

QStringList IcsCalendarFolder::listFiles(bool* othersFolder) const
{
    // Reached as the calendars' writer reaches it: a link to another user's folder, or a folder
    // others may write, holds no calendar of the user's.
    const PrivateFiles::OpenedFolder reached = PrivateFiles::openFolder(m_path, PrivateFiles::FolderWalk::lookOnly);
    if (othersFolder)
        *othersFolder = false;
    if (reached.error != 0) {
        struct stat status {};
        const bool there = ::stat(QFile::encodeName(m_path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
        if (there && othersFolder)
            *othersFolder = status.st_uid != ::geteuid() && status.st_uid != 0;
        if (there && !m_toldFolderRefused.exchange(true))
            qCWarning(icsCalendarFolderLog()).noquote()
                << QStringLiteral("the calendars folder %1 is %2; none of its calendars is read")
                       .arg(m_path, status.st_uid != ::geteuid() && status.st_uid != 0 ? QStringLiteral("another user's")
                                                                                          : QStringLiteral("one others may change"));
        return {};
    }
    m_toldFolderRefused = false;
    QStringList paths;
    const QDir folder(m_path);
    for (const QString& name : folder.entryList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

int IcsCalendarFolder::parseCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_parseCount;
}

IcsCalendarFolder::Look IcsCalendarFolder::lookAt(const QString& path)
{
    // The name itself and what it ends at: a file given away, or a link swapped in, reads anew
    // even with the size and time it had.
    const auto statusOf = [](const struct stat& status) {
        return Status { quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size), qint64(status.st_mtim.tv_sec),
                        qint64(status.st_mtim.tv_nsec), quint32(status.st_uid) };
    };
    Look look;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0)
        look.name = statusOf(status);
    if (::stat(name.constData(), &status) == 0)
        look.end = statusOf(status);
    return look;
}

QList<std::shared_ptr<IcsCalendarFile>> IcsCalendarFolder::currentFiles()
{
    QList<std::shared_ptr<IcsCalendarFile>> files;
    QHash<QString, Entry> current;
    bool othersFolder = false;
    const QStringList paths = listFiles(&othersFolder);
    if (othersFolder) {
        // Another user's folder in the calendars' place: what the user's files held is
        // remembered only to tell an answer why it cannot be made.
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            if (const auto held = it->file ? it->file : it->previous)
                current.insert(it.key(), Entry { {}, false, nullptr, true, false, held });
        }
        m_entries = current;
        return files;
    }
    for (const QString& path : paths) {
        const Look look = lookAt(path);
        Entry entry = m_entries.value(path);
        if (!entry.read || entry.look != look) {
            const std::shared_ptr<IcsCalendarFile> held = entry.file ? entry.file : entry.previous;
            entry.look = look;
            entry.read = true;
            ReadCalendar read = readFile(path);
            entry.file = std::move(read.file);
            entry.notOwn = read.notOwn;
            entry.folderInPlace = false;
            entry.previous = read.notOwn ? held : nullptr;
            ++m_parseCount;
            const QString name = QFileInfo(path).fileName();
            if (!entry.file)
                qCWarning(icsCalendarFolderLog()).noquote()
                    << QStringLiteral("a calendar file could not be read and is skipped (%1): %2").arg(read.problem, name);
            else if (entry.file->hasUnreadableLines())
                qCWarning(icsCalendarFolderLog()) << "a calendar file has lines that could not be read; the events holding them are read but never changed:" << name;
        }
        if (entry.file)
            files.append(entry.file);
        current.insert(path, entry);
    }
    // A calendar read before whose name a folder now holds: what it held is remembered only to
    // tell an answer to one of its items what stands there, until the folder goes.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const std::shared_ptr<IcsCalendarFile> held = it->file ? it->file : it->previous;
        if (!current.contains(it.key()) && held && isFolderAt(it.key())) {
            Entry entry { lookAt(it.key()), true, nullptr, false, true, held };
            current.insert(it.key(), entry);
        }
    }
    m_entries = current;
    return files;
}

QList<CalendarEvent> IcsCalendarFolder::events(Date start, Date end, const QSet<QString>& addresses)
{
    QMutexLocker locker(&m_mutex);
    QList<CalendarEvent> found;
    for (const auto& file : currentFiles())
        file->appendEvents(start, end, addresses, found);
    IcsCalendarFile::orderByStart(found);
    return found;
}

QList<std::shared_ptr<IcsCalendarFile>> IcsCalendarFolder::readAll()
{
    QList<std::shared_ptr<IcsCalendarFile>> files;
    const QStringList paths = filePaths();
    for (const QString& path : paths) {
        if (auto file = readFile(path).file)
            files.append(std::move(file));
    }
    QMutexLocker locker(&m_mutex);
    m_parseCount += int(paths.size());
    return files;
}

std::optional<CalendarItem> IcsCalendarFolder::item(const QString& id, const QSet<QString>& addresses)
{
    QMutexLocker locker(&m_mutex);
    for (const auto& file : currentFiles()) {
        if (auto found = file->item(id, addresses))
            return found;
    }
    return std::nullopt;
}

QList<CalendarReminder> IcsCalendarFolder::incompleteReminders()
{
    QMutexLocker locker(&m_mutex);
    QList<CalendarReminder> found;
    for (const auto& file : currentFiles())
        file->appendIncompleteReminders(found);
    return found;
}

QString IcsCalendarFolder::fileHolding(const QString& uid, CalendarStoreResult::Cause& cause)
{
    currentFiles();
    bool inOthersFile = false;
    bool folderInPlace = false;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->file && it->file->contains(uid))
            return it.key();
        const bool heldIt = it->previous && it->previous->contains(uid);
        // Another user's file (or folder) now in the place of the one that held it: not the
        // user's calendar, whatever it holds.
        inOthersFile = inOthersFile || (it->notOwn && heldIt);
        folderInPlace = folderInPlace || (it->folderInPlace && heldIt);
    }
    cause = inOthersFile    ? CalendarStoreResult::Cause::notOwnFile
        : folderInPlace     ? CalendarStoreResult::Cause::folderInPlace
                            : CalendarStoreResult::Cause::itemGone;
    return {};
}

CalendarStoreResult IcsCalendarFolder::rewrite(const QString& path, const QString& uid,
                                               const std::function<bool(IcsCalendarFile&, QString&)>& change)
{
    using Cause = CalendarStoreResult::Cause;
    for (int attempt = 1;; ++attempt) {
        // The file as it is now, not as it was parsed: another program may have changed it.
        ReadCalendar read = readFile(path);
        if (!read.file) {
            if (read.notOwn)
                return CalendarStoreResult::failure(QStringLiteral("The calendar file is another user's."), Cause::notOwnFile);
            if (read.folder)
                return CalendarStoreResult::failure(QStringLiteral("A folder stands where the calendar file was."), Cause::folderInPlace);
            if (read.missing)
                return CalendarStoreResult::failure(QStringLiteral("The calendar file is gone."), Cause::itemGone);
            return CalendarStoreResult::failure(QStringLiteral("The calendar file could not be read."), Cause::unreadable);
        }
        IcsCalendarFile& file = *read.file;
        QString error;
        if (!change(file, error))
            return CalendarStoreResult::failure(error, file.contains(uid) ? Cause::notChangeable : Cause::itemGone);
        // A calendar the user linked in from their own files stays a link; a device, a pipe or
        // a link anywhere else is set aside, and a file of another user is left alone. Nothing
        // replaces a file another program changed since it was read above.
        const FileReplacement::Failure failure = m_write(path, file.text(), read.version);
        const QString name = QFileInfo(path).fileName();
        if (failure.changedMeanwhile && attempt < writeAttempts) {
            qCInfo(icsCalendarFolderLog()).noquote()
                << QStringLiteral("another program changed a calendar file while a change was written to it; the change is made "
                                  "again over what it wrote: %1").arg(name);
            continue;
        }
        if (failure.changedMeanwhile) {
            qCWarning(icsCalendarFolderLog()).noquote()
                << QStringLiteral("another program changed a calendar file at each of %1 writes of a change; it is left as that "
                                  "program wrote it: %2").arg(writeAttempts).arg(name);
            return CalendarStoreResult::failure(QStringLiteral("Another program kept changing the calendar file."), Cause::changedMeanwhile);
        }
        if (failure) {
            const Cause cause = failure.error == EISDIR
                ? Cause::folderInPlace
                : CalendarStoreResult::causeOfWrite(failure.error, failure.existingFileReadOnly, failure.notOwnFile);
            return CalendarStoreResult::failure(QStringLiteral("The calendar file could not be written: %1").arg(FileReplacement::describe(failure)),
                                                cause, QString::fromLocal8Bit(std::strerror(failure.error)));
        }
        m_entries.remove(path);
        return CalendarStoreResult::ok();
    }
}

CalendarStoreResult IcsCalendarFolder::setInvitationStatus(ParticipantStatus status, const CalendarEvent& event, const QSet<QString>& addresses)
{
    QMutexLocker locker(&m_mutex);
    CalendarStoreResult::Cause cause {};
    const QString path = fileHolding(event.id, cause);
    if (path.isEmpty())
        return CalendarStoreResult::failure(cause == CalendarStoreResult::Cause::folderInPlace
                                                ? QStringLiteral("A folder stands where the event's calendar file was.")
                                                : QStringLiteral("The event is no longer in its calendar."),
                                            cause);
    bool userUnknown = false;
    bool userTold = false;
    CalendarStoreResult result = rewrite(path, event.id, [&](IcsCalendarFile& file, QString& error) {
        // Read again, the file may no longer hold the event at all.
        if (!file.contains(event.id)) {
            error = QStringLiteral("The event is no longer in its calendar.");
            return false;
        }
        if (!file.namesUserAmongAttendees(event.id, addresses)) {
            userUnknown = true;
            userTold = !addresses.isEmpty() || !file.ownAddresses().isEmpty();
            error = QStringLiteral("No attendee of the event is the user.");
            tellUserUnknown(path, file, addresses);
            return false;
        }
        // The user is an attendee elsewhere in the series, not of this occurrence.
        bool notAmongAttendees = false;
        const bool answered = file.setInvitationStatus(event.id, event.startDate, status, addresses, error, &notAmongAttendees);
        userUnknown = notAmongAttendees;
        userTold = notAmongAttendees;
        return answered;
    });
    // The calendar does not tell who the user is, or it does and the user is no attendee.
    if (userUnknown)
        result.cause = userTold ? CalendarStoreResult::Cause::notInvited : CalendarStoreResult::Cause::notAttendee;
    return result;
}

void IcsCalendarFolder::tellUserUnknown(const QString& path, const IcsCalendarFile& file, const QSet<QString>& addresses)
{
    // Only now, when an answer needs it, and once a file: a calendar nobody answers in says
    // nothing, whoever its attendees are.
    if (m_toldUserUnknown.contains(path))
        return;
    m_toldUserUnknown.insert(path);
    const QString name = QFileInfo(path).fileName();
    if (!addresses.isEmpty())
        qCInfo(icsCalendarFolderLog()).noquote()
            << QStringLiteral("no address in \"calendar.ownAddresses\" is an attendee of the invitation answered; add the one it "
                              "was sent to: %1").arg(name);
    else if (file.ownAddresses().isEmpty())
        qCInfo(icsCalendarFolderLog()).noquote()
            << QStringLiteral("a calendar file does not tell which attendee is the user; without \"calendar.ownAddresses\" its "
                              "invitations cannot be answered: %1").arg(name);
    else
        qCInfo(icsCalendarFolderLog()).noquote()
            << QStringLiteral("the user this calendar file names is no attendee of the invitation answered; \"calendar.ownAddresses\" "
                              "can name the address it was sent to: %1").arg(name);
}

CalendarStoreResult IcsCalendarFolder::saveReminder(const CalendarReminder& reminder, Date now)
{
    QMutexLocker locker(&m_mutex);
    CalendarStoreResult::Cause cause {};
    const QString path = fileHolding(reminder.id, cause);
    if (path.isEmpty())
        return CalendarStoreResult::failure(cause == CalendarStoreResult::Cause::folderInPlace
                                                ? QStringLiteral("A folder stands where the reminder's list file was.")
                                                : QStringLiteral("The reminder is no longer in its list."),
                                            cause);
    return rewrite(path, reminder.id, [&](IcsCalendarFile& file, QString& error) { return file.saveReminder(reminder, now, error); });
}
