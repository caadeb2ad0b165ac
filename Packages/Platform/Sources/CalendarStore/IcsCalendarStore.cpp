/*
 * Answers calendar queries and changes from one folder's files, gating them by the access kept in
 * the user defaults. Most calls queue a job on a one-thread pool and return its future;
 * loadedEvents() instead answers at once from copies that load() has the pool parse and then hands
 * back to the store. Access, addresses and the time are read on the calling thread and copied into
 * the job, so jobs work on the shared folder and not on the store. File events and successful
 * writes start one delay timer, whose end renews the watch and either reloads the copies or emits
 * changed().
 */
#include "CalendarStore/IcsCalendarStore.h"

#include "CalendarStore/IcsCalendarFile.h"
#include "CalendarStore/IcsCalendarFolder.h"
#include "CalendarStore/IcsRepeatRule.h"
#include "Concurrency/HandOff.h"
#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

IcsCalendarStore::IcsCalendarStore(const QString& folder,
                                   std::function<FileReplacement::Failure(const QString&, const QByteArray&, const FileReplacement::Version&)> write,
                                   QObject* parent)
    : CalendarStore(parent)
    , m_folder(std::make_shared<IcsCalendarFolder>(folder, std::move(write)))
    , m_clock(&Clock::system())
{
    // With one thread the jobs also run in the order they were queued, so a read asked for after a
    // write sees what it wrote.
    m_pool.setMaxThreadCount(1);
    // Kept for the store's life: the event alerts ask every minute, and a thread made anew
    // each time costs more than one waiting.
    m_pool.setExpiryTimeout(-1);
    m_changeDelay.setSingleShot(true);
    // Each start() begins the wait anew: file events at 0, 100 and 200 ms give one timeout, at 350
    // ms.
    m_changeDelay.setInterval(150);
    connect(&m_changeDelay, &QTimer::timeout, this, [this] {
        // Watching comes before reading, so that an edit made during the read raises another
        // event. When copies are kept, changed() waits for load() to replace them; emitted here,
        // it would make listeners draw the old ones.
        watch();
        if (m_keepsLoaded)
            load();
        else
            emit changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_changeDelay, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_changeDelay, qOverload<>(&QTimer::start));
    // No file is read again for these keys: access and addresses are looked up at each query, so
    // asking again is enough.
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == accessKey(CalendarEntity::events) || key == accessKey(CalendarEntity::reminders) || key == ownAddressesKey)
            emit changed();
    });
    watch();
}

IcsCalendarStore::~IcsCalendarStore()
{
    // Writes still queued are carried out before the members go.
    m_pool.waitForDone();
}

QString IcsCalendarStore::defaultFolder()
{
    return Paths::inHome(QStringLiteral("Library/Calendars"));
}

QString IcsCalendarStore::accessKey(CalendarEntity entity)
{
    return entity == CalendarEntity::events ? QStringLiteral("permissions.calendars") : QStringLiteral("permissions.reminders");
}

void IcsCalendarStore::watch()
{
    // A file replaced by an atomic write is a new file: watch the current set again.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // Both lists are checked for being empty because QFileSystemWatcher logs a warning when given
    // an empty list.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_folder->exists())
        return;
    // The folder is watched for files that come and go, the files themselves for edits made in
    // place, which leave the folder's listing as it was.
    m_watcher.addPath(m_folder->path());
    const QStringList files = m_folder->filePaths();
    if (!files.isEmpty())
        m_watcher.addPaths(files);
}

CalendarAuthorization IcsCalendarStore::authorizationStatus(CalendarEntity entity) const
{
    if (!m_folder->exists())
        return CalendarAuthorization::restricted;
    // A missing or unknown name counts as undecided, so the next request can still grant access.
    const auto stored = UserDefaults::standard().stringValue(accessKey(entity));
    return stored ? calendarAuthorizationFromName(*stored).value_or(CalendarAuthorization::notDetermined)
                  : CalendarAuthorization::notDetermined;
}

QFuture<CalendarStoreResult> IcsCalendarStore::requestFullAccess(CalendarEntity entity)
{
    // Only an undecided or write-only state is raised to full access. Any other is left as stored,
    // and the result succeeds only if it was full already.
    const CalendarAuthorization current = authorizationStatus(entity);
    if (current == CalendarAuthorization::notDetermined || current == CalendarAuthorization::writeOnly) {
        UserDefaults::standard().setValue(accessKey(entity), calendarAuthorizationName(CalendarAuthorization::fullAccess));
        return QtFuture::makeReadyFuture(CalendarStoreResult::ok());
    }
    return QtFuture::makeReadyFuture(CalendarStoreResult{current == CalendarAuthorization::fullAccess, {}});
}

bool IcsCalendarStore::allowed(CalendarEntity entity) const
{
    // Write-only access is not enough, even for the two methods that write.
    return authorizationStatus(entity) == CalendarAuthorization::fullAccess;
}

QSet<QString> IcsCalendarStore::ownAddresses() const
{
    QSet<QString> addresses;
    for (const QString& address : UserDefaults::standard().stringListValue(ownAddressesKey).value_or(QStringList()))
        addresses.insert(address.trimmed().toLower());
    // An entry of blanks becomes an empty text above; without this, a list holding only such
    // entries would pass for a set of addresses.
    addresses.remove(QString());
    return addresses;
}

