#pragma once

#include "CalendarStore/CalendarStoreTypes.h"
#include "Defaults/FileReplacement.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class IcsCalendarFile;

// The calendars of one folder: each ".ics" file in it is a calendar. Only what the writer
// would write is read: the user's own regular files, or those a link of the user's (or root's)
// in a folder nobody else may write ends at, in a folder reached the same way; another user's
// file, or a folder of another user's, reads as nothing. Files are parsed on first use and kept
// until they change (size, time, owner, or what the name is); a file that is not read is
// skipped with one warning (again only when it changes). Thread-safe; the store calls it from
// its worker thread.
class IcsCalendarFolder {
public:
    // How a changed calendar replaces its file, only while it is still the file read
    // (`read`): FileReplacement::replaceIfUnchanged() unless given (tests give one that fails
    // as a full disk does, or that changes the file first as another program would).
    using FileWrite = std::function<FileReplacement::Failure(const QString& path, const QByteArray& bytes, const FileReplacement::Version& read)>;
    // How many times a change is made anew over the text of a file another program changed
    // while the change was written, before it gives up (CalendarStoreResult::Cause::changedMeanwhile).
    static constexpr int writeAttempts = 3;

    explicit IcsCalendarFolder(QString path, FileWrite write = {});
    ~IcsCalendarFolder();

    const QString& path() const { return m_path; }
    bool exists() const;
    // The calendar files, sorted by name; none in a folder the user's calendars are not kept in.
    QStringList filePaths() const;

    QList<CalendarEvent> events(Date start, Date end, const QSet<QString>& addresses);
    // Every readable calendar parsed afresh, shared with nothing: for a reader on another thread.
    QList<std::shared_ptr<IcsCalendarFile>> readAll();
    std::optional<CalendarItem> item(const QString& id, const QSet<QString>& addresses);
    QList<CalendarReminder> incompleteReminders();

    // Writes re-read the file holding the item, change that one item and replace the file
    // atomically; every byte outside the lines changed stays. An item holding lines libical
    // cannot read is never changed. When another program changed the file between that read
    // and the replacement, nothing of it is lost: the file is read again and the change made
    // over the new text (or refused, with the reason, when it no longer fits).
    CalendarStoreResult setInvitationStatus(ParticipantStatus status, const CalendarEvent& event, const QSet<QString>& addresses);
    CalendarStoreResult saveReminder(const CalendarReminder& reminder, Date now);

    // How many times a file was parsed (each change parses it once).
    int parseCount() const;

private:
    // What a name is and what it ends at, to tell when to read a file again.
    struct Status {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        quint32 owner = 0;
        friend bool operator==(const Status&, const Status&) = default;
    };
    struct Look {
        Status name; // not followed
        Status end;  // the link followed
        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Entry {
        Look look;
        bool read = false;
        std::shared_ptr<IcsCalendarFile> file; // null: not read
        bool notOwn = false; // another user's file, or a link to one, at the name
        // A folder now stands at the name of a calendar read before.
        bool folderInPlace = false;
        // With notOwn or folderInPlace: the user's calendar last read at the name, to tell an
        // answer to one of its items why it cannot be made.
        std::shared_ptr<IcsCalendarFile> previous;
    };

    static Look lookAt(const QString& path);
    // filePaths(); `othersFolder` tells whether the folder was passed over as another user's.
    QStringList listFiles(bool* othersFolder) const;
    // The parsed files, refreshed against the folder; call with m_mutex held.
    QList<std::shared_ptr<IcsCalendarFile>> currentFiles();
    // The file holding the item; empty when none does, `cause` saying why (another user's
    // file or folder, or a folder, now in the place of the one that held it, or the item gone).
    QString fileHolding(const QString& uid, CalendarStoreResult::Cause& cause);
    // `uid`: the item the change is for, to tell a change it refuses from an item gone.
    CalendarStoreResult rewrite(const QString& path, const QString& uid, const std::function<bool(IcsCalendarFile&, QString&)>& change);
    // Logs, once per file, that an answer found no attendee that is the user.
    void tellUserUnknown(const QString& path, const IcsCalendarFile& file, const QSet<QString>& addresses);

    QString m_path;
    FileWrite m_write;
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    int m_parseCount = 0;
    QSet<QString> m_toldUserUnknown; // files logged for an answer that found no attendee the user
    mutable std::atomic<bool> m_toldFolderRefused { false };
};
