// The built program over a sample home on an X server of the test's own, with a runtime folder
// of the test's own: after each ordinary end (SIGTERM, SIGHUP, SIGINT, a second start that asks
// it to quit) nothing of its single instance is left, neither the socket in the runtime folder
// nor the lock file in the home; a link at the lock's name is set aside and the program runs; a
// lock file of another user leaves it without a lock, and it says why and does not start. Two
// starts over one home meet whatever runtime folder each one sees (none, another one, one
// removed and made again, one Qt refuses, one that takes no file); a lock held by a copy that
// can be neither asked to quit nor ended keeps a start from running beside it.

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
#include <optional>

#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <sys/mount.h>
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
        ASSERT_TRUE(QDir().mkpath(temporaryFolder()));
        m_server = std::make_unique<PrivateXServer>(QStringLiteral("1024x768x24"), UnderX::slowLimitMs);
        ASSERT_FALSE(m_server->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
    }

    QString runtimeFolder() const { return m_folder.filePath(QStringLiteral("run")); }
    static QString lockPathIn(const QString& home) { return home + QStringLiteral("/Users/me/Library/Application Support/Kestovan/Instance.lock"); }
    QString lockPath() const { return lockPathIn(m_home); }
    QString lockFolder() const { return QFileInfo(lockPath()).absolutePath(); }
    // The shared temporary folder the program sees (Qt's fallback runtime folder lies there).
    QString temporaryFolder() const { return m_folder.filePath(QStringLiteral("tmp")); }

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
    // `runtime`: the runtime folder it is given; none, without XDG_RUNTIME_DIR. `home`: the
    // home's root, the sample home unless given.
    std::unique_ptr<Copy> launch(const std::optional<QString>& runtime, const QString& home = {})
    {
        auto copy = std::make_unique<Copy>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KESTOVAN_ROOT"), home.isEmpty() ? m_home : home);
        if (runtime)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), *runtime);
        else
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temporaryFolder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_server->display());
        // No session bus and no caches of the machine's user are reached.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_folder.filePath(QStringLiteral("cache")));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        copy->process.setProcessEnvironment(environment);
        return copy;
    }
    std::unique_ptr<Copy> launch() { return launch(runtimeFolder()); }
    bool start(Copy& copy) { return startUntilRunning(copy.process, QStringLiteral(KESTOVAN_PROGRAM), copy.output, UnderX::slowLimitMs); }

    // Starts a copy that must not come up and waits for its end: it ends normally, with a code
    // that is not 0. `said`: what it wrote on its error output.
    void expectRefusedStart(QByteArray& said)
    {
        auto refused = launch();
        EXPECT_FALSE(start(*refused)) << refused->output.toStdString();
        ASSERT_TRUE(refused->process.state() == QProcess::NotRunning || refused->process.waitForFinished(UnderX::slowLimitMs));
        EXPECT_EQ(refused->process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(refused->process.exitCode(), 0);
        said = refused->errors();
    }

    static bool endedCleanly(Copy& copy)
    {
        return (copy.process.state() == QProcess::NotRunning || copy.process.waitForFinished(UnderX::slowLimitMs))
            && copy.process.exitStatus() == QProcess::NormalExit && copy.process.exitCode() == 0;
    }

    // The socket a running copy has in the runtime folder, and its lock file in the home.
    void expectSocketAndLock(const char* when)
    {
        const QStringList names = leftInTheRuntimeFolder();
        ASSERT_EQ(names.size(), 1) << when << ": " << names.join(u' ').toStdString();
        EXPECT_TRUE(QFileInfo(QDir(runtimeFolder()).filePath(names[0])).exists()) << when;
        EXPECT_TRUE(QFileInfo(lockPath()).isFile()) << when;
        m_socket = QDir(runtimeFolder()).filePath(names[0]);
    }
    // Where the lock's record says the running copy listens; empty without one.
    QString recordedSocket() const { return recordedSocketIn(lockPath()); }
    static QString recordedSocketIn(const QString& lockPath)
    {
        QFile lock(lockPath);
        if (!lock.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : lock.readAll().split('\n')) {
            if (line.startsWith("socket "))
                return QFile::decodeName(line.mid(7));
        }
        return {};
    }
    bool lockIsLeft() const { return QFileInfo::exists(lockPath()) || QFileInfo(lockPath()).isSymLink(); }

    // A first copy, then a second over the same home: the second takes over, the first ends as
    // asked, and the hot key is the second's.
    void expectTheSecondReplacesTheFirst(Copy& first, Copy& second)
    {
        ASSERT_TRUE(start(second)) << second.output.toStdString() << second.errors().toStdString();
        EXPECT_TRUE(endedCleanly(first)) << first.errors().toStdString();
        ASSERT_TRUE(UnderX::pressHotKey(*m_server, 'n'));
        UnderX::DisplayClient client(m_server->display());
        EXPECT_TRUE(UnderX::until([&] { return !client.shownWindow("Kestovan").isEmpty(); })) << "the new copy has the hot key";
        ::kill(pid_t(second.process.processId()), SIGTERM);
        EXPECT_TRUE(endedCleanly(second)) << second.errors().toStdString();
        EXPECT_FALSE(lockIsLeft());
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
        EXPECT_FALSE(lockIsLeft());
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
    const QString lock = lockPath();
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
        const QStringList asides = QDir(lockFolder()).entryList({ QFileInfo(lock).fileName() + QStringLiteral(".unreadable-*") }, QDir::AllEntries | QDir::System);
        ASSERT_EQ(asides.size(), 1);
        EXPECT_TRUE(QFileInfo(QDir(lockFolder()).filePath(asides[0])).isSymLink()) << "the link itself was set aside";
        ::kill(pid_t(linked->process.processId()), SIGTERM);
        ASSERT_TRUE(endedCleanly(*linked));
        ASSERT_TRUE(QFile::remove(QDir(lockFolder()).filePath(asides[0])));
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    EXPECT_EQ(leftInTheRuntimeFolder().join(u' ').toStdString(), "");
    EXPECT_FALSE(lockIsLeft());

    if (::geteuid() != 0)
        GTEST_SKIP() << "a lock file of another user can be made only as root";
    {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(::fchown(file.handle(), 65534, 65534), 0);
    }
    QByteArray said;
    ASSERT_NO_FATAL_FAILURE(expectRefusedStart(said));
    EXPECT_TRUE(said.contains("kestovan: no usable single-instance lock: ") && said.contains("belongs to another user")) << said.toStdString();
    EXPECT_TRUE(said.contains("com.kestovan.app.App: no usable single-instance lock")) << "and the log says it: " << said.toStdString();
    struct stat left {};
    ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &left), 0);
    EXPECT_EQ(left.st_uid, 65534u) << "another user's file is left as it is";
    EXPECT_EQ(leftInTheRuntimeFolder(), QStringList()) << "no socket: nothing listens";
}

