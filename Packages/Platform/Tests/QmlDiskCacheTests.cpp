// The compiled-view cache, as the program places it before its QML engine exists: a real
// program (the probe) compiles a view from a file, and the test looks at where the compiled form
// went and what became of what was planted at the cache's name.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// Named, so that a build that compiles test files together finds no second definition.
namespace CompiledViewCache {

constexpr uid_t anotherUser = 65534; // "nobody"
constexpr int probeLimitMs = 60 * 1000;

// The defaults describe a path that could not be examined. Owner 0 is also root's number, so
// `exists` has to be checked before the owner means anything.
struct Status {
    bool exists = false;
    bool isLink = false;
    uid_t owner = 0;
    mode_t mode = 0;
};

Status statusOf(const QString& path)
{
    struct stat info {};
    // lstat describes a link itself; stat would follow it, and isLink could never be true.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The mask removes the file type and keeps the permission bits, so modes can be compared
    // directly with values such as 0700.
    return { true, S_ISLNK(info.st_mode), info.st_uid, mode_t(info.st_mode & 07777) };
}

// Missing parents are created too, but only the last folder gets the mode and owner. The mode is
// set by chmod because the umask would take bits away from 0777. Ownership is changed only when it
// differs, so an ordinary user can call this for their own folders.
QString folderWithMode(const QString& path, mode_t mode, uid_t owner = ::geteuid())
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
    if (owner != ::geteuid() && ::chown(QFile::encodeName(path).constData(), owner, owner) != 0)
        ADD_FAILURE() << "could not give " << path.toStdString() << " to another user";
    return path;
}

// A compiled view of someone else's (whatever its owner) in `folder`.
void plantCompiledView(const QString& folder, uid_t owner)
{
    const QString path = folder + "/0123456789abcdef0123456789abcdef01234567.qmlc";
    QFile file(path);
    // 7 is the length of "planted", so a short write is reported as well.
    if (!file.open(QIODevice::WriteOnly) || file.write("planted") != 7)
        ADD_FAILURE() << "could not plant " << path.toStdString();
    file.close();
    if (owner != ::geteuid() && ::chown(QFile::encodeName(path).constData(), owner, owner) != 0)
        ADD_FAILURE() << "could not give " << path.toStdString() << " away";
}

// The names in `folder` with the owner of each, one text, so that a failure prints them.
std::string entriesOf(const QString& folder)
{
    std::string text;
    // System is included so that dangling links are listed, and sorting by name lets two snapshots
    // be compared as plain text. A missing folder gives the same empty text as an empty one.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name))
        text += name.toStdString() + ":" + std::to_string(statusOf(QDir(folder).filePath(name)).owner) + " ";
    return text;
}

// Whether `folder` holds a compiled view and nothing of another user's.
bool holdsOnlyOwnCompiledViews(const QString& folder)
{
    // A foreign entry of any kind fails at once, whatever its name. An empty folder fails as well,
    // since at least one compiled view must be found.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    bool compiled = false;
    for (const QString& name : names) {
        if (statusOf(QDir(folder).filePath(name)).owner != ::geteuid())
            return false;
        compiled = compiled || name.endsWith(".qmlc");
    }
    return compiled;
}

}

using namespace CompiledViewCache;

