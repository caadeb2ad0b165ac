#include "NotificationFeed/NotificationFeed.h"

#include "Defaults/UserDefaults.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/DismissedNotificationStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/NotificationSampleDataMode.h"
#include "NotificationStore/Database/FullDiskAccess.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "Notifications/DefaultNotificationCenter.h"
#include "Concurrency/HandOff.h"

#include <algorithm>

namespace {

// Newer first; equal timestamps keep their order.
void sortNewestFirst(QList<NotificationItem>& items)
{
    std::stable_sort(items.begin(), items.end(),
        [](const NotificationItem& a, const NotificationItem& b) { return a.timestamp() > b.timestamp(); });
}

bool sameIDs(const QList<NotificationItem>& a, const QList<NotificationItem>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const NotificationItem& x, const NotificationItem& y) { return x.id() == y.id(); });
}

NotificationFeedEnvironment withDefaults(NotificationFeedEnvironment environment)
{
    if (!environment.recentConversations)
        environment.recentConversations = std::make_shared<RecentConversationStore>();
    if (!environment.conversationLog)
        environment.conversationLog = &ConversationLogStore::shared();
    if (!environment.defaults)
        environment.defaults = &UserDefaults::standard();
    if (!environment.fullDiskAccessProbe)
        environment.fullDiskAccessProbe = &FullDiskAccess::isGranted;
    return environment;
}

}

NotificationFeed::NotificationFeed(std::shared_ptr<NotificationFeedReader> reader, std::chrono::milliseconds pollInterval,
                                   QObject* parent)
    : NotificationFeed(std::move(reader), pollInterval, NotificationFeedEnvironment(), parent)
{
}

NotificationFeed::NotificationFeed(std::shared_ptr<NotificationFeedReader> reader, std::chrono::milliseconds pollInterval,
                                   NotificationFeedEnvironment environment, QObject* parent)
    : QObject(parent)
    , m_reader(std::move(reader))
    , m_environment(withDefaults(std::move(environment)))
    , m_dismissed(std::make_unique<DismissedNotificationStore>(defaults()))
{
    m_hasFullDiskAccess = m_environment.fullDiskAccessProbe();
    m_usesSampleData = defaults().boolValue(NotificationSampleDataMode::defaultsKey).value_or(false);

    m_timer.setSingleShot(true);
    m_timer.setInterval(pollInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_pollDue = true;
        runNext();
    });
    connect(&defaults(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == NotificationSampleDataMode::defaultsKey)
            readSampleDataFlag();
        // A sign-in or sign-out changes which listed cards can reply in place (a Slack
        // message can once its workspace is connected): read the rows again.
        if (m_running && key.startsWith(QLatin1String("connectors.")) && key.endsWith(QLatin1String(".accountIDs"))) {
            m_loadRequested = true;
            runNext();
        }
    });
    connect(&DefaultNotificationCenter::shared(), &DefaultNotificationCenter::posted, this, [this](const QString& name) {
        if (name == notificationSampleDataToggled)
            readSampleDataFlag();
    });
}

NotificationFeed::~NotificationFeed()
{
    // Anyone still awaiting a refresh learns it will not come.
    for (const Waiter& waiter : std::as_const(m_currentWaiters) + std::as_const(m_queuedWaiters))
        waiter->finish();
}

void NotificationFeed::flushStores()
{
    m_environment.recentConversations->flush();
    m_environment.conversationLog->flush();
}

QStringList NotificationFeed::unsavedStores() const
{
    QStringList said;
    if (const auto failure = m_environment.conversationLog->saveFailure())
        said.append(QStringLiteral("the conversation log could not be saved: %1").arg(*failure));
    if (const auto failure = m_environment.recentConversations->saveFailure())
        said.append(QStringLiteral("the recent conversations could not be saved: %1").arg(*failure));
    return said;
}

QList<NotificationItem> NotificationFeed::visibleItems() const
{
    if (!m_selectedAppBundleID)
        return m_items;
    QList<NotificationItem> visible;
    for (const NotificationItem& item : m_items) {
        if (item.appBundleID() == *m_selectedAppBundleID)
            visible.append(item);
    }
    return visible;
}

