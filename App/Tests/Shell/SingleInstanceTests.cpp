#include "Paths/Paths.h"
#include "System/InstanceLockFile.h"
#include "System/SingleInstance.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <cstdio>
#include <unistd.h>

namespace {

// A lock and a socket name of its own per test, so tests never meet a running Kestovan.
class SingleInstanceFixture : public ::testing::Test {
protected:
    QString lockPath() const { return folder.filePath("Instance.lock"); }
    QString socketName() const { return folder.filePath("kestovan-test"); }
    SingleInstance::SocketPlaces places() const
    {
        return [name = socketName()] { return QStringList { name }; };
    }
    QTemporaryDir folder;
};

// Acts as user `uid` (its effective ids, for every thread) while it lives; back to root after.
class ActingAs {
public:
    explicit ActingAs(uid_t uid)
    {
        EXPECT_EQ(::setegid(gid_t(uid)), 0);
        EXPECT_EQ(::seteuid(uid), 0);
    }
    ~ActingAs()
    {
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
};

// Set: the test program only waits to be ended, a process of this program that is no instance.
constexpr auto idleCopyVariable = "KESTOVAN_TEST_IDLE_COPY";
// Set beside it: the idle copy runs as the instance of the lock at this path (a copy over
// another home), listening at the socket named by the second, and ends when asked to quit.
constexpr auto idleCopyLockVariable = "KESTOVAN_TEST_IDLE_COPY_LOCK";
constexpr auto idleCopySocketVariable = "KESTOVAN_TEST_IDLE_COPY_SOCKET";

class IdleCopyEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(idleCopyVariable))
            return;
        if (qEnvironmentVariableIsSet(idleCopyLockVariable)) {
            const QString socket = qEnvironmentVariable(idleCopySocketVariable);
            auto* instance = new SingleInstance(qEnvironmentVariable(idleCopyLockVariable), [socket] { return QStringList { socket }; });
            instance->setOnQuitRequest([] { ::_exit(0); });
            if (!instance->start())
                ::_exit(3);
        }
        for (;;)
            ::pause();
    }
};

[[maybe_unused]] testing::Environment* const idleCopy = testing::AddGlobalTestEnvironment(new IdleCopyEnvironment);

// A live process of the user's that a record may name: a copy of this program (the test
// program, idle) or another program (sleep). Ended with the test.
class Bystander {
public:
    // `lockPath`, `socket`: a copy of this program that is the instance of that lock (over
    // another home), listening there.
    explicit Bystander(bool runsThisProgram, const QString& lockPath = {}, const QString& socket = {})
    {
        if (runsThisProgram) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(idleCopyVariable), QStringLiteral("1"));
            if (!lockPath.isEmpty()) {
                environment.insert(QString::fromLatin1(idleCopyLockVariable), lockPath);
                environment.insert(QString::fromLatin1(idleCopySocketVariable), socket);
            }
            m_process.setProcessEnvironment(environment);
            m_process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=SingleInstanceArguments.*") });
        } else {
            m_process.start(QStringLiteral("sleep"), { QStringLiteral("60") });
        }
        if (m_process.waitForStarted())
            Waiting::until([&] { return (m_startTime = LocalPeerProcess::startTimeOf(pid()).value_or(0)) != 0; });
    }
    ~Bystander()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    bool started() const { return m_startTime != 0; }
    pid_t pid() const { return pid_t(m_process.processId()); }
    unsigned long long startTime() const { return m_startTime; }
    // The record line that names it, with its true start time.
    QByteArray recordLine() const { return "pid " + QByteArray::number(pid()) + ' ' + QByteArray::number(m_startTime) + '\n'; }
    // Never signalled to its end: still running.
    bool stillRuns() { return m_process.state() == QProcess::Running && !m_process.waitForFinished(0); }

private:
    QProcess m_process;
    unsigned long long m_startTime = 0;
};

// Whether the name `path` is a regular file whose lock someone holds.
bool lockIsHeldAt(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const bool held = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

// Sends raw bytes to the socket as any local client could.
void sendRaw(const QString& name, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write(bytes);
    ASSERT_TRUE(socket.waitForBytesWritten(1000));
    socket.disconnectFromServer();
}

}

