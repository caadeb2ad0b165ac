// libecal's GLib headers name struct members "signals", which Qt defines as a macro: first.
#include <libecal/libecal.h>

#include "GErrorHolder.h"
#include "PrivateEvolutionDataServer.h"
#include "StoredCalendarItem.h"

#include "CalendarStore/DesktopCalendarChoice.h"
#include "CalendarStore/Evolution/EvolutionCalendarConnection.h"
#include "CalendarStore/Evolution/EvolutionCalendarStore.h"
#include "Workspace/DesktopDefaultApplication.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// Null until the environment registered below sets it at the start of the run, so only code that
// runs inside a test may use it, not another static initialiser.
PrivateEvolutionDataServer* server = nullptr;

// Registered while statics are initialised, before the tests run. GoogleTest owns the environment
// object; the variable exists only so that the call has somewhere to stand.
[[maybe_unused]] testing::Environment* const evolutionEnvironment = testing::AddGlobalTestEnvironment(new EvolutionServerForTheRun(server));

constexpr int slowMilliseconds = 30000; // the first start of the registry and the factory

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test's body and
// before anything that talks to the server. It expands to an if without braces: an else written
// after it would attach to that if.
#define SKIP_WITHOUT_SERVER()                                                                                                      \
    if (!server->unavailable().isEmpty())                                                                                          \
    GTEST_SKIP() << "no private Evolution Data Server: " << server->unavailable().toStdString()

// Waits also pumping GLib's default context, where this thread's libecal objects talk.
bool waitFor(const std::function<bool()>& condition, int milliseconds = slowMilliseconds)
{
    return Waiting::until([&] {
        // Handles what is ready without blocking, then looks at the condition, so a callback that
        // has just arrived counts in the same round. Without this loop, signals meant for this
        // thread's libecal objects would stay queued and a condition that depends on them would
        // never come true.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        return condition();
    }, milliseconds);
}

// Waits for the future while both event loops run. A timeout is a recorded failure but does not
// end the test, and a future that finished without a result, as a cancelled one does, gives T{}.
// result() is called only when a result is there, since it would block or fail otherwise.
template <typename T>
T await(QFuture<T> future)
{
    EXPECT_TRUE(waitFor([&] { return future.isFinished(); }));
    return future.isFinished() && future.resultCount() > 0 ? future.result() : T{};
}

// A moment given in UTC, whatever zone the machine is in: utc(2026, 3, 16, 9, 30) is
// 2026-03-16T09:30:00Z.
Date utc(int year, int month, int day, int hour, int minute = 0)
{
    return Date::fromUnixSeconds(double(QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toSecsSinceEpoch()));
}

// Whole seconds in ISO form, such as 2026-03-09T13:00:00Z. A missing date becomes "none", so a
// failed comparison prints it instead of reading an empty optional.
QString utcText(const std::optional<Date>& date)
{
    return date ? QDateTime::fromSecsSinceEpoch(qint64(date->unixSeconds()), Qt::UTC).toString(Qt::ISODate) : QStringLiteral("none");
}

// What another program (a calendar app) does to the store: made through libecal directly.
class OtherProgram {
public:
    // EXPECT and not ASSERT, because an ASSERT returns from its function and cannot be used in a
    // constructor.
    OtherProgram()
    {
        GErrorHolder error;
        registry = e_source_registry_new_sync(nullptr, &error.error);
        EXPECT_TRUE(registry) << error.text();
    }
    // Drops the clients that newCalendar handed out, then the registry. The pointers a test got
    // from newCalendar are good only while this object lives.
    ~OtherProgram()
    {
        for (ECalClient* client : clients)
            g_object_unref(client);
        g_clear_object(&registry);
    }

    // A new local calendar (or task list) and a client of it.
    ECalClient* newCalendar(const QString& name, bool taskList, const char* color)
    {
        GErrorHolder error;
        // With no D-Bus object and no uid given, this is a scratch source: it gets a new uid of
        // its own and exists only in this process until it is committed below.
        ESource* scratch = e_source_new(nullptr, nullptr, &error.error);
        e_source_set_parent(scratch, "local-stub");
        e_source_set_display_name(scratch, name.toUtf8().constData());
        auto* extension = e_source_get_extension(scratch, taskList ? E_SOURCE_EXTENSION_TASK_LIST : E_SOURCE_EXTENSION_CALENDAR);
        e_source_backend_set_backend_name(E_SOURCE_BACKEND(extension), "local");
        e_source_selectable_set_color(E_SOURCE_SELECTABLE(extension), color);
        const bool committed = e_source_registry_commit_source_sync(registry, scratch, nullptr, &error.error);
        EXPECT_TRUE(committed) << error.text();
        // Copied, because the string belongs to scratch, which is released on the next line.
        const QByteArray uid = e_source_get_uid(scratch);
        g_object_unref(scratch);
        ESource* source = nullptr;
        // The committed source reaches this registry object through its change signals, so it is
        // looked up repeatedly while the context is pumped. The lookup that succeeds returns a
        // reference, released once the client is connected.
        EXPECT_TRUE(waitFor([&] { return (source = e_source_registry_ref_source(registry, uid.constData())) != nullptr; }));
        if (!source)
            return nullptr;
        // The factory learns of a new source from the registry a moment after this process.
        EClient* client = nullptr;
        // The result of the wait is not needed, since client tells whether it worked. Each attempt
        // clears the error of the one before, as GLib wants an empty error on entry; if time runs
        // out, the last attempt's error is the one printed.
        waitFor([&] {
            g_clear_error(&error.error);
            // The value guint32(-1) asks not to wait until the backend reports itself connected.
            client = e_cal_client_connect_sync(source, taskList ? E_CAL_CLIENT_SOURCE_TYPE_TASKS : E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
                                               guint32(-1), nullptr, &error.error);
            return client != nullptr;
        });
        g_object_unref(source);
        EXPECT_TRUE(client) << error.text();
        if (client)
            clients.append(E_CAL_CLIENT(client));
        // The reference stays with clients, so callers must not release it. Null after a failure,
        // which the tests check with ASSERT before going on.
        return client ? E_CAL_CLIENT(client) : nullptr;
    }