void NotificationFeed::setSelectedAppBundleID(const std::optional<QString>& bundleID)
{
    if (bundleID == m_selectedAppBundleID)
        return;
    const QList<NotificationItem> visibleBefore = visibleItems();
    m_selectedAppBundleID = bundleID;
    emit selectedAppBundleIDChanged();
    if (!sameIDs(visibleBefore, visibleItems()))
        emit visibleItemsChanged();
}

void NotificationFeed::setSelectedAppBundleIDText(const QString& bundleID)
{
    setSelectedAppBundleID(bundleID.isEmpty() ? std::nullopt : std::optional<QString>(bundleID));
}

// ---- Poll loop ----

void NotificationFeed::start()
{
    if (m_running)
        return;
    m_running = true;
    if (defaults().boolValue(NotificationSampleDataMode::defaultsKey).value_or(false)) {
        defaults().setValue(NotificationSampleDataMode::defaultsKey, false);
        DefaultNotificationCenter::shared().post(notificationSampleDataToggled);
    }
    readSampleDataFlag();
    m_loadRequested = true;
    runNext();
}

void NotificationFeed::stop()
{
    m_running = false;
    m_loadRequested = false;
    m_pollDue = false;
    cancelNextPoll();
}

QFuture<void> NotificationFeed::refreshNow()
{
    auto waiter = std::make_shared<QPromise<void>>();
    waiter->start();
    QFuture<void> future = waiter->future();
    m_queuedWaiters.append(std::move(waiter));
    cancelNextPoll();
    runNext();
    return future;
}

void NotificationFeed::runNext()
{
    if (m_busy)
        return;
    if (m_loadRequested) {
        m_loadRequested = false;
        m_busy = true;
        m_currentWaiters = std::exchange(m_queuedWaiters, {});
        fullLoad();
        return;
    }
    // A refill that made way for a refresh goes on once the refresh is served.
    if (m_backfillRequested && !(m_backfillMadeWay && !m_queuedWaiters.isEmpty())) {
        m_backfillRequested = false;
        m_backfillMadeWay = false;
        m_busy = true;
        backfill();
        return;
    }
    if (m_pollDue || !m_queuedWaiters.isEmpty()) {
        m_pollDue = false;
        cancelNextPoll();
        m_busy = true;
        m_currentWaiters = std::exchange(m_queuedWaiters, {});
        poll();
        return;
    }
    armNextPoll();
}

void NotificationFeed::finishOperation()
{
    m_busy = false;
    if (const bool onBackup = m_reader->readsBackupCopy(); onBackup != m_readerOnBackupCopy)
        changingAccessFlags([&] { m_readerOnBackupCopy = onBackup; });
    for (const Waiter& waiter : std::exchange(m_currentWaiters, {}))
        waiter->finish();
    runNext();
}

void NotificationFeed::armNextPoll()
{
    if (!m_running)
        return;
    // Without a watching reader, without access (each poll probes it again) or with watched
    // ids not yet asked about, the timer runs the next poll.
    const bool watching = m_reader->watchesChanges() && m_hasFullDiskAccess;
    if ((!watching || m_watchedNeedAsking) && !m_timer.isActive())
        m_timer.start();
    if (!watching || m_watchArmed)
        return;
    m_watchArmed = true;
    const quint64 generation = ++m_changeGeneration;
    m_change = m_reader->nextChange(m_timer.intervalAsDuration());
    handOff(m_change, this, [this, generation] {
        if (generation != m_changeGeneration)
            return;
        m_watchArmed = false;
        m_pollDue = true;
        runNext();
    }, [this, generation] {
        // The reader gave up watching: its own timer runs the polls again.
        if (generation != m_changeGeneration || !m_watchArmed)
            return;
        m_watchArmed = false;
        if (m_running && !m_busy && !m_timer.isActive())
            m_timer.start();
    });
}

void NotificationFeed::cancelNextPoll()
{
    m_timer.stop();
    if (m_watchArmed) {
        m_watchArmed = false;
        ++m_changeGeneration;
        m_change.cancel();
    }
}