TEST_F(SingleInstanceFixture, ANewInstanceWaitsForTheRunningOneToQuitAndTakesTheSocketOver)
{
    // The running instance lives on a thread of its own and ends when asked to, as a running
    // program does, while the new one waits in start().
    QThread thread;
    thread.start();
    QObject context;
    context.moveToThread(&thread);
    std::atomic<bool> firstStarted = false, firstGone = false;
    QMetaObject::invokeMethod(&context, [&] {
        auto* first = new SingleInstance(lockPath(), places());
        firstStarted = first->start();
        QObject::connect(first, &SingleInstance::quitRequested, first, &QObject::deleteLater);
        QObject::connect(first, &QObject::destroyed, [&] { firstGone = true; });
    }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(firstStarted);

    SingleInstance second(lockPath(), places());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstGone.load(); }, Waiting::generousMilliseconds));
    thread.quit();
    thread.wait();

    // The quitting instance did not remove the socket file: a URL reaches the new one.
    QSignalSpy secondURLs(&second, &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://slack/callback?code=abc&state=x"), lockPath()));
    ASSERT_TRUE(secondURLs.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(secondURLs.first().first().toUrl(), QUrl("kestovan://slack/callback?code=abc&state=x"));
}

TEST_F(SingleInstanceFixture, AnInstanceThatDoesNotQuitTakesTheRequestOffItsThreadAndANewOneThatCannotEndItDoesNotStart)
{
    // In this process, so there is no process to end: the new one must not run beside it.
    auto stuck = std::make_unique<SingleInstance>(lockPath(), places());
    std::atomic<bool> quitTaken = false;
    stuck->setOnQuitRequest([&] { quitTaken = true; });
    ASSERT_TRUE(stuck->start());
    QSignalSpy stuckQuits(stuck.get(), &SingleInstance::quitRequested);

    // This thread does not run the stuck instance's events while the new one waits; the
    // request reaches it all the same.
    SingleInstance late(lockPath(), places(), nullptr, std::chrono::milliseconds(300));
    EXPECT_FALSE(late.start());
    EXPECT_FALSE(late.isListening());
    EXPECT_TRUE(late.problem().contains(QLatin1String("was asked to quit but did not within 300 ms"))) << late.problem().toStdString();
    EXPECT_TRUE(late.lockProblem().isEmpty()) << "the lock itself was fine";
    // Waited for without running this thread's events.
    for (const QDeadlineTimer deadline(Waiting::generousMilliseconds); !quitTaken && !deadline.hasExpired();)
        QThread::msleep(10);
    EXPECT_TRUE(quitTaken) << "the request waited for the stuck instance's thread";

    ASSERT_TRUE(stuckQuits.wait(Waiting::generousMilliseconds)) << "it was asked to quit";
    QSignalSpy stuckURLs(stuck.get(), &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://still-here"), lockPath()));
    ASSERT_TRUE(stuckURLs.wait(Waiting::generousMilliseconds)) << "the socket is still the running instance's";

    // Once the stuck one is gone, a start runs at once.
    stuck.reset();
    SingleInstance next(lockPath(), places(), nullptr, std::chrono::milliseconds(300));
    ASSERT_TRUE(next.start()) << next.problem().toStdString();
    EXPECT_TRUE(next.isListening());
    EXPECT_FALSE(next.replacedAnother());
    QSignalSpy nextURLs(&next, &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://now-here"), lockPath()));
    ASSERT_TRUE(nextURLs.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(nextURLs.first().first().toUrl(), QUrl("kestovan://now-here"));
}

TEST_F(SingleInstanceFixture, StartsAloneAndForwardingWithNobodyListeningFails)
{
    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("kestovan://slack/callback"), lockPath()));
    SingleInstance only(lockPath(), places());
    QSignalSpy quits(&only, &SingleInstance::quitRequested);
    EXPECT_TRUE(only.start());
    EXPECT_TRUE(only.isListening());
    QCoreApplication::processEvents();
    EXPECT_EQ(quits.count(), 0);
}

TEST_F(SingleInstanceFixture, OnlyKestovanURLsAndKnownMessagesArePassedOn)
{
    SingleInstance instance(lockPath(), places());
    ASSERT_TRUE(instance.start());
    QSignalSpy urls(&instance, &SingleInstance::urlReceived);
    QSignalSpy quits(&instance, &SingleInstance::quitRequested);

    // Other schemes are refused by the sender and by the receiver.
    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("https://example.com/"), lockPath()));
    sendRaw(socketName(), "url file:///etc/passwd\nurl https://example.com\nhello\nquitting\n");
    // Two messages in one write.
    sendRaw(socketName(), "url kestovan://a\nurl kestovan://b\n");
    while (urls.count() < 2)
        ASSERT_TRUE(urls.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(urls[0].first().toUrl(), QUrl("kestovan://a"));
    EXPECT_EQ(urls[1].first().toUrl(), QUrl("kestovan://b"));
    EXPECT_EQ(quits.count(), 0);
}

TEST(SingleInstanceArguments, FindsTheFirstKestovanURLAfterTheProgramName)
{
    EXPECT_EQ(SingleInstance::urlArgument({ "kestovan://ignored-program-name", "--flag", "kestovan://slack/callback?code=1" }),
              QUrl("kestovan://slack/callback?code=1"));
    EXPECT_TRUE(SingleInstance::urlArgument({ "kestovan", "https://example.com", "--flag" }).isEmpty());
    EXPECT_TRUE(SingleInstance::urlArgument({ "kestovan" }).isEmpty());
}

TEST(SingleInstanceName, TheLockIsTheHomesAndTheSocketNameTooSoOnlyAnInstanceOfTheSameHomeIsTakenOver)
{
    // Socket places in a runtime folder of the test's own, so no running Kestovan is ever asked
    // to quit; the real home's lock is only named, never made.
    QTemporaryDir runtime, sampleHome, otherHome;
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QString previousRoot = Paths::root();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const auto lockFor = [](const QString& root) {
        Paths::setRoot(root);
        return SingleInstance::defaultLockPath();
    };
    const QString user = lockFor(QString());
    const QString userSupport = Paths::applicationSupport();
    const QString sample = lockFor(sampleHome.path());
    const QString sampleSupport = Paths::applicationSupport();
    const QString other = lockFor(otherHome.path());
    const QString sampleAgain = lockFor(sampleHome.path() + QStringLiteral("/./"));
    const QStringList userPlaces = SingleInstance::socketPlacesFor(user), samplePlaces = SingleInstance::socketPlacesFor(sample),
                      otherPlaces = SingleInstance::socketPlacesFor(other), sampleAgainPlaces = SingleInstance::socketPlacesFor(sampleAgain);
    Paths::setRoot(previousRoot);
    qputenv("XDG_RUNTIME_DIR", previousRuntime);

    EXPECT_EQ(user, userSupport + QStringLiteral("/Instance.lock"));
    EXPECT_EQ(sample, sampleSupport + QStringLiteral("/Instance.lock"));
    EXPECT_TRUE(sample.startsWith(sampleHome.path())) << sample.toStdString();
    EXPECT_NE(sample, other);
    EXPECT_EQ(QDir::cleanPath(sampleAgain), sample) << "one home, one lock, however its path is written";
    for (const QStringList& places : { userPlaces, samplePlaces, otherPlaces }) {
        ASSERT_FALSE(places.isEmpty());
        EXPECT_TRUE(places.first().startsWith(runtime.path() + QStringLiteral("/kestovan-%1-").arg(::getuid()))) << places.first().toStdString();
    }
    EXPECT_NE(samplePlaces.first(), userPlaces.first());
    EXPECT_NE(samplePlaces.first(), otherPlaces.first());
    EXPECT_EQ(sampleAgainPlaces, samplePlaces);

    // An instance over the sample home leaves the one over the other home running, though
    // both listen in one runtime folder.
    SingleInstance otherInstance(other, [&] { return otherPlaces; }), sampleInstance(sample, [&] { return samplePlaces; });
    QSignalSpy otherQuits(&otherInstance, &SingleInstance::quitRequested);
    QSignalSpy otherURLs(&otherInstance, &SingleInstance::urlReceived);
    ASSERT_TRUE(otherInstance.start());
    ASSERT_TRUE(sampleInstance.start());
    EXPECT_FALSE(sampleInstance.replacedAnother());
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://still-here"), other)) << "the other home's instance still listens";
    ASSERT_TRUE(otherURLs.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(otherQuits.count(), 0);
}

// What stands in the lock file's place: a link, a pipe or a device is set aside (the link
// itself, never what it points at) and a fresh lock taken; a file of another user, or a folder,
// is left as it is, and then there is no lock: nothing tells whether another copy runs, so none
// is started (start() false, with the reason).
TEST_F(SingleInstanceFixture, AnythingButAnOwnFileAtTheLockIsSetAsideOrNoInstanceStarts)
{
    const QString lock = lockPath();
    for (const PlantedInPlace::Kind kind : PlantedInPlace::kinds()) {
        SCOPED_TRACE(PlantedInPlace::nameOf(kind));
        const PlantedInPlace planted(kind, lock, folder.filePath(QStringLiteral("elsewhere-%1").arg(int(kind))));
        ASSERT_TRUE(planted.made());
        {
            SingleInstance instance(lockPath(), places());
            const bool started = instance.start();
            EXPECT_TRUE(planted.targetUnchanged());
            if (kind == PlantedInPlace::Kind::othersFile) {
                EXPECT_FALSE(started);
                EXPECT_FALSE(instance.isListening());
                EXPECT_TRUE(instance.lockProblem().contains(QLatin1String("belongs to another user"))) << instance.lockProblem().toStdString();
                EXPECT_TRUE(planted.setAside().isEmpty()) << "another user's file is left where it is";
            } else {
                EXPECT_TRUE(started) << instance.lockProblem().toStdString();
                EXPECT_TRUE(instance.lockProblem().isEmpty());
                EXPECT_TRUE(planted.ownFileBytes().has_value()) << "a fresh lock file of the user's own";
                ASSERT_EQ(planted.setAside().size(), 1);
                const QString aside = folder.filePath(planted.setAside().first());
                struct stat kept {};
                ASSERT_EQ(::lstat(QFile::encodeName(aside).constData(), &kept), 0);
                EXPECT_EQ(kind == PlantedInPlace::Kind::pipe, S_ISFIFO(kept.st_mode));
                EXPECT_EQ(kind != PlantedInPlace::Kind::pipe, S_ISLNK(kept.st_mode)) << "the link itself was moved";
                EXPECT_TRUE(QFile::remove(aside));
            }
        }
        EXPECT_TRUE(planted.targetUnchanged());
        if (kind == PlantedInPlace::Kind::othersFile) {
            EXPECT_TRUE(QFile::remove(lock));
        } else {
            EXPECT_FALSE(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink()) << "the instance that ended removed its lock";
        }
    }

    // A folder at the name may hold anything: it is left, and there is no lock.
    ASSERT_TRUE(QDir().mkpath(lock));
    SingleInstance instance(lockPath(), places());
    EXPECT_FALSE(instance.start());
    EXPECT_TRUE(instance.lockProblem().contains(QLatin1String("is a folder"))) << instance.lockProblem().toStdString();
    EXPECT_TRUE(QFileInfo(lock).isDir());
}

// As a user who is not root, in a shared folder (sticky, as the shared temporary folder is):
// root's link at the lock cannot be moved aside and root's file is not the user's, so there is
// no lock and no instance starts; the link's target is unchanged. The user's own link is set
// aside as anywhere.
TEST_F(SingleInstanceFixture, AsAnotherUserWithoutAUsableLockInASharedFolderNoInstanceStarts)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting root's link and acting as another user takes root";
    // The user passes through the test's folder to the shared one.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0711), 0);
    const QString shared = folder.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString name = QDir(shared).filePath(QStringLiteral("kestovan-test"));
    const QString lock = QDir(shared).filePath(QStringLiteral("Instance.lock"));
    const struct {
        const char* what;
        // A link planted; none: a regular file of root's.
        std::optional<PlantedInPlace::Kind> link;
        bool plantedByTheUser;
        bool starts;
    } cases[] = {
        { "root's link to a file of root's", PlantedInPlace::Kind::linkToOwnFileElsewhere, false, false },
        { "root's link to /dev/zero", PlantedInPlace::Kind::linkToDevice, false, false },
        { "root's file", std::nullopt, false, false },
        { "the user's own link", PlantedInPlace::Kind::linkToDevice, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<PlantedInPlace> planted;
        if (c.link) {
            std::optional<ActingAs> planter;
            if (c.plantedByTheUser)
                planter.emplace(PlantedInPlace::otherUser);
            planted.emplace(*c.link, lock, folder.filePath(QStringLiteral("elsewhere-%1").arg(&c - cases)));
            ASSERT_TRUE(planted->made());
        } else {
            QFile file(lock);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("root's");
        }
        QString problem;
        bool started = false;
        {
            const ActingAs user(PlantedInPlace::otherUser);
            SingleInstance instance(lock, [&] { return QStringList { name }; });
            started = instance.start();
            problem = instance.lockProblem();
        }
        EXPECT_EQ(started, c.starts) << problem.toStdString();
        EXPECT_EQ(problem.isEmpty(), c.starts) << problem.toStdString();
        if (planted) {
            EXPECT_TRUE(planted->targetUnchanged());
        }
        if (!c.starts) {
            struct stat left {};
            ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &left), 0) << "what root left is where it was";
            EXPECT_EQ(left.st_uid, 0u);
            EXPECT_EQ(S_ISLNK(left.st_mode), c.link.has_value());
        }
        for (const QString& entry : QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QFile::remove(QDir(shared).filePath(entry));
    }
}

// A copy that ends removes its lock file while it still holds the lock; the copy that waited
// on that file's lock then holds one that no longer counts, and takes the fresh file instead:
// a third copy finds the lock held.
TEST_F(SingleInstanceFixture, AfterAHandOverTheLockAtTheNameIsTheNewInstancesOwn)
{
    QThread thread;
    thread.start();
    QObject context;
    context.moveToThread(&thread);
    std::atomic<bool> firstGone = false;
    QMetaObject::invokeMethod(&context, [&] {
        auto* first = new SingleInstance(lockPath(), places());
        first->start();
        QObject::connect(first, &SingleInstance::quitRequested, first, &QObject::deleteLater);
        QObject::connect(first, &QObject::destroyed, [&] { firstGone = true; });
    }, Qt::BlockingQueuedConnection);
    SingleInstance second(lockPath(), places());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstGone.load(); }, Waiting::generousMilliseconds));
    thread.quit();
    thread.wait();

    const QByteArray lock = QFile::encodeName(lockPath());
    const int third = ::open(lock.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    ASSERT_GE(third, 0) << "the new instance has a lock file at the name";
    EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0) << "the lock at the name is held";
    ::close(third);

    // Its end takes both files with it.
    second.letGo();
    EXPECT_FALSE(QFileInfo::exists(socketName()));
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

