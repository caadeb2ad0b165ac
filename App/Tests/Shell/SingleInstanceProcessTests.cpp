// The single-instance hand-off between real processes on a private X server: each one takes
// the lock and the socket and then the Control-Option-N hot key, in the program's own order,
// and lets them go in the program's own order when asked to quit. The processes are this test
// program started again in instance mode (see InstanceModeEnvironment).

#include "HotKeys/X11HotKeyCenter.h"
#include "System/GlobalHotKey.h"
#include "System/SingleInstance.h"
#include "TestSupport/PrivateXServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The lock file of the copy; set, the test program runs as a copy.
constexpr auto instanceModeVariable = "KESTOVAN_TEST_INSTANCE_LOCK";
// Where the copy may listen, when not beside the lock: paths separated by colons.
constexpr auto socketPlacesVariable = "KESTOVAN_TEST_INSTANCE_SOCKETS";
// The hand-over limit of the copy, in milliseconds, when not the program's own.
constexpr auto handOverLimitVariable = "KESTOVAN_TEST_INSTANCE_HAND_OVER_MS";
// Set: the copy only holds the lock and the hot key, as a copy stopped in its start would, with
// nobody listening on the socket.
constexpr auto holdOnlyVariable = "KESTOVAN_TEST_INSTANCE_HOLD_ONLY";
// Set: the copy takes the request to quit but never quits, as a copy hung past its own end.
constexpr auto neverQuitsVariable = "KESTOVAN_TEST_INSTANCE_NEVER_QUITS";
constexpr quint32 keyN = 45;
constexpr quint32 controlOption = HotKeyModifiers::control | HotKeyModifiers::option;
// Generous: the processes start on a loaded machine; a passing run takes far less.
constexpr int limitMs = 30000;

int holdLockAndHotKey(const QString& lockPath)
{
    QTextStream out(stdout);
    const int lock = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const bool locked = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    X11HotKeyCenter hotKeys;
    GlobalHotKey key(keyN, controlOption, [&out] { out << "pressed" << Qt::endl; }, hotKeys);
    out << "holding lock=" << int(locked) << " hotkey=" << int(key.isRegistered()) << Qt::endl;
    return QCoreApplication::exec();
}

// What main() does around the lock, the socket and the hot key, and nothing else: prints one
// line once they are taken (or why it does not run), one per hot-key press, and ends when asked
// to quit.
int runAsInstance(const QString& lockPath)
{
    if (qEnvironmentVariableIsSet(holdOnlyVariable))
        return holdLockAndHotKey(lockPath);
    QTextStream out(stdout);
    const int limit = qEnvironmentVariableIntValue(handOverLimitVariable);
    QStringList places = qEnvironmentVariable(socketPlacesVariable).split(u':', Qt::SkipEmptyParts);
    if (places.isEmpty())
        places = { QFileInfo(lockPath).absoluteDir().filePath(QStringLiteral("kestovan-test")) };
    SingleInstance instance(lockPath, [places] { return places; }, nullptr,
                            limit > 0 ? std::chrono::milliseconds(limit) : SingleInstance::defaultHandOverLimit);
    if (!qEnvironmentVariableIsSet(neverQuitsVariable))
        QObject::connect(&instance, &SingleInstance::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!instance.start()) {
        out << "refused: " << instance.problem() << Qt::endl;
        return 3;
    }
    X11HotKeyCenter hotKeys;
    GlobalHotKey key(keyN, controlOption, [&out] { out << "pressed" << Qt::endl; }, hotKeys);
    // After the key's own try (connected after the key was made): the display may still hold
    // the gone copy's grab at the first.
    QObject::connect(&hotKeys, &HotKeyCenter::refusedMayBeFree, &instance, [&, said = false]() mutable {
        if (key.isRegistered() && !std::exchange(said, true))
            out << "took the hot key late" << Qt::endl;
    });
    out << "started listening=" << int(instance.isListening()) << " hotkey=" << int(key.isRegistered()) << Qt::endl;
    // As the program does once it replaced a copy.
    if (instance.replacedAnother())
        hotKeys.registerRefusedAgain();
    return QCoreApplication::exec();
}

