#include "Paths/Paths.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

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

// The folder's name in a shared temporary folder: the same at every start.
QString ownName(int n = 1)
{
    const QString stem = QStringLiteral("kestovan-temporary-%1").arg(::geteuid());
    return n == 1 ? stem : stem + u'-' + QString::number(n);
}

// The names in `folder`, one text, so that a failure prints them.
std::string entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden).join(u' ').toStdString();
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
// folder's "kestovan", else the caches', else the user's own name in the shared temporary
// folder; a folder of another user's, one others may write, or a link is never used
// nor changed.
TEST(Paths, TheTemporaryFolderIsOneOnlyTheUserCanReach)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user's takes root";
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString elsewhere = folderWithMode(scratch.filePath("elsewhere"), 0755);
    enum Chosen { runtime, cache, shared };
    const struct {
        const char* what;
        std::function<void(const QString& runtime, const QString& cache)> prepare;
        Chosen chosen;
    } cases[] = {
        {"a private runtime folder", [](const QString& r, const QString&) { folderWithMode(r, 0700); }, runtime},
        {"our runtime folder made before, too open, is passed over as it is", [](const QString& r, const QString&) {
             folderWithMode(r, 0700);
             folderWithMode(r + "/kestovan", 0777);
         }, cache},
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
         }, shared},
        {"another user's caches at the name", [](const QString&, const QString& c) {
             folderWithMode(c, 0700);
             folderWithMode(c + "/Kestovan", 0777, anotherUser);
         }, shared},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString base = folderWithMode(scratch.filePath(QString::number(++n)), 0755);
        const QString runtimeBase = base + "/runtime";
        const QString cacheBase = base + "/cache";
        const QString sharedBase = folderWithMode(base + "/tmp", 01777);
        c.prepare(runtimeBase, cacheBase);
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtimeBase);
        const ScopedVariable cacheVariable("XDG_CACHE_HOME", cacheBase);
        const ScopedVariable sharedVariable("TMPDIR", sharedBase);
        Paths::setRoot(QString());

        const QString temporary = Paths::temporary();
        switch (c.chosen) {
        case runtime: EXPECT_EQ(temporary, runtimeBase + "/kestovan"); break;
        case cache: EXPECT_EQ(temporary, cacheBase + "/Kestovan/Temporary"); break;
        case shared:
            EXPECT_EQ(temporary.toStdString(), (sharedBase + "/" + ownName()).toStdString());
            EXPECT_EQ(QDir(sharedBase).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1) << "one new folder, nothing else";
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

// Under a root (tests, the sample run) the folder is the user's own name in the root's shared
// temporary folder, and another is chosen when the one chosen is no longer the user's.
TEST(Paths, UnderARootTheTemporaryFolderIsAPrivateOneInTheRootsSharedFolder)
{
    TemporaryHome home;
    const QString shared = home.root() + "/private/tmp";
    const QString temporary = Paths::temporary();
    EXPECT_EQ(temporary.toStdString(), (shared + "/" + ownName()).toStdString());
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

// Every start chooses its folder afresh (a new root, like a new process, forgets the one
// chosen before). With no runtime folder and caches others may write, and under a root, ten
// starts find the same folder again: the shared temporary folder holds one, not ten.
TEST(Paths, TenStartsLeaveOneTemporaryFolder)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString sharedBase = folderWithMode(scratch.filePath("tmp"), 01777);
    const QString openCaches = folderWithMode(scratch.filePath("cache"), 0777);
    const QString rootFolder = folderWithMode(scratch.filePath("root"), 0700);
    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", QString());
    const ScopedVariable cacheVariable("XDG_CACHE_HOME", openCaches);
    const ScopedVariable sharedVariable("TMPDIR", sharedBase);
    const struct {
        const char* what;
        QString root;
        QString shared;
    } cases[] = {
        {"no runtime folder, caches others may write", QString(), sharedBase},
        {"under a root", rootFolder, rootFolder + "/private/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList chosen;
        for (int start = 0; start < 10; ++start) {
            Paths::setRoot(c.root);
            chosen.append(Paths::temporary());
        }
        chosen.removeDuplicates();
        EXPECT_EQ(chosen.join(u' ').toStdString(), (c.shared + "/" + ownName()).toStdString());
        EXPECT_EQ(entriesOf(c.shared), ownName().toStdString());
        EXPECT_EQ(permissionsOf(chosen.value(0)), 0700u);
    }
    Paths::setRoot(QString());
    EXPECT_EQ(entriesOf(openCaches), "") << "caches others may write are not used";
}

// The search of the shared temporary folder always ends at the same folder, whatever holds the
// names before it, so twenty starts find one folder (or, with every name taken, none: no folder
// with a random name each time). A folder of the user's that others could write is passed over
// and left as it is (never narrowed and adopted with what others put in it); one only the user
// may write is used.
TEST(Paths, TheSharedTemporaryFolderIsTheSameStableOneAtEveryStart)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const bool asRoot = ::geteuid() == 0;
    const auto linkElsewhere = [](const QString& name, const QString& elsewhere, std::optional<uid_t> owner = std::nullopt) {
        QFile::link(elsewhere, name);
        if (owner && ::lchown(QFile::encodeName(name).constData(), *owner, *owner) != 0)
            ADD_FAILURE() << "could not give the link " << name.toStdString() << " away";
    };
    const struct {
        const char* what;
        // Fills the names of the shared folder `t`; `e` is a folder elsewhere.
        std::function<void(const QString& t, const QString& e)> plant;
        // The name chosen (0: none).
        int chosen;
        bool needsRoot = false;
    } cases[] = {
        {"the first eight names links", [&](const QString& t, const QString& e) {
             for (int n = 1; n <= 8; ++n)
                 linkElsewhere(t + "/" + ownName(n), e);
         }, 9},
        {"the first eight names other users' folders", [](const QString& t, const QString&) {
             for (int n = 1; n <= 8; ++n)
                 folderWithMode(t + "/" + ownName(n), 0700, anotherUser);
         }, 9, true},
        {"the user's own folder that others may write, another user's link in it", [&](const QString& t, const QString& e) {
             folderWithMode(t + "/" + ownName(), 0777);
             linkElsewhere(t + "/" + ownName() + "/planted", e, anotherUser);
         }, 2, true},
        {"the user's own folder that others may write", [](const QString& t, const QString&) { folderWithMode(t + "/" + ownName(), 0777); }, 2},
        {"the user's own private folder still holding another user's link", [&](const QString& t, const QString& e) {
             folderWithMode(t + "/" + ownName(), 0700);
             linkElsewhere(t + "/" + ownName() + "/planted", e, anotherUser);
         }, 2, true},
        {"the user's own private folder holding the user's files", [](const QString& t, const QString&) {
             QFile(folderWithMode(t + "/" + ownName(), 0700) + "/sound.wav").open(QIODevice::WriteOnly);
         }, 1},
        {"the user's own folder that the group may write", [](const QString& t, const QString&) { folderWithMode(t + "/" + ownName(), 0770); }, 2},
        {"the user's own folder only the user may write", [](const QString& t, const QString&) { folderWithMode(t + "/" + ownName(), 0755); }, 1},
        {"every name taken", [&](const QString& t, const QString& e) {
             for (int n = 1; n <= 64; ++n)
                 linkElsewhere(t + "/" + ownName(n), e);
         }, 0},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !asRoot)
            continue;
        const QString base = folderWithMode(scratch.filePath(QString::number(++index)), 0700);
        const QString root = folderWithMode(base + "/root", 0700);
        const QString shared = folderWithMode(root + "/private/tmp", 01777);
        const QString elsewhere = folderWithMode(base + "/elsewhere", 0755);
        c.plant(shared, elsewhere);
        const QStringList before = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        const QString ownFirst = shared + "/" + ownName();
        const mode_t ownFirstMode = permissionsOf(ownFirst);

        QStringList chosen;
        for (int start = 0; start < 20; ++start) {
            Paths::setRoot(root);
            chosen.append(Paths::temporary());
        }
        chosen.removeDuplicates();
        const QString expected = c.chosen == 0 ? QString() : shared + "/" + ownName(c.chosen);
        EXPECT_EQ(chosen.join(u' ').toStdString(), expected.toStdString()) << "one folder for every start";
        QStringList after = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        after.removeOne(ownName(c.chosen));
        QStringList beforeWithout = before;
        beforeWithout.removeOne(ownName(c.chosen));
        EXPECT_EQ(after.join(u' ').toStdString(), beforeWithout.join(u' ').toStdString()) << "nothing else made";
        if (c.chosen != 0) {
            EXPECT_TRUE(isOwnRealFolder(expected));
            EXPECT_EQ(permissionsOf(expected), 0700u);
        }
        if (c.chosen > 1 && isOwnRealFolder(ownFirst)) {
            EXPECT_EQ(permissionsOf(ownFirst), ownFirstMode) << "a folder passed over is left as it is";
        }
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing made where a link points";
        EXPECT_EQ(permissionsOf(elsewhere), 0755u);
    }
    Paths::setRoot(QString());
}