TEST(QmlDiskCache, CompiledViewsAreKeptOnlyInAFolderCheckedAsTheProgramsOwn)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const bool asRoot = ::geteuid() == 0;
    const struct {
        const char* what;
        // Sets KESTOVAN_ROOT for the probe, which moves the expected caches folder from the home
        // to below that root.
        bool underRoot;
        // Plants in the caches folder `c` (the home's ".cache"); `e` is a folder elsewhere.
        std::function<void(const QString& c, const QString& e)> plant;
        // The folder that must stay as planted, below the caches folder; empty: none.
        QString untouched;
        // Whether the views are kept (in the program's caches folder), and what was at the
        // cache's name set aside beside it.
        bool kept;
        bool setAside;
        // What the log says; empty: nothing.
        const char* said;
        // Giving files to another user takes root, so the cases that do keep the default. Those
        // marked false plant only as the running user.
        bool needsRoot = true;
    } cases[] = {
        {"nothing there yet", false, [](const QString&, const QString&) {}, QString(), true, false, "", false},
        {"under a root, another user's folder at Qt's own place", true, [](const QString& c, const QString&) {
             plantCompiledView(folderWithMode(c + "/Kestovan/qmlcache", 0777, anotherUser), anotherUser);
         }, "/Kestovan/qmlcache", true, false, ""},
        {"another user's folder at the name, a compiled view of theirs in it", false, [](const QString& c, const QString&) {
             plantCompiledView(folderWithMode(c + "/Kestovan/qmlcache", 0777, anotherUser), anotherUser);
         }, QString(), true, true, "another user's folder"},
        {"the user's own folder others may write, another user's view in it", false, [](const QString& c, const QString&) {
             // Both the folder's mode and the file's owner are wrong here, and the log is expected
             // to name the mode. The next case makes the folder private, which leaves the file as
             // the only reason.
             plantCompiledView(folderWithMode(c + "/Kestovan/qmlcache", 0777), anotherUser);
         }, QString(), true, true, "a folder others may write"},
        {"the user's own private folder still holding another user's view", false, [](const QString& c, const QString&) {
             plantCompiledView(folderWithMode(c + "/Kestovan/qmlcache", 0700), anotherUser);
         }, QString(), true, true, "holding another user's file"},
        {"the user's own folder others may write", false, [](const QString& c, const QString&) {
             plantCompiledView(folderWithMode(c + "/Kestovan/qmlcache", 0777), ::geteuid());
         }, QString(), true, true, "a folder others may write", false},
        {"a link at the name", false, [](const QString& c, const QString& e) {
             // The parent has to exist first, because link does not create it. The link then
             // points at the `elsewhere` folder, which is checked at the end of each case.
             folderWithMode(c + "/Kestovan", 0700);
             QFile::link(e, c + "/Kestovan/qmlcache");
         }, QString(), true, true, "a link", false},
        {"the caches folder another user's", false, [](const QString& c, const QString&) {
             folderWithMode(c, 0777, anotherUser);
         }, "", false, false, "compiled views are not kept"},
    };
    const QString view = scratch.filePath("view/View.qml");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(view).absolutePath()));
    {
        QFile file(view);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The property has an expression rather than a plain value, so there is something to
        // compile. All cases share this view, while each has its own home and so its own cache.
        file.write("import QtQuick\nItem { property int answer: 6 * 7 }\n");
    }
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without root, three of the eight cases run; the others are passed over without failing
        // the test.
        if (c.needsRoot && !asRoot)
            continue;
        const QString base = folderWithMode(scratch.filePath(QString::number(++n)), 0755);
        const QString home = folderWithMode(base + "/home", 0700);
        const QString caches = home + "/.cache";
        const QString root = folderWithMode(base + "/root", 0700);
        const QString elsewhere = folderWithMode(base + "/elsewhere", 0755);
        c.plant(caches, elsewhere);
        // Null is what counts here, not empty: QString() means no folder to watch, while an empty
        // text that is not null would name the caches folder itself.
        const QString untouched = c.untouched.isNull() ? QString() : caches + c.untouched;
        // The snapshots have to be taken after planting and before the probe starts, or they would
        // not show what the probe changed.
        const std::string untouchedBefore = untouched.isNull() ? std::string() : entriesOf(untouched);
        const Status untouchedStatus = untouched.isNull() ? Status() : statusOf(untouched);
        // Listing follows a link, so for the link case this describes the empty target folder and
        // is an empty text.
        const std::string plantedBefore = entriesOf(caches + "/Kestovan/qmlcache");

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_CACHE_HOME", caches);
        // These variables could be inherited from whoever runs the tests and would move the cache,
        // turn it off, or filter the log that is read below.
        environment.remove("QML_DISK_CACHE_PATH");
        environment.remove("QML_DISABLE_DISK_CACHE");
        environment.remove("QT_LOGGING_RULES");
        if (c.underRoot)
            environment.insert("KESTOVAN_ROOT", root);
        else
            environment.remove("KESTOVAN_ROOT");
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(QML_DISK_CACHE_PROBE), { view });
        // Also false when the probe could not be started, so a wrong probe path ends the test
        // here.
        ASSERT_TRUE(probe.waitForFinished(probeLimitMs));
        // The log arrives on standard error, while standard output carries the path of the cache
        // folder. QProcess buffers the two separately, so reading one leaves the other intact.
        const std::string said = probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.exitCode(), 0) << said;

        const QString programCaches = c.underRoot ? root + "/Users/me/Library/Caches/Kestovan" : caches + "/Kestovan";
        const QString own = programCaches + "/qmlcache";
        if (c.kept) {
            EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toStdString(), own.toStdString());
            // Whatever was planted, the name must now be a real folder of the user's own with mode
            // exactly 0700.
            const Status status = statusOf(own);
            EXPECT_TRUE(status.exists && !status.isLink && status.owner == ::geteuid()) << own.toStdString();
            EXPECT_EQ(status.mode, 0700u);
            EXPECT_TRUE(holdsOnlyOwnCompiledViews(own)) << entriesOf(own);
        }
        const QStringList asideNames = QDir(programCaches).entryList({ "qmlcache.unreadable-*" }, QDir::AllEntries | QDir::System);
        EXPECT_EQ(asideNames.size(), c.setAside ? 1 : 0) << entriesOf(programCaches);
        // The size is tested again because EXPECT_EQ does not stop the test, and first() needs an
        // entry.
        if (c.setAside && asideNames.size() == 1) {
            // Compares names and owners, so another user's file must still be there and still be
            // theirs after the move.
            EXPECT_EQ(entriesOf(programCaches + "/" + asideNames.first()), plantedBefore) << "what was set aside is as it was planted";
        }
        if (!untouched.isNull()) {
            EXPECT_EQ(entriesOf(untouched), untouchedBefore) << "nothing written in " << untouched.toStdString();
            const Status status = statusOf(untouched);
            EXPECT_EQ(status.mode, untouchedStatus.mode);
            EXPECT_EQ(status.owner, untouchedStatus.owner);
        }
        if (!c.kept) {
            EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toStdString(), "");
            // Not even the parent of the cache folder may be created when views are not kept.
            EXPECT_FALSE(statusOf(caches + "/Kestovan").exists) << "no cache made anywhere";
        }
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(entriesOf(elsewhere), "") << "nothing made where a link points";
        // chmod follows links, so tightening the cache's name without first checking for a link
        // would show up here as a changed mode.
        EXPECT_EQ(statusOf(elsewhere).mode, 0755u);
    }
}
