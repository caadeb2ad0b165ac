// libecal pulls in GLib headers whose struct members are named "signals", which Qt defines
// as a macro; it has to come before any Qt header.
#include <libecal/libecal.h>

#include "CalendarStore/Evolution/EvolutionCalendarConnection.h"

#include "CalendarStore/IcsCalendarFile.h"
#include "Concurrency/WaitAtMost.h"
#include "Logging/Log.h"
#include "Session/ProgramEnd.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QPromise>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <semaphore>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

namespace {

const QLoggingCategory& evolutionLog()
{
    return Log::category(QStringLiteral("Calendar"));
}

// How long the first read of every calendar may take before queries answer with what
// arrived (a remote calendar that never completes must not hold the local ones back).
constexpr guint initialLoadLimitSeconds = 15;
// A calendar that cannot be opened is tried this many times, this far apart.
constexpr int connectAttempts = 5;
constexpr guint retryDelayMs = 1000;
// Outside edits come in bursts (one per item of a save); one change is told per burst.
constexpr guint changeDelayMs = 100;

QString fromGChar(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

struct GErrorText {
    GError* error = nullptr;
    ~GErrorText()
    {
        if (error)
            g_error_free(error);
    }
    QString text() const { return error ? fromGChar(error->message) : QStringLiteral("unknown error"); }
};

// uid + "\n" + recurrence id ("" for a master or a single item).
QString componentKey(const QString& uid, const QString& rid)
{
    return uid + QLatin1Char('\n') + rid;
}

QString uidOfKey(const QString& key)
{
    return key.section(QLatin1Char('\n'), 0, 0);
}

QString keyOf(ICalComponent* component)
{
    char* rid = e_cal_util_component_get_recurid_as_string(component);
    const QString key = componentKey(fromGChar(i_cal_component_get_uid(component)), fromGChar(rid));
    g_free(rid);
    return key;
}

QByteArray textOf(ICalComponent* component)
{
    char* text = i_cal_component_as_ical_string(component);
    QByteArray result(text ? text : "");
    g_free(text);
    return result;
}

// The TZIDs an item's times name.
QSet<QByteArray> timeZoneIDs(const QByteArray& componentText)
{
    QSet<QByteArray> ids;
    icalcomponent* parsed = icalcomponent_new_from_string(componentText.constData());
    if (!parsed)
        return ids;
    icalcomponent_foreach_tzid(
        parsed,
        [](icalparameter* parameter, void* data) {
            if (const char* tzid = icalparameter_get_tzid(parameter))
                static_cast<QSet<QByteArray>*>(data)->insert(QByteArray(tzid));
        },
        &ids);
    icalcomponent_free(parsed);
    return ids;
}

bool componentRepeats(const QByteArray& componentText)
{
    icalcomponent* parsed = icalcomponent_new_from_string(componentText.constData());
    if (!parsed)
        return false;
    const bool repeats = icalcomponent_get_first_property(parsed, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(parsed, ICAL_RDATE_PROPERTY);
    icalcomponent_free(parsed);
    return repeats;
}

QString normalizedAddress(const QString& address)
{
    return normalizedCalendarAddress(address);
}

template <typename T>
QFuture<T> readyFuture(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// A future that ends without a value: the connection stopped before it could answer.
template <typename T>
QFuture<T> unansweredFuture()
{
    QPromise<T> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

}

// Everything the connection's thread touches. The thread holds it too, so a thread that is
// still inside a call nobody answers when its connection goes keeps what it works on, and
// frees it when it ends.
struct EvolutionCalendarConnection::Private : std::enable_shared_from_this<Private> {
    struct Source {
        QString key; // in `sources`
        ESource* source = nullptr;
        ECalClient* client = nullptr;
        ECalClientView* view = nullptr;
        GCancellable* connecting = nullptr;
        bool isTaskList = false;
        bool complete = false; // the view delivered its first contents (or the client failed)
        bool failed = false;
        int attempts = 0;
        QString title;
        QString color;
        QString accountAddress;
        QHash<QString, QByteArray> components; // componentKey -> VEVENT/VTODO text
        QHash<QByteArray, QByteArray> timeZones; // TZID -> VTIMEZONE text
        std::shared_ptr<IcsCalendarFile> parsed; // the thread's own reading; null when stale
    };

    GMainContext* context = g_main_context_new();
    // Cancelled when the connection stops: every call to the store that can be cancelled
    // takes it, so a call waiting on a store that does not answer returns at once; the
    // thread runs its context until then.
    GCancellable* stopping = g_cancellable_new();
    // The thread says here that it has ended.
    std::binary_semaphore ended{0};
    // While the thread is inside a call that takes no cancellable: stopping does not wait
    // for it then, since the call ends only when D-Bus gives up on it.
    std::atomic<bool> inUncancellableCall{false};

    // Whom `changed()` is told to; null once the connection stopped.
    QMutex ownerMutex;
    EvolutionCalendarConnection* q = nullptr;

    // Read by any thread.
    std::atomic<int> state{int(State::connecting)};
    QMutex settledMutex;
    QList<std::shared_ptr<QPromise<State>>> waitingForState;

    // The writes asked and not known to have ended: finishShared() waits for them.
    QMutex writesMutex;
    QList<QFuture<CalendarStoreResult>> writes;

    // The connection's thread only.
    ESourceRegistry* registry = nullptr;
    QHash<QString, Source*> sources; // by source uid and kind
    QSet<QString> identityAddresses;
    bool loaded = false;
    QList<std::function<void()>> waitingForLoad;
    GSource* changeTimer = nullptr;
    GSource* loadLimit = nullptr;
    std::vector<gulong> registryHandlers;
    std::atomic<bool> resyncQueued{false};

    // A write on its way to the store. Its calls go out one after another, each once the one
    // before is answered (the zones the store does not know yet, the items, then the read
    // back), and none of them holds the thread: a store slow to answer one write has every
    // other write asked meanwhile in its queue at once, and reads still answer.
    struct Write {
        Private* self = nullptr;
        QString sourceKey;
        QString uid;
        QList<ICalComponent*> zones; // VTIMEZONEs, owned
        QList<ICalComponent*> items; // VEVENTs or VTODOs, owned
        // The items as they were read before the write (none: not there), by component key.
        QList<std::pair<QString, std::optional<QByteArray>>> before;
        CalendarStoreResult result = CalendarStoreResult::ok();
        std::function<void(const CalendarStoreResult&)> done;

        ~Write()
        {
            for (ICalComponent* component : std::as_const(zones))
                g_object_unref(component);
            for (ICalComponent* component : std::as_const(items))
                g_object_unref(component);
        }
    };
    std::vector<std::unique_ptr<Write>> writesUnderWay;
    // The items with a write under way, each with the writes asked for it since: those wait,
    // so that each is made from the item as the one before left it.
    QHash<QString, QList<std::function<void()>>> itemsBeingWritten;

    ~Private()
    {
        g_object_unref(stopping);
        g_main_context_unref(context);
    }

    bool isStopping() const { return g_cancellable_is_cancelled(stopping); }

    template <typename Call>
    auto uncancellable(Call call)
    {
        inUncancellableCall = true;
        struct Done {
            std::atomic<bool>& flag;
            ~Done() { flag = false; }
        } done{inUncancellableCall};
        return call();
    }

    // --- running work on the connection's thread ---

    // Always through a source the thread's loop dispatches: g_main_context_invoke would run
    // `work` on the calling thread whenever the loop does not hold the context just then.
    void post(std::function<void()> work)
    {
        GSource* idle = g_idle_source_new();
        g_source_set_priority(idle, G_PRIORITY_DEFAULT);
        g_source_set_callback(
            idle,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            new std::function<void()>(std::move(work)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
        g_source_attach(idle, context);
        g_source_unref(idle);
    }

    // Runs `work` on the thread once every calendar has been read the first time.
    void postWhenLoaded(std::function<void()> work)
    {
        post([this, work = std::move(work)]() mutable {
            if (loaded)
                work();
            else
                waitingForLoad.append(std::move(work));
        });
    }

    // Work asked once the connection stopped is not done: its future ends without a value.
    template <typename T>
    QFuture<T> ask(std::function<T()> work)
    {
        if (isStopping())
            return unansweredFuture<T>();
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> future = promise->future();
        postWhenLoaded([this, promise, work = std::move(work)] {
            if (isStopping())
                return;
            promise->addResult(work());
            promise->finish();
        });
        return future;
    }

    using WriteDone = std::function<void(const CalendarStoreResult&)>;

    // A write of the item `uid`, kept until it ends so that the program's end can wait for it.
    // `work` makes the edit and sends it (send()), or ends at once with why it cannot. Writes of
    // one item go out one after another; writes of different items at once. Asked once the
    // connection stopped, or dropped by its stop, its future ends without a value.
    QFuture<CalendarStoreResult> askWrite(const QString& uid, std::function<void(WriteDone)> work)
    {
        if (isStopping())
            return unansweredFuture<CalendarStoreResult>();
        auto promise = std::make_shared<QPromise<CalendarStoreResult>>();
        promise->start();
        QFuture<CalendarStoreResult> future = promise->future();
        postWhenLoaded([this, promise, uid, work = std::move(work)] {
            afterItsWrites(uid, [this, promise, uid, work] {
                if (isStopping()) {
                    itemWritten(uid);
                    return;
                }
                work([this, promise, uid](const CalendarStoreResult& result) {
                    promise->addResult(result);
                    promise->finish();
                    itemWritten(uid);
                });
            });
        });
        QMutexLocker lock(&writesMutex);
        writes.removeIf([](const QFuture<CalendarStoreResult>& write) { return write.isFinished(); });
        if (!future.isFinished())
            writes.append(future);
        return future;
    }

    // Runs `start` now when no write of the item is under way, else once those before it end.
    void afterItsWrites(const QString& uid, std::function<void()> start)
    {
        if (const auto waiting = itemsBeingWritten.find(uid); waiting != itemsBeingWritten.end()) {
            waiting->append(std::move(start));
            return;
        }
        itemsBeingWritten.insert(uid, {});
        start();
    }

    // A write of the item ended: the next one waiting for it starts.
    void itemWritten(const QString& uid)
    {
        const auto waiting = itemsBeingWritten.find(uid);
        if (waiting == itemsBeingWritten.end())
            return;
        if (waiting->isEmpty()) {
            itemsBeingWritten.erase(waiting);
            return;
        }
        const std::function<void()> next = waiting->takeFirst();
        next();
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "calendar-store");
        g_main_context_push_thread_default(context);
        connectRegistry();
        // Not a GMainLoop: libedataserver runs this context too (a registry it gives up on
        // drains it), and a quit it ran before the loop started would be lost.
        while (!isStopping())
            g_main_context_iteration(context, TRUE);
        teardown();
        g_main_context_pop_thread_default(context);
    }

    // --- state ---

    void setState(State next)
    {
        if (state.exchange(int(next)) == int(next))
            return;
        if (next != State::connecting) {
            QList<std::shared_ptr<QPromise<State>>> waiting;
            {
                QMutexLocker lock(&settledMutex);
                waiting.swap(waitingForState);
            }
            for (const auto& promise : waiting) {
                promise->addResult(next);
                promise->finish();
            }
        }
        scheduleChange();
    }

    void scheduleChange()
    {
        if (changeTimer || isStopping())
            return;
        changeTimer = g_timeout_source_new(changeDelayMs);
        g_source_set_callback(
            changeTimer,
            [](gpointer data) -> gboolean {
                auto* self = static_cast<Private*>(data);
                g_source_unref(self->changeTimer);
                self->changeTimer = nullptr;
                // Posted under the lock the connection clears `q` with before it goes: the
                // event is either queued before its receiver starts going (and then dropped
                // with it) or not sent at all.
                QMutexLocker lock(&self->ownerMutex);
                if (self->q)
                    QMetaObject::invokeMethod(self->q, [q = self->q] { emit q->changed(); }, Qt::QueuedConnection);
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
        g_source_attach(changeTimer, context);
    }

    // --- the registry and its sources ---

    void connectRegistry()
    {
        // libedataserver waits for the registry's first answer whatever the cancellable says.
        GErrorText error;
        registry = uncancellable([&] { return e_source_registry_new_sync(stopping, &error.error); });
        if (isStopping()) {
            g_clear_object(&registry);
            return;
        }
        if (!registry) {
            qCWarning(evolutionLog).noquote() << "the desktop's calendar registry does not answer:" << error.text();
            setState(State::denied);
            finishLoading();
            return;
        }
        // The registry is one per process, and tells in the thread that made it first (a
        // calendar application in the same process, say): its news is handed to this thread.
        for (const char* name : {"source-added", "source-removed", "source-changed", "source-enabled", "source-disabled"}) {
            registryHandlers.push_back(g_signal_connect_data(
                registry, name, G_CALLBACK(+[](ESourceRegistry*, ESource*, gpointer data) {
                    if (const auto self = static_cast<std::weak_ptr<Private>*>(data)->lock())
                        self->queueResync();
                }),
                new std::weak_ptr<Private>(weak_from_this()),
                [](gpointer data, GClosure*) { delete static_cast<std::weak_ptr<Private>*>(data); }, GConnectFlags(0)));
        }
        resync();
        loadLimit = g_timeout_source_new_seconds(initialLoadLimitSeconds);
        g_source_set_callback(
            loadLimit,
            [](gpointer data) -> gboolean {
                auto* self = static_cast<Private*>(data);
                g_source_unref(self->loadLimit);
                self->loadLimit = nullptr;
                if (!self->loaded && !self->isStopping())
                    qCWarning(evolutionLog) << "some calendars were not read within" << initialLoadLimitSeconds << "s";
                self->finishLoading();
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
        g_source_attach(loadLimit, context);
        checkLoaded();
    }

    // From any thread; one resync for a burst of news.
    void queueResync()
    {
        if (resyncQueued.exchange(true))
            return;
        post([this] {
            resyncQueued = false;
            if (!isStopping())
                resync();
        });
    }

    // Opens the enabled calendars and task lists not open yet, closes those no longer
    // enabled, and reads the names, colours and mail identities again.
    void resync()
    {
        // Registries tell often (a calendar's connection state, say); only a change of what
        // is read is told on.
        bool changedAny = false;
        QSet<QString> wanted;
        for (const auto& [extension, isTaskList] : {std::pair{E_SOURCE_EXTENSION_CALENDAR, false}, std::pair{E_SOURCE_EXTENSION_TASK_LIST, true}}) {
            GList* enabled = e_source_registry_list_enabled(registry, extension);
            for (GList* link = enabled; link; link = link->next) {
                auto* source = E_SOURCE(link->data);
                // One source may hold both a calendar and a task list (a CalDAV collection).
                const QString key = fromGChar(e_source_get_uid(source)) + (isTaskList ? QStringLiteral("#tasks") : QStringLiteral("#events"));
                wanted.insert(key);
                Source*& entry = sources[key];
                if (!entry) {
                    entry = new Source;
                    entry->key = key;
                    open(entry, source, isTaskList);
                    changedAny = true;
                }
                changedAny = describe(*entry, extension) || changedAny;
            }
            g_list_free_full(enabled, g_object_unref);
        }
        for (auto it = sources.begin(); it != sources.end();) {
            if (wanted.contains(it.key())) {
                ++it;
                continue;
            }
            close(it.value());
            it = sources.erase(it);
            changedAny = true;
        }

        QSet<QString> addresses;
        GList* identities = e_source_registry_list_sources(registry, E_SOURCE_EXTENSION_MAIL_IDENTITY);
        for (GList* link = identities; link; link = link->next) {
            auto* identity = static_cast<ESourceMailIdentity*>(e_source_get_extension(E_SOURCE(link->data), E_SOURCE_EXTENSION_MAIL_IDENTITY));
            const QString address = normalizedAddress(fromGChar(e_source_mail_identity_get_address(identity)));
            if (!address.isEmpty())
                addresses.insert(address);
        }
        g_list_free_full(identities, g_object_unref);
        if (addresses != identityAddresses) {
            identityAddresses = addresses;
            changedAny = true;
        }
        if (changedAny)
            scheduleChange();
    }

    // Whether the name or colour changed.
    bool describe(Source& entry, const char* extension)
    {
        const QString title = fromGChar(e_source_get_display_name(entry.source));
        auto* selectable = static_cast<ESourceSelectable*>(e_source_get_extension(entry.source, extension));
        char* color = e_source_selectable_dup_color(selectable);
        const QString colorText = fromGChar(color);
        g_free(color);
        if (title == entry.title && colorText == entry.color)
            return false;
        entry.title = title;
        entry.color = colorText;
        entry.parsed.reset();
        return true;
    }

    // Opened without waiting for the backend to be online: a remote calendar's view starts
    // from its local copy and follows the server once it is reached.
    void open(Source* entry, ESource* source, bool isTaskList)
    {
        entry->source = E_SOURCE(g_object_ref(source));
        entry->isTaskList = isTaskList;
        connectClient(entry);
    }

    bool isOpen(const Source* entry) const
    {
        return std::find(sources.cbegin(), sources.cend(), entry) != sources.cend();
    }

    void connectClient(Source* entry)
    {
        ++entry->attempts;
        ESource* source = entry->source;
        const bool isTaskList = entry->isTaskList;
        entry->connecting = g_cancellable_new();
        struct Opening {
            Private* self;
            Source* entry;
        };
        e_cal_client_connect(
            source, isTaskList ? E_CAL_CLIENT_SOURCE_TYPE_TASKS : E_CAL_CLIENT_SOURCE_TYPE_EVENTS, guint32(-1), entry->connecting,
            [](GObject*, GAsyncResult* result, gpointer data) {
                std::unique_ptr<Opening> opening(static_cast<Opening*>(data));
                GErrorText error;
                EClient* client = e_cal_client_connect_finish(result, &error.error);
                // Closed meanwhile (cancelled, or finished just before): the entry is gone.
                if (opening->self->isStopping() || !opening->self->isOpen(opening->entry)) {
                    if (client)
                        g_object_unref(client);
                    return;
                }
                opening->self->opened(opening->entry, client ? E_CAL_CLIENT(client) : nullptr, error.text());
            },
            new Opening{this, entry});
    }

    void opened(Source* entry, ECalClient* client, const QString& error)
    {
        g_clear_object(&entry->connecting);
        if (!client && entry->attempts < connectAttempts) {
            // A source the registry just announced may not be known to the factory yet.
            struct Retry {
                Private* self;
                Source* entry;
            };
            GSource* retry = g_timeout_source_new(retryDelayMs);
            g_source_set_callback(
                retry,
                [](gpointer data) -> gboolean {
                    const auto* again = static_cast<Retry*>(data);
                    if (again->self->isOpen(again->entry))
                        again->self->connectClient(again->entry);
                    return G_SOURCE_REMOVE;
                },
                new Retry{this, entry}, [](gpointer data) { delete static_cast<Retry*>(data); });
            g_source_attach(retry, context);
            g_source_unref(retry);
            return;
        }
        if (!client) {
            qCWarning(evolutionLog).noquote() << "a calendar could not be opened:" << error;
            entry->failed = true;
            entry->complete = true;
            checkLoaded();
            return;
        }
        entry->client = client;
        char* address = nullptr;
        if (e_client_get_backend_property_sync(E_CLIENT(client), E_CAL_BACKEND_PROPERTY_CAL_EMAIL_ADDRESS, &address, stopping, nullptr))
            entry->accountAddress = normalizedAddress(fromGChar(address));
        g_free(address);

        GErrorText viewError;
        if (!e_cal_client_get_view_sync(client, "#t", &entry->view, stopping, &viewError.error)) {
            if (!isStopping())
                qCWarning(evolutionLog).noquote() << "a calendar's view could not be made:" << viewError.text();
            entry->complete = true;
            checkLoaded();
            return;
        }
        g_object_set_data(G_OBJECT(entry->view), "kestovan-connection", this);
        g_signal_connect(entry->view, "objects-added", G_CALLBACK(+[](ECalClientView* view, const GSList* objects, gpointer data) {
                             static_cast<Private*>(g_object_get_data(G_OBJECT(view), "kestovan-connection"))->store(static_cast<Source*>(data), objects);
                         }), entry);
        g_signal_connect(entry->view, "objects-modified", G_CALLBACK(+[](ECalClientView* view, const GSList* objects, gpointer data) {
                             static_cast<Private*>(g_object_get_data(G_OBJECT(view), "kestovan-connection"))->store(static_cast<Source*>(data), objects);
                         }), entry);
        g_signal_connect(entry->view, "objects-removed", G_CALLBACK(+[](ECalClientView* view, const GSList* ids, gpointer data) {
                             static_cast<Private*>(g_object_get_data(G_OBJECT(view), "kestovan-connection"))->remove(static_cast<Source*>(data), ids);
                         }), entry);
        g_signal_connect(entry->view, "complete", G_CALLBACK(+[](ECalClientView* view, const GError*, gpointer data) {
                             auto* self = static_cast<Private*>(g_object_get_data(G_OBJECT(view), "kestovan-connection"));
                             static_cast<Source*>(data)->complete = true;
                             self->checkLoaded();
                             self->scheduleChange();
                         }), entry);
        GErrorText startError;
        uncancellable([&] { e_cal_client_view_start(entry->view, &startError.error); });
        if (startError.error) {
            if (!isStopping())
                qCWarning(evolutionLog).noquote() << "a calendar's view did not start:" << startError.text();
            entry->complete = true;
            checkLoaded();
        }
    }

    void close(Source* entry)
    {
        if (entry->connecting) {
            g_cancellable_cancel(entry->connecting);
            g_clear_object(&entry->connecting);
        }
        // A view's last reference ends it at the factory without waiting for an answer
        // (stopping it first would wait, and for nothing).
        if (entry->view) {
            g_signal_handlers_disconnect_by_data(entry->view, entry);
            g_clear_object(&entry->view);
        }
        g_clear_object(&entry->client);
        g_clear_object(&entry->source);
        delete entry;
        scheduleChange();
    }

    void checkLoaded()
    {
        if (loaded)
            return;
        for (const Source* entry : std::as_const(sources)) {
            if (!entry->complete)
                return;
        }
        finishLoading();
    }

    void finishLoading()
    {
        if (state.load() == int(State::connecting)) {
            const bool anyOpen = std::any_of(sources.cbegin(), sources.cend(), [](const Source* entry) { return entry->client; });
            const bool allFailed = !sources.isEmpty()
                && std::all_of(sources.cbegin(), sources.cend(), [](const Source* entry) { return entry->failed; });
            if (allFailed && !anyOpen && !isStopping())
                qCWarning(evolutionLog) << "no calendar factory could be reached";
            setState(allFailed && !anyOpen ? State::denied : State::granted);
        }
        if (loaded)
            return;
        loaded = true;
        if (loadLimit) {
            g_source_destroy(loadLimit);
            g_source_unref(loadLimit);
            loadLimit = nullptr;
        }
        const auto waiting = std::exchange(waitingForLoad, {});
        for (const auto& work : waiting)
            work();
        scheduleChange();
    }

    // --- the views' contents ---

    void store(Source* entry, const GSList* objects)
    {
        for (const GSList* link = objects; link; link = link->next) {
            auto* component = static_cast<ICalComponent*>(link->data);
            const QByteArray text = textOf(component);
            entry->components.insert(keyOf(component), text);
            fetchTimeZones(*entry, text);
        }
        entry->parsed.reset();
        scheduleChange();
    }

    void remove(Source* entry, const GSList* ids)
    {
        for (const GSList* link = ids; link; link = link->next) {
            const auto* id = static_cast<const ECalComponentId*>(link->data);
            const QString uid = fromGChar(e_cal_component_id_get_uid(id));
            const QString rid = fromGChar(e_cal_component_id_get_rid(id));
            if (rid.isEmpty()) {
                // The whole item, its own occurrences included.
                entry->components.removeIf([&](const auto& item) { return uidOfKey(item.key()) == uid; });
            } else {
                entry->components.remove(componentKey(uid, rid));
            }
        }
        entry->parsed.reset();
        scheduleChange();
    }

    void fetchTimeZones(Source& entry, const QByteArray& componentText)
    {
        for (const QByteArray& tzid : timeZoneIDs(componentText)) {
            if (entry.timeZones.contains(tzid) || !entry.client)
                continue;
            ICalTimezone* zone = nullptr;
            QByteArray definition;
            if (e_cal_client_get_timezone_sync(entry.client, tzid.constData(), &zone, stopping, nullptr) && zone) {
                if (ICalComponent* component = i_cal_timezone_get_component(zone)) {
                    definition = textOf(component);
                    g_object_unref(component);
                }
            }
            // Kept also when unknown, so it is not asked again; the reader then goes by the name.
            entry.timeZones.insert(tzid, definition);
        }
    }

    QByteArray calendarText(const Source& entry, const QList<QByteArray>& items) const
    {
        QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kestovan//Calendar//EN\r\n";
        if (!entry.color.isEmpty())
            text += "COLOR:" + entry.color.toUtf8() + "\r\n";
        for (const QByteArray& zone : entry.timeZones) {
            if (!zone.isEmpty())
                text += zone;
        }
        for (const QByteArray& item : items)
            text += item;
        text += "END:VCALENDAR\r\n";
        return text;
    }

    std::shared_ptr<IcsCalendarFile> parse(const Source& entry) const
    {
        return std::shared_ptr<IcsCalendarFile>(IcsCalendarFile::parse(calendarText(entry, entry.components.values()), entry.title, entry.key));
    }

    IcsCalendarFile* reading(Source& entry)
    {
        if (!entry.parsed)
            entry.parsed = parse(entry);
        return entry.parsed.get();
    }

    QSet<QString> ownAddresses(const Source& entry, const QSet<QString>& extra) const
    {
        QSet<QString> addresses = identityAddresses + extra;
        if (!entry.accountAddress.isEmpty())
            addresses.insert(entry.accountAddress);
        return addresses;
    }

    // The calendars, events first, in a stable order.
    QList<Source*> ordered() const
    {
        QList<Source*> list = sources.values();
        std::sort(list.begin(), list.end(), [](const Source* a, const Source* b) {
            if (a->isTaskList != b->isTaskList)
                return !a->isTaskList;
            return a->title != b->title ? a->title < b->title : fromGChar(e_source_get_uid(a->source)) < fromGChar(e_source_get_uid(b->source));
        });
        return list;
    }

    Source* holding(const QString& uid, bool taskList) const
    {
        for (Source* entry : ordered()) {
            if (entry->isTaskList == taskList && entry->client && entry->components.contains(componentKey(uid, {})))
                return entry;
        }
        return nullptr;
    }

    QList<QByteArray> itemsOf(const Source& entry, const QString& uid) const
    {
        QList<QByteArray> items;
        for (auto it = entry.components.cbegin(); it != entry.components.cend(); ++it) {
            if (uidOfKey(it.key()) == uid)
                items.append(it.value());
        }
        return items;
    }

    // --- writes ---

    // One occurrence of a repeating event as an item of its own (RECURRENCE-ID set, the
    // repeat rules dropped): the item EDS keeps for an occurrence that differs from its series.
    QByteArray occurrenceItem(Source& entry, const QByteArray& masterText, Date start)
    {
        ICalComponent* master = i_cal_component_new_from_string(masterText.constData());
        if (!master)
            return {};
        struct Found {
            double wanted;
            QByteArray text;
        } found{start.unixSeconds(), {}};
        const time_t at = time_t(std::floor(start.unixSeconds()));
        e_cal_client_generate_instances_for_object_sync(
            entry.client, master, at - 1, at + 1, stopping,
            [](ICalComponent* instance, ICalTime* instanceStart, ICalTime* instanceEnd, gpointer data, GCancellable*, GError**) -> gboolean {
                auto* found = static_cast<Found*>(data);
                ICalTimezone* zone = i_cal_time_get_timezone(instanceStart);
                const double seconds = double(i_cal_time_as_timet_with_zone(instanceStart, zone));
                if (!found->text.isEmpty() || std::abs(seconds - found->wanted) >= 1)
                    return TRUE;
                ICalComponent* copy = i_cal_component_clone(instance);
                for (ICalPropertyKind kind : {I_CAL_RRULE_PROPERTY, I_CAL_RDATE_PROPERTY, I_CAL_EXDATE_PROPERTY, I_CAL_EXRULE_PROPERTY}) {
                    while (ICalProperty* property = i_cal_component_get_first_property(copy, kind)) {
                        i_cal_component_remove_property(copy, property);
                        g_object_unref(property);
                    }
                }
                if (!e_cal_util_component_has_property(copy, I_CAL_RECURRENCEID_PROPERTY))
                    i_cal_component_set_recurrenceid(copy, instanceStart);
                i_cal_component_set_dtstart(copy, instanceStart);
                if (e_cal_util_component_has_property(copy, I_CAL_DTEND_PROPERTY))
                    i_cal_component_set_dtend(copy, instanceEnd);
                found->text = textOf(copy);
                g_object_unref(copy);
                return TRUE;
            },
            &found);
        g_object_unref(master);
        return found.text;
    }

    // Sends the items of `edited` (a calendar's text) that are events or to-dos, with the
    // zones they name that the store does not hold yet, and reads the item back; `done` gets
    // the outcome.
    void send(Source& entry, const QByteArray& edited, const QString& uid, WriteDone done)
    {
        ICalComponent* root = i_cal_component_new_from_string(edited.constData());
        if (!root) {
            done(CalendarStoreResult::failure(QStringLiteral("The item could not be written.")));
            return;
        }
        auto write = std::make_unique<Write>();
        write->self = this;
        write->sourceKey = entry.key;
        write->uid = uid;
        write->done = std::move(done);
        for (ICalComponent* zone = i_cal_component_get_first_component(root, I_CAL_VTIMEZONE_COMPONENT); zone;) {
            if (!holdsZone(entry, zone))
                write->zones.append(i_cal_component_clone(zone));
            g_object_unref(zone);
            zone = i_cal_component_get_next_component(root, I_CAL_VTIMEZONE_COMPONENT);
        }
        // Read as written until the store's own copy is read back: a query meanwhile (the
        // store may take its time to answer) sees the change, as it did after the write.
        const ICalComponentKind kind = entry.isTaskList ? I_CAL_VTODO_COMPONENT : I_CAL_VEVENT_COMPONENT;
        for (ICalComponent* item = i_cal_component_get_first_component(root, kind); item;) {
            write->items.append(i_cal_component_clone(item));
            const QString key = keyOf(item);
            const auto stored = entry.components.constFind(key);
            write->before.append({key, stored == entry.components.cend() ? std::nullopt : std::optional(*stored)});
            entry.components.insert(key, textOf(item));
            g_object_unref(item);
            item = i_cal_component_get_next_component(root, kind);
        }
        entry.parsed.reset();
        g_object_unref(root);
        Write& started = *write;
        writesUnderWay.push_back(std::move(write));
        sendNext(started);
    }

    // Whether the zone's definition came from the store itself (the calendar's text carries
    // every zone its items name).
    static bool holdsZone(const Source& entry, ICalComponent* zone)
    {
        ICalProperty* property = i_cal_component_get_first_property(zone, I_CAL_TZID_PROPERTY);
        const QByteArray tzid = property ? QByteArray(i_cal_property_get_tzid(property)) : QByteArray();
        if (property)
            g_object_unref(property);
        return !tzid.isEmpty() && !entry.timeZones.value(tzid).isEmpty();
    }

    // The write's calendar, while it is open.
    Source* sourceOf(const Write& write) const
    {
        Source* entry = sources.value(write.sourceKey);
        return entry && entry->client ? entry : nullptr;
    }

    // The write's next call: a zone, an item, else the read back.
    void sendNext(Write& write)
    {
        Source* entry = sourceOf(write);
        const bool sent = write.zones.isEmpty() && write.items.isEmpty();
        if (!entry || isStopping()) {
            if (!sent)
                write.result = CalendarStoreResult::failure(isStopping() ? QStringLiteral("The calendar store's connection stopped.")
                                                                         : QStringLiteral("The calendar is no longer open."));
            end(write);
            return;
        }
        if (!write.zones.isEmpty()) {
            ICalComponent* zone = write.zones.takeFirst();
            ICalTimezone* timezone = i_cal_timezone_new();
            const bool valid = i_cal_timezone_set_component(timezone, zone);
            if (valid) {
                e_cal_client_add_timezone(
                    entry->client, timezone, stopping,
                    [](GObject* client, GAsyncResult* result, gpointer data) {
                        // A zone the store did not take leaves the item's times to be read by
                        // the zone's name.
                        e_cal_client_add_timezone_finish(E_CAL_CLIENT(client), result, nullptr);
                        auto& write = *static_cast<Write*>(data);
                        write.self->sendNext(write);
                    },
                    &write);
            }
            g_object_unref(timezone);
            g_object_unref(zone);
            if (!valid)
                sendNext(write);
            return;
        }
        if (!write.items.isEmpty()) {
            ICalComponent* item = write.items.takeFirst();
            // An occurrence changes that occurrence only; anything else the whole item.
            const bool occurrence = e_cal_util_component_has_property(item, I_CAL_RECURRENCEID_PROPERTY);
            e_cal_client_modify_object(
                entry->client, item, occurrence ? E_CAL_OBJ_MOD_THIS : E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, stopping,
                [](GObject* client, GAsyncResult* result, gpointer data) {
                    auto& write = *static_cast<Write*>(data);
                    GErrorText error;
                    if (!e_cal_client_modify_object_finish(E_CAL_CLIENT(client), result, &error.error)) {
                        if (!write.self->isStopping())
                            qCWarning(evolutionLog).noquote() << "a calendar item could not be saved:" << error.text();
                        write.result = CalendarStoreResult::failure(error.text());
                        write.self->readAsBefore(write);
                    }
                    write.self->sendNext(write);
                },
                &write);
            g_object_unref(item);
            return;
        }
        // The item as the store now keeps it, so that a query right after the write sees it
        // before the view tells.
        e_cal_client_get_objects_for_uid(
            entry->client, write.uid.toUtf8().constData(), stopping,
            [](GObject* client, GAsyncResult* result, gpointer data) {
                auto& write = *static_cast<Write*>(data);
                GSList* components = nullptr;
                if (e_cal_client_get_objects_for_uid_finish(E_CAL_CLIENT(client), result, &components, nullptr)) {
                    if (Source* entry = write.self->sourceOf(write); entry && !write.self->isStopping())
                        write.self->keepReadBack(*entry, write.uid, components);
                }
                g_slist_free_full(components, g_object_unref);
                write.self->end(write);
            },
            &write);
    }

    // A write the store refused is read as before it again (until the store's copy is read).
    void readAsBefore(const Write& write)
    {
        Source* entry = sourceOf(write);
        if (!entry)
            return;
        for (const auto& [key, text] : write.before) {
            if (text)
                entry->components.insert(key, *text);
            else
                entry->components.remove(key);
        }
        entry->parsed.reset();
    }

    void keepReadBack(Source& entry, const QString& uid, const GSList* components)
    {
        entry.components.removeIf([&](const auto& item) { return uidOfKey(item.key()) == uid; });
        for (const GSList* link = components; link; link = link->next) {
            ICalComponent* component = e_cal_component_get_icalcomponent(E_CAL_COMPONENT(link->data));
            const QByteArray text = textOf(component);
            entry.components.insert(keyOf(component), text);
            fetchTimeZones(entry, text);
        }
        entry.parsed.reset();
        scheduleChange();
    }

    void end(Write& write)
    {
        const auto found = std::find_if(writesUnderWay.begin(), writesUnderWay.end(),
                                        [&](const std::unique_ptr<Write>& each) { return each.get() == &write; });
        if (found == writesUnderWay.end())
            return;
        const std::unique_ptr<Write> ended = std::move(*found);
        writesUnderWay.erase(found);
        ended->done(ended->result);
    }

    void setInvitationStatus(ParticipantStatus status, const CalendarEvent& event, const QSet<QString>& extra, WriteDone done)
    {
        Source* entry = holding(event.id, false);
        if (!entry)
            return done(CalendarStoreResult::failure(QStringLiteral("The event is no longer in its calendar.")));
        const QByteArray master = entry->components.value(componentKey(event.id, {}));
        QList<QByteArray> items = {master};
        if (event.startDate && componentRepeats(master)) {
            // The occurrence's own item when it has one, else one made from the series.
            QByteArray occurrence;
            for (const QByteArray& item : itemsOf(*entry, event.id)) {
                if (item == master)
                    continue;
                auto own = IcsCalendarFile::parse(calendarText(*entry, {item}), {});
                QList<CalendarEvent> starts;
                if (own)
                    own->appendEvents(*event.startDate, Date::fromUnixSeconds(event.startDate->unixSeconds() + 1), {}, starts);
                if (!starts.isEmpty() && starts.first().startDate == event.startDate)
                    occurrence = item;
            }
            if (occurrence.isEmpty())
                occurrence = occurrenceItem(*entry, master, *event.startDate);
            if (occurrence.isEmpty())
                return done(CalendarStoreResult::failure(QStringLiteral("The event has no occurrence at that time.")));
            items = {occurrence};
        }
        auto file = IcsCalendarFile::parse(calendarText(*entry, items), entry->title);
        QString error;
        if (!file || !file->setInvitationStatus(event.id, event.startDate, status, ownAddresses(*entry, extra), error))
            return done(CalendarStoreResult::failure(error.isEmpty() ? QStringLiteral("The event could not be read.") : error));
        send(*entry, file->text(), event.id, std::move(done));
    }

    void saveReminder(const CalendarReminder& reminder, Date now, WriteDone done)
    {
        Source* entry = holding(reminder.id, true);
        if (!entry)
            return done(CalendarStoreResult::failure(QStringLiteral("The reminder is no longer in its list.")));
        auto file = IcsCalendarFile::parse(calendarText(*entry, {entry->components.value(componentKey(reminder.id, {}))}), entry->title);
        QString error;
        if (!file || !file->saveReminder(reminder, now, error))
            return done(CalendarStoreResult::failure(error.isEmpty() ? QStringLiteral("The reminder could not be read.") : error));
        send(*entry, file->text(), reminder.id, std::move(done));
    }

    void teardown()
    {
        for (Source* entry : std::as_const(sources))
            close(entry);
        sources.clear();
        for (GSource** timer : {&changeTimer, &loadLimit}) {
            if (*timer) {
                g_source_destroy(*timer);
                g_source_unref(*timer);
                *timer = nullptr;
            }
        }
        if (registry) {
            for (const gulong handler : registryHandlers)
                g_signal_handler_disconnect(registry, handler);
            registryHandlers.clear();
            g_clear_object(&registry);
        }
        // What was queued before the loop ended: asked work is dropped (its future ends
        // without a value), libecal's cancelled calls let go of what they hold and end their
        // writes.
        while (g_main_context_iteration(context, FALSE)) {
        }
        // A call still unanswered never calls back now: its write ends without a value.
        itemsBeingWritten.clear();
        writesUnderWay.clear();
    }
};

namespace {

// The connection shared() hands out, while anyone holds it.
struct SharedConnection {
    QMutex mutex;
    std::weak_ptr<EvolutionCalendarConnection> current;
};

SharedConnection& sharedConnection()
{
    static SharedConnection shared;
    return shared;
}

std::shared_ptr<EvolutionCalendarConnection> currentConnection()
{
    SharedConnection& shared = sharedConnection();
    QMutexLocker lock(&shared.mutex);
    return shared.current.lock();
}

}

std::shared_ptr<EvolutionCalendarConnection> EvolutionCalendarConnection::shared()
{
    SharedConnection& shared = sharedConnection();
    QMutexLocker lock(&shared.mutex);
    if (auto existing = shared.current.lock())
        return existing;
    std::shared_ptr<EvolutionCalendarConnection> made(new EvolutionCalendarConnection);
    shared.current = made;
    // A program that ends without finishShared() (one that never ran its loop) still stops
    // the thread before its statics go.
    if (QCoreApplication::instance()) {
        qAddPostRoutine([] {
            if (const auto connection = currentConnection())
                connection->stop();
        });
    }
    return made;
}

void EvolutionCalendarConnection::finishShared()
{
    const auto connection = currentConnection();
    if (!connection)
        return;
    QList<QFuture<CalendarStoreResult>> writes;
    {
        QMutexLocker lock(&connection->d->writesMutex);
        writes.swap(connection->d->writes);
    }
    // In the program's end the writes have its whole bound but a moment: the store drops what
    // a program that has gone asked and it has not begun yet, so a store slow to answer gets
    // them all only while the program waits. Every save is done by now, so the steps' reserve
    // is not needed for them.
    QDeadlineTimer deadline(writesLimit);
    if (ProgramEnd::hasBegun()) {
        deadline = ProgramEnd::stepsDeadline(ProgramEnd::bound);
        deadline += (ProgramEnd::reserve - endMargin).count();
    }
    for (const QFuture<CalendarStoreResult>& write : std::as_const(writes)) {
        if (!waitAtMost(write, deadline)) {
            qCInfo(evolutionLog) << "a write to the calendar store was not answered in time; it is cancelled";
            break;
        }
    }
    connection->stop();
}

EvolutionCalendarConnection::EvolutionCalendarConnection()
    : d(std::make_shared<Private>())
{
    d->q = this;
    m_thread = std::thread([d = d] {
        d->run();
        d->ended.release();
    });
}

EvolutionCalendarConnection::~EvolutionCalendarConnection()
{
    stop();
}

void EvolutionCalendarConnection::stop()
{
    if (!m_thread.joinable())
        return;
    {
        QMutexLocker lock(&d->ownerMutex);
        d->q = nullptr;
    }
    g_cancellable_cancel(d->stopping);
    g_main_context_wakeup(d->context);
    // Within what the program's end leaves, when it is ending.
    const auto limit = d->inUncancellableCall
        ? std::chrono::milliseconds(0)
        : std::chrono::ceil<std::chrono::milliseconds>(ProgramEnd::stepsDeadline(stopLimit).remainingTimeAsDuration());
    if (d->ended.try_acquire_for(limit)) {
        m_thread.join();
    } else {
        // Inside a call that cannot be cancelled: it ends with the call, on what it holds.
        qCInfo(evolutionLog) << "the calendar store's thread is inside a call that has not ended; it is left to end by itself";
        m_thread.detach();
    }
    // Nothing waits for a state a stopped connection no longer reaches.
    QList<std::shared_ptr<QPromise<State>>> waiting;
    {
        QMutexLocker lock(&d->settledMutex);
        waiting.swap(d->waitingForState);
    }
}

EvolutionCalendarConnection::State EvolutionCalendarConnection::state() const
{
    return State(d->state.load());
}

QFuture<EvolutionCalendarConnection::State> EvolutionCalendarConnection::settled()
{
    QMutexLocker lock(&d->settledMutex);
    const State now = state();
    if (now != State::connecting)
        return readyFuture(now);
    if (d->isStopping())
        return unansweredFuture<State>();
    auto promise = std::make_shared<QPromise<State>>();
    promise->start();
    d->waitingForState.append(promise);
    return promise->future();
}

QFuture<QList<CalendarEvent>> EvolutionCalendarConnection::events(Date start, Date end, const QSet<QString>& extraAddresses)
{
    return d->ask<QList<CalendarEvent>>([d = d.get(), start, end, extraAddresses] {
        QList<CalendarEvent> found;
        for (auto* entry : d->ordered()) {
            if (!entry->isTaskList)
                d->reading(*entry)->appendEvents(start, end, d->ownAddresses(*entry, extraAddresses), found);
        }
        std::stable_sort(found.begin(), found.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.startDate < b.startDate; });
        return found;
    });
}

QFuture<std::optional<CalendarItem>> EvolutionCalendarConnection::item(const QString& id, const QSet<QString>& extraAddresses)
{
    return d->ask<std::optional<CalendarItem>>([d = d.get(), id, extraAddresses]() -> std::optional<CalendarItem> {
        for (auto* entry : d->ordered()) {
            if (!entry->components.contains(componentKey(id, {})))
                continue;
            if (auto found = d->reading(*entry)->item(id, d->ownAddresses(*entry, extraAddresses)))
                return found;
        }
        return std::nullopt;
    });
}

QFuture<QList<CalendarReminder>> EvolutionCalendarConnection::incompleteReminders()
{
    return d->ask<QList<CalendarReminder>>([d = d.get()] {
        QList<CalendarReminder> found;
        for (auto* entry : d->ordered()) {
            if (entry->isTaskList)
                d->reading(*entry)->appendIncompleteReminders(found);
        }
        return found;
    });
}

QFuture<CalendarStoreResult> EvolutionCalendarConnection::setInvitationStatus(ParticipantStatus status, const CalendarEvent& event,
                                                                              const QSet<QString>& extraAddresses)
{
    return d->askWrite(event.id, [d = d.get(), status, event, extraAddresses](Private::WriteDone done) {
        d->setInvitationStatus(status, event, extraAddresses, std::move(done));
    });
}

QFuture<CalendarStoreResult> EvolutionCalendarConnection::saveReminder(const CalendarReminder& reminder, Date now)
{
    return d->askWrite(reminder.id, [d = d.get(), reminder, now](Private::WriteDone done) { d->saveReminder(reminder, now, std::move(done)); });
}

QFuture<QList<EvolutionCalendarConnection::Calendar>> EvolutionCalendarConnection::snapshot(const QSet<QString>& extraAddresses)
{
    return d->ask<QList<Calendar>>([d = d.get(), extraAddresses] {
        QList<Calendar> calendars;
        for (auto* entry : d->ordered()) {
            if (auto file = d->parse(*entry))
                calendars.append({std::move(file), d->ownAddresses(*entry, extraAddresses)});
        }
        return calendars;
    });
}
