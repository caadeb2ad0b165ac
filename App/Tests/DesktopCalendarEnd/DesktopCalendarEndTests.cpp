// The built program over the desktop's calendar store: a private Evolution Data Server (its
// registry and calendar factory on a private session bus, in a private home) and an X server
// of the test's own. A reminder ticked in the calendar card a moment before the program is
// ended (by a signal or by its Quit item), still in its completing pause, is completed in the
// store afterwards, and so are two ticked while the calendar factory is stopped, whatever each
// is doing when the end comes, once the factory wakes within the end's bound; and a calendar
// factory that does not answer does not hold the end.

// libecal's GLib headers name struct members "signals", which Qt defines as a macro: first.
#include <libecal/libecal.h>

#include "GErrorHolder.h"
#include "PrivateEvolutionDataServer.h"
#include "StoredCalendarItem.h"

#include "Defaults/UserDefaults.h"
#include "Session/ProgramEnd.h"
#include "TestSupport/ProgramUnderX.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace {

PrivateEvolutionDataServer* server = nullptr;

[[maybe_unused]] testing::Environment* const evolutionEnvironment = testing::AddGlobalTestEnvironment(new EvolutionServerForTheRun(server));

const QByteArray widgetsPanel = "Kestovan Widgets";
const QByteArray notificationPanel = "Kestovan";

// The task list's colour (magenta), which the card draws the reminder's circle in: nothing
// else on the screen has it.
const char* const listColorName = "#ff00ff";

bool waitUntil(const std::function<bool()>& condition, int limitMs = UnderX::slowLimitMs)
{
    // GLib's default context carries this thread's libecal calls' answers.
    return UnderX::until([&] {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        return condition();
    }, limitMs);
}

// A task list of the store, made and read as another program (a calendar app) does.
class TaskList {
public:
    explicit TaskList(const QString& name)
    {
        GErrorHolder error;
        m_registry = e_source_registry_new_sync(nullptr, &error.error);
        if (!m_registry) {
            ADD_FAILURE() << error.text();
            return;
        }
        ESource* scratch = e_source_new(nullptr, nullptr, &error.error);
        e_source_set_parent(scratch, "local-stub");
        e_source_set_display_name(scratch, name.toUtf8().constData());
        auto* extension = e_source_get_extension(scratch, E_SOURCE_EXTENSION_TASK_LIST);
        e_source_backend_set_backend_name(E_SOURCE_BACKEND(extension), "local");
        e_source_selectable_set_color(E_SOURCE_SELECTABLE(extension), listColorName);
        const bool committed = e_source_registry_commit_source_sync(m_registry, scratch, nullptr, &error.error);
        EXPECT_TRUE(committed) << error.text();
        m_sourceUID = e_source_get_uid(scratch);
        g_object_unref(scratch);
        ESource* source = nullptr;
        if (!waitUntil([&] { return (source = e_source_registry_ref_source(m_registry, m_sourceUID.constData())) != nullptr; })) {
            ADD_FAILURE() << "the registry never listed the task list";
            return;
        }
        // The factory learns of a new source from the registry a moment after this process, and
        // the list's backend answers a moment after the connection: connected once a read of the
        // list is answered, so the first write meets a backend that is there.
        EClient* client = nullptr;
        waitUntil([&] {
            g_clear_error(&error.error);
            client = e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_TASKS, guint32(-1), nullptr, &error.error);
            GSList* items = nullptr;
            if (client && e_cal_client_get_object_list_as_comps_sync(E_CAL_CLIENT(client), "#t", &items, nullptr, &error.error)) {
                g_slist_free_full(items, g_object_unref);
                return true;
            }
            g_clear_object(&client);
            return false;
        });
        g_object_unref(source);
        EXPECT_TRUE(client) << error.text();
        m_client = client ? E_CAL_CLIENT(client) : nullptr;
    }
    // The list goes with the test: the next test's card shows its own reminder alone.
    ~TaskList()
    {
        g_clear_object(&m_client);
        if (!m_registry)
            return;
        if (ESource* source = e_source_registry_ref_source(m_registry, m_sourceUID.constData())) {
            e_source_remove_sync(source, nullptr, nullptr);
            g_object_unref(source);
        }
        g_clear_object(&m_registry);
    }
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    bool isOpen() const { return m_client; }

    void add(const QByteArray& todo)
    {
        ICalComponent* component = i_cal_component_new_from_string(todo.constData());
        ASSERT_TRUE(component);
        GErrorHolder error;
        EXPECT_TRUE(e_cal_client_create_object_sync(m_client, component, E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr, &error.error))
            << error.text();
        g_object_unref(component);
    }

    // The item as the store keeps it, folded lines joined.
    QString read(const char* uid) const { return storedCalendarItem(m_client, uid); }