// A running copy on a thread of its own that ends when asked to, as a running program does,
// while the test's thread starts the next one.
class InstanceOnThread {
public:
    // `unsaved`: what its end says it could not save, as it lets go.
    InstanceOnThread(const QString& lockPath, SingleInstance::SocketPlaces places, QStringList unsaved = {})
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_context, [&] {
            m_instance = new SingleInstance(lockPath, std::move(places));
            m_started = m_instance->start();
            QObject::connect(m_instance, &SingleInstance::quitRequested, m_instance, [instance = m_instance, unsaved] {
                instance->letGo(unsaved);
                instance->deleteLater();
            });
            QObject::connect(m_instance, &QObject::destroyed, [this] { m_gone = true; });
        }, Qt::BlockingQueuedConnection);
    }
    ~InstanceOnThread()
    {
        QMetaObject::invokeMethod(&m_context, [this] {
            if (!m_gone)
                delete m_instance;
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool started() const { return m_started; }
    bool isGone() const { return m_gone; }
    // Asked on the instance's own thread.
    QString socketPath()
    {
        QString path;
        QMetaObject::invokeMethod(&m_context, [&] {
            if (!m_gone)
                path = m_instance->socketPath();
        }, Qt::BlockingQueuedConnection);
        return path;
    }

private:
    QThread m_thread;
    QObject m_context;
    SingleInstance* m_instance = nullptr;
    bool m_started = false;
    std::atomic<bool> m_gone = false;
};

// Two starts over one home that see different folders for their sockets (one with a runtime
// folder, one without: the temporary folder) meet at the home's lock: the later one asks the
// first to quit, and later URLs reach it wherever it listens.
TEST_F(SingleInstanceFixture, TwoStartsThatListenInDifferentFoldersMeetAtTheLockOfTheirHome)
{
    QTemporaryDir runtime, temporary;
    const QString firstSocket = runtime.filePath("kestovan-test"), secondSocket = temporary.filePath("kestovan-test");
    InstanceOnThread first(lockPath(), [&] { return QStringList { firstSocket }; });
    ASSERT_TRUE(first.started());
    EXPECT_EQ(first.socketPath(), firstSocket);

    SingleInstance second(lockPath(), [&] { return QStringList { secondSocket }; });
    ASSERT_TRUE(second.start()) << second.problem().toStdString();
    EXPECT_TRUE(second.replacedAnother());
    ASSERT_TRUE(Waiting::until([&] { return first.isGone(); })) << "the first was asked to quit";
    EXPECT_EQ(second.socketPath(), secondSocket);
    EXPECT_FALSE(QFileInfo::exists(firstSocket)) << "the first took its socket with it";

    const InstanceLockFile::Record record = InstanceLockFile::readRecordAt(lockPath());
    EXPECT_EQ(record.pid, ::getpid());
    EXPECT_EQ(record.socket, secondSocket);
    QSignalSpy urls(&second, &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://here"), lockPath()));
    ASSERT_TRUE(urls.wait(Waiting::generousMilliseconds));
}

// The runtime folder is removed under a running copy (as a logout does), and later its socket
// alone: each time the copy listens again at the first place that takes a socket, without
// being asked, and the record follows, so a URL and then a later start still reach it.
TEST_F(SingleInstanceFixture, ASocketRemovedUnderARunningCopyIsMadeAgainAndALaterStartHandsOverToIt)
{
    const QString runtime = folder.filePath("runtime"), temporary = folder.filePath("temporary");
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QString inRuntime = QDir(runtime).filePath("kestovan-test"), inTemporary = QDir(temporary).filePath("kestovan-test");
    const auto places = [=] { return QStringList { inRuntime, inTemporary }; };
    InstanceOnThread first(lockPath(), places);
    ASSERT_TRUE(first.started());
    ASSERT_EQ(first.socketPath(), inRuntime);

    const struct {
        const char* what;
        std::function<void()> remove;
        QString listensAgainAt;
    } removals[] = {
        // Moved away whole first: removed name by name, the copy could make its socket again
        // there before the folder itself goes.
        { "the runtime folder with the socket", [&] {
             const QString gone = runtime + ".gone";
             ASSERT_EQ(::rename(QFile::encodeName(runtime).constData(), QFile::encodeName(gone).constData()), 0);
             ASSERT_TRUE(QDir(gone).removeRecursively());
         }, inTemporary },
        { "the socket alone, with the runtime folder back", [&] {
             ASSERT_TRUE(QDir().mkpath(runtime));
             ASSERT_EQ(::unlink(QFile::encodeName(inTemporary).constData()), 0);
         }, inRuntime },
    };
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.what);
        removal.remove();
        ASSERT_TRUE(Waiting::until([&] { return first.socketPath() == removal.listensAgainAt && QFileInfo::exists(removal.listensAgainAt); }))
            << "listens at " << first.socketPath().toStdString();
        ASSERT_TRUE(Waiting::until([&] { return InstanceLockFile::readRecordAt(lockPath()).socket == removal.listensAgainAt; }));
        EXPECT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://still-here"), lockPath()));
    }

    SingleInstance later(lockPath(), [&] { return QStringList { folder.filePath("later") }; });
    ASSERT_TRUE(later.start()) << later.problem().toStdString();
    EXPECT_TRUE(later.replacedAnother());
    EXPECT_TRUE(Waiting::until([&] { return first.isGone(); }));
    EXPECT_TRUE(later.isListening());
}

// The lock's name taken away under a running copy (removed, moved, or replaced by a link or a
// pipe, as a cleaning tool or a hand may do): the copy takes its lock again at once on a fresh
// file, never through what was planted, which is set aside; a later start that listens
// elsewhere (so it cannot meet the copy at a socket) still finds it there and replaces it.
TEST_F(SingleInstanceFixture, ALockNameTakenAwayUnderARunningCopyIsTakenAgainAndALaterStartReplacesIt)
{
    enum class Away { removed, moved, planted };
    const struct {
        const char* what;
        Away away;
        PlantedInPlace::Kind kind = PlantedInPlace::Kind::pipe;
    } cases[] = {
        { "removed", Away::removed },
        { "moved", Away::moved },
        { "replaced by a link to a file of the user's", Away::planted, PlantedInPlace::Kind::linkToOwnFileElsewhere },
        { "replaced by a link to /dev/zero", Away::planted, PlantedInPlace::Kind::linkToDevice },
        { "replaced by a pipe", Away::planted, PlantedInPlace::Kind::pipe },
    };
    const QByteArray lock = QFile::encodeName(lockPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype index = &c - cases;
        const QString firstSocket = folder.filePath(QStringLiteral("first-%1").arg(index));
        const QString laterSocket = folder.filePath(QStringLiteral("later-%1").arg(index));
        auto first = std::make_unique<InstanceOnThread>(lockPath(), [=] { return QStringList { firstSocket }; });
        ASSERT_TRUE(first->started());
        const QString moved = folder.filePath(QStringLiteral("moved-%1.lock").arg(index));
        std::optional<PlantedInPlace> planted;
        switch (c.away) {
        case Away::removed:
            ASSERT_EQ(::unlink(lock.constData()), 0);
            break;
        case Away::moved:
            ASSERT_EQ(::rename(lock.constData(), QFile::encodeName(moved).constData()), 0);
            break;
        case Away::planted: {
            // Made beside and renamed over the name in one step, so the copy never sees the
            // name free between the two.
            const QString staged = folder.filePath(QStringLiteral("staged-%1/Instance.lock").arg(index));
            planted.emplace(c.kind, staged, folder.filePath(QStringLiteral("elsewhere-%1").arg(index)));
            ASSERT_TRUE(planted->made());
            ASSERT_EQ(::rename(QFile::encodeName(staged).constData(), lock.constData()), 0);
            break;
        }
        }
        const auto setAside = [&] {
            return QDir(folder.path()).entryList({ QStringLiteral("Instance.lock.unreadable-*") }, QDir::AllEntries | QDir::System | QDir::Hidden);
        };
        // Taken again: a regular file of the user's at the name, locked, recording the copy.
        EXPECT_TRUE(Waiting::until([&] { return lockIsHeldAt(lockPath()) && InstanceLockFile::readRecordAt(lockPath()).socket == firstSocket; }))
            << "the copy did not take its lock again";
        if (planted) {
            EXPECT_TRUE(planted->targetUnchanged());
            ASSERT_EQ(setAside().size(), 1) << "what was planted is kept aside";
            struct stat kept {};
            ASSERT_EQ(::lstat(QFile::encodeName(folder.filePath(setAside().first())).constData(), &kept), 0);
            EXPECT_EQ(c.kind == PlantedInPlace::Kind::pipe, S_ISFIFO(kept.st_mode));
            EXPECT_EQ(c.kind != PlantedInPlace::Kind::pipe, S_ISLNK(kept.st_mode)) << "the link itself was moved";
        }

        SingleInstance later(lockPath(), [=] { return QStringList { laterSocket }; }, nullptr, std::chrono::milliseconds(3000));
        ASSERT_TRUE(later.start()) << later.problem().toStdString();
        EXPECT_TRUE(later.replacedAnother());
        EXPECT_TRUE(Waiting::until([&] { return first->isGone(); })) << "the first copy still runs beside the later one";
        first.reset();
        EXPECT_EQ(later.socketPath(), laterSocket);
        later.letGo();
        if (planted) {
            EXPECT_TRUE(planted->targetUnchanged());
        }
        for (const QString& aside : setAside())
            EXPECT_TRUE(QFile::remove(folder.filePath(aside)));
        QFile::remove(moved);
    }
}

// The record says nothing true of the running copy: made garbage, or edited to name another
// live process of the user's (with its true start time). The start reaches the copy at the
// socket place it computes itself and replaces it; where the copy listens elsewhere it cannot,
// and refuses to run beside it. The process named is never signalled either way.
TEST_F(SingleInstanceFixture, ARecordThatTellsNothingTrueNeverSignalsAnotherProgramAndTheCopyIsReachedAtItsOwnPlace)
{
    Bystander bystander(false);
    ASSERT_TRUE(bystander.started());
    const struct {
        const char* what;
        QByteArray record;
        bool listensAtTheComputedPlace;
    } cases[] = {
        { "garbage", "\x01\x7fgarbage\npid x y\nsocket relative/name\n", true },
        { "another process of the user's", bystander.recordLine(), true },
        { "another process, the copy listening elsewhere", bystander.recordLine(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere-%1").arg(&c - cases));
        auto first = std::make_unique<InstanceOnThread>(lockPath(), [&] { return QStringList { c.listensAtTheComputedPlace ? socketName() : elsewhere }; });
        ASSERT_TRUE(first->started());
        {
            // Edited in place: the copy's own file, still locked by it.
            QFile file(lockPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.record), c.record.size());
        }
        SingleInstance later(lockPath(), places(), nullptr, std::chrono::milliseconds(2500));
        const bool started = later.start();
        EXPECT_EQ(started, c.listensAtTheComputedPlace) << later.problem().toStdString();
        if (c.listensAtTheComputedPlace) {
            EXPECT_TRUE(later.replacedAnother());
            EXPECT_TRUE(Waiting::until([&] { return first->isGone(); })) << "the copy was not reached";
        } else {
            EXPECT_TRUE(later.problem().contains(QLatin1String("answers on no socket"))) << later.problem().toStdString();
            EXPECT_FALSE(first->isGone());
        }
        EXPECT_TRUE(bystander.stillRuns()) << "the process the record named was signalled";
        first.reset();
    }
}

// The record names a live copy of this program over another home (its process with its true
// start time, and its socket): that copy holds another lock, so it is neither asked to quit at
// its socket nor signalled, nor sent a URL; only this home's copy is asked, at the place the
// start computes itself. Where this home's copy listens elsewhere, nothing reaches it and the
// start refuses to run beside it, still without touching the other home's copy.
TEST_F(SingleInstanceFixture, ARecordNamingACopyOverAnotherHomeNeverEndsThatCopy)
{
    const QString otherLock = folder.filePath(QStringLiteral("other-home/Instance.lock"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(otherLock).absolutePath()));
    const struct {
        const char* what;
        bool namesItsSocket;
        bool listensAtTheComputedPlace;
    } cases[] = {
        { "its process and socket, this home's copy at the computed place", true, true },
        { "its process alone, this home's copy listening elsewhere", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A socket of its own in each case: the copy of the case before, killed, left its own behind.
        const QString otherSocket = folder.filePath(QStringLiteral("other-home-socket-%1").arg(&c - cases));
        Bystander other(true, otherLock, otherSocket);
        ASSERT_TRUE(other.started());
        // It takes its lock and writes its record before it listens.
        ASSERT_TRUE(Waiting::until([&] {
            return lockIsHeldAt(otherLock) && InstanceLockFile::readRecordAt(otherLock).pid == other.pid() && QFileInfo::exists(otherSocket);
        })) << "the other home's copy did not start";

        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere-%1").arg(&c - cases));
        auto first = std::make_unique<InstanceOnThread>(lockPath(), [&] { return QStringList { c.listensAtTheComputedPlace ? socketName() : elsewhere }; });
        ASSERT_TRUE(first->started());
        {
            // Edited in place: this home's copy's own file, still locked by it.
            QFile file(lockPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray record = other.recordLine() + (c.namesItsSocket ? "socket " + QFile::encodeName(otherSocket) + '\n' : QByteArray());
            ASSERT_EQ(file.write(record), record.size());
        }
        EXPECT_FALSE(SingleInstance::forwardURL(QUrl("kestovan://meant-for-this-home"), lockPath())) << "the URL went to the other home's copy";

        SingleInstance later(lockPath(), places(), nullptr, std::chrono::milliseconds(2500));
        const bool started = later.start();
        EXPECT_EQ(started, c.listensAtTheComputedPlace) << later.problem().toStdString();
        if (c.listensAtTheComputedPlace) {
            EXPECT_TRUE(later.replacedAnother());
            EXPECT_TRUE(Waiting::until([&] { return first->isGone(); })) << "this home's copy was not reached";
        } else {
            EXPECT_TRUE(later.problem().contains(QLatin1String("answers on no socket"))) << later.problem().toStdString();
            EXPECT_FALSE(first->isGone());
        }
        EXPECT_TRUE(other.stillRuns()) << "the other home's copy was asked to quit or signalled";
        EXPECT_TRUE(lockIsHeldAt(otherLock));
        EXPECT_TRUE(QFileInfo::exists(otherSocket)) << "the other home's copy no longer listens";
        first.reset();
    }
}

// A hard link to a file of the user's at the lock's name, there before the start or renamed
// over the name under a running copy: the link is set aside as a symbolic one is and a fresh
// lock file made. Nothing is ever written into the linked file: it keeps its bytes, its size,
// its inode and its names (the one set aside among them) after both copies have ended.
TEST_F(SingleInstanceFixture, AHardLinkAtTheLockIsSetAsideAndTheLinkedFileIsNeverWritten)
{
    const struct {
        const char* what;
        bool underARunningCopy;
    } cases[] = {
        { "there before the start", false },
        { "renamed over the name under a running copy", true },
    };
    const QByteArray lock = QFile::encodeName(lockPath());
    const QByteArray words = "what the user wrote, a line the lock's record must never replace\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype index = &c - cases;
        // A file of the test's own, the only one linked to.
        const QString usersFile = folder.filePath(QStringLiteral("users-file-%1").arg(index));
        {
            QFile file(usersFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(words), words.size());
        }
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(usersFile).constData(), &before), 0);
        // Linked beside and renamed over the name in one step, as a tool that moves a file does.
        const QByteArray staged = QFile::encodeName(folder.filePath(QStringLiteral("staged-%1").arg(index)));
        ASSERT_EQ(::link(QFile::encodeName(usersFile).constData(), staged.constData()), 0);

        const QString firstSocket = folder.filePath(QStringLiteral("first-%1").arg(index));
        std::unique_ptr<InstanceOnThread> first;
        if (!c.underARunningCopy) {
            ASSERT_EQ(::rename(staged.constData(), lock.constData()), 0);
        }
        first = std::make_unique<InstanceOnThread>(lockPath(), [=] { return QStringList { firstSocket }; });
        ASSERT_TRUE(first->started());
        if (c.underARunningCopy) {
            ASSERT_EQ(::rename(staged.constData(), lock.constData()), 0);
        }
        const auto nameIsTheUsersFile = [&] {
            struct stat named {};
            return ::lstat(lock.constData(), &named) == 0 && named.st_ino == before.st_ino;
        };
        EXPECT_TRUE(Waiting::until([&] {
            return !nameIsTheUsersFile() && lockIsHeldAt(lockPath()) && InstanceLockFile::readRecordAt(lockPath()).socket == firstSocket;
        })) << "the copy holds no lock of a fresh file of its own";
        const QStringList aside = QDir(folder.path()).entryList({ QStringLiteral("Instance.lock.unreadable-*") }, QDir::AllEntries | QDir::System | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1) << "the link is kept aside";

        SingleInstance later(lockPath(), places(), nullptr, std::chrono::milliseconds(3000));
        ASSERT_TRUE(later.start()) << later.problem().toStdString();
        EXPECT_TRUE(later.replacedAnother());
        EXPECT_TRUE(Waiting::until([&] { return first->isGone(); }));
        first.reset();
        later.letGo();

        struct stat after {}, keptAside {};
        ASSERT_EQ(::stat(QFile::encodeName(usersFile).constData(), &after), 0);
        ASSERT_EQ(::lstat(QFile::encodeName(folder.filePath(aside.first())).constData(), &keptAside), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(keptAside.st_ino, before.st_ino) << "the name set aside is the link itself";
        EXPECT_EQ(after.st_nlink, 2u) << "the file and the link set aside, nothing removed";
        EXPECT_EQ(after.st_size, before.st_size);
        QFile kept(usersFile);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), words);
        EXPECT_FALSE(QFileInfo::exists(lockPath())) << "the copies removed their own lock file";
        ASSERT_TRUE(QFile::remove(folder.filePath(aside.first())));
    }
}

