#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "Files/RegularFile.h"
#include "PrivateFiles/FollowedLinks.h"
#include "PrivateFiles/PrivateFiles.h"
#include "TestSupport/PlantedLinks.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <grp.h>

namespace {

// What the other user's file holds: a preferences file a reader would take in.
const QByteArray othersPreferences = "{\n    \"panel.designMode\": \"theirs\"\n}\n";

struct StoreWriter {
    const char* name;
    // Opens the file at `path` as the program does: whether anything of the other user's shows.
    std::function<bool(const QString& path)> readsTheirs;
    // Writes something holding "written now" at `path`; whether it says it did.
    std::function<bool(const QString& path)> write;
};

std::vector<StoreWriter> storeWriters()
{
    return {
        { "the preferences",
          [](const QString& path) { return UserDefaults(path).stringValue("panel.designMode").has_value(); },
          [](const QString& path) {
              UserDefaults preferences(path);
              preferences.setValue("mark", QStringLiteral("written now"));
              preferences.flush();
              return !preferences.saveProblem().isProblem();
          } },
        { "a replacement keeping the mode",
          [](const QString& path) { return RegularFile::readAllAsWritten(path, 4096, PrivateFiles::LinkInPlace::followOwn).has_value(); },
          [](const QString& path) { return !FileReplacement::replace(path, "{\"mark\": \"written now\"}"); } },
        { "a private replacement",
          [](const QString& path) { return RegularFile::readAllAsWritten(path, 4096, PrivateFiles::LinkInPlace::setAside).has_value(); },
          [](const QString& path) { return !FileReplacement::replacePrivate(path, "{\"mark\": \"written now\"}"); } },
    };
}

mode_t modeHere(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

uid_t ownerHere(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}

// Another user's regular file (no link) where the program keeps a file of its own, in a folder
// of the user's that others may or may not write: the writer never replaces it, so nothing of it
// is read either (the preferences stay the defaults, not the other user's design mode). The
// write fails, the file keeps its bytes, mode, owner, inode and time, and nothing is added
// beside it.
TEST(OthersFiles, AnotherUsersFileAtTheNameIsNeitherReadNorReplaced)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    struct Place {
        const char* folder;
        mode_t mode;
    };
    for (const StoreWriter& writer : storeWriters()) {
        for (const Place& place : { Place { "/Users/me/Library/Preferences", 0755 }, Place { "/Users/me/Library/Application Support/Kestovan", 0757 },
                                    Place { "/Users/me/Library/Application Support/Kestovan", 0700 } }) {
            SCOPED_TRACE(std::string(writer.name) + " in " + place.folder + " of mode " + PlantedLinks::modeName(place.mode));
            TemporaryHome home;
            const QString folder = home.root() + place.folder;
            const QString path = folder + "/store.json";
            ASSERT_TRUE(PlantedLinks::makeFile(path, othersPreferences, PlantedLinks::otherUser));
            ASSERT_TRUE(PlantedLinks::makeFolder(folder, ::geteuid(), place.mode));
            const PlantedLinks::Snapshot before({ path });

            EXPECT_EQ(RegularFile::openAsWritten(path, 4096, PrivateFiles::LinkInPlace::followOwn).outcome(), RegularFile::Outcome::notOwn);
            EXPECT_FALSE(writer.readsTheirs(path)) << "another user's file was read as the program's own";
            EXPECT_FALSE(writer.write(path)) << "the write said it replaced another user's file";
            EXPECT_TRUE(before.unchanged());
            EXPECT_EQ(namesIn(folder), QStringList { "store.json" });
        }
    }
}

// Another user's folder, which anyone (sticky, as /tmp) or others may write, where the program
// keeps its files. Nothing of the user's goes in it, and nothing in it is read: among the
// program's own folders it is set aside whole (its inode, mode, owner, time and names kept) and
// a fresh 0700 folder of the user's takes the write; in a folder other programs share (the
// preferences' under a root) it is left as it is and the write fails.
TEST(OthersFolders, NothingOfTheUsersGoesInAnotherUsersFolder)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    struct Place {
        const char* folder;
        bool programsOwn;
    };
    const Place places[] = {
        { "/Users/me/Library/Application Support/Kestovan", true },
        { "/Users/me/Library/Application Support/Kestovan/Widgets/usage", true },
        { "/Users/me/Library/Caches/Kestovan", true },
        { "/Users/me/Library/Preferences", false },
        { "/Users/me/.local/share/applications", false },
    };
    for (const StoreWriter& writer : storeWriters()) {
        for (const Place& place : places) {
            for (const mode_t mode : PlantedLinks::othersFolderModes()) {
                SCOPED_TRACE(std::string(writer.name) + " in " + place.folder + " of another user, mode " + PlantedLinks::modeName(mode));
                TemporaryHome home;
                const QString folder = home.root() + place.folder;
                const QString path = folder + "/store.json";
                ASSERT_TRUE(PlantedLinks::makeFile(path, othersPreferences, PlantedLinks::otherUser));
                ASSERT_TRUE(PlantedLinks::makeFolder(folder, PlantedLinks::otherUser, mode));
                const PlantedLinks::Snapshot before({ folder, path });

                EXPECT_FALSE(writer.readsTheirs(path)) << "a file in another user's folder was read";
                EXPECT_EQ(writer.write(path), place.programsOwn);

                if (!place.programsOwn) {
                    EXPECT_TRUE(before.unchanged());
                    EXPECT_TRUE(PlantedLinks::setAside(folder).isEmpty());
                    continue;
                }
                if (!PlantedLinks::expectFolderSetAsideWhole(before, folder, folder, "store.json"))
                    continue;
                EXPECT_EQ(ownerHere(folder), ::geteuid());
                EXPECT_EQ(modeHere(folder), 0700u);
                EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
            }
        }
    }
}