private:
    ESourceRegistry* m_registry = nullptr;
    QByteArray m_sourceUID;
    ECalClient* m_client = nullptr;
};

// The processes of the store's calendar factory (and of the backends it runs apart), stopped
// (SIGSTOP) while the object lives: every call to a calendar goes unanswered until then.
class StoppedCalendarFactory {
public:
    StoppedCalendarFactory()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(server->address(), QStringLiteral("factory-finder"));
        for (const QString& name : bus.interface()->registeredServiceNames().value()) {
            if (!name.startsWith(QStringLiteral("org.gnome.evolution.dataserver.")) || !name.contains(QStringLiteral("Calendar")))
                continue;
            const uint pid = bus.interface()->servicePid(name).value();
            if (pid != 0 && !m_stopped.contains(pid) && ::kill(pid_t(pid), SIGSTOP) == 0)
                m_stopped.append(pid);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("factory-finder"));
    }
    ~StoppedCalendarFactory()
    {
        for (uint pid : std::as_const(m_stopped))
            ::kill(pid_t(pid), SIGCONT);
    }
    StoppedCalendarFactory(const StoppedCalendarFactory&) = delete;
    StoppedCalendarFactory& operator=(const StoppedCalendarFactory&) = delete;

    bool stoppedAny() const { return !m_stopped.isEmpty(); }

private:
    QList<uint> m_stopped;
};

bool isListColor(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) > 200;
}

// quitItem: "Quit Kestovan", the last item of the notification panel's context menu.
enum class Ending { terminateSignal, hangUpSignal, quitItem };