void NotificationFeed::askAgainAboutWatched()
{
    m_watchedNeedAsking = true;
    if (!m_busy)
        armNextPoll();
}

template <typename T, typename OnResult>
void NotificationFeed::await(QFuture<T> future, OnResult onResult)
{
    // A reader that gives up (cancelled future) must not stall the loop.
    handOff(future, this, std::move(onResult), [this] { finishOperation(); });
}

void NotificationFeed::fullLoad()
{
    if (!m_hasFullDiskAccess) {
        finishOperation();
        return;
    }
    await(m_reader->fetchLatest(), [this](const ReadRows& latest) {
        applyFullLoad(latest);
        finishOperation();
    });
}

void NotificationFeed::poll()
{
    if (!m_hasFullDiskAccess) {
        setHasFullDiskAccess(m_environment.fullDiskAccessProbe());
        if (m_hasFullDiskAccess)
            fullLoad();
        else
            finishOperation();
        return;
    }
    // Both calls queue on the reader's executor back to back. Presence is asked of the ids
    // the feed holds or keeps hidden, not of every row of the window.
    m_watchedNeedAsking = false;
    const QSet<QString> watched = watchedIDs();
    QFuture<QList<NotificationItem>> fresh = m_reader->fetchNew();
    QFuture<std::optional<QSet<QString>>> live = m_reader->fetchLiveIDsAmong(watched, m_watchedVersion);
    await(fresh, [this, live, watched](const QList<NotificationItem>& items) {
        await(live, [this, items, watched](const std::optional<QSet<QString>>& ids) {
            merge(items, ids, watched);
            finishOperation();
        });
    });
}

const QSet<QString>& NotificationFeed::watchedIDs()
{
    if (m_watchedBuiltFor != m_watchedVersion) {
        m_watched = m_dismissed->ids();
        for (const NotificationItem& item : std::as_const(m_items))
            m_watched.insert(item.id());
        m_watchedBuiltFor = m_watchedVersion;
    }
    return m_watched;
}

// ---- Merging ----

QList<NotificationItem> NotificationFeed::withoutDismissed(const QList<NotificationItem>& items) const
{
    QList<NotificationItem> kept;
    kept.reserve(items.size());
    for (const NotificationItem& item : items) {
        if (!m_dismissed->contains(item.id()))
            kept.append(item);
    }
    return kept;
}

void NotificationFeed::recordConversations(const QList<NotificationItem>& fresh)
{
    if (fresh.isEmpty())
        return;
    m_environment.recentConversations->record(fresh);
    m_environment.conversationLog->recordIncoming(fresh);
}

void NotificationFeed::applyFullLoad(const ReadRows& latest)
{
    const QList<NotificationItem> loaded = withoutDismissed(latest.items);
    m_liveIDs.clear();
    for (const NotificationItem& item : loaded)
        m_liveIDs.insert(item.id());
    recordConversations(loaded);

    QList<NotificationItem> list = loaded;
    QSet<QString> listed = m_liveIDs;
    const auto add = [&](const NotificationItem& item) {
        if (!listed.contains(item.id())) {
            listed.insert(item.id());
            list.append(item);
        }
    };
    for (const NotificationItem& remembered : m_environment.recentConversations->latestByThread()) {
        if (!m_dismissed->contains(remembered.id()))
            add(remembered);
    }
    for (const NotificationItem& alert : std::as_const(m_waitingAlerts))
        add(alert);
    sortNewestFirst(list);
    const bool trimmed = keepWithinRowLimit(list);
    // Counted in rows read: a row that gives no item (no data, an app the database does not
    // name) still filled the read.
    m_mayHaveOlderRows = trimmed || cameBackFull(latest, m_reader->rowLimit());
    assignItems(std::move(list));
    // The rows just read are as a refill would find them; what refills read before may be
    // listed no more.
    m_refilled.clear();
    if (latest.newestRow && latest.oldestRow)
        noteRefilled(ReadSpan { *latest.newestRow, *latest.oldestRow });
    if (trimmed)
        keepRefilledRowsListed();
    // Hidden rows, and rows that give no item, among the newest leave room for older ones.
    requestBackfillIfRoom();
}

