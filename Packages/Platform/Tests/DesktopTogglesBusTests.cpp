#include "Defaults/UserDefaults.h"
#include "DesktopToggles/LinuxDesktopToggles.h"
#include "Tools/ToolRunner.h"

#include "PrivateDBusDaemon.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// logind's manager and this session, as the toggles call them.
class StandInLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // The read end of the last inhibitor handed out: at its end of file, the inhibitor is let go.
    int inhibitorReadEnd = -1;
    QStringList inhibitArguments;
    ~StandInLogind() override
    {
        if (inhibitorReadEnd >= 0)
            close(inhibitorReadEnd);
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode)
    {
        inhibitArguments = {what, who, why, mode};
        // A pipe plays the lock: the caller gets the write end, and the read end kept here comes
        // to its end of file once the last copy of the write end is closed.
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return {};
        inhibitorReadEnd = ends[0];
        QDBusUnixFileDescriptor handed(ends[1]);
        // `QDBusUnixFileDescriptor` holds a duplicate of the descriptor it was given, so this one
        // must be closed here. Left open, it would keep the pipe from ever reaching its end of
        // file, and a release could not be seen.
        close(ends[1]);
        return handed;
    }
};

class StandInLogindSession final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    int locks = 0;
public slots:
    void Lock() { ++locks; }
};

class StandInScreenSaver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QList<uint> released;
    int activations = 0;
    int locks = 0;
    QStringList inhibitArguments;
public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        inhibitArguments = {application, reason};
        // The keep-awake test expects this same cookie back in `released`.
        return 41;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
    bool SetActive(bool active)
    {
        // A bool adds 0 or 1, so requests to turn the saver on are counted and `SetActive(false)`
        // leaves the count as it was.
        activations += active;
        return active;
    }
    void Lock() { ++locks; }
};

// Tells without blocking whether the write end of a pipe is gone. With a timeout of zero, `poll`
// returns 0 at once while a writer is open and nothing was written, which gives false. After the
// last writer closes, `poll` reports the hang-up even though only POLLIN was asked for, and `read`
// returns 0. A byte waiting in the pipe would be consumed and give false.
bool readEndClosed(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, 0) <= 0)
        return false;
    char byte = 0;
    return read(fd, &byte, 1) == 0;
}

