#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t accessModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The usual umask, under which a file made without care is readable by everyone.
class UsualUmask {
public:
    UsualUmask() : m_previous(::umask(022)) {}
    ~UsualUmask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

}

// Whatever the umask, each writer of what the user wrote or received makes its file 0600 and
// the folders it makes 0700; an older file of a wider mode is narrowed. (Only preferences kept
// elsewhere through a link keep the mode their owner set there.)
TEST(PrivateFiles, EveryWriterMakesFilesOnlyTheUserCanRead)
{
    const UsualUmask umask;
    TemporaryHome home;
    const QString base = home.root() + "/Users/me/Library";
    const struct {
        const char* writer;
        std::function<QString()> write; // the file written
        int createdFolders;             // how many folders above the file it made
    } cases[] = {
        {"the preferences", [&] {
             const QString path = base + "/Preferences/Fresh/Deeper/com.kestovan.app.json";
             UserDefaults defaults(path);
             defaults.setValue("notes", "what the user wrote");
             defaults.flush();
             return path;
         }, 2},
        {"the preferences over an older, wider file", [&] {
             const QString path = home.writeFile(base + "/Preferences/Older/com.kestovan.app.json", "{\"old\":1}");
             ::chmod(QFile::encodeName(path).constData(), 0644);
             UserDefaults defaults(path);
             defaults.setValue("notes", "what the user wrote");
             defaults.flush();
             EXPECT_TRUE(bytesOf(path).contains("what the user wrote"));
             return path;
         }, 0},
        {"a private replacement", [&] {
             const QString path = base + "/Application Support/Kestovan/Fresh/Stores/ConversationLog.json";
             EXPECT_FALSE(FileReplacement::replacePrivate(path, "{}"));
             return path;
         }, 2},
        {"a private replacement of an older, wider file", [&] {
             const QString path = home.writeFile(base + "/Older/RecentConversations.json", "{\"old\":1}");
             ::chmod(QFile::encodeName(path).constData(), 0644);
             EXPECT_FALSE(FileReplacement::replacePrivate(path, "{}"));
             EXPECT_EQ(bytesOf(path), "{}");
             return path;
         }, 0},
        {"a new file made exclusively", [&] {
             const QString path = Paths::join(Paths::temporary(), "voice_message.m4a");
             EXPECT_EQ(PrivateFiles::createNew(path), 0);
             return path;
         }, 1},
        {"a new file with a random name", [&] { return PrivateFiles::createUnique(Paths::temporary(), "copy.", ".part").value_or(QString()); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const QString path = c.write();
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_EQ(accessModeOf(path), 0600u);
        QString folder = QFileInfo(path).absolutePath();
        for (int i = 0; i < c.createdFolders; ++i, folder = QFileInfo(folder).absolutePath())
            EXPECT_EQ(accessModeOf(folder), 0700u) << folder.toStdString();
    }

    // A folder that is not the program's keeps its mode: it may be shared on purpose.
    const QString shared = home.root() + "/shared";
    ASSERT_TRUE(QDir().mkpath(shared));
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    EXPECT_FALSE(FileReplacement::replacePrivate(shared + "/file", "x"));
    EXPECT_EQ(accessModeOf(shared + "/file"), 0600u);
    EXPECT_EQ(accessModeOf(shared), 01777u);
}

// A new file is never an existing one nor made through a link: a planted link's target is
// left as it was.
TEST(PrivateFiles, NewFilesAreNeverMadeOverAFileOrThroughALink)
{
    TemporaryHome home;
    const QString target = home.writeFile("victim", "untouched");
    ::chmod(QFile::encodeName(target).constData(), 0644);
    const QString folder = Paths::temporary();
    const QString link = Paths::join(folder, "planted");
    ASSERT_TRUE(QFile::link(target, link));
    const QString dangling = Paths::join(folder, "dangling");
    ASSERT_TRUE(QFile::link(home.root() + "/nothing-yet", dangling));
    const QString existing = home.writeFile(Paths::join(folder, "existing"), "kept");

    EXPECT_EQ(PrivateFiles::createNew(link), EEXIST);
    EXPECT_EQ(PrivateFiles::createNew(dangling), EEXIST);
    EXPECT_FALSE(QFileInfo::exists(home.root() + "/nothing-yet")) << "a dangling link makes nothing at its target";
    EXPECT_EQ(PrivateFiles::createNew(existing), EEXIST);
    EXPECT_EQ(PrivateFiles::createNew("relative/name"), EINVAL) << "never wherever the working folder is";
    EXPECT_EQ(bytesOf(target), "untouched");
    EXPECT_EQ(accessModeOf(target), 0644u);
    EXPECT_EQ(bytesOf(existing), "kept");

    const auto first = PrivateFiles::createUnique(folder, "copy.", ".part");
    const auto second = PrivateFiles::createUnique(folder, "copy.", ".part");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith("copy.") && first->endsWith(".part")) << first->toStdString();
    EXPECT_FALSE(PrivateFiles::createUnique(QString(), "copy.", ".part"));
}