class DesktopCalendarEnd : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server->unavailable().isEmpty())
            GTEST_SKIP() << "no private Evolution Data Server: " << server->unavailable().toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "the test needs xdotool (scripts/install-deps installs it)";
        static int lists = 0;
        m_list = std::make_unique<TaskList>(QStringLiteral("Errands %1").arg(++lists));
        ASSERT_TRUE(m_list->isOpen());
        // Due today: the calendar card lists it.
        m_list->add("BEGIN:VTODO\nUID:" + QByteArray(uid) + "\nSUMMARY:Water the plants\nDUE;VALUE=DATE:"
                    + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\nEND:VTODO\n");
        ASSERT_FALSE(m_list->read(uid).contains(QStringLiteral("STATUS:COMPLETED")));
        {
            // The calendar card alone; the first launch's setup window stays closed.
            UserDefaults defaults(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                  + QStringLiteral("/Kestovan/defaults.json"));
            defaults.setValue(QStringLiteral("widgetsPanel.widgetLayout"), QStringList{ QStringLiteral("calendar") });
            defaults.setValue(QStringLiteral("panel.hasCompletedPermissionsOnboarding"), true);
        }
        m_display = std::make_unique<PrivateXServer>(QStringLiteral("1440x900x24"), UnderX::slowLimitMs);
        ASSERT_FALSE(m_display->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
        m_client = std::make_unique<UnderX::DisplayClient>(m_display->display());
        ASSERT_TRUE(m_client->isConnected());
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(UnderX::slowLimitMs);
        }
    }

    // Starts the program over the private home and session bus, on the test's display.
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("KESTOVAN_ROOT"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display->display());
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        m_program.setProcessEnvironment(environment);
        return startUntilRunning(m_program, QStringLiteral(KESTOVAN_PROGRAM), m_output, UnderX::slowLimitMs);
    }

    // Where the reminder's circle is drawn in the widgets panel: the middle of what the
    // list's colour covers, once it covers a whole circle.
    std::optional<QPoint> reminderCircle()
    {
        const QRect panel = m_client->shownWindow(widgetsPanel);
        const QImage shot = panel.isEmpty() ? QImage() : m_client->grab(panel);
        if (shot.isNull())
            return std::nullopt;
        QRect covered;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (isListColor(shot.pixel(x, y)))
                    covered |= QRect(x, y, 1, 1);
        // A whole circle (16 points), not the edge of one sliding in.
        if (covered.width() < 10 || covered.height() < 10)
            return std::nullopt;
        return panel.topLeft() + covered.center();
    }

    // Where each of `count` reminders' circles is drawn, top to bottom: the middles of the runs
    // of rows the list's colour covers, once there are that many and each is a whole circle.
    std::optional<QList<QPoint>> reminderCircles(int count)
    {
        const QRect panel = m_client->shownWindow(widgetsPanel);
        const QImage shot = panel.isEmpty() ? QImage() : m_client->grab(panel);
        if (shot.isNull())
            return std::nullopt;
        QList<QRect> runs;
        int previousRow = -2;
        for (int y = 0; y < shot.height(); ++y) {
            QRect row;
            for (int x = 0; x < shot.width(); ++x)
                if (isListColor(shot.pixel(x, y)))
                    row |= QRect(x, y, 1, 1);
            if (row.isEmpty())
                continue;
            if (y != previousRow + 1 || runs.isEmpty())
                runs.append(row);
            else
                runs.last() |= row;
            previousRow = y;
        }
        QList<QPoint> circles;
        for (const QRect& run : std::as_const(runs)) {
            if (run.width() < 10 || run.height() < 10)
                return std::nullopt;
            circles.append(panel.topLeft() + run.center());
        }
        if (circles.size() != count)
            return std::nullopt;
        return circles;
    }

    // Opens the widgets panel and waits until the card shows the reminder, at rest.
    std::optional<QPoint> showTheReminder()
    {
        if (!UnderX::pressHotKey(*m_display, 'g'))
            return std::nullopt;
        return UnderX::settled<QPoint>([&] { return reminderCircle(); });
    }

    // The Quit item's end ticks the reminder at `circle` first, in the same run of xdotool.
    void end(Ending ending, QPoint circle)
    {
        if (ending != Ending::quitItem) {
            ::kill(pid_t(m_program.processId()), ending == Ending::terminateSignal ? SIGTERM : SIGHUP);
            return;
        }
        // One run of xdotool from the tick, so the item is chosen well inside the reminder's
        // pause: the notification panel (here saying it needs Full Disk Access) is mapped once
        // the program has taken the key, however long that takes on a loaded machine (the
        // search looks again every 0.5 s), and slides in at the right edge in a moment; the
        // menu opens in it, and Down stops at the last item.
        QStringList steps { QStringLiteral("mousemove"), QString::number(circle.x()), QString::number(circle.y()),
                            QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("--delay"),
                            QStringLiteral("1"), QStringLiteral("ctrl+alt+n"),
                            QStringLiteral("sleep"), QStringLiteral("0.15"), QStringLiteral("search"), QStringLiteral("--sync"),
                            QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^") + QString::fromLatin1(notificationPanel) + u'$',
                            QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousemove"), QStringLiteral("1100"),
                            QStringLiteral("265"), QStringLiteral("click"), QStringLiteral("3"), QStringLiteral("sleep"),
                            QStringLiteral("0.1"), QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("1") };
        for (int i = 0; i < 10; ++i)
            steps << QStringLiteral("Down");
        steps << QStringLiteral("Return");
        QElapsedTimer sinceTheTick;
        sinceTheTick.start();
        EXPECT_TRUE(m_display->xdotool(steps, UnderX::slowLimitMs));
        std::cout << "Quit Kestovan was chosen at most " << sinceTheTick.elapsed() << " ms after the tick\n";
    }

    // How long the program took to end after `ending`, once it has.
    std::optional<qint64> endAndTime(Ending ending, QPoint circle = {})
    {
        QElapsedTimer clock;
        clock.start();
        end(ending, circle);
        if (!m_program.waitForFinished(UnderX::slowLimitMs))
            return std::nullopt;
        return clock.elapsed();
    }

    static constexpr const char* uid = "water-the-plants";
    std::unique_ptr<TaskList> m_list;
    std::unique_ptr<PrivateXServer> m_display;
    std::unique_ptr<UnderX::DisplayClient> m_client;
    QProcess m_program;
    QByteArray m_output;
};