void NotificationFeed::merge(const QList<NotificationItem>& newItems, std::optional<QSet<QString>> live,
                             const QSet<QString>& watched)
{
    const QList<NotificationItem> fresh = withoutDismissed(newItems);
    const bool removes = live.has_value();
    if (live) {
        // The poll asked only about the ids watched when it began: one listed or hidden since
        // (an app's rows hidden by its clear, just read and about to be closed) keeps what was
        // known of it.
        QSet<QString> next = std::move(*live);
        const QSet<QString>& watchedNow = watchedIDs();
        for (const QString& id : std::as_const(m_liveIDs))
            if (!watched.contains(id) && watchedNow.contains(id))
                next.insert(id);
        m_liveIDs = std::move(next);
        // Just read from the window, so present, though not yet watched when the poll began.
        for (const NotificationItem& item : fresh)
            m_liveIDs.insert(item.id());
        recordConversations(fresh);
        // Dismissed ids whose rows were looked for and are gone; ids hidden since the poll
        // began were not looked for.
        QSet<QString> goneDismissed;
        for (const QString& id : m_dismissed->ids()) {
            if (watched.contains(id) && !m_liveIDs.contains(id))
                goneDismissed.insert(id);
        }
        if (!goneDismissed.isEmpty()) {
            m_dismissed->remove(goneDismissed);
            ++m_watchedVersion;
        }
    } else {
        // The database could not tell what is present: remove nothing, forget no dismissal.
        for (const NotificationItem& item : fresh)
            m_liveIDs.insert(item.id());
        recordConversations(fresh);
    }
    // Rows gone from the database leave, unless they are a conversation's remembered latest
    // item or a waiting alert.
    const auto gone = [&](const NotificationItem& item) {
        return watched.contains(item.id()) && !m_liveIDs.contains(item.id())
            && !isKeptOnPurpose(item);
    };
    QList<NotificationItem> unseen;
    if (!fresh.isEmpty()) {
        QSet<QString> listed = listedIDs();
        for (const NotificationItem& item : fresh) {
            if (!listed.contains(item.id())) {
                listed.insert(item.id());
                unseen.append(item);
            }
        }
    }
    // New rows come above every row read before. One that does not (a replaced database file,
    // a row stored out of order) says the rows around it may not be as the refills read them.
    if (!m_refilled.isEmpty()) {
        const RecordCursor top = m_refilled.first().newest;
        const bool belowTop = std::any_of(unseen.cbegin(), unseen.cend(), [&](const NotificationItem& item) {
            const auto rowid = NotificationRecordParser::rowidOfItemID(item.id());
            return !rowid || !top.isOlderThan(RecordCursor { item.timestamp().secondsSinceReferenceDate, *rowid });
        });
        if (belowTop)
            m_refilled.clear();
    }
    const bool anyGone = removes && std::any_of(m_items.cbegin(), m_items.cend(), gone);
    // The common idle poll: nothing to add or remove, so the sorted list stands as it is.
    if (anyGone || !unseen.isEmpty()) {
        QList<NotificationItem> current = m_items;
        if (anyGone)
            current.removeIf(gone);
        current.append(unseen);
        sortNewestFirst(current);
        const bool trimmed = keepWithinRowLimit(current);
        if (trimmed)
            m_mayHaveOlderRows = true;
        if (!sameIDs(current, m_items))
            assignItems(std::move(current));
        if (trimmed)
            keepRefilledRowsListed();
    }
    clearSelectionIfAppGone();
    if (anyGone)
        requestBackfillIfRoom();
}

bool NotificationFeed::isKeptOnPurpose(const NotificationItem& item) const
{
    return m_environment.recentConversations->holdsItem(item.id()) || m_waitingAlerts.contains(item.id());
}