QFuture<std::optional<CalendarItem>> IcsCalendarStore::calendarItem(const QString& id)
{
    const bool events = allowed(CalendarEntity::events);
    const bool reminders = allowed(CalendarEntity::reminders);
    if (!events && !reminders)
        return QtFuture::makeReadyFuture(std::optional<CalendarItem>());
    return QtConcurrent::run(&m_pool, [folder = m_folder, id, addresses = ownAddresses(), events, reminders] {
        auto item = folder->item(id, addresses);
        // The item's kind is known only once it is found, so access is checked again here: with
        // events granted and reminders not, a reminder's id gives nothing.
        if (item && !(std::holds_alternative<CalendarEvent>(*item) ? events : reminders))
            item.reset();
        return item;
    });
}

QFuture<QList<CalendarEvent>> IcsCalendarStore::events(Date start, Date end)
{
    if (!allowed(CalendarEntity::events))
        return QtFuture::makeReadyFuture(QList<CalendarEvent>());
    return QtConcurrent::run(&m_pool, [folder = m_folder, start, end, addresses = ownAddresses()] {
        return folder->events(start, end, addresses);
    });
}

QList<CalendarEvent> IcsCalendarStore::loadedEvents(Date start, Date end)
{
    // The first call queues the read and finds nothing yet; hasLoadedEvents() tells that from a
    // span without events. The read starts even without access, so the copies are there once it is
    // granted.
    if (!m_keepsLoaded) {
        m_keepsLoaded = true;
        load();
    }
    QList<CalendarEvent> found;
    if (!allowed(CalendarEntity::events))
        return found;
    const QSet<QString> addresses = ownAddresses();
    // On the GUI thread, at a redraw: counting long series on goes on at the next ask.
    const IcsRepeatRule::QueryCountingBudget budget { std::chrono::milliseconds(loadedCountingBudgetMs) };
    for (const auto& file : std::as_const(m_loaded))
        file->appendEvents(start, end, addresses, found);
    // Events were appended file by file, so the joined list needs sorting.
    IcsCalendarFile::orderByStart(found);
    return found;
}

void IcsCalendarStore::loadAhead()
{
    if (m_keepsLoaded || !allowed(CalendarEntity::events))
        return;
    m_keepsLoaded = true;
    load();
}

void IcsCalendarStore::load()
{
    // Only the newest read is kept; a slower older one arriving late is dropped.
    const int generation = ++m_loadGeneration;
    const Date now = m_clock->now();
    const auto read = [folder = m_folder, now] {
        QList<std::shared_ptr<IcsCalendarFile>> files = folder->readAll();
        // This must happen before the hand-over, as the files belong to the store's thread
        // afterwards.
        for (const auto& file : files)
            file->prepareSpan(now.addingSeconds(-preparedDaysBefore * 86400), now.addingSeconds(preparedDaysAfter * 86400));
        return files;
    };
    handOff(QtConcurrent::run(&m_pool, read), this,
            [this, generation](const QList<std::shared_ptr<IcsCalendarFile>>& files) {
                // With reads 1 and 2 queued, the result of 1 arrives when the count is already 2
                // and is dropped.
                if (generation != m_loadGeneration)
                    return;
                // Both members are set before the signal, so a listener calling loadedEvents()
                // from it gets the new files.
                m_loaded = files;
                m_hasLoaded = true;
                emit changed();
            });
}

QFuture<QList<CalendarReminder>> IcsCalendarStore::incompleteReminders()
{
    if (!allowed(CalendarEntity::reminders))
        return QtFuture::makeReadyFuture(QList<CalendarReminder>());
    return QtConcurrent::run(&m_pool, [folder = m_folder] { return folder->incompleteReminders(); });
}

QFuture<CalendarStoreResult> IcsCalendarStore::setInvitationStatus(ParticipantStatus status, const CalendarEvent& event)
{
    if (!allowed(CalendarEntity::events))
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(QStringLiteral("Calendar access is not granted.")));
    auto write = QtConcurrent::run(&m_pool, [folder = m_folder, status, event, addresses = ownAddresses()] {
        return folder->setInvitationStatus(status, event, addresses);
    });
    // The caller and noteWrite() share one future, so the result there is read and not taken out.
    noteWrite(write);
    return write;
}

QFuture<CalendarStoreResult> IcsCalendarStore::saveReminder(const CalendarReminder& reminder)
{
    if (!allowed(CalendarEntity::reminders))
        return QtFuture::makeReadyFuture(CalendarStoreResult::failure(QStringLiteral("Reminders access is not granted.")));
    auto write = QtConcurrent::run(&m_pool, [folder = m_folder, reminder, now = m_clock->now()] {
        return folder->saveReminder(reminder, now);
    });
    noteWrite(write);
    return write;
}

void IcsCalendarStore::noteWrite(const QFuture<CalendarStoreResult>& write)
{
    // Our own write is a change like any other; the watcher may be slower to tell. A
    // watcher owned by the store hands the result over (never a continuation on the
    // worker's future, which Qt 6.4 can run twice when it finishes while being attached).
    auto* watcher = new QFutureWatcher<CalendarStoreResult>(this);
    // Connected before setFuture(), so that a write already finished is still noticed. A failed
    // write starts no timer.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (watcher->future().result().succeeded)
            m_changeDelay.start();
        watcher->deleteLater();
    });
    watcher->setFuture(write);
}

int IcsCalendarStore::parseCount() const
{
    return m_folder->parseCount();
}