// What the replaced copy's end could not save (a full disk) reaches the copy that replaced it,
// which says it in its own log.
TEST_F(SingleInstanceFixture, WhatTheReplacedCopyCouldNotSaveReachesTheNewCopy)
{
    const QStringList unsaved { QStringLiteral("the note being typed could not be saved: No space left on device"),
                                QStringLiteral("the preferences could not be saved: No space left on device") };
    InstanceOnThread first(lockPath(), places(), unsaved);
    ASSERT_TRUE(first.started());
    SingleInstance second(lockPath(), [&] { return QStringList { folder.filePath("second") }; });
    ASSERT_TRUE(second.start()) << second.problem().toStdString();
    EXPECT_TRUE(second.replacedAnother());
    EXPECT_EQ(second.unsavedByTheReplaced(), unsaved);

    // A copy that saved everything leaves nothing to say.
    second.letGo();
    SingleInstance third(lockPath(), places());
    ASSERT_TRUE(third.start());
    EXPECT_EQ(third.unsavedByTheReplaced(), QStringList());
}

// A plain failure to make a socket never refuses a start: the copy runs, records its process
// (so later starts can still ask it to quit), and listens once a place takes a socket.
TEST_F(SingleInstanceFixture, WhereNoSocketCanBeMadeTheCopyRunsAndListensOnceAPlaceTakesOne)
{
    // The socket's folder is a file for now: nothing can be made in it.
    const QString blocked = folder.filePath("blocked");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString socket = QDir(blocked).filePath("kestovan-test");
    SingleInstance instance(lockPath(), [&] { return QStringList { socket }; });
    QSignalSpy listening(&instance, &SingleInstance::listeningAgain);
    ASSERT_TRUE(instance.start()) << instance.problem().toStdString();
    EXPECT_FALSE(instance.isListening());
    EXPECT_TRUE(instance.socketPath().isEmpty());
    const InstanceLockFile::Record record = InstanceLockFile::readRecordAt(lockPath());
    EXPECT_EQ(record.pid, ::getpid());
    EXPECT_EQ(record.startTime, LocalPeerProcess::startTimeOf(::getpid()).value_or(0));
    EXPECT_TRUE(record.socket.isEmpty());
    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("kestovan://nobody"), lockPath()));

    // The folder comes: it is found without being asked.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    ASSERT_TRUE(listening.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(instance.socketPath(), socket);
    EXPECT_EQ(InstanceLockFile::readRecordAt(lockPath()).socket, socket);
    QSignalSpy urls(&instance, &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://now"), lockPath()));
    ASSERT_TRUE(urls.wait(Waiting::generousMilliseconds));
}