// The toggles over a private bus that serves as both system and session bus; `withServices`
// puts the stand-ins on it.
class DesktopTogglesOnBus : public ::testing::Test {
protected:
    void start(bool withServices)
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon";
        // A connection under its own name, which Qt keeps until `TearDown` disconnects it by that
        // same name.
        services = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address(), "desktop-toggles-stand-ins"));
        ASSERT_TRUE(services->isConnected());
        if (withServices) {
            // Objects come before the names, so that once a name has an owner the paths under it
            // already answer.
            ASSERT_TRUE(services->registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(services->registerObject("/org/freedesktop/login1/session/auto", &session, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(services->registerObject("/org/freedesktop/ScreenSaver", &screenSaver, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(services->registerService("org.freedesktop.login1"));
            ASSERT_TRUE(services->registerService("org.freedesktop.ScreenSaver"));
        }
        // Made last, when the services are already on the bus or are known to stay away.
        toggles = std::make_unique<LinuxDesktopToggles>(defaults, tools, dir.filePath("Trash"),
                                                        LinuxDesktopToggles::Buses{bus.address(), bus.address()});
    }
    void TearDown() override
    {
        toggles.reset();
        // Null when `start` gave up before connecting, as without a bus address.
        if (services) {
            services->unregisterObject("/org/freedesktop/login1");
            services->unregisterObject("/org/freedesktop/login1/session/auto");
            services->unregisterObject("/org/freedesktop/ScreenSaver");
            // The handle is dropped before the disconnect by name, because Qt keeps a connection
            // open as long as a `QDBusConnection` refers to it.
            services.reset();
            QDBusConnection::disconnectFromBus("desktop-toggles-stand-ins");
        }
    }
    // Runs a blocking call on a worker while this thread serves the stand-ins.
    template <typename Call>
    auto offTheGuiThread(Call call)
    {
        auto future = QtConcurrent::run(call);
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
        return future.result();
    }

    PrivateDBusDaemon bus;
    QTemporaryDir dir;
    UserDefaults defaults;
    ScriptedToolRunner tools;
    StandInLogind logind;
    StandInLogindSession session;
    StandInScreenSaver screenSaver;
    std::unique_ptr<QDBusConnection> services;
    std::unique_ptr<LinuxDesktopToggles> toggles;
};

}

TEST_F(DesktopTogglesOnBus, KeepAwakeHoldsALogindInhibitorAndTheScreenSaversUntilItEnds)
{
    start(true);
    std::unique_ptr<KeepAwakeActivity> activity = toggles->beginKeepAwake("Keep Awake quick toggle");
    QSignalSpy unavailable(activity.get(), &KeepAwakeActivity::unavailable);
    // Both requests are awaited, since each is recorded only when its slot runs on this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logind.inhibitorReadEnd >= 0 && !screenSaver.inhibitArguments.isEmpty(); }, 10000));
    EXPECT_EQ(logind.inhibitArguments, (QStringList{"idle:sleep", "Kestovan", "Keep Awake quick toggle", "block"}));
    EXPECT_EQ(screenSaver.inhibitArguments, (QStringList{"Kestovan", "Keep Awake quick toggle"}));
    // Held while the activity lives.
    EXPECT_FALSE(readEndClosed(logind.inhibitorReadEnd));

    activity.reset();
    // Ending the activity has to close its copy of the write end and give the cookie back. Each is
    // awaited by itself, so their order does not matter.
    EXPECT_TRUE(QTest::qWaitFor([&] { return readEndClosed(logind.inhibitorReadEnd); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver.released == QList<uint>{41}; }, 10000));
    // The spy outlives the activity and keeps what it recorded, so this covers everything since
    // the spy was attached.
    EXPECT_EQ(unavailable.count(), 0);
}

TEST_F(DesktopTogglesOnBus, WithoutLogindOrAScreenSaverKeepAwakeSaysItIsUnavailableAndTheActionsFail)
{
    start(false);
    std::unique_ptr<KeepAwakeActivity> activity = toggles->beginKeepAwake("Keep Awake quick toggle");
    // Attached after `beginKeepAwake` has returned, so the signal must come later, from the event
    // loop; one emitted inside the call would be missed here.
    QSignalSpy unavailable(activity.get(), &KeepAwakeActivity::unavailable);
    ASSERT_TRUE(unavailable.wait(10000));
    EXPECT_TRUE(unavailable.value(0).value(0).toString().contains("logind"));

    EXPECT_EQ(offTheGuiThread([&] { return toggles->startScreenSaver(); }).errorNumber, DesktopToggles::facilityMissing);
    EXPECT_EQ(offTheGuiThread([&] { return toggles->lockWithScreenSaver(); }).errorNumber, DesktopToggles::facilityMissing);
    // `lockSession` gives a bare number instead of an outcome: 0 for success, and here just
    // something else.
    EXPECT_NE(offTheGuiThread([&] { return toggles->lockSession(); }), 0);
}

TEST_F(DesktopTogglesOnBus, TheScreenSaverStartsAndTheSessionLocksThroughTheirServices)
{
    start(true);
    EXPECT_TRUE(offTheGuiThread([&] { return toggles->startScreenSaver(); }).succeeded());
    // The slot ran on this thread during the wait, so the count can be read directly.
    EXPECT_EQ(screenSaver.activations, 1);
    EXPECT_EQ(offTheGuiThread([&] { return toggles->lockSession(); }), 0);
    EXPECT_EQ(session.locks, 1);
    EXPECT_TRUE(offTheGuiThread([&] { return toggles->lockWithScreenSaver(); }).succeeded());
    // The session and the screen saver count their locks apart, which shows that each way of
    // locking reaches its own service.
    EXPECT_EQ(screenSaver.locks, 1);
}

#include "DesktopTogglesBusTests.moc"