    // Commits a source that carries nothing but a mail identity and does not wait for anyone to
    // hear of it. A test that depends on the store knowing the address has to wait for that
    // itself.
    void addMailIdentity(const char* address)
    {
        GErrorHolder error;
        ESource* identity = e_source_new(nullptr, nullptr, &error.error);
        e_source_set_display_name(identity, address);
        e_source_mail_identity_set_address(E_SOURCE_MAIL_IDENTITY(e_source_get_extension(identity, E_SOURCE_EXTENSION_MAIL_IDENTITY)), address);
        EXPECT_TRUE(e_source_registry_commit_source_sync(registry, identity, nullptr, &error.error)) << error.text();
        g_object_unref(identity);
    }

    // Gives the calendar the definition behind a TZID. It goes in before the events that name the
    // zone, so that their local times can be resolved.
    static void addTimeZone(ECalClient* client, const char* definition)
    {
        ICalComponent* component = i_cal_component_new_from_string(definition);
        ICalTimezone* zone = i_cal_timezone_new();
        i_cal_timezone_set_component(zone, component);
        GErrorHolder error;
        EXPECT_TRUE(e_cal_client_add_timezone_sync(client, zone, nullptr, &error.error)) << error.text();
        g_object_unref(zone);
        g_object_unref(component);
    }

    static void create(ECalClient* client, const char* item)
    {
        ICalComponent* component = i_cal_component_new_from_string(item);
        // Returns from create only, not from the test that called it: the test runs on and fails
        // where the item is missed.
        ASSERT_TRUE(component);
        GErrorHolder error;
        EXPECT_TRUE(e_cal_client_create_object_sync(client, component, E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr, &error.error)) << error.text();
        g_object_unref(component);
    }

    // The item is found by the UID inside the text. The text stands for the whole item, so it has
    // to repeat every property that should remain, not just the changed ones.
    static void modify(ECalClient* client, const char* item)
    {
        ICalComponent* component = i_cal_component_new_from_string(item);
        GErrorHolder error;
        EXPECT_TRUE(e_cal_client_modify_object_sync(client, component, E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr, &error.error)) << error.text();
        g_object_unref(component);
    }

    // No recurrence id together with E_CAL_OBJ_MOD_ALL: a repeating item goes with all its
    // occurrences.
    static void remove(ECalClient* client, const char* uid)
    {
        GErrorHolder error;
        EXPECT_TRUE(e_cal_client_remove_object_sync(client, uid, nullptr, E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr, &error.error)) << error.text();
    }

    // The item (or one occurrence's own item) as the store keeps it, folded lines joined.
    static QString read(ECalClient* client, const char* uid, const char* rid = nullptr) { return storedCalendarItem(client, uid, rid); }

    ESourceRegistry* registry = nullptr;
    // One owned reference for each successful newCalendar call, released in the destructor.
    QList<ECalClient*> clients;
};

// A name no other test's calendar has: the tests share one server.
QString unique(const char* name)
{
    // One counter for all names, so unique("Work") followed by unique("Errands") gives "Work 1"
    // and "Errands 2". The calendars are not removed after a test, so the names must differ over
    // the whole run.
    static int count = 0;
    return QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(++count);
}

// Both rules repeat without end. In 2026 daylight time (UTC-4) begins on 8 March, the second
// Sunday, and standard time (UTC-5) returns on 1 November, the first Sunday.
const char* newYorkZone = R"(BEGIN:VTIMEZONE
TZID:America/New_York
BEGIN:DAYLIGHT
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
TZNAME:EDT
DTSTART:19700308T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
TZNAME:EST
DTSTART:19701101T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
END:STANDARD
END:VTIMEZONE
)";

// Holds back every call of one D-Bus method that this process sends on its session
// connection (the one libecal's registry and clients use): to whoever waits for the answer,
// the service never answers. release() sends the calls on after all, with their serials,
// so the answers reach the calls still waiting.
class UnansweredCalls {
public:
    // g_bus_get_sync returns the process's shared session connection with a reference of its own,
    // so the filter sees the calls libecal sends, and the destructor has to give the reference
    // back.
    UnansweredCalls(const char* interface, const char* member)
        : m_held(std::make_shared<Held>())
        , m_connection(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr))
    {
        // Both names are set before the filter is added and do not change afterwards, which lets
        // the filter read them without taking the mutex.
        m_held->interface = interface;
        m_held->member = member;
        // GDBus runs filters on its own thread, and may run one once it is removed: the
        // filter's share of the list goes only when GDBus lets go of it.
        m_filter = g_dbus_connection_add_filter(m_connection, &UnansweredCalls::filter, new std::shared_ptr<Held>(m_held),
                                                [](gpointer data) { delete static_cast<std::shared_ptr<Held>*>(data); });
    }
    // Calls still held are sent on here, so leaving a test early strands nobody. After an explicit
    // release() this finds no filter and an empty list and sends nothing twice.
    ~UnansweredCalls()
    {
        release();
        g_object_unref(m_connection);
    }
    UnansweredCalls(const UnansweredCalls&) = delete;
    UnansweredCalls& operator=(const UnansweredCalls&) = delete;

    // The number of calls held back so far. It does not go down on release(). The lock is needed
    // because the filter counts on GDBus's thread.
    int count() const
    {
        QMutexLocker lock(&m_held->mutex);
        return m_held->count;
    }

    void release()
    {
        QList<GDBusMessage*> messages;
        {
            QMutexLocker lock(&m_held->mutex);
            // The flag and the swap share one lock. A call the filter catches at this moment is
            // either already in the list taken here or sees the flag and passes through; with two
            // separate locks one could be added to a list that nobody sends any more.
            m_held->releasing = true;
            messages.swap(m_held->messages);
        }
        // Removed before the calls are sent again. Should GDBus still run the filter once more,
        // the flag set above makes it let them through.
        if (m_filter) {
            g_dbus_connection_remove_filter(m_connection, m_filter);
            m_filter = 0;
        }
        for (GDBusMessage* message : messages) {
            GErrorHolder error;
            GDBusMessage* copy = g_dbus_message_copy(message, &error.error);
            // Without the flag GDBus would give the copy a new serial, and the answer would match
            // none of the waiting calls. The calls go out in the order they were caught.
            EXPECT_TRUE(copy && g_dbus_connection_send_message(m_connection, copy, G_DBUS_SEND_MESSAGE_FLAGS_PRESERVE_SERIAL, nullptr, &error.error))
                << error.text();
            g_clear_object(&copy);
            // Releases the reference that the filter kept when it held the message back.
            g_object_unref(message);
        }
    }

