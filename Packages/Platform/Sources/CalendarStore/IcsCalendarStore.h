#pragma once

#include "CalendarStore/CalendarStore.h"
#include "Defaults/FileReplacement.h"

#include <QFileSystemWatcher>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

class Clock;
class IcsCalendarFile;
class IcsCalendarFolder;
class UserDefaults;

// The user's calendars on this machine: every ".ics" file in the home's
// "Library/Calendars" is a calendar of events and to-dos, read and written through libical.
//
// Access is the user's decision kept in the user defaults ("permissions.calendars",
// "permissions.reminders": a CalendarAuthorization name); asking while undecided grants
// it. Without the folder there is nothing to grant: both read as restricted. The user is
// whoever answers to one of the addresses in "calendar.ownAddresses" (a list of texts) when
// it is set; otherwise, in each file, the address the file tells is its owner's
// (IcsCalendarFile::ownAddresses).
//
// Files are parsed on a worker thread and kept until they change; the folder is watched,
// and outside edits as well as the store's own writes raise `changed()`.
class IcsCalendarStore final : public CalendarStore {
    Q_OBJECT
public:
    // `write`: how a changed calendar replaces its file (IcsCalendarFolder::FileWrite).
    explicit IcsCalendarStore(const QString& folder,
                              std::function<FileReplacement::Failure(const QString&, const QByteArray&, const FileReplacement::Version&)> write = {},
                              QObject* parent = nullptr);
    ~IcsCalendarStore() override;

    static QString defaultFolder();
    static QString accessKey(CalendarEntity entity);
    static inline const QString ownAddressesKey = QStringLiteral("calendar.ownAddresses");

    void setClock(const Clock& clock) { m_clock = &clock; }

    CalendarAuthorization authorizationStatus(CalendarEntity entity) const override;
    QFuture<CalendarStoreResult> requestFullAccess(CalendarEntity entity) override;
    QFuture<std::optional<CalendarItem>> calendarItem(const QString& id) override;
    QFuture<QList<CalendarEvent>> events(Date start, Date end) override;
    QList<CalendarEvent> loadedEvents(Date start, Date end) override;
    bool hasLoadedEvents() const override { return m_hasLoaded; }
    void loadAhead() override;
    QFuture<QList<CalendarReminder>> incompleteReminders() override;
    bool supportsInvitationStatus() const override { return true; }
    QFuture<CalendarStoreResult> setInvitationStatus(ParticipantStatus status, const CalendarEvent& event) override;
    QFuture<CalendarStoreResult> saveReminder(const CalendarReminder& reminder) override;

    // How long one loadedEvents() may spend counting the occurrences of series that end after
    // a number of them, all series together; the rest is counted at the next ask.
    static constexpr int loadedCountingBudgetMs = 8;
    // The calendars kept for loadedEvents() are read with the occurrences of their series
    // worked out this far before and after the moment of the read (IcsCalendarFile::
    // prepareSpan), on the worker: the views' queries of those months only look them up.
    static constexpr double preparedDaysBefore = 400;
    static constexpr double preparedDaysAfter = 400;

    // How many times a calendar file was parsed so far.
    int parseCount() const;

private:
    bool allowed(CalendarEntity entity) const;
    QSet<QString> ownAddresses() const;
    void watch();
    void noteWrite(const QFuture<CalendarStoreResult>& write);
    // Reads every calendar afresh on the worker, keeps the result and then says `changed()`.
    void load();

    std::shared_ptr<IcsCalendarFolder> m_folder;
    const Clock* m_clock;
    QThreadPool m_pool; // one thread: libical work never overlaps
    QFileSystemWatcher m_watcher;
    QTimer m_changeDelay; // coalesces a burst of file events into one change
    // The calendars as last read, for loadedEvents(): parsed apart from the worker's own
    // copies, used on this (the GUI) thread only. Kept once asked for.
    QList<std::shared_ptr<IcsCalendarFile>> m_loaded;
    bool m_keepsLoaded = false;
    bool m_hasLoaded = false; // a read has been kept
    int m_loadGeneration = 0;
};