// Two starts over one home that see different runtime folders: one without XDG_RUNTIME_DIR (as
// from a shell outside the login session) beside one with it, either way round, and two with
// runtime folders of their own.
TEST_F(ProgramInstance, TwoStartsWithDifferentRuntimeFoldersOverOneHomeMeet)
{
    const QString otherRuntime = m_folder.filePath(QStringLiteral("other-run"));
    ASSERT_TRUE(QDir().mkpath(otherRuntime));
    ASSERT_TRUE(QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const struct {
        const char* what;
        std::optional<QString> first, second;
    } cases[] = {
        { "with a runtime folder, then without", runtimeFolder(), std::nullopt },
        { "without a runtime folder, then with", std::nullopt, runtimeFolder() },
        { "with one runtime folder, then another", runtimeFolder(), otherRuntime },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = launch(c.first);
        ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
        auto second = launch(c.second);
        expectTheSecondReplacesTheFirst(*first, *second);
    }
}

// A logout and login remove the runtime folder and make it again under a running copy: the
// copy makes its socket again, without being asked, and a later start hands over to it.
TEST_F(ProgramInstance, ARuntimeFolderRemovedAndMadeAgainUnderARunningCopy)
{
    auto first = launch();
    ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
    expectSocketAndLock("while it runs");
    const QString socket = m_socket;
    // Removed whole, as the login manager removes it: the copy may make its socket again (and
    // Qt the folder) while the removal runs, and that goes too until nothing is left.
    ASSERT_TRUE(UnderX::until([&] { return QDir(runtimeFolder()).removeRecursively(); }));
    // Made again private at once, as the login manager makes it (unless the copy's own look
    // made it first): a folder made wider and narrowed after is one Qt may refuse meanwhile.
    if (::mkdir(QFile::encodeName(runtimeFolder()).constData(), 0700) != 0) {
        ASSERT_EQ(errno, EEXIST);
    }
    // Wherever it listens now, the record says so and the socket is there.
    ASSERT_TRUE(UnderX::until([&] {
        const QString now = recordedSocket();
        struct stat status {};
        return !now.isEmpty() && ::stat(QFile::encodeName(now).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
    })) << "the socket was made again: " << first->errors().toStdString();

    auto second = launch();
    expectTheSecondReplacesTheFirst(*first, *second);
    EXPECT_EQ(leftInTheRuntimeFolder().join(u' ').toStdString(), "");
}

namespace {

// A folder with no free inode while it lives (a tiny file system of its own); only as root,
// and only where mounting is allowed.
class FolderWithoutInodes {
public:
    explicit FolderWithoutInodes(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        m_mounted = ::geteuid() == 0 && ::mount("kestovan-test", m_path.constData(), "tmpfs", 0, "size=64k,nr_inodes=1,mode=0700") == 0;
    }
    ~FolderWithoutInodes()
    {
        if (m_mounted) {
            EXPECT_EQ(::umount2(m_path.constData(), MNT_DETACH), 0);
        }
    }
    FolderWithoutInodes(const FolderWithoutInodes&) = delete;
    FolderWithoutInodes& operator=(const FolderWithoutInodes&) = delete;
    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

}

// A runtime folder that takes no socket (no free inode; mode 0500, so that Qt refuses it and
// falls back to a folder of its own; or one missing that cannot be made) never refuses a start
// when no copy runs, and a second start still finds the first.
TEST_F(ProgramInstance, ARuntimeFolderThatTakesNoSocketRefusesNoStart)
{
    enum class Runtime { readOnly, withoutInodes, missing };
    const struct {
        const char* what;
        Runtime runtime;
    } cases[] = {
        { "mode 0500", Runtime::readOnly },
        { "no free inode", Runtime::withoutInodes },
        { "missing, below a file", Runtime::missing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString runtime = m_folder.filePath(QStringLiteral("run-%1").arg(&c - cases));
        std::optional<FolderWithoutInodes> full;
        switch (c.runtime) {
        case Runtime::readOnly:
            ASSERT_TRUE(QDir().mkpath(runtime));
            ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Runtime::withoutInodes:
            ASSERT_TRUE(QDir().mkpath(runtime));
            full.emplace(runtime);
            if (!full->isMounted()) {
                std::cout << "[ SKIPPED  ] " << c.what << ": mounting a file system of the test's own takes root where mounting is allowed\n";
                continue;
            }
            ASSERT_FALSE(QFile(QDir(runtime).filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) << "the folder still takes files";
            break;
        case Runtime::missing: {
            QFile file(runtime);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            runtime += QStringLiteral("/run");
            break;
        }
        }
        auto first = launch(runtime);
        ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
        auto second = launch(runtime);
        expectTheSecondReplacesTheFirst(*first, *second);
    }
}

// A copy that holds the lock but answers on no socket and recorded no process (here the test
// itself holds the lock): the start says so and ends with a status that is not 0, instead of
// running beside it.
TEST_F(ProgramInstance, ALockHeldByACopyThatCannotBeReachedKeepsTheStartFromRunningBesideIt)
{
    ASSERT_TRUE(QDir().mkpath(lockFolder()));
    const int held = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    QByteArray said;
    ASSERT_NO_FATAL_FAILURE(expectRefusedStart(said));
    EXPECT_TRUE(said.contains("kestovan: another copy runs: a running instance holds ") && said.contains("answers on no socket"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("com.kestovan.app.App: not starting beside the running instance")) << "and the log says it: " << said.toStdString();
    EXPECT_EQ(leftInTheRuntimeFolder(), QStringList()) << "nothing listens";
    EXPECT_TRUE(QFileInfo(lockPath()).isFile()) << "the lock it did not hold is left";
    ::close(held);

    // Once it is let go, a start runs.
    auto next = launch();
    ASSERT_TRUE(start(*next)) << next->output.toStdString() << next->errors().toStdString();
    ::kill(pid_t(next->process.processId()), SIGTERM);
    EXPECT_TRUE(endedCleanly(*next));
}

namespace {

// The start time of process `pid` in clock ticks since boot (field 22 of /proc/<pid>/stat), as
// the lock's record names a process; 0 once it is gone.
unsigned long long startTimeOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

}

// The lock's record edited under a running copy: made garbage, or naming another live process
// of the user's with its true start time and no socket. A second start reaches the copy at the
// socket it computes itself and replaces it as ever, and the process named is never signalled.
TEST_F(ProgramInstance, ARecordThatTellsNothingTrueStillReachesTheRunningCopyAndSignalsNoOtherProcess)
{
    QProcess bystander;
    bystander.start(QStringLiteral("sleep"), { QStringLiteral("120") });
    ASSERT_TRUE(bystander.waitForStarted());
    ASSERT_TRUE(UnderX::until([&] { return startTimeOf(bystander.processId()) != 0; }));
    const struct {
        const char* what;
        QByteArray record;
    } cases[] = {
        { "garbage", "\x01\x02 not a record\npid\nsocket nowhere\n" },
        { "another process of the user's",
          "pid " + QByteArray::number(bystander.processId()) + ' ' + QByteArray::number(startTimeOf(bystander.processId())) + '\n' },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = launch();
        ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
        expectSocketAndLock("while it runs");
        {
            // In place: the running copy's own file, still locked by it.
            QFile lock(lockPath());
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(lock.write(c.record), c.record.size());
        }
        auto second = launch();
        expectTheSecondReplacesTheFirst(*first, *second);
        EXPECT_EQ(bystander.state(), QProcess::Running);
        EXPECT_FALSE(bystander.waitForFinished(0)) << "the process the record named was signalled";
    }
    bystander.kill();
    bystander.waitForFinished();
}

// A hard link to a file of the user's moved over the lock's name under a running copy (made
// beside, then renamed over the name): the copy takes its lock again on a fresh file and sets
// the link aside, and a second start replaces it as ever. The linked file is never written:
// after both copies have ended it holds what it held, with its size, its inode and its names.
TEST_F(ProgramInstance, AHardLinkMovedOverTheLockUnderARunningCopyIsSetAsideAndTheLinkedFileKept)
{
    auto first = launch();
    ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
    expectSocketAndLock("while it runs");
    const QString socket = m_socket;

    // A file of the test's own, the only one linked to.
    const QString usersFile = m_folder.filePath(QStringLiteral("notes.txt"));
    const QByteArray words = "the user's own notes, which no lock record may replace\n";
    {
        QFile file(usersFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(words), words.size());
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(usersFile).constData(), &before), 0);
    const QByteArray staged = QFile::encodeName(lockFolder() + QStringLiteral("/notes-link"));
    ASSERT_EQ(::link(QFile::encodeName(usersFile).constData(), staged.constData()), 0);
    ASSERT_EQ(::rename(staged.constData(), QFile::encodeName(lockPath()).constData()), 0);

    // Taken again on a file of its own: the name is no longer the user's file, and records the
    // copy's socket.
    const auto asides = [&] { return QDir(lockFolder()).entryList({ QStringLiteral("Instance.lock.unreadable-*") }, QDir::AllEntries | QDir::System); };
    EXPECT_TRUE(UnderX::until([&] {
        struct stat named {};
        return ::lstat(QFile::encodeName(lockPath()).constData(), &named) == 0 && named.st_ino != before.st_ino && recordedSocket() == socket;
    })) << first->errors().toStdString();
    ASSERT_EQ(asides().size(), 1) << "the link is kept aside";

    auto second = launch();
    ASSERT_TRUE(start(*second)) << second->output.toStdString() << second->errors().toStdString();
    EXPECT_TRUE(endedCleanly(*first)) << first->errors().toStdString();
    ::kill(pid_t(second->process.processId()), SIGTERM);
    EXPECT_TRUE(endedCleanly(*second)) << second->errors().toStdString();
    EXPECT_FALSE(lockIsLeft());

    struct stat after {}, keptAside {};
    ASSERT_EQ(::stat(QFile::encodeName(usersFile).constData(), &after), 0);
    ASSERT_EQ(::lstat(QFile::encodeName(QDir(lockFolder()).filePath(asides().value(0))).constData(), &keptAside), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(keptAside.st_ino, before.st_ino) << "the name set aside is the link itself";
    EXPECT_EQ(after.st_nlink, 2u) << "the file and the link set aside, nothing removed";
    EXPECT_EQ(after.st_size, before.st_size);
    QFile kept(usersFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), words) << "the lock's record was written into the user's file";
}

// The lock's record edited under a running copy to name a live copy of the program that runs
// over another home (its process with its true start time, and its socket). A second start
// over this home asks this home's copy at the socket it computes itself and replaces it; the
// other home's copy holds another lock, so it is neither asked nor signalled, and runs on,
// still listening.
TEST_F(ProgramInstance, ARecordNamingACopyOverAnotherHomeLeavesThatCopyRunning)
{
    const QString otherHome =
        SampleHome::write(m_folder.filePath(QStringLiteral("other-home")), Date::fromQDateTime(QDateTime::currentDateTimeUtc())).root;
    auto other = launch(runtimeFolder(), otherHome);
    ASSERT_TRUE(start(*other)) << other->output.toStdString() << other->errors().toStdString();
    const QString otherSocket = recordedSocketIn(lockPathIn(otherHome));
    ASSERT_FALSE(otherSocket.isEmpty());
    const qint64 otherPid = other->process.processId();

    auto first = launch();
    ASSERT_TRUE(start(*first)) << first->output.toStdString() << first->errors().toStdString();
    ASSERT_TRUE(UnderX::until([&] { return !recordedSocket().isEmpty(); }));
    ASSERT_NE(recordedSocket(), otherSocket);
    {
        // In place: this home's copy's own file, still locked by it.
        QFile lock(lockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray record = "pid " + QByteArray::number(otherPid) + ' ' + QByteArray::number(startTimeOf(otherPid)) + "\nsocket "
            + QFile::encodeName(otherSocket) + '\n';
        ASSERT_EQ(lock.write(record), record.size());
    }

    auto second = launch();
    ASSERT_TRUE(start(*second)) << second->output.toStdString() << second->errors().toStdString();
    EXPECT_TRUE(endedCleanly(*first)) << first->errors().toStdString();
    EXPECT_EQ(other->process.state(), QProcess::Running);
    EXPECT_FALSE(other->process.waitForFinished(500)) << "the other home's copy was asked to quit or signalled: "
                                                      << other->errors().toStdString();
    struct stat listening {};
    EXPECT_TRUE(::stat(QFile::encodeName(otherSocket).constData(), &listening) == 0 && S_ISSOCK(listening.st_mode))
        << "the other home's copy no longer listens";
    EXPECT_EQ(recordedSocketIn(lockPathIn(otherHome)).toStdString(), otherSocket.toStdString());

    for (Copy* copy : { second.get(), other.get() }) {
        ::kill(pid_t(copy->process.processId()), SIGTERM);
        EXPECT_TRUE(endedCleanly(*copy)) << copy->errors().toStdString();
    }
    EXPECT_FALSE(lockIsLeft());
    EXPECT_FALSE(QFileInfo::exists(lockPathIn(otherHome)) || QFileInfo(lockPathIn(otherHome)).isSymLink());
}