private:
    // Shared by this object and the filter, which may outlive it on GDBus's thread. The mutex
    // guards messages, count and releasing.
    struct Held {
        QByteArray interface;
        QByteArray member;
        mutable QMutex mutex;
        QList<GDBusMessage*> messages;
        int count = 0;
        bool releasing = false;
    };

    // Runs on GDBus's thread for every message, both ways. Returning the message lets it pass, and
    // returning null drops it, which the sender is not told: it simply goes on waiting.
    static GDBusMessage* filter(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer data)
    {
        // The data is a pointer to the filter's own shared_ptr, hence the two dereferences.
        Held& held = **static_cast<std::shared_ptr<Held>*>(data);
        if (incoming || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL
            || held.interface != g_dbus_message_get_interface(message) || held.member != g_dbus_message_get_member(message)) {
            return message;
        }
        QMutexLocker lock(&held.mutex);
        if (held.releasing)
            return message;
        // The filter owns the message it is given. Instead of being released here, that reference
        // moves into the list, and release() drops it.
        held.messages.append(message);
        ++held.count;
        return nullptr;
    }

    std::shared_ptr<Held> m_held;
    GDBusConnection* m_connection;
    // Zero once the filter is removed, so that release() removes it a single time.
    guint m_filter = 0;
};

// The ids of this process's threads named as the calendar store's thread names itself.
// Threads that thread starts (libecal's, libedataserver's) take its name too.
QSet<int> calendarStoreThreads()
{
    QSet<int> ids;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Linux lists each thread of the process as a folder named by its id, with the thread's name
    // in comm. The kernel keeps at most 15 characters of a name, and "calendar-store" has 14, so
    // it is compared whole.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        // A thread that ends between the listing and this open has no file any more and is left
        // out. The name is trimmed because comm ends with a newline.
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "calendar-store")
            ids.insert(task.toInt());
    }
    return ids;
}

// The thread a store started: of the calendar store's threads not there before, the first
// started (thread ids grow), since it starts the others. 0 when there is none.
int storeThreadStartedSince(const QSet<int>& before)
{
    // With {210} before and {210, 214, 215} now, this leaves {214, 215} and the answer is 214.
    // Taking the earlier set away matters, since a thread of an earlier store may still be ending.
    const QSet<int> started = calendarStoreThreads() - before;
    return started.isEmpty() ? 0 : *std::min_element(started.cbegin(), started.cend());
}

bool threadRuns(int id)
{
    // The folder disappears when the thread ends, so this needs no handle on the thread, which the
    // store keeps to itself.
    return QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(id));
}

// A store that may read and write. Only events are asked for, yet the tests go on to use reminders
// as well: the first test checks that both kinds then report full access.
std::unique_ptr<EvolutionCalendarStore> grantedStore()
{
    auto store = std::make_unique<EvolutionCalendarStore>();
    const auto answer = await(store->requestFullAccess(CalendarEntity::events));
    EXPECT_TRUE(answer.succeeded) << answer.error.toStdString();
    return store;
}

}

