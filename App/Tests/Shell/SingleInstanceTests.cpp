#include "Paths/Paths.h"
#include "System/SingleInstance.h"
#include "TestSupport/PlantedInPlace.h"
#include "TestSupport/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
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
#include <unistd.h>

namespace {

// A socket name of its own per test, so tests never meet a running Kestovan.
class SingleInstanceFixture : public ::testing::Test {
protected:
    QString socketName() const { return folder.filePath("kestovan-test"); }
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
        auto* first = new SingleInstance(socketName());
        firstStarted = first->start();
        QObject::connect(first, &SingleInstance::quitRequested, first, &QObject::deleteLater);
        QObject::connect(first, &QObject::destroyed, [&] { firstGone = true; });
    }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(firstStarted);

    SingleInstance second(socketName());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstGone.load(); }, Waiting::generousMilliseconds));
    thread.quit();
    thread.wait();

    // The quitting instance did not remove the socket file: a URL reaches the new one.
    QSignalSpy secondURLs(&second, &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://slack/callback?code=abc&state=x"), socketName()));
    ASSERT_TRUE(secondURLs.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(secondURLs.first().first().toUrl(), QUrl("kestovan://slack/callback?code=abc&state=x"));
}

TEST_F(SingleInstanceFixture, AnInstanceThatDoesNotQuitTakesTheRequestOffItsThreadAndTheNewOneTakesOverOnceItIsGone)
{
    // In this process, so there is no process to end: the new one runs beside it.
    auto stuck = std::make_unique<SingleInstance>(socketName());
    std::atomic<bool> quitTaken = false;
    stuck->setOnQuitRequest([&] { quitTaken = true; });
    ASSERT_TRUE(stuck->start());
    QSignalSpy stuckQuits(stuck.get(), &SingleInstance::quitRequested);

    // This thread does not run the stuck instance's events while the new one waits; the
    // request reaches it all the same.
    SingleInstance late(socketName(), nullptr, std::chrono::milliseconds(300));
    QSignalSpy lateTookOver(&late, &SingleInstance::becameTheRunningInstance);
    EXPECT_FALSE(late.start());
    EXPECT_FALSE(late.isListening());
    // Waited for without running this thread's events.
    for (const QDeadlineTimer deadline(Waiting::generousMilliseconds); !quitTaken && !deadline.hasExpired();)
        QThread::msleep(10);
    EXPECT_TRUE(quitTaken) << "the request waited for the stuck instance's thread";

    ASSERT_TRUE(stuckQuits.wait(Waiting::generousMilliseconds)) << "it was asked to quit";
    QSignalSpy stuckURLs(stuck.get(), &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://still-here"), socketName()));
    ASSERT_TRUE(stuckURLs.wait(Waiting::generousMilliseconds)) << "the socket is still the running instance's";
    EXPECT_EQ(lateTookOver.count(), 0);

    // Once the stuck one is gone, the one beside it takes the lock and the socket.
    stuck.reset();
    ASSERT_TRUE(lateTookOver.wait(Waiting::generousMilliseconds));
    EXPECT_TRUE(late.isListening());
    QSignalSpy lateURLs(&late, &SingleInstance::urlReceived);
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://now-here"), socketName()));
    ASSERT_TRUE(lateURLs.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(lateURLs.first().first().toUrl(), QUrl("kestovan://now-here"));

    // And the next start asks it to quit, and waits for it.
    QSignalSpy lateQuits(&late, &SingleInstance::quitRequested);
    SingleInstance next(socketName(), nullptr, std::chrono::milliseconds(300));
    EXPECT_FALSE(next.start());
    EXPECT_TRUE(lateQuits.wait(Waiting::generousMilliseconds));
}

TEST_F(SingleInstanceFixture, StartsAloneAndForwardingWithNobodyListeningFails)
{
    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("kestovan://slack/callback"), socketName()));
    SingleInstance only(socketName());
    QSignalSpy quits(&only, &SingleInstance::quitRequested);
    EXPECT_TRUE(only.start());
    EXPECT_TRUE(only.isListening());
    QCoreApplication::processEvents();
    EXPECT_EQ(quits.count(), 0);
}

TEST_F(SingleInstanceFixture, OnlyKestovanURLsAndKnownMessagesArePassedOn)
{
    SingleInstance instance(socketName());
    ASSERT_TRUE(instance.start());
    QSignalSpy urls(&instance, &SingleInstance::urlReceived);
    QSignalSpy quits(&instance, &SingleInstance::quitRequested);

    // Other schemes are refused by the sender and by the receiver.
    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("https://example.com/"), socketName()));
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