// A record left by a copy that crashed (the lock is free) is nobody's: a live process it names
// is never signalled, and the start runs at once and replaces the record.
TEST_F(SingleInstanceFixture, ARecordLeftWithoutItsLockIsNobodys)
{
    // A copy of this program, so that a record could name it.
    Bystander bystander(true);
    ASSERT_TRUE(bystander.started());
    {
        QFile file(lockPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bystander.recordLine() + "socket " + QFile::encodeName(folder.filePath("gone")) + '\n');
    }
    ASSERT_TRUE(LocalPeerProcess::recorded(bystander.pid(), bystander.startTime()).has_value()) << "a process a record could name";

    SingleInstance instance(lockPath(), places());
    ASSERT_TRUE(instance.start()) << instance.problem().toStdString();
    EXPECT_FALSE(instance.replacedAnother());
    EXPECT_TRUE(bystander.stillRuns());
    const InstanceLockFile::Record record = InstanceLockFile::readRecordAt(lockPath());
    EXPECT_EQ(record.pid, ::getpid());
    EXPECT_EQ(record.socket, socketName());
}

// Only a process that runs this program is ever taken for a copy, or signalled: another
// program of the user's is not, whatever names it.
TEST(LocalPeerProcessIdentity, OnlyAProcessOfThisProgramIsTakenForACopyOrSignalled)
{
    const struct {
        const char* what;
        bool runsThisProgram;
    } cases[] = {
        { "a copy of this program", true },
        { "another program", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bystander bystander(c.runsThisProgram);
        ASSERT_TRUE(bystander.started());
        EXPECT_EQ(LocalPeerProcess::processRunsThisProgram(bystander.pid()), c.runsThisProgram);
        EXPECT_EQ(LocalPeerProcess::recorded(bystander.pid(), bystander.startTime()).has_value(), c.runsThisProgram);
        // Named however it is, a process of another program gets no signal.
        const LocalPeerProcess named { bystander.pid(), bystander.startTime() };
        if (!c.runsThisProgram) {
            EXPECT_FALSE(named.wake());
            EXPECT_FALSE(named.terminate());
            EXPECT_FALSE(named.endForGood());
            EXPECT_TRUE(bystander.stillRuns());
        } else {
            EXPECT_TRUE(named.terminate());
            EXPECT_TRUE(Waiting::until([&] { return !bystander.stillRuns(); })) << "SIGTERM reached the copy";
        }
    }
}

// The record in the lock file is read by every later start: only whole, well-formed lines of
// a regular file of the user's count, whatever else the file holds.
TEST(InstanceLockFileRecord, OnlyWholeWellFormedLinesOfTheUsersOwnFileCount)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Instance.lock");
    const struct {
        const char* what;
        QByteArray text;
        InstanceLockFile::Record expected;
    } cases[] = {
        { "nothing", "", {} },
        { "a line still being written", "pid 12 34", {} },
        { "a process", "pid 12 34\n", { 12, 34, {}, {} } },
        { "a process and its socket", "pid 12 34\nsocket /run/user/1/kestovan-1-ab\n", { 12, 34, "/run/user/1/kestovan-1-ab", {} } },
        { "a socket line still being written", "pid 12 34\nsocket /run/user/1/kes", { 12, 34, {}, {} } },
        { "the first of each counts", "pid 12 34\nsocket /a\npid 56 78\nsocket /b\n", { 12, 34, "/a", {} } },
        { "no process number 0 or below", "pid 0 34\npid -5 34\n", {} },
        { "no number past a process number", "pid 99999999999 34\n", {} },
        { "not a field too few or too many", "pid 12\npid 12 34 56\n", {} },
        { "not a number", "pid twelve 34\npid 12 0x22\n", {} },
        { "no relative socket", "socket run/kestovan\n", {} },
        { "anything else", "hello\n\xff\xfe\n", {} },
        { "what its end could not save", "pid 12 34\nunsaved the note being typed could not be saved: No space left on device\n",
          { 12, 34, {}, { "the note being typed could not be saved: No space left on device" } } },
        { "no unsaved line without words or in broken UTF-8", "unsaved \nunsaved   \nunsaved \xff\xfe\nunsaved \x01\x02\n", {} },
        { "at most eight unsaved lines", "unsaved 1\nunsaved 2\nunsaved 3\nunsaved 4\nunsaved 5\nunsaved 6\nunsaved 7\nunsaved 8\nunsaved 9\n",
          { 0, 0, {}, { "1", "2", "3", "4", "5", "6", "7", "8" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        EXPECT_EQ(InstanceLockFile::readRecordAt(path), c.expected);
    }

    // What a holder writes is what a later start reads, over a longer record before it.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const InstanceLockFile::Record written { 4321, 987654321, QStringLiteral("/tmp/kestovan-0-0123456789abcdef"), {} };
    ASSERT_TRUE(InstanceLockFile::writeRecord(descriptor, written));
    EXPECT_EQ(InstanceLockFile::readRecord(descriptor), written);
    EXPECT_EQ(InstanceLockFile::readRecordAt(path), written);
    ASSERT_TRUE(InstanceLockFile::writeRecord(descriptor, { 7, 8, {}, {} }));
    EXPECT_EQ(InstanceLockFile::readRecordAt(path), (InstanceLockFile::Record { 7, 8, {}, {} })) << "nothing of the longer one is left";
    // Unsaved lines are written as one line each, whatever they hold, and grow the record.
    ASSERT_TRUE(InstanceLockFile::writeRecord(descriptor, { 7, 8, "/run/s", { "two\nlines", "tab\there" } }));
    EXPECT_EQ(InstanceLockFile::readRecordAt(path), (InstanceLockFile::Record { 7, 8, "/run/s", { "twolines", "tabhere" } }));
    ASSERT_TRUE(InstanceLockFile::writeRecord(descriptor, { 7, 8, {}, {} }));
    EXPECT_EQ(InstanceLockFile::readRecordAt(path), (InstanceLockFile::Record { 7, 8, {}, {} })) << "nothing of the longer one is left";
    ::close(descriptor);

    // A link in the file's place is never read through, nor a pipe waited on.
    const QString linked = folder.filePath("linked.lock"), pipe = folder.filePath("pipe.lock");
    ASSERT_TRUE(QFile::link(path, linked));
    EXPECT_EQ(InstanceLockFile::readRecordAt(linked), InstanceLockFile::Record());
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(InstanceLockFile::readRecordAt(pipe), InstanceLockFile::Record());
    EXPECT_EQ(InstanceLockFile::readRecordAt(folder.filePath("missing.lock")), InstanceLockFile::Record());
}

TEST(SingleInstanceName, WithoutAUsableRuntimeFolderTheSocketLiesInTheProgramsOwnTemporaryFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a runtime folder of another user can be made only as root";
    // No runtime folder is set, and the one Qt falls back to in the shared temporary folder
    // was made first by another user: Qt gives none, and the shared folder is anyone's.
    QTemporaryDir shared;
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QByteArray taken = QFile::encodeName(shared.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name)));
    ASSERT_EQ(::mkdir(taken.constData(), 0700), 0);
    ASSERT_EQ(::chown(taken.constData(), 65534, 65534), 0);
    const QString ownFolder = Paths::temporary();
    ASSERT_FALSE(ownFolder.isEmpty());

    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR"), previousTemporary = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QStringList places = SingleInstance::socketPlacesFor(QStringLiteral("/nowhere/Instance.lock"));
    qputenv("TMPDIR", previousTemporary);
    if (previousRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previousRuntime);

    ASSERT_TRUE(runtime.isEmpty()) << "Qt gave a runtime folder: " << runtime.toStdString();
    ASSERT_EQ(places.size(), 1) << places.join(u' ').toStdString();
    EXPECT_EQ(QFileInfo(places.first()).absolutePath().toStdString(), QFileInfo(ownFolder).absoluteFilePath().toStdString());
}

TEST_F(SingleInstanceFixture, AURLIsNeverSentToAListenerOfAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a listener of another user can be made only as root";
    // Someone else made the name first and listens there: what it is sent reaches a pipe.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QByteArray path = QFile::encodeName(socketName());
    int received[2];
    ASSERT_EQ(::pipe(received), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t listener = ::fork();
    ASSERT_GE(listener, 0);
    if (listener == 0) {
        // Only system calls from here on: the child never returns into the test.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
        if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::chmod(path.constData(), 0777) != 0
            || ::listen(server, 4) != 0)
            ::_exit(3);
        (void)!::write(ready[1], "r", 1);
        // Ended by the alarm should nobody ever connect.
        ::alarm(20);
        const int client = ::accept(server, nullptr, nullptr);
        char bytes[256];
        ssize_t count = 0;
        while (client >= 0 && (count = ::read(client, bytes, sizeof bytes)) > 0)
            (void)!::write(received[1], bytes, size_t(count));
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(received[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the other user's listener did not start";

    // The record of the lock names that socket.
    {
        QFile record(lockPath());
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write("socket " + path + '\n');
    }
    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("kestovan://slack/callback?code=secret"), lockPath()));

    // The refused connection is closed, so the listener reads to its end and quits.
    QByteArray heard;
    char bytes[256];
    for (ssize_t count; (count = ::read(received[0], bytes, sizeof bytes)) > 0;)
        heard.append(bytes, count);
    int status = 0;
    ASSERT_EQ(::waitpid(listener, &status, 0), listener);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(heard, QByteArray()) << "the URL reached another user's listener";
    ::close(ready[0]);
    ::close(received[0]);
}