TEST(EvolutionCalendarStore, ReadsCalendarsAndTaskListsWithRepeatsInTheEventsOwnZone)
{
    SKIP_WITHOUT_SERVER();
    // Declared before the other program and the store, so it is destroyed after both of them.
    TemporaryHome home;
    OtherProgram other;
    const QString calendarName = unique("Work");
    ECalClient* calendar = other.newCalendar(calendarName, false, "#3478f6");
    ECalClient* tasks = other.newCalendar(unique("Errands"), true, "#ff9500");
    ASSERT_TRUE(calendar && tasks);
    OtherProgram::addTimeZone(calendar, newYorkZone);
    // Weekly at 09:00 New York time, across the clock change of 8 March: 14:00Z, then 13:00Z.
    OtherProgram::create(calendar, "BEGIN:VEVENT\nUID:weekly-ny\nSUMMARY:Standup\nDTSTART;TZID=America/New_York:20260302T090000\n"
                                   "DTEND;TZID=America/New_York:20260302T091500\nRRULE:FREQ=WEEKLY;COUNT=3\nLOCATION:Room 4\nEND:VEVENT\n");
    OtherProgram::create(calendar, "BEGIN:VEVENT\nUID:holiday\nSUMMARY:Holiday\nDTSTART;VALUE=DATE:20260310\nDTEND;VALUE=DATE:20260311\nEND:VEVENT\n");
    // The due date has no time of day, which the check of dueDateComponents below relies on.
    OtherProgram::create(tasks, "BEGIN:VTODO\nUID:buy-milk\nSUMMARY:Buy milk\nDUE;VALUE=DATE:20260316\nPRIORITY:1\nEND:VTODO\n");
    OtherProgram::create(tasks, "BEGIN:VTODO\nUID:done-task\nSUMMARY:Already done\nSTATUS:COMPLETED\nCOMPLETED:20260301T100000Z\nEND:VTODO\n");

    const auto store = grantedStore();
    EXPECT_EQ(store->authorizationStatus(CalendarEntity::events), CalendarAuthorization::fullAccess);
    EXPECT_EQ(store->authorizationStatus(CalendarEntity::reminders), CalendarAuthorization::fullAccess);

    QList<CalendarEvent> standups;
    // The range holds 2 and 9 March, but not the third repeat on 16 March, so two standups are
    // expected out of three. Events are picked by id because calendars of other tests are on the
    // same server.
    for (const CalendarEvent& event : await(store->events(utc(2026, 3, 1, 0), utc(2026, 3, 12, 0)))) {
        if (event.id == QStringLiteral("weekly-ny"))
            standups.append(event);
    }
    ASSERT_EQ(standups.size(), 2);
    EXPECT_EQ(utcText(standups[0].startDate), QStringLiteral("2026-03-02T14:00:00Z"));
    EXPECT_EQ(utcText(standups[1].startDate), QStringLiteral("2026-03-09T13:00:00Z"));
    EXPECT_EQ(utcText(standups[1].endDate), QStringLiteral("2026-03-09T13:15:00Z"));
    EXPECT_EQ(standups[0].title, QStringLiteral("Standup"));
    EXPECT_EQ(standups[0].location, QStringLiteral("Room 4"));
    ASSERT_TRUE(standups[0].calendar);
    EXPECT_EQ(standups[0].calendar->title, calendarName);
    EXPECT_EQ(standups[0].calendar->color, CalendarSource::Color::fromText(QStringLiteral("#3478f6")));

    // Looked up by id alone, with no date range.
    const auto holiday = await(store->calendarItem(QStringLiteral("holiday")));
    ASSERT_TRUE(holiday && std::holds_alternative<CalendarEvent>(*holiday));
    EXPECT_TRUE(std::get<CalendarEvent>(*holiday).isAllDay);

    QStringList incomplete;
    std::optional<CalendarReminder> milk;
    for (const CalendarReminder& reminder : await(store->incompleteReminders())) {
        incomplete.append(reminder.id);
        if (reminder.id == QStringLiteral("buy-milk"))
            milk = reminder;
    }
    EXPECT_FALSE(incomplete.contains(QStringLiteral("done-task")));
    ASSERT_TRUE(milk);
    // Year, month and day only: the missing time must stay missing and not turn into midnight.
    EXPECT_EQ(milk->dueDateComponents, (DueDateComponents{2026, 3, 16, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(milk->priority, 1);
    ASSERT_TRUE(milk->list);
    EXPECT_EQ(milk->list->color, CalendarSource::Color::fromText(QStringLiteral("#ff9500")));
}

TEST(EvolutionCalendarStore, FollowsAnotherProgramsEditsThroughItsViews)
{
    SKIP_WITHOUT_SERVER();
    TemporaryHome home;
    OtherProgram other;
    ECalClient* calendar = other.newCalendar(unique("Home"), false, "#34c759");
    ASSERT_TRUE(calendar);
    const auto store = grantedStore();
    const Date from = utc(2026, 4, 1, 0);
    const Date to = utc(2026, 4, 2, 0);
    // Created before the first loadedEvents call, so the announcement of the first read cannot
    // slip past it.
    QSignalSpy changes(store.get(), &CalendarStore::changed);
    // Asks for what the store has already loaded, and so returns at once with no future to await.
    // An event without a title counts as an empty string.
    const auto titles = [&] {
        QStringList found;
        for (const CalendarEvent& event : store->loadedEvents(from, to))
            found.append(event.title.value_or(QString()));
        return found;
    };
    // The first call starts keeping the calendars read, and that read is told once it is in
    // (any change at all may have been told before the spy was there).
    store->loadedEvents(from, to);
    EXPECT_TRUE(waitFor([&] { return !changes.isEmpty(); })) << "the first read is told";

    OtherProgram::create(calendar, "BEGIN:VEVENT\nUID:dentist\nSUMMARY:Dentist\nDTSTART:20260401T080000Z\nDTEND:20260401T090000Z\nEND:VEVENT\n");
    EXPECT_TRUE(waitFor([&] { return titles().contains(QStringLiteral("Dentist")); }, Waiting::generousMilliseconds));

    OtherProgram::modify(calendar, "BEGIN:VEVENT\nUID:dentist\nSUMMARY:Dentist (moved)\nDTSTART:20260401T100000Z\nDTEND:20260401T110000Z\nEND:VEVENT\n");
    // Compared as a whole list, so the old title has to be gone too. That works because no other
    // test here puts an event on 1 April 2026.
    EXPECT_TRUE(waitFor([&] { return titles() == QStringList{QStringLiteral("Dentist (moved)")}; }, Waiting::generousMilliseconds)) << titles().join(u',').toStdString();
    // value(0) gives a default event when the list is empty, so a failure above does not turn into
    // an index out of range.
    EXPECT_EQ(utcText(store->loadedEvents(from, to).value(0).startDate), QStringLiteral("2026-04-01T10:00:00Z"));

    OtherProgram::remove(calendar, "dentist");
    EXPECT_TRUE(waitFor([&] { return titles().isEmpty(); }, Waiting::generousMilliseconds)) << titles().join(u',').toStdString();
    // A read by id has to agree with the views: the removed event is gone there as well.
    EXPECT_FALSE(await(store->calendarItem(QStringLiteral("dentist"))));
}

TEST(EvolutionCalendarStore, AnswersOneOccurrenceOfAnInvitationAsTheMailIdentity)
{
    SKIP_WITHOUT_SERVER();
    TemporaryHome home;
    OtherProgram other;
    other.addMailIdentity("Me@Example.com");
    ECalClient* calendar = other.newCalendar(unique("Invitations"), false, "#af52de");
    ASSERT_TRUE(calendar);
    // Three daily occurrences, on 16, 17 and 18 March, with the user and the organizer both among
    // the attendees.
    OtherProgram::create(calendar, "BEGIN:VEVENT\nUID:sync-series\nSUMMARY:Weekly Sync\nDTSTART:20260316T090000Z\nDTEND:20260316T093000Z\n"
                                   "RRULE:FREQ=DAILY;COUNT=3\nORGANIZER;CN=Boss:mailto:boss@example.com\n"
                                   "ATTENDEE;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:me@example.com\n"
                                   "ATTENDEE;PARTSTAT=ACCEPTED:mailto:boss@example.com\nEND:VEVENT\n");
    OtherProgram::create(calendar, "BEGIN:VEVENT\nUID:review\nSUMMARY:Review\nDTSTART:20260320T090000Z\nDTEND:20260320T100000Z\n"
                                   "ORGANIZER:mailto:boss@example.com\nATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\nEND:VEVENT\n");
    OtherProgram::create(calendar, "BEGIN:VEVENT\nUID:not-mine\nSUMMARY:Others\nDTSTART:20260321T090000Z\nDTEND:20260321T100000Z\n"
                                   "ORGANIZER:mailto:boss@example.com\nATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:anna@example.com\nEND:VEVENT\n");
    const auto store = grantedStore();

    // The user's answer for each occurrence of the series, in the order the store lists them. The
    // filter on the id is needed: the weekly event of the first test has its third repeat on 16
    // March, inside this range, and may be on the same server.
    const auto statuses = [&] {
        QList<ParticipantStatus> found;
        for (const CalendarEvent& event : await(store->events(utc(2026, 3, 16, 0), utc(2026, 3, 19, 0)))) {
            if (event.id != QStringLiteral("sync-series"))
                continue;
            for (const CalendarParticipant& attendee : event.attendees) {
                if (attendee.isCurrentUser)
                    found.append(attendee.status);
            }
        }
        return found;
    };
    // The mail identity arrives with the registry's change; the user is known once it has.
    EXPECT_TRUE(waitFor([&] { return statuses().size() == 3; })) << "the user among each occurrence's attendees";
    EXPECT_EQ(statuses(), QList<ParticipantStatus>(3, ParticipantStatus::pending));

    // A window of one day picks out the middle occurrence, so a change that spilled over to the
    // one before or after would show.
    const auto occurrences = await(store->events(utc(2026, 3, 17, 0), utc(2026, 3, 18, 0)));
    ASSERT_EQ(occurrences.size(), 1);
    const auto answered = await(store->setInvitationStatus(ParticipantStatus::accepted, occurrences[0]));
    ASSERT_TRUE(answered.succeeded) << answered.error.toStdString();
    EXPECT_EQ(statuses(), QList<ParticipantStatus>({ParticipantStatus::pending, ParticipantStatus::accepted, ParticipantStatus::pending}))
        << "read back at once, the other occurrences unchanged";

    // The occurrence is named by its original start in UTC. Once answered, it exists as an item of
    // its own beside the series.
    const QString occurrence = OtherProgram::read(calendar, "sync-series", "20260317T090000Z");
    EXPECT_TRUE(occurrence.contains(QStringLiteral("RECURRENCE-ID:20260317T090000Z"))) << occurrence.toStdString();
    EXPECT_TRUE(occurrence.contains(QStringLiteral("PARTSTAT=ACCEPTED"))) << occurrence.toStdString();
    // The occurrence's own item has to carry the rest of the event too, not just the changed
    // answer.
    EXPECT_TRUE(occurrence.contains(QStringLiteral("SUMMARY:Weekly Sync"))) << occurrence.toStdString();
    const QString series = OtherProgram::read(calendar, "sync-series");
    // Looks for NEEDS-ACTION and not for a missing ACCEPTED, because the organizer's own line in
    // the series says ACCEPTED from the start.
    EXPECT_TRUE(series.contains(QStringLiteral("PARTSTAT=NEEDS-ACTION"))) << series.toStdString();

    // A single event is answered as a whole; an event the user is not invited to is refused.
    const auto review = await(store->calendarItem(QStringLiteral("review")));
    ASSERT_TRUE(review && std::holds_alternative<CalendarEvent>(*review));
    EXPECT_TRUE(await(store->setInvitationStatus(ParticipantStatus::declined, std::get<CalendarEvent>(*review))).succeeded);
    EXPECT_TRUE(OtherProgram::read(calendar, "review").contains(QStringLiteral("PARTSTAT=DECLINED")));
    const auto others = await(store->calendarItem(QStringLiteral("not-mine")));
    ASSERT_TRUE(others && std::holds_alternative<CalendarEvent>(*others));
    const auto refused = await(store->setInvitationStatus(ParticipantStatus::accepted, std::get<CalendarEvent>(*others)));
    EXPECT_FALSE(refused.succeeded);
    // Compared word for word, so a change to the store's message has to be made here too.
    EXPECT_EQ(refused.error, QStringLiteral("You are not among the event's attendees."));
    // The refusal must also leave the stored event as it was.
    EXPECT_TRUE(OtherProgram::read(calendar, "not-mine").contains(QStringLiteral("PARTSTAT=NEEDS-ACTION")));
}

TEST(EvolutionCalendarStore, SnoozesAndCompletesATodoThroughTheClient)
{
    SKIP_WITHOUT_SERVER();
    TemporaryHome home;
    OtherProgram other;
    ECalClient* tasks = other.newCalendar(unique("Chores"), true, "#ff3b30");
    ASSERT_TRUE(tasks);
    OtherProgram::create(tasks, "BEGIN:VTODO\nUID:call-anna\nSUMMARY:Call Anna\nDUE:20260316T080000Z\nDESCRIPTION:About the trip\n"
                                "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Call Anna\nTRIGGER;VALUE=DATE-TIME:20260316T080000Z\nEND:VALARM\nEND:VTODO\n");
    const auto store = grantedStore();
    std::optional<CalendarReminder> call;
    for (const CalendarReminder& reminder : await(store->incompleteReminders())) {
        if (reminder.id == QStringLiteral("call-anna"))
            call = reminder;
    }
    ASSERT_TRUE(call);
    ASSERT_EQ(call->alarms.size(), 1);

    // Snoozed to 10:30 Berlin time: a new due date and one new alarm in place of the old.
    CalendarReminder snoozed = *call;
    // Berlin is one hour ahead of UTC until 29 March 2026, so 10:30 there is 09:30Z, the time
    // given to the alarm on the next line.
    snoozed.dueDateComponents = DueDateComponents{2026, 3, 16, 10, 30, QStringLiteral("Europe/Berlin")};
    snoozed.alarms = {ReminderAlarm{utc(2026, 3, 16, 9, 30), false, -1}};
    const auto snoozing = await(store->saveReminder(snoozed));
    ASSERT_TRUE(snoozing.succeeded) << snoozing.error.toStdString();
    const QString afterSnooze = OtherProgram::read(tasks, "call-anna");
    EXPECT_TRUE(afterSnooze.contains(QStringLiteral("DUE;TZID=Europe/Berlin:20260316T103000"))) << afterSnooze.toStdString();
    // The item began with one alarm at 08:00Z. A count of one together with the new time below
    // shows that the old alarm was replaced and not joined by a second.
    EXPECT_EQ(afterSnooze.count(QStringLiteral("BEGIN:VALARM")), 1) << afterSnooze.toStdString();
    EXPECT_TRUE(afterSnooze.contains(QStringLiteral("20260316T093000Z"))) << afterSnooze.toStdString();
    EXPECT_TRUE(afterSnooze.contains(QStringLiteral("DESCRIPTION:About the trip"))) << "the rest stays";
    const auto again = await(store->calendarItem(QStringLiteral("call-anna")));
    ASSERT_TRUE(again && std::holds_alternative<CalendarReminder>(*again));
    // The due date survives the way through the stored text and back, its zone name included, and
    // is not flattened to UTC.
    EXPECT_EQ(std::get<CalendarReminder>(*again).dueDateComponents, snoozed.dueDateComponents);

    // Starts from the item as read back, so the second save builds on the snoozed state.
    CalendarReminder completed = std::get<CalendarReminder>(*again);
    completed.isCompleted = true;
    const auto completing = await(store->saveReminder(completed));
    ASSERT_TRUE(completing.succeeded) << completing.error.toStdString();
    const QString afterCompletion = OtherProgram::read(tasks, "call-anna");
    EXPECT_TRUE(afterCompletion.contains(QStringLiteral("STATUS:COMPLETED"))) << afterCompletion.toStdString();
    EXPECT_TRUE(afterCompletion.contains(QStringLiteral("COMPLETED:"))) << afterCompletion.toStdString();
    for (const CalendarReminder& reminder : await(store->incompleteReminders()))
        EXPECT_NE(reminder.id, QStringLiteral("call-anna"));

    // A save changes an existing item found by its id. With an id the server does not have it must
    // report failure.
    CalendarReminder gone = completed;
    gone.id = QStringLiteral("no-such-task");
    EXPECT_FALSE(await(store->saveReminder(gone)).succeeded);
}

// Quitting waits for no call to the calendar store: whichever call the store's thread is in
// goes unanswered, the store goes within the bound. A call that can be cancelled is, and the
// thread ends with it; one that cannot is left to the thread, which ends once it does.
TEST(EvolutionCalendarStore, GoesWithinTheBoundWhileACallGoesUnanswered)
{
    SKIP_WITHOUT_SERVER();
    // Far shorter than the time a D-Bus call waits for its answer, so a store that waited for the
    // held call would miss it clearly.
    constexpr qint64 quitBoundMs = 2000;
    const struct {
        const char* name;
        const char* interface;
        const char* member;
        bool cancellable; // the write; the other two take no cancellable
    } cases[] = {
        // First: the registry is asked only while no registry object lives in the process.
        {"the registry's first answer", "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", false},
        {"a calendar view's start", "org.gnome.evolution.dataserver.CalendarView", "Start", false},
        {"a to-do's write", "org.gnome.evolution.dataserver.Calendar", "ModifyObjects", true},
    };
    for (const auto& call : cases) {
        SCOPED_TRACE(call.name);
        TemporaryHome home;
        // Taken before this case's store exists, so that its thread can be told from threads an
        // earlier case left ending.
        const QSet<int> threadsBefore = calendarStoreThreads();
        // The order of these declarations matters when an ASSERT leaves the loop body early: the
        // held calls are sent on first, then the store goes, then the other program. The other
        // program is created for the write alone, because it holds a registry object, and the
        // first case needs a process without one.
        std::optional<OtherProgram> other;
        std::unique_ptr<EvolutionCalendarStore> store;
        std::optional<UnansweredCalls> unanswered;
        QFuture<CalendarStoreResult> saving;
        if (call.cancellable) {
            other.emplace();
            ECalClient* tasks = other->newCalendar(unique("Unanswered"), true, "#5856d6");
            ASSERT_TRUE(tasks);
            OtherProgram::create(tasks, "BEGIN:VTODO\nUID:water-plants\nSUMMARY:Water the plants\nEND:VTODO\n");
            store = grantedStore();
            std::optional<CalendarReminder> plants;
            for (const CalendarReminder& reminder : await(store->incompleteReminders())) {
                if (reminder.id == QStringLiteral("water-plants"))
                    plants = reminder;
            }
            ASSERT_TRUE(plants);
            plants->isCompleted = true;
            // Held back only now, because setting up the task and reading it need a server that
            // answers. The other two calls belong to the store's start, so there the holding
            // begins before the store is made.
            unanswered.emplace(call.interface, call.member);
            saving = store->saveReminder(*plants);
        } else {
            unanswered.emplace(call.interface, call.member);
            store = std::make_unique<EvolutionCalendarStore>();
        }
        // A held call proves that the store's thread has gone into it. Without this wait the store
        // could be destroyed before the call began, and the case would test nothing.
        ASSERT_TRUE(waitFor([&] { return unanswered->count() > 0; })) << "the store is waiting for the answer";
        // Looked up while the store still lives and its thread is stuck in the call, so it is sure
        // to be there.
        const int storeThread = storeThreadStartedSince(threadsBefore);
        ASSERT_NE(storeThread, 0);

        QElapsedTimer quitting;
        quitting.start();
        store.reset();
        EXPECT_LT(quitting.elapsed(), quitBoundMs);
        if (call.cancellable) {
            // Asked without waiting: the future has to be finished by the time the destructor
            // returns, or whoever awaits the save would hang.
            ASSERT_TRUE(saving.isFinished()) << "the write was cancelled";
            // Either form of giving up will do, a future without a result or a result that reports
            // failure.
            EXPECT_FALSE(saving.resultCount() > 0 && saving.result().succeeded);
        } else {
            // The destructor returned although the call did not, so the thread must still be
            // there, cut loose from the store.
            EXPECT_TRUE(threadRuns(storeThread)) << "left inside the call";
        }

        unanswered->release();
        // With the calls sent on, the service answers and the thread can run to its end, leaving
        // nothing behind for the next case.
        EXPECT_TRUE(waitFor([&] { return !threadRuns(storeThread); })) << "the thread ends with the call it was in";
    }
}

// The program's end waits for the writes under way, but at most its bound: one the calendar
// factory never answers is given up, and the connection stops. Asked afterwards, the store
// answers nothing.
TEST(EvolutionCalendarStore, TheProgramsEndGivesUpAWriteTheStoreDoesNotAnswer)
{
    SKIP_WITHOUT_SERVER();
    TemporaryHome home;
    OtherProgram other;
    ECalClient* tasks = other.newCalendar(unique("Finishing"), true, "#34c759");
    ASSERT_TRUE(tasks);
    OtherProgram::create(tasks, "BEGIN:VTODO\nUID:post-the-letter\nSUMMARY:Post the letter\nEND:VTODO\n");
    auto store = grantedStore();
    std::optional<CalendarReminder> letter;
    for (const CalendarReminder& reminder : await(store->incompleteReminders())) {
        if (reminder.id == QStringLiteral("post-the-letter"))
            letter = reminder;
    }
    ASSERT_TRUE(letter);
    letter->isCompleted = true;
    // Created after the task has been read, so that only the write below is held back. It goes out
    // of scope before the store does and sends the write on then.
    UnansweredCalls unanswered("org.gnome.evolution.dataserver.Calendar", "ModifyObjects");
    const QFuture<CalendarStoreResult> saving = store->saveReminder(*letter);
    ASSERT_TRUE(waitFor([&] { return unanswered.count() > 0; })) << "the write waits for the factory";

    QElapsedTimer finishing;
    finishing.start();
    // The store object itself stays alive past this, so the last check can put a question to it.
    EvolutionCalendarConnection::finishShared();
    const std::chrono::milliseconds took(finishing.elapsed());
    std::cout << "finished " << took.count() << " ms after the end began, a write unanswered\n";
    // The writes' time and the thread's stop, with a margin for a loaded machine: well under
    // the 25 s a D-Bus call waits for its answer, so an end that waits for the write fails.
    const auto bound = EvolutionCalendarConnection::writesLimit + EvolutionCalendarConnection::stopLimit;
    EXPECT_LT(took, bound + std::chrono::seconds(10)) << "the bound is " << bound.count() << " ms";
    ASSERT_TRUE(saving.isFinished()) << "nothing is left waiting";
    // A write given up may end without a result or with a failure, but must not claim success.
    EXPECT_FALSE(saving.resultCount() > 0 && saving.result().succeeded);
    const QFuture<QList<CalendarReminder>> afterwards = store->incompleteReminders();
    // Not awaited, since it must already be finished. The result count tells no answer at all from
    // an answer that is an empty list, which would wrongly mean that there are no reminders.
    EXPECT_TRUE(afterwards.isFinished() && afterwards.resultCount() == 0) << "a stopped connection answers nothing";
}

// A calendar factory that has not answered one write yet gets the next write of another item
// at once, and the store still answers reads meanwhile, with the changes asked: every change is
// in the factory's queue, for a factory that wakes late to make them all.
TEST(EvolutionCalendarStore, WritesOfOtherItemsGoOutWhileOneIsUnanswered)
{
    SKIP_WITHOUT_SERVER();
    TemporaryHome home;
    OtherProgram other;
    ECalClient* tasks = other.newCalendar(unique("Queued"), true, "#af52de");
    ASSERT_TRUE(tasks);
    const char* const uids[] = { "buy-stamps", "call-the-plumber" };
    for (const char* uid : uids)
        OtherProgram::create(tasks, (QByteArray("BEGIN:VTODO\nUID:") + uid + "\nSUMMARY:" + uid + "\nEND:VTODO\n").constData());
    auto store = grantedStore();
    QList<CalendarReminder> reminders;
    for (const CalendarReminder& reminder : await(store->incompleteReminders())) {
        // Kept in the order the store gives them, which need not be the order of uids. The checks
        // at the end therefore use each reminder's own id.
        if (reminder.id == QLatin1String(uids[0]) || reminder.id == QLatin1String(uids[1]))
            reminders.append(reminder);
    }
    ASSERT_EQ(reminders.size(), 2);

    // Optional, so that the holding can be ended in the middle of the test.
    std::optional<UnansweredCalls> unanswered;
    unanswered.emplace("org.gnome.evolution.dataserver.Calendar", "ModifyObjects");
    QList<QFuture<CalendarStoreResult>> saving;
    for (CalendarReminder reminder : std::as_const(reminders)) {
        reminder.isCompleted = true;
        saving.append(store->saveReminder(reminder));
        // Expects 1 after the first save and 2 after the second, while neither has been answered.
        // A store that sent one write at a time would stay at 1 and fail here.
        ASSERT_TRUE(waitFor([&] { return unanswered->count() == saving.size(); })) << "write " << saving.size() << " went out";
    }
    // Read as written meanwhile.
    const QFuture<std::optional<CalendarItem>> read = store->calendarItem(reminders[0].id);
    // Nothing is released until after this, so a read that queued behind the writes could not
    // finish at all; five seconds are enough to tell.
    ASSERT_TRUE(waitFor([&] { return read.isFinished(); }, 5000)) << "a read waits for no write";
    ASSERT_TRUE(read.resultCount() > 0 && read.result() && std::holds_alternative<CalendarReminder>(*read.result()));
    // The factory has not seen the change yet, so the completed state can only come from the write
    // still under way.
    EXPECT_TRUE(std::get<CalendarReminder>(*read.result()).isCompleted);

    // Destroying it sends both held writes on, and the futures can then finish.
    unanswered.reset();
    for (int i = 0; i < saving.size(); ++i) {
        const CalendarStoreResult result = await(saving[i]);
        EXPECT_TRUE(result.succeeded) << result.error.toStdString();
        // Read through the other program's client, to see that the change reached the server and
        // not just the store's own view.
        const QString stored = OtherProgram::read(tasks, reminders[i].id.toUtf8().constData());
        EXPECT_TRUE(stored.contains(QStringLiteral("STATUS:COMPLETED"))) << stored.toStdString();
    }
}

TEST(DesktopCalendarChoice, TheDesktopStoreRunsOnlyWhereItsRegistryAnswers)
{
    SKIP_WITHOUT_SERVER();
    EXPECT_TRUE(DesktopCalendarChoice::registryAnswers(QDBusConnection::sessionBus()));

    // A bus that can start no service at all.
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("bare.conf")));
    // The configuration written here names no folder of service files, so this bus has nothing to
    // start on demand. Its policy allows everything, so the "no" expected below comes from the
    // missing registry and not from a refusal.
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // Its socket in the test's folder, which goes with the test.
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(folder.path()) + "</listen>"
                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                 "<allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    QProcess bare;
    // With --nofork the daemon stays this process's child, so kill() below reaches it.
    // --print-address=1 writes the address clients need to its standard output.
    bare.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                               QStringLiteral("--print-address=1")});
    // Waits for output as well as for the start, since the address can be read only once the
    // daemon is listening.
    ASSERT_TRUE(bare.waitForStarted(10000) && bare.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bare.readLine()).trimmed();
    {
        // In a block of its own, so that this handle is gone before disconnectFromBus: Qt keeps a
        // connection open as long as a copy of it exists.
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("bare"));
        ASSERT_TRUE(bus.isConnected());
        EXPECT_FALSE(DesktopCalendarChoice::registryAnswers(bus));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("bare"));
    bare.kill();
    bare.waitForFinished(5000);
}