bool NotificationFeed::keepWithinRowLimit(QList<NotificationItem>& list) const
{
    // The newest rows only, as the database's own newest-first window shows them; a
    // conversation's remembered item and a waiting alert are kept on purpose and are
    // bounded by their own stores.
    const qsizetype limit = m_reader->rowLimit();
    if (list.size() <= limit)
        return false;
    qsizetype rows = 0;
    QList<NotificationItem> kept;
    for (const NotificationItem& item : std::as_const(list)) {
        if (isKeptOnPurpose(item) || ++rows <= limit)
            kept.append(item);
    }
    if (kept.size() == list.size())
        return false;
    list = std::move(kept);
    return true;
}

QSet<QString> NotificationFeed::listedIDs() const
{
    QSet<QString> ids;
    ids.reserve(m_items.size());
    for (const NotificationItem& item : std::as_const(m_items))
        ids.insert(item.id());
    return ids;
}

qsizetype NotificationFeed::listedRowCount() const
{
    return std::count_if(m_items.cbegin(), m_items.cend(), [this](const NotificationItem& item) { return !isKeptOnPurpose(item); });
}

std::optional<RecordCursor> NotificationFeed::oldestListedRow() const
{
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (isKeptOnPurpose(*it))
            continue;
        if (const auto rowid = NotificationRecordParser::rowidOfItemID(it->id()))
            return RecordCursor { it->timestamp().secondsSinceReferenceDate, *rowid };
    }
    return std::nullopt;
}

// ---- Refilling after removals ----

void NotificationFeed::requestBackfillIfRoom()
{
    if (!m_running || !m_hasFullDiskAccess || !m_mayHaveOlderRows || listedRowCount() >= m_reader->rowLimit())
        return;
    m_backfillRequested = true;
    // Within an operation its end starts the refill. Outside one the refill starts from the
    // event loop, never inside the call that asked for it: an app's clear hides the app's
    // listed rows and then asks for its unlisted ones, and a refill the reader answered at
    // once would list, in between, the very rows the clear is about to hide.
    if (!m_busy)
        QMetaObject::invokeMethod(this, [this] { runNext(); }, Qt::QueuedConnection);
}

void NotificationFeed::backfill()
{
    const qsizetype wanted = m_reader->rowLimit() - listedRowCount();
    if (!m_hasFullDiskAccess || !m_mayHaveOlderRows || wanted <= 0) {
        finishOperation();
        return;
    }
    m_refillTop = oldestListedRow();
    backfillPage(m_refillTop, std::max(wanted, smallestRefillPage));
}

void NotificationFeed::backfillPage(std::optional<RecordCursor> before, qsizetype page)
{
    // Rows an earlier refill read are passed over: the page starts below them.
    if (before) {
        for (const ReadSpan& span : std::as_const(m_refilled)) {
            if (!before->isOlderThan(span.oldest) && !span.newest.isOlderThan(*before)) {
                before = span.oldest;
                if (!m_refillTop || m_refillTop->isOlderThan(span.newest))
                    m_refillTop = span.newest;
                break;
            }
        }
    }
    await(m_reader->fetchOlder(before, page), [this, page](const ReadRows& rows) {
        QSet<QString> listed = listedIDs();
        QList<NotificationItem> fresh;
        for (const NotificationItem& row : rows.items) {
            if (m_dismissed->contains(row.id()) || listed.contains(row.id()) || m_appsBeingCleared.contains(row.appBundleID()))
                continue;
            listed.insert(row.id());
            fresh.append(row);
            // Just read from the window: still in the Notification Center.
            m_liveIDs.insert(row.id());
        }
        bool trimmed = false;
        if (!fresh.isEmpty()) {
            recordConversations(fresh);
            QList<NotificationItem> current = m_items;
            current.append(fresh);
            sortNewestFirst(current);
            trimmed = keepWithinRowLimit(current);
            assignItems(std::move(current));
        }
        if (!m_refillTop)
            m_refillTop = rows.newestRow;
        if (m_refillTop && rows.oldestRow)
            noteRefilled(ReadSpan { *m_refillTop, *rows.oldestRow });
        if (trimmed)
            keepRefilledRowsListed();
        // Rows, not items, tell whether the page reached the end of the window and where the
        // next one starts: its oldest rows may give no item.
        const bool full = cameBackFull(rows, page);
        m_mayHaveOlderRows = full || trimmed;
        const qsizetype stillWanted = m_reader->rowLimit() - listedRowCount();
        if (full && stillWanted > 0 && rows.oldestRow) {
            if (m_loadRequested || !m_queuedWaiters.isEmpty()) {
                // What waits goes first; the next refill starts below the rows read so far.
                m_backfillRequested = true;
                m_backfillMadeWay = true;
                finishOperation();
                return;
            }
            // A page that did not fill the list met rows that stay hidden: the next reads more.
            backfillPage(rows.oldestRow, std::min(std::max(stillWanted, page * 2), largestRefillPage));
            return;
        }
        finishOperation();
    });
}

