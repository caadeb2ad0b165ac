// The built program over a sample home on an X server of the test's own, with a runtime folder
// of the test's own: after each ordinary end (SIGTERM, SIGHUP, SIGINT, a second start that asks
// it to quit) nothing of its single instance is left there, neither the socket nor the lock
// file; a link at the lock's name is set aside and the program runs; a lock file of another
// user leaves it without a lock, and it says why and does not start.

#include "FixtureBuilder/SampleHome.h"
#include "TestSupport/ProgramUnderX.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class ProgramInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_home = SampleHome::write(m_folder.filePath(QStringLiteral("home")), Date::fromQDateTime(QDateTime::currentDateTimeUtc())).root;
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        ASSERT_TRUE(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_server = std::make_unique<PrivateXServer>(QStringLiteral("1024x768x24"), UnderX::slowLimitMs);
        ASSERT_FALSE(m_server->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
    }

    QString runtimeFolder() const { return m_folder.filePath(QStringLiteral("run")); }

    // The program's names in the runtime folder, whatever they are (a socket included).
    QStringList leftInTheRuntimeFolder() const
    {
        return QDir(runtimeFolder()).entryList({ QStringLiteral("kestovan-*") }, QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
    }

    // A copy of the program on the test's display over the sample home.
    struct Copy {
        QProcess process;
        QByteArray output;
        QByteArray errors() { return process.readAllStandardError(); }
    };
    std::unique_ptr<Copy> launch()
    {
        auto copy = std::make_unique<Copy>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KESTOVAN_ROOT"), m_home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_server->display());
        // No session bus and no caches of the machine's user are reached.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_folder.filePath(QStringLiteral("cache")));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        copy->process.setProcessEnvironment(environment);
        return copy;
    }
    bool start(Copy& copy) { return startUntilRunning(copy.process, QStringLiteral(KESTOVAN_PROGRAM), copy.output, UnderX::slowLimitMs); }

    static bool endedCleanly(Copy& copy)
    {
        return (copy.process.state() == QProcess::NotRunning || copy.process.waitForFinished(UnderX::slowLimitMs))
            && copy.process.exitStatus() == QProcess::NormalExit && copy.process.exitCode() == 0;
    }

    // The socket and the lock file a running copy has in the runtime folder.
    void expectSocketAndLock(const char* when)
    {
        const QStringList names = leftInTheRuntimeFolder();
        ASSERT_EQ(names.size(), 2) << when << ": " << names.join(u' ').toStdString();
        EXPECT_TRUE(names[1].endsWith(QLatin1String(".lock"))) << when;
        EXPECT_EQ(names[1], names[0] + QStringLiteral(".lock")) << when;
        m_socket = QDir(runtimeFolder()).filePath(names[0]);
    }

    QTemporaryDir m_folder;
    QString m_home;
    std::unique_ptr<PrivateXServer> m_server;
    QString m_socket;
};

}

TEST_F(ProgramInstance, EveryOrdinaryEndLeavesNeitherTheSocketNorTheLockFile)
{
    const struct {
        const char* name;
        int signalSent; // 0: a second start asks the copy to quit
    } ends[] = {
        { "SIGTERM", SIGTERM },
        { "SIGHUP", SIGHUP },
        { "SIGINT", SIGINT },
        { "a second start", 0 },
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        auto first = launch();
        ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
        expectSocketAndLock("while it runs");
        if (end.signalSent != 0) {
            ::kill(pid_t(first->process.processId()), end.signalSent);
            EXPECT_TRUE(endedCleanly(*first)) << first->errors().toStdString();
        } else {
            auto second = launch();
            ASSERT_TRUE(start(*second)) << second->output.toStdString() << second->errors().toStdString();
            EXPECT_TRUE(endedCleanly(*first)) << first->errors().toStdString();
            // The one that quit took nothing of the new copy's with it.
            expectSocketAndLock("after the hand-over");
            ::kill(pid_t(second->process.processId()), SIGTERM);
            EXPECT_TRUE(endedCleanly(*second)) << second->errors().toStdString();
        }
        EXPECT_EQ(leftInTheRuntimeFolder().join(u' ').toStdString(), "");
    }
}

TEST_F(ProgramInstance, ALinkAtTheLockIsSetAsideAndALockOfAnotherUserKeepsTheProgramFromStarting)
{
    // A first run names the socket.
    {
        auto first = launch();
        ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
        expectSocketAndLock("while it runs");
        ::kill(pid_t(first->process.processId()), SIGTERM);
        ASSERT_TRUE(endedCleanly(*first));
    }
    const QString lock = m_socket + QStringLiteral(".lock");
    const QString victim = m_folder.filePath(QStringLiteral("victim"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ASSERT_TRUE(QFile::link(victim, lock));
    {
        auto linked = launch();
        ASSERT_TRUE(start(*linked)) << linked->output.toStdString() << linked->errors().toStdString();
        const QStringList asides = QDir(runtimeFolder()).entryList({ QFileInfo(lock).fileName() + QStringLiteral(".unreadable-*") }, QDir::AllEntries | QDir::System);
        ASSERT_EQ(asides.size(), 1);
        EXPECT_TRUE(QFileInfo(QDir(runtimeFolder()).filePath(asides[0])).isSymLink()) << "the link itself was set aside";
        ::kill(pid_t(linked->process.processId()), SIGTERM);
        ASSERT_TRUE(endedCleanly(*linked));
        ASSERT_TRUE(QFile::remove(QDir(runtimeFolder()).filePath(asides[0])));
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    EXPECT_EQ(leftInTheRuntimeFolder().join(u' ').toStdString(), "");

    if (::geteuid() != 0)
        GTEST_SKIP() << "a lock file of another user can be made only as root";
    {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(::fchown(file.handle(), 65534, 65534), 0);
    }
    auto refused = launch();
    EXPECT_FALSE(start(*refused)) << refused->output.toStdString();
    ASSERT_TRUE(refused->process.state() == QProcess::NotRunning || refused->process.waitForFinished(UnderX::slowLimitMs));
    EXPECT_EQ(refused->process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(refused->process.exitCode(), 0);
    const QByteArray said = refused->errors();
    EXPECT_TRUE(said.contains("kestovan: no usable single-instance lock: ") && said.contains("belongs to another user")) << said.toStdString();
    EXPECT_TRUE(said.contains("com.kestovan.app.App: no usable single-instance lock")) << "and the log says it: " << said.toStdString();
    struct stat left {};
    ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &left), 0);
    EXPECT_EQ(left.st_uid, 65534u) << "another user's file is left as it is";
    EXPECT_EQ(leftInTheRuntimeFolder(), QStringList { QFileInfo(lock).fileName() }) << "no socket: nothing listens";
}
