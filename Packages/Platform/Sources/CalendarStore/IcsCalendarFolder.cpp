#include "CalendarStore/IcsCalendarFolder.h"

#include "CalendarStore/IcsCalendarFile.h"
#include "Defaults/FileReplacement.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

const QLoggingCategory& icsCalendarFolderLog()
{
    return Log::category(QStringLiteral("Calendar"));
}

// `forRewrite`: read only where the write would go, so that what another file holds (through a
// link the write sets aside) never becomes the new calendar.
std::shared_ptr<IcsCalendarFile> parseFile(const QString& path, bool forRewrite = false)
{
    // Only a regular file: a pipe swapped in for a calendar would hold the reading thread for
    // good, a device would never end.
    const std::optional<QByteArray> contents = forRewrite
        ? RegularFile::readAllAsWritten(path, RegularFile::storeMaximumSize, PrivateFiles::LinkInPlace::followOwn)
        : RegularFile::readAll(path, RegularFile::storeMaximumSize);
    if (!contents)
        return nullptr;
    // Two files may name the same calendar title: the file's name tells them apart.
    const QFileInfo file(path);
    return std::shared_ptr<IcsCalendarFile>(IcsCalendarFile::parse(*contents, file.completeBaseName(), file.fileName()));
}

}

IcsCalendarFolder::IcsCalendarFolder(QString path, FileWrite write)
    : m_path(std::move(path))
    , m_write(write ? std::move(write) : FileWrite(&FileReplacement::replace))
{
}

IcsCalendarFolder::~IcsCalendarFolder() = default;

bool IcsCalendarFolder::exists() const
{
    return QFileInfo(m_path).isDir();
}

QStringList IcsCalendarFolder::filePaths() const
{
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

QList<std::shared_ptr<IcsCalendarFile>> IcsCalendarFolder::currentFiles()
{
    QList<std::shared_ptr<IcsCalendarFile>> files;
    QHash<QString, Entry> current;
    for (const QString& path : filePaths()) {
        const QFileInfo info(path);
        Entry entry = m_entries.value(path);
        if (entry.size != info.size() || entry.modified != info.lastModified()) {
            entry.size = info.size();
            entry.modified = info.lastModified();
            entry.file = parseFile(path);
            ++m_parseCount;
            if (!entry.file)
                qCWarning(icsCalendarFolderLog()) << "a calendar file could not be read and is skipped:" << info.fileName();
            else if (entry.file->hasUnreadableLines())
                qCWarning(icsCalendarFolderLog()) << "a calendar file has lines that could not be read; the events holding them are read but never changed:" << info.fileName();
            if (entry.file && entry.file->hasInvitations() && entry.file->ownAddresses().isEmpty() && !m_toldNoOwnAddress.contains(path)) {
                m_toldNoOwnAddress.insert(path);
                qCInfo(icsCalendarFolderLog()) << "a calendar file does not tell which attendee is the user; without"
                                               << "\"calendar.ownAddresses\" its invitations cannot be answered:" << info.fileName();
            }
        }
        if (entry.file)
            files.append(entry.file);
        current.insert(path, entry);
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
        if (auto file = parseFile(path))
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

QString IcsCalendarFolder::fileHolding(const QString& uid)
{
    currentFiles();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->file && it->file->contains(uid))
            return it.key();
    }
    return {};
}

CalendarStoreResult IcsCalendarFolder::rewrite(const QString& path, const QString& uid,
                                               const std::function<bool(IcsCalendarFile&, QString&)>& change)
{
    using Cause = CalendarStoreResult::Cause;
    // The file as it is now, not as it was parsed: another program may have changed it.
    auto file = parseFile(path, true);
    if (!file)
        return CalendarStoreResult::failure(QStringLiteral("The calendar file could not be read."), Cause::unreadable);
    QString error;
    if (!change(*file, error))
        return CalendarStoreResult::failure(error, file->contains(uid) ? Cause::notChangeable : Cause::itemGone);
    // A calendar the user linked in from their own files stays a link; a device, a pipe or a
    // link anywhere else is set aside, and a file of another user is left alone.
    if (const FileReplacement::Failure failure = m_write(path, file->text())) {
        const Cause cause = CalendarStoreResult::causeOfWrite(failure.error, failure.existingFileReadOnly, failure.notOwnFile);
        return CalendarStoreResult::failure(QStringLiteral("The calendar file could not be written: %1").arg(FileReplacement::describe(failure)),
                                            cause, QString::fromLocal8Bit(std::strerror(failure.error)));
    }
    m_entries.remove(path);
    return CalendarStoreResult::ok();
}

CalendarStoreResult IcsCalendarFolder::setInvitationStatus(ParticipantStatus status, const CalendarEvent& event, const QSet<QString>& addresses)
{
    QMutexLocker locker(&m_mutex);
    const QString path = fileHolding(event.id);
    if (path.isEmpty())
        return CalendarStoreResult::failure(QStringLiteral("The event is no longer in its calendar."), CalendarStoreResult::Cause::itemGone);
    return rewrite(path, event.id, [&](IcsCalendarFile& file, QString& error) {
        return file.setInvitationStatus(event.id, event.startDate, status, addresses, error);
    });
}

CalendarStoreResult IcsCalendarFolder::saveReminder(const CalendarReminder& reminder, Date now)
{
    QMutexLocker locker(&m_mutex);
    const QString path = fileHolding(reminder.id);
    if (path.isEmpty())
        return CalendarStoreResult::failure(QStringLiteral("The reminder is no longer in its list."), CalendarStoreResult::Cause::itemGone);
    return rewrite(path, reminder.id, [&](IcsCalendarFile& file, QString& error) { return file.saveReminder(reminder, now, error); });
}