// Started with the instance-mode variable, the test program runs as an instance and ends
// before any test runs.
class InstanceModeEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        const QString lockPath = qEnvironmentVariable(instanceModeVariable);
        if (!lockPath.isEmpty())
            std::exit(runAsInstance(lockPath));
    }
};

[[maybe_unused]] testing::Environment* const instanceMode = testing::AddGlobalTestEnvironment(new InstanceModeEnvironment);

// One started copy, and what it printed.
class InstanceProcess {
public:
    InstanceProcess(const QString& lockPath, const QString& display, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        environment.insert(QString::fromLatin1(instanceModeVariable), lockPath);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        m_process.setProcessEnvironment(environment);
        // The log with the printed lines: what a copy says about the one before it is checked.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Any one cheap test, so that the test program reaches its environments at all.
        m_process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=SingleInstanceArguments.*") });
    }
    ~InstanceProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(limitMs);
        }
    }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    // Everything printed and logged so far.
    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output;
    }
    bool hasStarted() { return output().contains(QLatin1String("started")); }
    // At once, or a moment later once the display let go of the gone copy's grab.
    bool tookSocketAndHotKey()
    {
        const QString printed = output();
        return printed.contains(QLatin1String("started listening=1 hotkey=1"))
            || (printed.contains(QLatin1String("started listening=1 hotkey=0")) && printed.contains(QLatin1String("took the hot key late")));
    }
    int presses() { return int(output().count(QLatin1String("pressed"))); }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QString m_output;
};

class SingleInstanceProcesses : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new PrivateXServer(QStringLiteral("320x240x24"), limitMs);
        s_display = s_server->display();
    }
    static void TearDownTestSuite()
    {
        delete std::exchange(s_server, nullptr);
    }
    void SetUp() override
    {
        ASSERT_FALSE(s_display.isEmpty()) << "the tests need Xvfb (scripts/install-deps installs it)";
    }

    std::unique_ptr<InstanceProcess> launch(const QProcessEnvironment& extra = {})
    {
        return std::make_unique<InstanceProcess>(m_folder.filePath(QStringLiteral("Instance.lock")), s_display, extra);
    }
    static QProcessEnvironment with(const char* variable, const QString& value)
    {
        QProcessEnvironment environment;
        environment.insert(QString::fromLatin1(variable), value);
        return environment;
    }
    static bool waitUntil(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, limitMs);
    }
    // Presses Control-Alt-N on the tests' display.
    static bool pressHotKey()
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), s_display);
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("ctrl+alt+n") });
        return xdotool.waitForFinished(limitMs) && xdotool.exitCode() == 0;
    }
    // The one copy still running: it took the socket and the hot key, and a press reaches it.
    static void expectOnlySurvivor(InstanceProcess& survivor, std::initializer_list<InstanceProcess*> gone)
    {
        for (InstanceProcess* other : gone)
            ASSERT_TRUE(waitUntil([&] { return !other->isRunning(); })) << "a replaced copy still runs: " << other->output().toStdString();
        ASSERT_TRUE(waitUntil([&] { return survivor.hasStarted(); }));
        ASSERT_TRUE(survivor.isRunning());
        EXPECT_TRUE(waitUntil([&] { return survivor.tookSocketAndHotKey(); })) << survivor.output().toStdString();
        QList<int> pressesBefore;
        for (InstanceProcess* other : gone)
            pressesBefore.append(other->presses());
        ASSERT_TRUE(pressHotKey());
        EXPECT_TRUE(waitUntil([&] { return survivor.presses() == 1; })) << survivor.output().toStdString();
        for (qsizetype i = 0; i < pressesBefore.size(); ++i)
            EXPECT_EQ(gone.begin()[i]->presses(), pressesBefore[i]) << "a replaced copy saw the press";
    }

    QTemporaryDir m_folder;
    static inline PrivateXServer* s_server = nullptr;
    static inline QString s_display;
};

}