// Under a root, "private" and "tmp" are the program's own folders and the shared one's name is
// the user's own: a link at any of them is never followed, and what it points at is unchanged.
TEST(Paths, ALinkOnTheWayToTheTemporaryFolderIsNeverUsed)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const bool asRoot = ::geteuid() == 0;
    const struct {
        const char* what;
        // Plants the link (or folder) under `root`, pointing at `elsewhere`.
        std::function<void(const QString& root, const QString& elsewhere)> plant;
        // The folder chosen, below the root; empty: none.
        QString chosen;
        bool needsRoot = false;
    } cases[] = {
        {"private/tmp a link to a folder elsewhere", [](const QString& r, const QString& e) {
             folderWithMode(r + "/private", 0700);
             QFile::link(e, r + "/private/tmp");
         }, QString()},
        {"private a link to a folder elsewhere", [](const QString& r, const QString& e) {
             folderWithMode(e + "/tmp", 01777);
             QFile::link(e, r + "/private");
         }, QString()},
        {"the folder's name a link to a folder elsewhere", [](const QString& r, const QString& e) {
             folderWithMode(r + "/private/tmp", 01777);
             QFile::link(e, r + "/private/tmp/" + ownName());
         }, "/private/tmp/" + ownName(2)},
        {"the folder's name a link to nowhere", [](const QString& r, const QString& e) {
             folderWithMode(r + "/private/tmp", 01777);
             QFile::link(e + "/missing", r + "/private/tmp/" + ownName());
         }, "/private/tmp/" + ownName(2)},
        {"the folder's name another user's folder", [](const QString& r, const QString&) {
             folderWithMode(r + "/private/tmp", 01777);
             folderWithMode(r + "/private/tmp/" + ownName(), 0777, anotherUser);
         }, "/private/tmp/" + ownName(2), true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !asRoot)
            continue;
        const QString base = folderWithMode(scratch.filePath(QString::number(++n)), 0700);
        const QString root = folderWithMode(base + "/root", 0700);
        const QString elsewhere = folderWithMode(base + "/elsewhere", 0755);
        c.plant(root, elsewhere);
        const std::string elsewhereBefore = entriesOf(elsewhere);
        const mode_t elsewhereMode = permissionsOf(elsewhere);
        Paths::setRoot(root);

        const QString temporary = Paths::temporary();
        EXPECT_EQ(temporary.toStdString(), c.chosen.isEmpty() ? std::string() : (root + c.chosen).toStdString());
        if (!temporary.isEmpty()) {
            EXPECT_TRUE(isOwnRealFolder(temporary));
            EXPECT_EQ(permissionsOf(temporary), 0700u);
        }
        EXPECT_EQ(entriesOf(elsewhere), elsewhereBefore) << "nothing made where a link points";
        EXPECT_EQ(permissionsOf(elsewhere), elsewhereMode);
        if (c.needsRoot) {
            EXPECT_EQ(permissionsOf(root + "/private/tmp/" + ownName()), 0777u) << "another user's folder is left as it is";
        } else if (c.chosen.isEmpty()) {
            EXPECT_TRUE(QFileInfo(root + "/private/tmp").isSymLink() || QFileInfo(root + "/private").isSymLink());
        } else {
            EXPECT_TRUE(QFileInfo(root + "/private/tmp/" + ownName()).isSymLink()) << "the link is left as it is";
        }

        // A folder chosen before and replaced by a link since is not used again either.
        if (!temporary.isEmpty()) {
            ASSERT_TRUE(QDir(temporary).removeRecursively());
            ASSERT_TRUE(QFile::link(elsewhere, temporary));
            const QString next = Paths::temporary();
            EXPECT_NE(next.toStdString(), temporary.toStdString());
            EXPECT_TRUE(isOwnRealFolder(next)) << next.toStdString();
            EXPECT_EQ(entriesOf(elsewhere), elsewhereBefore);
            EXPECT_EQ(permissionsOf(elsewhere), elsewhereMode);
        }
    }
    Paths::setRoot(QString());
}

