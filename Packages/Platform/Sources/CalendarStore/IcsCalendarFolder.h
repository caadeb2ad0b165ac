#pragma once

#include "CalendarStore/CalendarStoreTypes.h"
#include "Defaults/FileReplacement.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class IcsCalendarFile;

// The calendars of one folder: each ".ics" file in it is a calendar. Files are parsed on
// first use and kept until their size or modification time changes; a file that does not
// parse is skipped with one warning (again only when it changes). Thread-safe; the store
// calls it from its worker thread.
class IcsCalendarFolder {
public:
    // How a changed calendar replaces its file; FileReplacement::replace() unless given
    // (tests give one that fails as a full disk does).
    using FileWrite = std::function<FileReplacement::Failure(const QString& path, const QByteArray& bytes)>;

    explicit IcsCalendarFolder(QString path, FileWrite write = {});
    ~IcsCalendarFolder();

    const QString& path() const { return m_path; }
    bool exists() const;
    // The calendar files, sorted by name.
    QStringList filePaths() const;

    QList<CalendarEvent> events(Date start, Date end, const QSet<QString>& addresses);
    // Every readable calendar parsed afresh, shared with nothing: for a reader on another thread.
    QList<std::shared_ptr<IcsCalendarFile>> readAll();
    std::optional<CalendarItem> item(const QString& id, const QSet<QString>& addresses);
    QList<CalendarReminder> incompleteReminders();

    // Writes re-read the file holding the item, change that one item and replace the file
    // atomically; every byte outside the lines changed stays. An item holding lines libical
    // cannot read is never changed.
    CalendarStoreResult setInvitationStatus(ParticipantStatus status, const CalendarEvent& event, const QSet<QString>& addresses);
    CalendarStoreResult saveReminder(const CalendarReminder& reminder, Date now);

    // How many times a file was parsed (each change parses it once).
    int parseCount() const;

private:
    struct Entry {
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<IcsCalendarFile> file; // null: unreadable
    };

    // The parsed files, refreshed against the folder; call with m_mutex held.
    QList<std::shared_ptr<IcsCalendarFile>> currentFiles();
    QString fileHolding(const QString& uid);
    // `uid`: the item the change is for, to tell a change it refuses from an item gone.
    CalendarStoreResult rewrite(const QString& path, const QString& uid, const std::function<bool(IcsCalendarFile&, QString&)>& change);

    QString m_path;
    FileWrite m_write;
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    int m_parseCount = 0;
    QSet<QString> m_toldNoOwnAddress; // files logged for not telling who the user is
};