void NotificationFeed::noteRefilled(ReadSpan span)
{
    QList<ReadSpan> apart;
    for (const ReadSpan& other : std::as_const(m_refilled)) {
        if (other.newest.isOlderThan(span.oldest) || span.newest.isOlderThan(other.oldest)) {
            apart.append(other);
            continue;
        }
        if (span.newest.isOlderThan(other.newest))
            span.newest = other.newest;
        if (other.oldest.isOlderThan(span.oldest))
            span.oldest = other.oldest;
    }
    apart.append(span);
    std::sort(apart.begin(), apart.end(), [](const ReadSpan& a, const ReadSpan& b) { return b.newest.isOlderThan(a.newest); });
    // Forgetting one costs a read again, never a row.
    constexpr qsizetype mostSpans = 8;
    if (apart.size() > mostSpans)
        apart.resize(mostSpans);
    m_refilled = std::move(apart);
}

void NotificationFeed::keepRefilledRowsListed()
{
    const auto oldest = oldestListedRow();
    if (!oldest) {
        m_refilled.clear();
        return;
    }
    m_refilled.removeIf([&](const ReadSpan& span) { return span.newest.isOlderThan(*oldest); });
    for (ReadSpan& span : m_refilled)
        if (span.oldest.isOlderThan(*oldest))
            span.oldest = *oldest;
}

void NotificationFeed::assignItems(QList<NotificationItem> items)
{
    const bool changed = !sameIDs(items, m_items);
    const QList<NotificationItem> visibleBefore = changed ? visibleItems() : QList<NotificationItem>();
    m_items = std::move(items);
    if (changed)
        ++m_watchedVersion;
    QList<AppSummary> apps = AppSummary::summaries(m_items);
    const bool appsChanged = apps != m_apps;
    m_apps = std::move(apps);
    if (changed) {
        emit itemsChanged();
        if (!sameIDs(visibleBefore, visibleItems()))
            emit visibleItemsChanged();
    }
    if (appsChanged)
        emit this->appsChanged();
}

void NotificationFeed::clearSelectionIfAppGone()
{
    if (!m_selectedAppBundleID)
        return;
    const bool present = std::any_of(m_items.begin(), m_items.end(),
        [this](const NotificationItem& item) { return item.appBundleID() == *m_selectedAppBundleID; });
    if (!present)
        setSelectedAppBundleID(std::nullopt);
}

// ---- User actions ----

void NotificationFeed::hide(const QList<NotificationItem>& items)
{
    // A copy: callers may pass `items()` itself, which the removal below replaces.
    const QList<NotificationItem> hidden = items;
    QSet<QString> ids;
    for (const NotificationItem& item : hidden)
        ids.insert(item.id());
    m_dismissed->insert(ids);
    ++m_watchedVersion;

    QList<NotificationItem> remaining = m_items;
    remaining.removeIf([&](const NotificationItem& item) { return ids.contains(item.id()); });
    assignItems(std::move(remaining));
    for (const QString& id : std::as_const(ids))
        m_waitingAlerts.remove(id);

    QSet<QString> threadKeys;
    for (const NotificationItem& item : hidden) {
        if (ConversationThread::canShowThread(item))
            threadKeys.insert(ConversationThread::threadKey(item));
    }
    if (!threadKeys.isEmpty()) {
        m_environment.recentConversations->remove(threadKeys);
        m_environment.conversationLog->remove(threadKeys);
        ConversationThreadService& threads = m_environment.threadService ? *m_environment.threadService : ConversationThreadService::shared();
        for (const QString& key : std::as_const(threadKeys))
            threads.clearPending(key);
    }
    clearSelectionIfAppGone();
    askAgainAboutWatched();
    requestBackfillIfRoom();
}