class DesktopCalendarEndings : public DesktopCalendarEnd, public testing::WithParamInterface<Ending> {};

std::string endingName(const testing::TestParamInfo<Ending>& info)
{
    switch (info.param) {
    case Ending::terminateSignal: return "SIGTERM";
    case Ending::hangUpSignal: return "SIGHUP";
    case Ending::quitItem: return "QuitKestovan";
    }
    return {};
}

}

// The tick's write goes out as the program ends, through the store's connection, which
// stops only after it: the store has the reminder completed.
TEST_P(DesktopCalendarEndings, AReminderTickedJustBeforeTheEndIsCompletedInTheStore)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    const auto circle = showTheReminder();
    ASSERT_TRUE(circle) << "the calendar card never showed the reminder";
    if (GetParam() == Ending::quitItem) {
        ASSERT_TRUE(waitUntil([&] { return controlAltKeyIsGrabbed(m_display->display(), 'n'); }));
    }

    // Still in its completing pause (0.9 s) when the end comes.
    if (GetParam() != Ending::quitItem) {
        ASSERT_TRUE(UnderX::clickAt(*m_display, *circle));
        QTest::qWait(100);
    }
    const auto took = endAndTime(GetParam(), *circle);
    ASSERT_TRUE(took) << "the program did not end";
    std::cout << "the program ended " << *took << " ms after the end began\n";
    const QByteArray errors = m_program.readAllStandardError();
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(m_program.exitCode(), 0) << errors.toStdString();

    const QString stored = m_list->read(uid);
    EXPECT_TRUE(stored.contains(QStringLiteral("STATUS:COMPLETED"))) << stored.toStdString() << "\n" << errors.toStdString();
}

// The calendar factory stops answering just before the tick: the write waits within the end's
// bound, then the connection gives it up, and the program ends all the same.
TEST_F(DesktopCalendarEnd, AStoreThatDoesNotAnswerDoesNotHoldTheEnd)
{
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    const auto circle = showTheReminder();
    ASSERT_TRUE(circle) << "the calendar card never showed the reminder";
    StoppedCalendarFactory stopped;
    ASSERT_TRUE(stopped.stoppedAny()) << "no calendar factory on the bus";

    ASSERT_TRUE(UnderX::clickAt(*m_display, *circle));
    QTest::qWait(100);
    const auto took = endAndTime(Ending::terminateSignal);
    ASSERT_TRUE(took) << "the program did not end";
    std::cout << "with the calendar factory stopped, the program ended " << *took << " ms after the end began\n";
    // The store's writes and the stop of its connection take their time from the end's one
    // bound. With a margin for a loaded machine, well under the 25 s a D-Bus call waits for its
    // answer: an end that waits for the write fails.
    const auto bound = ProgramEnd::bound;
    EXPECT_LT(std::chrono::milliseconds(*took), bound + std::chrono::seconds(15)) << "the end's bound is " << bound.count() << " ms";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
}

namespace {

// Two reminders ticked while the calendar factory is stopped, the end a moment after the
// second tick, and the factory resumed some time into the end (always within the end's bound).
struct SlowStore {
    const char* name;
    int ticksApartMs;
    int endAfterSecondTickMs; // SIGTERM's; the Quit item comes once the panel and its menu are open
    int resumedIntoTheEndMs;
    Ending ending = Ending::terminateSignal;
};

void PrintTo(const SlowStore& timing, std::ostream* out)
{
    *out << timing.name;
}

class DesktopCalendarSlowStore : public DesktopCalendarEnd, public testing::WithParamInterface<SlowStore> {};

}