TEST(SingleInstanceName, IsScopedByTheHomeRootSoOnlyAnInstanceOfTheSameHomeIsTakenOver)
{
    // Names in a runtime folder of the test's own, so no running Kestovan is ever asked to quit.
    QTemporaryDir runtime, sampleHome, otherHome;
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QString previousRoot = Paths::root();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const auto nameFor = [](const QString& root) {
        Paths::setRoot(root);
        return SingleInstance::defaultServerName();
    };
    const QString user = nameFor(QString());
    const QString sample = nameFor(sampleHome.path());
    const QString other = nameFor(otherHome.path());
    const QString sampleAgain = nameFor(sampleHome.path() + QStringLiteral("/./"));
    Paths::setRoot(previousRoot);
    qputenv("XDG_RUNTIME_DIR", previousRuntime);

    ASSERT_TRUE(user.startsWith(runtime.path())) << user.toStdString();
    EXPECT_TRUE(user.endsWith(QStringLiteral("/kestovan-%1").arg(::getuid()))) << user.toStdString();
    EXPECT_NE(sample, user);
    EXPECT_NE(sample, other);
    EXPECT_EQ(sampleAgain, sample) << "one home, one name, however its path is written";

    // An instance over the sample home leaves the one of the real home running.
    SingleInstance userInstance(user), sampleInstance(sample);
    QSignalSpy userQuits(&userInstance, &SingleInstance::quitRequested);
    QSignalSpy userURLs(&userInstance, &SingleInstance::urlReceived);
    ASSERT_TRUE(userInstance.start());
    ASSERT_TRUE(sampleInstance.start());
    ASSERT_TRUE(SingleInstance::forwardURL(QUrl("kestovan://still-here"), user)) << "the user's instance still listens";
    ASSERT_TRUE(userURLs.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(userQuits.count(), 0);
}

// What stands in the lock file's place: a link, a pipe or a device is set aside (the link
// itself, never what it points at) and a fresh lock taken; a file of another user, or a folder,
// is left as it is, and then there is no lock: nothing tells whether another copy runs, so none
// is started (start() false, with the reason).
TEST_F(SingleInstanceFixture, AnythingButAnOwnFileAtTheLockIsSetAsideOrNoInstanceStarts)
{
    const QString lock = socketName() + QStringLiteral(".lock");
    for (const PlantedInPlace::Kind kind : PlantedInPlace::kinds()) {
        SCOPED_TRACE(PlantedInPlace::nameOf(kind));
        const PlantedInPlace planted(kind, lock, folder.filePath(QStringLiteral("elsewhere-%1").arg(int(kind))));
        ASSERT_TRUE(planted.made());
        {
            SingleInstance instance(socketName());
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
    SingleInstance instance(socketName());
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
    const QString lock = name + QStringLiteral(".lock");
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
            SingleInstance instance(name);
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
        auto* first = new SingleInstance(socketName());
        first->start();
        QObject::connect(first, &SingleInstance::quitRequested, first, &QObject::deleteLater);
        QObject::connect(first, &QObject::destroyed, [&] { firstGone = true; });
    }, Qt::BlockingQueuedConnection);
    SingleInstance second(socketName());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstGone.load(); }, Waiting::generousMilliseconds));
    thread.quit();
    thread.wait();

    const QByteArray lock = QFile::encodeName(socketName() + QStringLiteral(".lock"));
    const int third = ::open(lock.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    ASSERT_GE(third, 0) << "the new instance has a lock file at the name";
    EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0) << "the lock at the name is held";
    ::close(third);

    // Its end takes both files with it.
    second.letGo();
    EXPECT_FALSE(QFileInfo::exists(socketName()));
    EXPECT_FALSE(QFileInfo::exists(socketName() + QStringLiteral(".lock")));
}

TEST(SingleInstanceName, WithoutAUsableRuntimeFolderLiesInTheProgramsOwnTemporaryFolder)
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
    const QString name = SingleInstance::defaultServerName();
    qputenv("TMPDIR", previousTemporary);
    if (previousRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previousRuntime);

    ASSERT_TRUE(runtime.isEmpty()) << "Qt gave a runtime folder: " << runtime.toStdString();
    EXPECT_EQ(QFileInfo(name).absolutePath().toStdString(), QFileInfo(ownFolder).absoluteFilePath().toStdString());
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

    EXPECT_FALSE(SingleInstance::forwardURL(QUrl("kestovan://slack/callback?code=secret"), socketName()));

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