// In this program, since the private home's XDG folders are set before GIO first reads them.
TEST(DesktopDefaultApplication, FindsAndStartsTheUsersDefaultCalendarApplication)
{
    SKIP_WITHOUT_SERVER();
    const QString home = server->home() + QStringLiteral("/home");
    const QString marker = server->home() + QStringLiteral("/calendar-app-started");
    QDir().mkpath(home + QStringLiteral("/.local/share/applications"));
    QFile entry(home + QStringLiteral("/.local/share/applications/org.example.Diary.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // Starting this application creates the marker file, which is how the test sees that it really
    // ran.
    entry.write("[Desktop Entry]\nType=Application\nName=Diary\nExec=touch " + marker.toUtf8() + "\nMimeType=text/calendar;\n");
    entry.close();
    QFile defaults(home + QStringLiteral("/.config/mimeapps.list"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    // Names the entry above as the user's default for calendar files; the entry's own MimeType
    // line only says that it can open them.
    defaults.write("[Default Applications]\ntext/calendar=org.example.Diary.desktop\n");
    defaults.close();

    const auto found = DesktopDefaultApplication::forType(QStringLiteral("text/calendar"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->desktopID, QStringLiteral("org.example.Diary.desktop"));
    EXPECT_EQ(found->name, QStringLiteral("Diary"));
    // A type that no application is registered for gives nothing, not some other application.
    EXPECT_FALSE(DesktopDefaultApplication::forType(QStringLiteral("text/x-kestovan-nothing")));

    EXPECT_FALSE(DesktopDefaultApplication::launch(QStringLiteral("text/calendar"))) << "no launcher installed: nothing starts";
    EXPECT_FALSE(QFile::exists(marker));
    DesktopDefaultApplication::useDesktopLauncher();
    EXPECT_TRUE(DesktopDefaultApplication::launch(QStringLiteral("text/calendar")));
    // The application runs as a process of its own, so the file may appear a little after launch()
    // has returned.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }, Waiting::generousMilliseconds));
    // Having a launcher is not enough: without a default application for the type there is nothing
    // to start.
    EXPECT_FALSE(DesktopDefaultApplication::launch(QStringLiteral("text/x-kestovan-nothing")));
    // The launcher is shared by the whole process, so it is taken out again and other tests start
    // without one, as this one did.
    DesktopDefaultApplication::setLauncher({});
}