QFuture<QList<NotificationItem>> NotificationFeed::hideUnlistedRowsOfApp(const QString& bundleID)
{
    if (m_usesSampleData || !m_hasFullDiskAccess)
        return QtFuture::makeReadyFuture(QList<NotificationItem>());
    ++m_appsBeingCleared[bundleID];
    const auto cleared = [this, bundleID] {
        if (--m_appsBeingCleared[bundleID] <= 0)
            m_appsBeingCleared.remove(bundleID);
    };
    return handOff(m_reader->fetchAppRows(bundleID), this, [this, cleared](const QList<NotificationItem>& rows) {
        cleared();
        QSet<QString> listed = listedIDs();
        QList<NotificationItem> hidden;
        QSet<QString> ids;
        for (const NotificationItem& row : rows) {
            if (m_usesSampleData || listed.contains(row.id()) || m_dismissed->contains(row.id()))
                continue;
            hidden.append(row);
            ids.insert(row.id());
            // Just read from the database: still in the Notification Center.
            m_liveIDs.insert(row.id());
        }
        if (!ids.isEmpty()) {
            m_dismissed->insert(ids);
            ++m_watchedVersion;
            askAgainAboutWatched();
        }
        requestBackfillIfRoom();
        return hidden;
    }, [this, cleared] {
        cleared();
        // Refills meanwhile passed over the app's rows, which stay listed nowhere now.
        m_refilled.clear();
    });
}

void NotificationFeed::showWaitingAlert(const NotificationItem& item)
{
    if (m_usesSampleData || m_dismissed->contains(item.id()))
        return;
    m_waitingAlerts.insert(item.id(), item);
    QList<NotificationItem> list = m_items;
    list.removeIf([&](const NotificationItem& listed) { return listed.id() == item.id(); });
    list.append(item);
    sortNewestFirst(list);
    assignItems(std::move(list));
    askAgainAboutWatched();
}

void NotificationFeed::removeWaitingAlert(const QString& id)
{
    if (!m_waitingAlerts.remove(id))
        return;
    // Its row, if any, was listed when refills read past it.
    m_refilled.clear();
    QList<NotificationItem> list = m_items;
    list.removeIf([&](const NotificationItem& item) { return item.id() == id; });
    assignItems(std::move(list));
    clearSelectionIfAppGone();
    askAgainAboutWatched();
}

bool NotificationFeed::isInNotificationCenter(const NotificationItem& item) const
{
    if (m_usesSampleData)
        return false;
    return m_liveIDs.contains(item.id()) || m_waitingAlerts.contains(item.id());
}

// ---- Access and sample data ----

template <typename Change>
void NotificationFeed::changingAccessFlags(Change change)
{
    const bool couldShow = canShowNotifications();
    const bool wasLive = showsLiveNotifications();
    const bool wasOnBackup = readsBackupCopy();
    change();
    if (couldShow != canShowNotifications())
        emit canShowNotificationsChanged();
    if (wasLive != showsLiveNotifications())
        emit showsLiveNotificationsChanged();
    if (wasOnBackup != readsBackupCopy())
        emit readsBackupCopyChanged();
}

void NotificationFeed::setHasFullDiskAccess(bool granted)
{
    if (granted == m_hasFullDiskAccess)
        return;
    changingAccessFlags([&] { m_hasFullDiskAccess = granted; });
    emit hasFullDiskAccessChanged();
}

void NotificationFeed::readSampleDataFlag()
{
    const bool sample = defaults().boolValue(NotificationSampleDataMode::defaultsKey).value_or(false);
    if (sample == m_usesSampleData)
        return;
    changingAccessFlags([&] { m_usesSampleData = sample; });
    emit usesSampleDataChanged();
}
