#include "Paths/Paths.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

TEST(Paths, JoinNeverDoublesSlashes)
{
    const struct { const char* base; const char* component; const char* joined; } cases[] = {
        { "/a", "b", "/a/b" },
        { "/a/", "b", "/a/b" },
        { "/a//", "/b", "/a/b" },
        { "/", "b", "/b" },
        { "", "b", "b" },
        { "/a", "", "/a" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Paths::join(QString::fromLatin1(c.base), QString::fromLatin1(c.component)), QString::fromLatin1(c.joined));
}

TEST(Paths, EveryFolderLivesUnderTheRoot)
{
    TemporaryHome home;
    const QString root = home.root();
    EXPECT_EQ(Paths::home(), root + "/Users/me");
    EXPECT_EQ(Paths::system("/System/Library/UserNotifications/Bundles"), root + "/System/Library/UserNotifications/Bundles");
    EXPECT_EQ(Paths::applicationSupport(), root + "/Users/me/Library/Application Support/Kestovan");
    EXPECT_EQ(Paths::inHome("Library/Group Containers"), root + "/Users/me/Library/Group Containers");
    EXPECT_TRUE(Paths::preferencesFile().startsWith(root + "/"));
    EXPECT_TRUE(Paths::caches().startsWith(root + "/"));
    EXPECT_EQ(Paths::darwinUserDirectory(), root + "/private/var/folders/kestovan/0");
}

TEST(Paths, RealMachineUsesRealFoldersAndHasNoDarwinUserDirectory)
{
    ASSERT_TRUE(Paths::root().isEmpty());
    EXPECT_EQ(Paths::system("/Applications"), "/Applications");
    EXPECT_TRUE(Paths::applicationSupport().endsWith("/Kestovan"));
    // getconf knows no DARWIN_USER_DIR on Linux, so the folder is unknown.
    EXPECT_FALSE(Paths::darwinUserDirectory().has_value());
}

namespace {

constexpr uid_t anotherUser = 65534; // "nobody"

mode_t permissionsOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

bool isOwnRealFolder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// A folder with exactly `mode`, owned by `owner` (this user when unset).
QString folderWithMode(const QString& path, mode_t mode, std::optional<uid_t> owner = std::nullopt)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
    if (owner && ::chown(QFile::encodeName(path).constData(), *owner, *owner) != 0)
        ADD_FAILURE() << "could not give " << path.toStdString() << " to another user";
    return path;
}

// Sets an environment variable for one scope, restoring it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

}

// Temporary files go to a folder only the user can reach. Without a root: the runtime
// folder's "kestovan", else the caches', else a new randomly named one in the shared
// temporary folder; a folder of another user's, one others may write, or a link is never used
// nor changed.
TEST(Paths, TheTemporaryFolderIsOneOnlyTheUserCanReach)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user's takes root";
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString elsewhere = folderWithMode(scratch.filePath("elsewhere"), 0755);
    enum Chosen { runtime, cache, random };
    const struct {
        const char* what;
        std::function<void(const QString& runtime, const QString& cache)> prepare;
        Chosen chosen;
    } cases[] = {
        {"a private runtime folder", [](const QString& r, const QString&) { folderWithMode(r, 0700); }, runtime},
        {"our runtime folder made before, too open", [](const QString& r, const QString&) {
             folderWithMode(r, 0700);
             folderWithMode(r + "/kestovan", 0777);
         }, runtime},
        {"a runtime folder of another user's", [](const QString& r, const QString&) { folderWithMode(r, 0700, anotherUser); }, cache},
        {"a runtime folder others may write", [](const QString& r, const QString&) { folderWithMode(r, 01777); }, cache},
        {"another user's folder at the name", [](const QString& r, const QString&) {
             folderWithMode(r, 0700);
             folderWithMode(r + "/kestovan", 0777, anotherUser);
         }, cache},
        {"a link at the name", [&elsewhere](const QString& r, const QString&) {
             folderWithMode(r, 0700);
             QFile::link(elsewhere, r + "/kestovan");
         }, cache},
        {"no runtime folder", [](const QString&, const QString&) {}, cache},
        {"neither folder the user's alone", [](const QString& r, const QString& c) {
             folderWithMode(r, 0777);
             folderWithMode(c, 0755, anotherUser);
         }, random},
        {"another user's caches at the name", [](const QString&, const QString& c) {
             folderWithMode(c, 0700);
             folderWithMode(c + "/Kestovan", 0777, anotherUser);
         }, random},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString base = folderWithMode(scratch.filePath(QString::number(++n)), 0755);
        const QString runtimeBase = base + "/runtime";
        const QString cacheBase = base + "/cache";
        const QString shared = folderWithMode(base + "/tmp", 01777);
        c.prepare(runtimeBase, cacheBase);
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtimeBase);
        const ScopedVariable cacheVariable("XDG_CACHE_HOME", cacheBase);
        const ScopedVariable sharedVariable("TMPDIR", shared);
        Paths::setRoot(QString());

        const QString temporary = Paths::temporary();
        switch (c.chosen) {
        case runtime: EXPECT_EQ(temporary, runtimeBase + "/kestovan"); break;
        case cache: EXPECT_EQ(temporary, cacheBase + "/Kestovan/Temporary"); break;
        case random:
            EXPECT_EQ(QFileInfo(temporary).absolutePath(), shared);
            EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith("kestovan-")) << temporary.toStdString();
            EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1) << "one new folder, nothing else";
            break;
        }
        EXPECT_TRUE(isOwnRealFolder(temporary)) << temporary.toStdString();
        EXPECT_EQ(permissionsOf(temporary), 0700u);
        EXPECT_EQ(Paths::temporary(), temporary) << "kept while it passes the checks";
    }
    Paths::setRoot(QString());
    EXPECT_EQ(permissionsOf(elsewhere), 0755u) << "a link's target is never changed";
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

// Under a root (tests, the sample run) the folder is made with a random name in the root's
// shared temporary folder, and another is made when the one chosen is no longer the user's.
TEST(Paths, UnderARootTheTemporaryFolderIsANewPrivateOne)
{
    TemporaryHome home;
    const QString shared = home.root() + "/private/tmp";
    const QString temporary = Paths::temporary();
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), shared);
    EXPECT_TRUE(isOwnRealFolder(temporary));
    EXPECT_EQ(permissionsOf(temporary), 0700u);

    if (::geteuid() != 0)
        return;
    ::chown(QFile::encodeName(temporary).constData(), anotherUser, anotherUser);
    const QString next = Paths::temporary();
    EXPECT_NE(next, temporary);
    EXPECT_TRUE(isOwnRealFolder(next));
    EXPECT_EQ(permissionsOf(next), 0700u);
    EXPECT_EQ(permissionsOf(temporary), 0700u) << "another user's folder is left as it is";
}