// Whatever each reminder is doing when the end comes (in its completing pause, being read
// for its write, its write waiting for the store), both writes are in the store's queue at
// once, and the end waits for the answers up to its bound (the store drops what a program
// that has gone asked): a store that wakes within the bound completes both.
TEST_P(DesktopCalendarSlowStore, TwoRemindersTickedWhileTheStoreIsStoppedAreBothCompleted)
{
    const SlowStore timing = GetParam();
    constexpr const char* secondUid = "feed-the-cat";
    m_list->add("BEGIN:VTODO\nUID:" + QByteArray(secondUid) + "\nSUMMARY:Feed the cat\nDUE;VALUE=DATE:"
                + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\nEND:VTODO\n");
    ASSERT_TRUE(start()) << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    ASSERT_TRUE(UnderX::pressHotKey(*m_display, 'g'));
    const auto circles = UnderX::settled<QList<QPoint>>([&] { return reminderCircles(2); });
    ASSERT_TRUE(circles) << "the calendar card never showed both reminders";
    if (timing.ending == Ending::quitItem) {
        ASSERT_TRUE(waitUntil([&] { return controlAltKeyIsGrabbed(m_display->display(), 'n'); }));
    }
    std::optional<StoppedCalendarFactory> slow;
    slow.emplace();
    ASSERT_TRUE(slow->stoppedAny()) << "no calendar factory on the bus";

    const auto tick = [&](QPoint circle) {
        return m_display->xdotool({ QStringLiteral("mousemove"), QString::number(circle.x()), QString::number(circle.y()),
                                    QStringLiteral("click"), QStringLiteral("1") },
                                  UnderX::slowLimitMs);
    };
    ASSERT_TRUE(tick(circles->at(0)));
    std::this_thread::sleep_for(std::chrono::milliseconds(timing.ticksApartMs));
    if (timing.ending == Ending::quitItem) {
        end(Ending::quitItem, circles->at(1));
    } else {
        ASSERT_TRUE(tick(circles->at(1)));
        std::this_thread::sleep_for(std::chrono::milliseconds(timing.endAfterSecondTickMs));
        end(timing.ending, {});
    }
    QElapsedTimer sinceTheEnd;
    sinceTheEnd.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(timing.resumedIntoTheEndMs));
    slow.reset();
    std::cout << "the calendar factory was resumed " << sinceTheEnd.elapsed() << " ms after the end began\n";
    ASSERT_TRUE(m_program.waitForFinished(UnderX::slowLimitMs)) << "the program did not end";
    std::cout << "the program ended " << sinceTheEnd.elapsed() << " ms after the end began (at most)\n";
    const QByteArray errors = m_program.readAllStandardError();
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0) << errors.toStdString();
    // The woken store works through its queue (the program may be gone by then).
    for (const char* each : { uid, secondUid }) {
        QString stored;
        EXPECT_TRUE(waitUntil([&] { return (stored = m_list->read(each)).contains(QStringLiteral("STATUS:COMPLETED")); }, 10000))
            << each << ":\n" << stored.toStdString() << "\n" << errors.toStdString();
    }
}

// The end's other steps stop 1.25 s after it began (its bound less the reserve).
INSTANTIATE_TEST_SUITE_P(
    Timings, DesktopCalendarSlowStore,
    testing::Values(
        // The first write holds the store when the second reminder's pause ends: the second
        // is being read for its write when SIGTERM comes; the store wakes early in the end.
        SlowStore { "SecondBeingReadStoreWakesEarly", 200, 1100, 300 },
        // Both still in their pause when SIGTERM comes; the store wakes after the steps gave up.
        SlowStore { "BothInTheirPauseStoreWakesLate", 250, 550, 1300 },
        // The first write waits for the store, the second reminder is in its pause.
        SlowStore { "OneWaitingOneInItsPauseStoreWakesLate", 250, 800, 1350 },
        // Quit Kestovan chosen while the second is in its pause; the first write waits or not,
        // as the panel and its menu take their time.
        SlowStore { "QuitWhileOneIsInItsPauseStoreWakesLate", 300, 0, 1300, Ending::quitItem }),
    [](const testing::TestParamInfo<SlowStore>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Endings, DesktopCalendarEndings, testing::Values(Ending::terminateSignal, Ending::hangUpSignal, Ending::quitItem), endingName);