TEST_F(SingleInstanceProcesses, EachOfThreeStartsInARowReplacesThePreviousOne)
{
    auto first = launch();
    ASSERT_TRUE(waitUntil([&] { return first->hasStarted(); }));
    EXPECT_TRUE(first->tookSocketAndHotKey()) << first->output().toStdString();

    auto second = launch();
    expectOnlySurvivor(*second, { first.get() });

    auto third = launch();
    expectOnlySurvivor(*third, { first.get(), second.get() });
    EXPECT_EQ(second->process().exitStatus(), QProcess::NormalExit) << "the second quit when asked to";

    // A copy that is killed lets go of everything at once; the next start takes over.
    ::kill(pid_t(third->processId()), SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return !third->isRunning(); }));
    auto fourth = launch();
    expectOnlySurvivor(*fourth, { third.get() });
}

TEST_F(SingleInstanceProcesses, OfTwoStartsRacingEachOtherOnlyOneIsLeft)
{
    auto running = launch();
    ASSERT_TRUE(waitUntil([&] { return running->tookSocketAndHotKey(); })) << running->output().toStdString();

    auto left = launch();
    auto right = launch();
    ASSERT_TRUE(waitUntil([&] { return int(left->isRunning()) + int(right->isRunning()) + int(running->isRunning()) == 1; }))
        << "left: " << left->output().toStdString() << " right: " << right->output().toStdString();
    ASSERT_FALSE(running->isRunning());
    InstanceProcess& survivor = left->isRunning() ? *left : *right;
    InstanceProcess& replaced = left->isRunning() ? *right : *left;
    expectOnlySurvivor(survivor, { running.get(), &replaced });
}