namespace {

// The lines of the files log ("com.kestovan.app.Files") said while it is in scope, from any thread.
class FilesLog {
public:
    FilesLog() { m_previous = qInstallMessageHandler(&FilesLog::handle); }
    ~FilesLog() { qInstallMessageHandler(m_previous); }
    FilesLog(const FilesLog&) = delete;
    FilesLog& operator=(const FilesLog&) = delete;

    // The lines that name `folder` (as a whole path, not a folder in it), one text.
    std::string linesNaming(const QString& folder) const
    {
        const std::lock_guard lock(s_mutex);
        QStringList found;
        for (const QString& line : s_lines) {
            for (qsizetype at = line.indexOf(folder); at >= 0; at = line.indexOf(folder, at + 1)) {
                const qsizetype after = at + folder.size();
                if (after >= line.size() || line.at(after) != u'/') {
                    found.append(line);
                    break;
                }
            }
        }
        return found.join(u'\n').toStdString();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (QByteArray(context.category ? context.category : "") == "com.kestovan.app.Files") {
            const std::lock_guard lock(s_mutex);
            s_lines.append(message);
        }
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

}

// Temporary files never go into a folder someone else owns or may write, nor through one on the
// way, and a folder of the user's that others could write is passed over as it is, with what
// others put in it; each refusal is said in the log with the folder it concerns and why.
TEST(Paths, TemporaryFilesNeverGoWhereOthersOwnOrMayWrite)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const bool asRoot = ::geteuid() == 0;
    const FilesLog log;
    // Another user's file in `folder`, or the user's own where there is no other user to be.
    const auto othersFile = [](const QString& folder) {
        const QString path = folder + "/planted";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("theirs") != 6)
            ADD_FAILURE() << "could not plant " << path.toStdString();
        file.close();
        if (::chown(QFile::encodeName(path).constData(), anotherUser, anotherUser) != 0)
            ADD_FAILURE() << "could not give " << path.toStdString() << " away";
    };
    const struct {
        const char* what;
        // Whether a root is set; without one the runtime and caches folders are `r` and `c`.
        bool underRoot;
        // Plants under the root (or in the runtime and caches folders); `e` is a folder elsewhere.
        std::function<void(const QString& root, const QString& r, const QString& c, const QString& e)> plant;
        // The folder the log must blame, below the scratch case folder.
        QString blamed;
        // What the log says of it.
        const char* why;
        // The folder chosen, below the scratch case folder; empty: none.
        QString chosen;
        bool needsRoot = true;
    } cases[] = {
        {"another user's private/tmp others may write", true, [](const QString& root, const QString&, const QString&, const QString&) {
             folderWithMode(root + "/private", 0700);
             folderWithMode(root + "/private/tmp", 0757, anotherUser);
         }, "/root/private/tmp", "another user's folder", QString()},
        {"another user's sticky private/tmp", true, [](const QString& root, const QString&, const QString&, const QString&) {
             folderWithMode(root + "/private", 0700);
             folderWithMode(root + "/private/tmp", 01777, anotherUser);
         }, "/root/private/tmp", "another user's folder", QString()},
        {"another user's private", true, [](const QString& root, const QString&, const QString&, const QString&) {
             folderWithMode(root + "/private", 0755, anotherUser);
             folderWithMode(root + "/private/tmp", 01777);
         }, "/root/private", "another user's folder", QString()},
        {"the user's own private/tmp that others may write, not sticky", true, [](const QString& root, const QString&, const QString&, const QString&) {
             folderWithMode(root + "/private/tmp", 0757);
         }, "/root/private/tmp", "a folder others may write that is not sticky", QString(), false},
        {"the shared folder's name a link", true, [](const QString& root, const QString&, const QString&, const QString& e) {
             folderWithMode(root + "/private/tmp", 01777);
             QFile::link(e, root + "/private/tmp/" + ownName());
         }, "/root/private/tmp/" + ownName(), "a link", "/root/private/tmp/" + ownName(2), false},
        {"the user's own folder at the shared name that others may write, another user's file in it", true,
         [&](const QString& root, const QString&, const QString&, const QString&) {
             folderWithMode(root + "/private/tmp", 01777);
             othersFile(folderWithMode(root + "/private/tmp/" + ownName(), 0777));
         }, "/root/private/tmp/" + ownName(), "a folder others may write", "/root/private/tmp/" + ownName(2)},
        {"the user's own runtime folder others may write, another user's file in it", false,
         [&](const QString&, const QString& r, const QString&, const QString&) {
             folderWithMode(r, 0700);
             othersFile(folderWithMode(r + "/kestovan", 0777));
         }, "/runtime/kestovan", "a folder others may write", "/cache/Kestovan/Temporary"},
        {"the user's own private runtime folder still holding another user's file", false,
         [&](const QString&, const QString& r, const QString&, const QString&) {
             folderWithMode(r, 0700);
             othersFile(folderWithMode(r + "/kestovan", 0700));
         }, "/runtime/kestovan", "a folder holding another user's file", "/cache/Kestovan/Temporary"},
        {"the user's own caches' folder others may write, another user's file in it", false,
         [&](const QString&, const QString&, const QString& c, const QString&) {
             othersFile(folderWithMode(c + "/Kestovan/Temporary", 0777));
         }, "/cache/Kestovan/Temporary", "a folder others may write", "/tmp/" + ownName()},
        {"the runtime folder's name a link", false, [](const QString&, const QString& r, const QString&, const QString& e) {
             folderWithMode(r, 0700);
             QFile::link(e, r + "/kestovan");
         }, "/runtime/kestovan", "a link", "/cache/Kestovan/Temporary", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !asRoot)
            continue;
        const QString base = folderWithMode(scratch.filePath(QString::number(++n)), 0755);
        const QString root = folderWithMode(base + "/root", 0700);
        const QString runtimeBase = base + "/runtime";
        const QString cacheBase = folderWithMode(base + "/cache", 0700);
        const QString sharedBase = folderWithMode(base + "/tmp", 01777);
        const QString elsewhere = folderWithMode(base + "/elsewhere", 0755);
        c.plant(root, runtimeBase, cacheBase, elsewhere);
        const QString blamed = base + c.blamed;
        const std::string blamedBefore = entriesOf(blamed);
        const mode_t blamedMode = permissionsOf(blamed);
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtimeBase);
        const ScopedVariable cacheVariable("XDG_CACHE_HOME", cacheBase);
        const ScopedVariable sharedVariable("TMPDIR", sharedBase);
        Paths::setRoot(c.underRoot ? root : QString());

        const QString temporary = Paths::temporary();
        EXPECT_EQ(temporary.toStdString(), c.chosen.isEmpty() ? std::string() : (base + c.chosen).toStdString());
        if (!temporary.isEmpty()) {
            EXPECT_TRUE(isOwnRealFolder(temporary));
            EXPECT_EQ(permissionsOf(temporary), 0700u);
            EXPECT_EQ(Paths::temporary(), temporary) << "kept while it passes the checks";
        }
        EXPECT_EQ(entriesOf(blamed), blamedBefore) << "nothing made in the folder refused";
        EXPECT_EQ(permissionsOf(blamed), blamedMode) << "the folder refused is left as it is";
        const std::string said = log.linesNaming(blamed);
        EXPECT_NE(said.find(c.why), std::string::npos) << "the log names " << blamed.toStdString() << " and why; it said: " << said;
        EXPECT_EQ(entriesOf(elsewhere), "") << "nothing made where a link points";
        EXPECT_EQ(permissionsOf(elsewhere), 0755u);
    }
    Paths::setRoot(QString());
}
