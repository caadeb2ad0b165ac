#pragma once

#include "NotificationFeed/AppSummary.h"
#include "NotificationFeed/NotificationFeedReader.h"
#include "NotificationModels/NotificationItem.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ConversationLogStore;
class ConversationThreadService;
class DismissedNotificationStore;
class RecentConversationStore;
class UserDefaults;

// What the feed works with besides its reader; anything left empty is the process's own.
struct NotificationFeedEnvironment {
    std::shared_ptr<RecentConversationStore> recentConversations; // default file
    ConversationLogStore* conversationLog = nullptr;               // ConversationLogStore::shared()
    ConversationThreadService* threadService = nullptr;            // ConversationThreadService::shared()
    UserDefaults* defaults = nullptr;                              // UserDefaults::standard()
    std::function<bool()> fullDiskAccessProbe;                     // FullDiskAccess::isGranted
};

// The one observable list of the notifications the program shows. Polls the database
// through its reader (never two polls at once: the next is armed when one ends), merges new rows, drops rows gone from the database, keeps dismissed ids hidden
// and the latest item of each conversation on screen, holds waiting alerts and offers the
// app filter. A reader that watches the database wakes the feed only when the database
// changed (it looks every poll interval on its own thread), so an unchanged database costs the
// GUI thread nothing; otherwise, and after the feed's own list of watched ids changed, a timer
// of the poll interval runs the next poll. GUI thread; change signals fire only when a value really changes (for the
// list: when its id sequence changes).
class NotificationFeed final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasFullDiskAccess READ hasFullDiskAccess NOTIFY hasFullDiskAccessChanged)
    Q_PROPERTY(bool usesSampleData READ usesSampleData NOTIFY usesSampleDataChanged)
    Q_PROPERTY(bool canShowNotifications READ canShowNotifications NOTIFY canShowNotificationsChanged)
    Q_PROPERTY(bool showsLiveNotifications READ showsLiveNotifications NOTIFY showsLiveNotificationsChanged)
    Q_PROPERTY(QString selectedAppBundleID READ selectedAppBundleIDText WRITE setSelectedAppBundleIDText
                   NOTIFY selectedAppBundleIDChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(bool readsBackupCopy READ readsBackupCopy NOTIFY readsBackupCopyChanged)

public:
    NotificationFeed(std::shared_ptr<NotificationFeedReader> reader, std::chrono::milliseconds pollInterval,
                     QObject* parent = nullptr);
    NotificationFeed(std::shared_ptr<NotificationFeedReader> reader, std::chrono::milliseconds pollInterval,
                     NotificationFeedEnvironment environment, QObject* parent = nullptr);
    ~NotificationFeed() override;

    // Newest first, waiting alerts included.
    const QList<NotificationItem>& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    // `items` of the selected app only (all items without a selection).
    QList<NotificationItem> visibleItems() const;
    // Per-app summaries of all items, in filter order.
    const QList<AppSummary>& apps() const { return m_apps; }

    bool hasFullDiskAccess() const { return m_hasFullDiskAccess; }
    // Follows the user default "feed.useSampleData"; cleared by start().
    bool usesSampleData() const { return m_usesSampleData; }
    bool canShowNotifications() const { return m_usesSampleData || m_hasFullDiskAccess; }
    bool showsLiveNotifications() const { return m_hasFullDiskAccess && !m_usesSampleData; }
    // The live notifications shown come from a backup copy: the live database could not be
    // read at the last poll (see NotificationFeedReader::readsBackupCopy).
    bool readsBackupCopy() const { return m_readerOnBackupCopy && showsLiveNotifications(); }

    const std::optional<QString>& selectedAppBundleID() const { return m_selectedAppBundleID; }
    void setSelectedAppBundleID(const std::optional<QString>& bundleID);

    // Loads the newest notifications, then polls until stop(); a second call does nothing.
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // Runs one poll now (after the one in flight, if any); the future finishes once its
    // result is merged into `items`.
    QFuture<void> refreshNow();

    // Dismisses the items: they leave the list at once, their ids stay hidden across
    // launches while their rows remain, and their conversations are forgotten.
    void hide(const QList<NotificationItem>& items);
    // Hides the app's rows that the database holds and the list does not show (those beyond
    // the row limit or older than the window), so that the app stays cleared across launches; gives them, each still in
    // the Notification Center, for removal there. Rows newer than the last poll, and rows
    // listed by the time the database answered, are left alone. None in sample mode.
    QFuture<QList<NotificationItem>> hideUnlistedRowsOfApp(const QString& bundleID);
    // Keeps an alert listed until it is answered, whatever the polls find.
    void showWaitingAlert(const NotificationItem& item);
    void removeWaitingAlert(const QString& id);
    bool isWaitingAlert(const NotificationItem& item) const { return m_waitingAlerts.contains(item.id()); }
    // Whether the system Notification Center still holds the item: its row was present at
    // the last poll, or it is a waiting alert. Never in sample mode, so that dismissing
    // sample cards cannot act on real notifications.
    bool isInNotificationCenter(const NotificationItem& item) const;

    // Returns once the files of the conversation stores hold what they keep (their writes
    // otherwise wait a few seconds); safe to call again, and while the process ends.
    void flushStores();
    // What of the conversation stores their files do not hold, and why, one line each ("the
    // conversation log could not be saved: No space left on device"); none when they hold it all.
    QStringList unsavedStores() const;

signals:
    void itemsChanged();
    void visibleItemsChanged();
    void appsChanged();
    void hasFullDiskAccessChanged();
    void usesSampleDataChanged();
    void canShowNotificationsChanged();
    void showsLiveNotificationsChanged();
    void selectedAppBundleIDChanged();
    void readsBackupCopyChanged();

private:
    using Waiter = std::shared_ptr<QPromise<void>>;

    QString selectedAppBundleIDText() const { return m_selectedAppBundleID.value_or(QString()); }
    void setSelectedAppBundleIDText(const QString& bundleID);

    // One operation (the full load or a poll) at a time; the next starts when it finishes.
    void runNext();
    void finishOperation();
    // Arms what starts the next poll: the reader's change watch, or the timer.
    void armNextPoll();
    void cancelNextPoll();
    // The hidden ids or the waiting alerts changed outside a poll: the next poll asks about
    // them even when the database did not change.
    void askAgainAboutWatched();
    void poll();
    void fullLoad();
    // Fills the room that removals left in the list with the rows older than its oldest
    // listed one, a page at a time past rows that stay hidden, however many, until the list
    // is full or the window ends; asked for only when something was removed. Rows an earlier
    // refill read (`m_refilled`) are passed over, not read again. Between pages it makes way
    // for a full load or a refresh asked for meanwhile, and goes on after it.
    void backfill();
    void backfillPage(std::optional<RecordCursor> before, qsizetype page);
    // The rows that refills and the full load have read, newest and oldest: every row of the
    // window between the two was listed, hidden, or gave no item when read, so a refill that
    // starts among them goes on below them. Narrowed when the list lets go of rows it held
    // there without hiding them (keepRefilledRowsListed); forgotten at a full load and when
    // rows there may have changed otherwise (a row listed there anew, a waiting alert ended,
    // an app's clear that could not read its rows).
    struct ReadSpan {
        RecordCursor newest;
        RecordCursor oldest;
    };
    // Adds rows read in one go, joining the spans they overlap.
    void noteRefilled(ReadSpan span);
    // Once the list dropped its oldest rows (past the row limit), only the rows down to its
    // oldest listed one are as the refills read them.
    void keepRefilledRowsListed();
    // Pages of a useful size even when one row is wanted, as the rows met may be hidden ones;
    // each page that leaves room reads twice as many, up to the largest.
    static constexpr qsizetype smallestRefillPage = 50;
    static constexpr qsizetype largestRefillPage = 1000;
    // Whether rows older than those of a read of `limit` rows may exist: it came back full.
    static bool cameBackFull(const ReadRows& rows, qsizetype limit) { return rows.rowCount >= limit; }
    // Asks for a backfill when the list has fewer database rows than the row limit and older
    // rows may exist beyond it; it starts once the operation in flight or the caller's own
    // call is over.
    void requestBackfillIfRoom();
    template <typename T, typename OnResult>
    void await(QFuture<T> future, OnResult onResult);

    void applyFullLoad(const ReadRows& latest);
    // `watched`: the ids whose presence the poll asked about.
    void merge(const QList<NotificationItem>& fresh, std::optional<QSet<QString>> live, const QSet<QString>& watched);
    // The listed and the dismissed ids, rebuilt only after either changed.
    const QSet<QString>& watchedIDs();
    void recordConversations(const QList<NotificationItem>& fresh);
    QList<NotificationItem> withoutDismissed(const QList<NotificationItem>& items) const;
    // Drops database items beyond the reader's row limit from a list sorted newest first;
    // whether it dropped any.
    bool keepWithinRowLimit(QList<NotificationItem>& list) const;
    // A conversation's remembered item or a waiting alert: listed beyond the row limit.
    bool isKeptOnPurpose(const NotificationItem& item) const;
    // The ids of the items listed now.
    QSet<QString> listedIDs() const;
    qsizetype listedRowCount() const;
    // Where the oldest listed database row stands (its date and row id), if any is listed.
    std::optional<RecordCursor> oldestListedRow() const;
    // Stores the list; observers are told when its id sequence changed.
    void assignItems(QList<NotificationItem> items);
    void clearSelectionIfAppGone();
    void setHasFullDiskAccess(bool granted);
    void readSampleDataFlag();
    template <typename Change>
    void changingAccessFlags(Change change);

    UserDefaults& defaults() const { return *m_environment.defaults; }

    std::shared_ptr<NotificationFeedReader> m_reader;
    NotificationFeedEnvironment m_environment; // every member set, except a lazily shared thread service
    std::unique_ptr<DismissedNotificationStore> m_dismissed;

    QList<NotificationItem> m_items;
    QList<AppSummary> m_apps;
    bool m_hasFullDiskAccess = false;
    bool m_usesSampleData = false;
    bool m_readerOnBackupCopy = false; // as the reader answered after the last operation
    std::optional<QString> m_selectedAppBundleID;
    QSet<QString> m_liveIDs;
    QSet<QString> m_watched;
    quint64 m_watchedVersion = 1;
    quint64 m_watchedBuiltFor = 0;
    QHash<QString, NotificationItem> m_waitingAlerts;
    // Rows older than the oldest listed may exist: a read came back full or the list was cut
    // to the row limit, and no backfill has found the end of the window since.
    bool m_mayHaveOlderRows = false;
    bool m_backfillRequested = false;
    bool m_backfillMadeWay = false; // a refill stopped for a refresh, which goes first
    // Apart from each other, newest first; a few at most (each refill makes one, and one that
    // reaches another joins it).
    QList<ReadSpan> m_refilled;
    std::optional<RecordCursor> m_refillTop; // the newest row the refill in flight has read
    // Apps whose unlisted rows are being hidden: a backfill meanwhile passes over their rows.
    QHash<QString, int> m_appsBeingCleared;

    QTimer m_timer;
    QFuture<void> m_change;        // the reader's change watch while armed
    quint64 m_changeGeneration = 0; // a watch that ends after a newer one was armed is ignored
    bool m_watchArmed = false;
    bool m_watchedNeedAsking = false; // hidden ids or waiting alerts changed since a poll began
    bool m_running = false;
    bool m_busy = false;
    bool m_loadRequested = false;
    bool m_pollDue = false;
    QList<Waiter> m_queuedWaiters;  // refreshNow() calls not yet served by a poll
    QList<Waiter> m_currentWaiters; // served by the operation in flight
};