// The same for the folders a writer makes on its way (the tracker's usage folder at its
// start, the caches): another user's folder among the program's is set aside and a fresh one
// made; one in a folder other programs share is left, and making the folder fails.
TEST(OthersFolders, AFolderIsNeverMadeInsideAnotherUsersFolder)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const mode_t mode : PlantedLinks::othersFolderModes()) {
        SCOPED_TRACE(PlantedLinks::modeName(mode));
        TemporaryHome home;
        const QString program = home.root() + "/Users/me/Library/Application Support/Kestovan";
        const QString autostart = home.root() + "/Users/me/.config/autostart";
        ASSERT_TRUE(PlantedLinks::makeFolder(program, PlantedLinks::otherUser, mode));
        ASSERT_TRUE(PlantedLinks::makeFolder(autostart, PlantedLinks::otherUser, mode));
        const PlantedLinks::Snapshot before({ program, autostart });

        EXPECT_EQ(PrivateFiles::makeFolder(autostart + "/Nested"), EPERM);
        EXPECT_EQ(PrivateFiles::openFolder(autostart, PrivateFiles::FolderWalk::lookOnly).error, ENOENT);
        EXPECT_TRUE(before.unchangedAt(autostart, autostart));

        EXPECT_EQ(PrivateFiles::makeFolder(program + "/Widgets/usage"), 0);
        const QStringList aside = PlantedLinks::setAside(program);
        EXPECT_EQ(aside.size(), 1) << aside.join(u' ').toStdString();
        if (aside.size() != 1)
            continue;
        EXPECT_TRUE(before.unchangedAt(program, QFileInfo(program).dir().filePath(aside.first())));
        EXPECT_EQ(ownerHere(program + "/Widgets/usage"), ::geteuid());
        EXPECT_EQ(modeHere(program), 0700u);
    }
}

// Folders the user made under a umask of 002, which the group may write: when the group is the
// user's alone, nobody else can write in them and the user's files go there as ever (nothing
// set aside, nothing narrowed outside the program's folders); when the group is shared with
// other accounts they are others' to write, and nothing of the user's goes in them.
TEST(OthersFolders, AFolderOnlyTheUsersOwnGroupMayWriteIsTheUsers)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    // Root's group is root's alone on the systems the tests run on; where it is not, the
    // private case has no group to stand on.
    const struct group* rootGroup = ::getgrgid(0);
    if (!rootGroup || (rootGroup->gr_mem && rootGroup->gr_mem[0]))
        GTEST_SKIP() << "root's group has members here";
    struct Place {
        const char* folder;
        bool programsOwn;
    };
    for (const Place& place : { Place { "/Users/me/.local/share/applications", false }, Place { "/Users/me/Library/Application Support/Kestovan", true } }) {
        for (const bool privateGroup : { true, false }) {
            SCOPED_TRACE(std::string(place.folder) + (privateGroup ? ", the user's own group" : ", a group shared with others"));
            TemporaryHome home;
            const QString folder = home.root() + place.folder;
            const QString path = folder + "/store.json";
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), ::geteuid(), privateGroup ? ::getegid() : gid_t(PlantedLinks::otherUser)), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0775), 0);

            const bool written = !FileReplacement::replace(path, "{\"mark\": \"written now\"}");
            EXPECT_EQ(written, privateGroup || place.programsOwn);
            EXPECT_TRUE(PlantedLinks::setAside(folder).isEmpty()) << "the user's own folder was set aside";
            if (privateGroup && !place.programsOwn) {
                EXPECT_EQ(modeHere(folder), 0775u) << "a folder other programs share was narrowed";
            } else if (!privateGroup && !place.programsOwn) {
                EXPECT_FALSE(QFileInfo::exists(path));
            } else if (!privateGroup && place.programsOwn) {
                EXPECT_EQ(modeHere(folder), 0700u) << "the program's own folder stays open to the group";
            }
        }
    }
}