// A copy hung past its end, and one stopped (SIGSTOP), which takes no request until it is
// continued: the hung one is ended for good, the stopped one woken to quit as asked; the new
// copy's log says which. Two new copies start together: the one that takes the lock first is
// then asked to quit by the other.
TEST_F(SingleInstanceProcesses, ACopyThatDoesNotAnswerIsWokenOrEndedAndOfTwoNewOnesRacingOnlyOneIsLeft)
{
    const struct {
        const char* what;
        bool stopped;
        QProcess::ExitStatus exit;
        const char* logged;
    } cases[] = {
        {"hung", false, QProcess::CrashExit, "it had to be killed"},
        {"stopped", true, QProcess::NormalExit, "ended after it was woken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto old = launch(c.stopped ? QProcessEnvironment() : with(neverQuitsVariable, QStringLiteral("1")));
        ASSERT_TRUE(waitUntil([&] { return old->tookSocketAndHotKey(); })) << old->output().toStdString();
        if (c.stopped)
            ::kill(pid_t(old->processId()), SIGSTOP);

        const QProcessEnvironment shortLimit = with(handOverLimitVariable, QStringLiteral("1500"));
        auto left = launch(shortLimit);
        auto right = launch(shortLimit);
        ASSERT_TRUE(waitUntil([&] { return !old->isRunning(); })) << "the earlier copy was left";
        EXPECT_EQ(old->process().exitStatus(), c.exit);
        ASSERT_TRUE(waitUntil([&] { return int(left->isRunning()) + int(right->isRunning()) == 1; }))
            << "left: " << left->output().toStdString() << " right: " << right->output().toStdString();
        InstanceProcess& survivor = left->isRunning() ? *left : *right;
        InstanceProcess& replaced = left->isRunning() ? *right : *left;
        EXPECT_EQ(replaced.process().exitStatus(), QProcess::NormalExit) << "the other new copy quit when asked to";
        expectOnlySurvivor(survivor, { old.get(), &replaced });
        const QString logs = left->output() + right->output();
        EXPECT_TRUE(logs.contains(QLatin1String(c.logged))) << logs.toStdString();
        EXPECT_EQ(logs.contains(QLatin1String("was stopped; it was woken and asked to quit")), c.stopped) << logs.toStdString();
        if (c.stopped) {
            EXPECT_FALSE(logs.contains(QLatin1String("had to be killed"))) << logs.toStdString();
        }
        // The survivor goes, so the next case starts from nobody.
        survivor.process().kill();
        ASSERT_TRUE(waitUntil([&] { return !survivor.isRunning(); }));
    }
}

// A copy that holds the lock but can be neither asked to quit (it listens nowhere) nor ended
// (no process of it is recorded): the new start says so and ends, and the copy keeps running
// alone with its hot key. Once it is gone, the next start takes everything.
TEST_F(SingleInstanceProcesses, ANewStartThatCanNeitherAskNorEndTheRunningCopyEndsAndLeavesItAlone)
{
    auto holder = launch(with(holdOnlyVariable, QStringLiteral("1")));
    ASSERT_TRUE(waitUntil([&] { return holder->output().contains(QLatin1String("holding lock=1 hotkey=1")); }))
        << holder->output().toStdString();

    auto refused = launch(with(handOverLimitVariable, QStringLiteral("300")));
    ASSERT_TRUE(waitUntil([&] { return !refused->isRunning(); })) << refused->output().toStdString();
    EXPECT_EQ(refused->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(refused->process().exitCode(), 3);
    const QString said = refused->output();
    EXPECT_TRUE(said.contains(QLatin1String("refused: a running instance holds")) && said.contains(QLatin1String("answers on no socket")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("not starting beside the running instance"))) << "and its log says it: " << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("started"))) << said.toStdString();
    ASSERT_TRUE(holder->isRunning());
    ASSERT_TRUE(pressHotKey());
    EXPECT_TRUE(waitUntil([&] { return holder->presses() == 1; })) << "the hot key is still the running copy's";

    holder->process().kill();
    ASSERT_TRUE(waitUntil([&] { return !holder->isRunning(); }));
    auto next = launch();
    expectOnlySurvivor(*next, { holder.get() });
}

// Copies that see different folders for their sockets (as with and without a runtime folder)
// meet at the lock: the new one asks the running one to quit where it recorded its socket, or,
// where it could make none, by SIGTERM to the process it recorded.
TEST_F(SingleInstanceProcesses, ARunningCopyIsFoundThroughItsRecordWhereverItListens)
{
    const QString elsewhere = m_folder.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const struct {
        const char* what;
        QString places;
        const char* started;
        QProcess::ExitStatus exit;
        const char* logged;
    } cases[] = {
        { "listens in another folder", QDir(elsewhere).filePath(QStringLiteral("kestovan-test")), "started listening=1 hotkey=1",
          QProcess::NormalExit, "asked the running instance to quit" },
        { "listens nowhere", m_folder.filePath(QStringLiteral("missing/kestovan-test")), "started listening=0 hotkey=1",
          QProcess::CrashExit, "answers on no socket; asked it to quit by SIGTERM" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto old = launch(with(socketPlacesVariable, c.places));
        ASSERT_TRUE(waitUntil([&] { return old->hasStarted(); })) << old->output().toStdString();
        EXPECT_TRUE(old->output().contains(QLatin1String(c.started))) << old->output().toStdString();

        auto replacing = launch();
        expectOnlySurvivor(*replacing, { old.get() });
        // The copy here does not take SIGTERM as the program does: it ends by the signal.
        EXPECT_EQ(old->process().exitStatus(), c.exit);
        EXPECT_TRUE(replacing->output().contains(QLatin1String(c.logged))) << replacing->output().toStdString();
        EXPECT_FALSE(replacing->output().contains(QLatin1String("had to be killed"))) << replacing->output().toStdString();
        replacing->process().kill();
        ASSERT_TRUE(waitUntil([&] { return !replacing->isRunning(); }));
    }
}
