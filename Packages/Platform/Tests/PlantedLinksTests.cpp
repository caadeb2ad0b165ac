#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "Files/RegularFile.h"
#include "PrivateFiles/FollowedLinks.h"
#include "PrivateFiles/PrivateFiles.h"
#include "SampleSystem/SampleSystem.h"
#include "TestSupport/PlantedLinks.h"
#include "TestSupport/TemporaryHome.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

struct LinkedWriter {
    const char* name;
    // Whether it follows a link it may follow (the preferences do; the private files never).
    bool followsLinks;
    // Writes something holding `mark` to `path`; whether it says it did.
    std::function<bool(const QString& path, const QByteArray& mark)> write;
};

// What the file a link points at holds before: a JSON object a reader would take in.
const QByteArray heldByTarget = "{\n    \"heldByTarget\": \"the user's own, elsewhere\"\n}\n";

std::vector<LinkedWriter> linkedWriters()
{
    return {
        { "the preferences", true, [](const QString& path, const QByteArray& mark) {
             UserDefaults preferences(path);
             preferences.setValue("mark", QString::fromUtf8(mark));
             preferences.flush();
             return !preferences.saveProblem().isProblem();
         } },
        { "a replacement keeping the mode", true, [](const QString& path, const QByteArray& mark) {
             return !FileReplacement::replace(path, "{\"mark\": \"" + mark + "\"}");
         } },
        { "a private replacement", false, [](const QString& path, const QByteArray& mark) {
             return !FileReplacement::replacePrivate(path, "{\"mark\": \"" + mark + "\"}");
         } },
        { "the sample system", false, [](const QString& path, const QByteArray& mark) {
             return SampleSystem::write(path, QJsonObject { { "mark", QString::fromUtf8(mark) } });
         } },
    };
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

}

// A link in a file's place, planted by the user or by another user, in a folder of either, of
// modes others may or may not write: a writer follows it only when the link and the folder are
// the user's own and nobody else may write the folder (the dotfile kept elsewhere). Otherwise
// the file it points at, the user's own, keeps its bytes, mode, owner and time; the link is set
// aside and a fresh file of the user's takes the write. Reading goes the same way: the
// preferences take in what the linked file holds only where they would write it. In the
// program's own folder, which a write narrows to 0700, what counts is the mode it had before;
// one of another user's there is set aside whole, link and all. A folder of another user's, or
// one others may write, outside the program's own is left with the link in it: the write fails.
TEST(PlantedLinks, AFileLinkIsFollowedOnlyWhenTheUsersOwnInAFolderNobodyElseMayWrite)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    struct Holder {
        const char* folder;
        bool programsOwn;
    };
    for (const LinkedWriter& writer : linkedWriters()) {
        for (const Holder& holder : { Holder { "/Users/me/Config", false }, Holder { "/Users/me/Library/Application Support/Kestovan", true } }) {
            for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
                SCOPED_TRACE(std::string(writer.name) + " in " + holder.folder + " over " + c.name());
                TemporaryHome home;
                const QString path = home.root() + holder.folder + "/store.json";
                const QString target = home.root() + "/Users/me/dotfiles/store.json";
                ASSERT_TRUE(PlantedLinks::makeFile(target, heldByTarget, ::geteuid()));
                ASSERT_TRUE(PlantedLinks::plant(c, path, target));
                const PlantedLinks::Snapshot before({ target, QFileInfo(target).absolutePath() });

                if (writer.followsLinks) {
                    // The preferences read the file first: only through a link they would write.
                    const auto read = std::make_unique<UserDefaults>(path);
                    EXPECT_EQ(read->stringValue("heldByTarget").has_value(), c.followed());
                }
                const bool usable = PlantedLinks::filesMayGoIn(c.folderOfOther, c.folderMode);
                EXPECT_EQ(writer.write(path, "written now"), usable || holder.programsOwn);

                if (!usable && !holder.programsOwn) {
                    EXPECT_TRUE(before.unchanged());
                    EXPECT_TRUE(QFileInfo(path).isSymLink());
                    EXPECT_TRUE(PlantedLinks::setAside(path).isEmpty());
                    continue;
                }
                if (c.folderOfOther) {
                    EXPECT_TRUE(before.unchanged());
                    EXPECT_EQ(PlantedLinks::setAside(QFileInfo(path).absolutePath()).size(), 1);
                    EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
                    continue;
                }

                if (writer.followsLinks && c.followed()) {
                    EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the user's own link stays a link";
                    EXPECT_TRUE(bytesOf(target).contains("written now"));
                    EXPECT_EQ(modeOf(target), 0644u) << "the linked file keeps its mode";
                    continue;
                }
                EXPECT_TRUE(before.unchanged());
                EXPECT_EQ(PlantedLinks::setAside(path).size(), 1) << PlantedLinks::setAside(path).join(u' ').toStdString();
                EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
            }
        }
    }
}

// The same for a folder on the way that is a link (the program's own folder, linked into
// another folder): followed only when the link and the folder holding it are the user's and
// nobody else may write that folder. Otherwise nothing in the folder it points at is read,
// written or added; the link is set aside and a fresh folder takes the write, unless the folder
// holding it is another user's or one others may write, where the write fails.
TEST(PlantedLinks, AFolderLinkOnTheWayIsFollowedOnlyWhenTheUsersOwnInAFolderNobodyElseMayWrite)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const LinkedWriter& writer : linkedWriters()) {
        for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
            SCOPED_TRACE(std::string(writer.name) + " under " + c.name());
            TemporaryHome home;
            const QString linkedFolder = home.root() + "/Users/me/Library/Application Support/Kestovan";
            const QString elsewhere = home.root() + "/Volumes/Elsewhere/Kestovan";
            ASSERT_TRUE(PlantedLinks::makeFile(elsewhere + "/store.json", heldByTarget, ::geteuid()));
            ASSERT_TRUE(PlantedLinks::plant(c, linkedFolder, elsewhere));
            const PlantedLinks::Snapshot before({ elsewhere, elsewhere + "/store.json" });
            const QString path = linkedFolder + "/store.json";

            const RegularFile read = RegularFile::openAsWritten(path, 4096, PrivateFiles::LinkInPlace::followOwn);
            EXPECT_EQ(read.isOpen(), c.followed()) << "read only where it would be written";
            // The folder holding the link (Application Support) is shared with other programs:
            // when another user's, or one others may write, nothing goes in it or through it.
            const bool usable = PlantedLinks::filesMayGoIn(c.folderOfOther, c.folderMode);
            EXPECT_EQ(writer.write(path, "written now"), usable);

            if (!usable) {
                EXPECT_TRUE(before.unchanged());
                EXPECT_TRUE(QFileInfo(linkedFolder).isSymLink());
                EXPECT_TRUE(PlantedLinks::setAside(linkedFolder).isEmpty());
                continue;
            }
            if (c.followed()) {
                EXPECT_TRUE(QFileInfo(linkedFolder).isSymLink());
                EXPECT_TRUE(bytesOf(elsewhere + "/store.json").contains("written now"));
                continue;
            }
            EXPECT_TRUE(before.unchanged());
            EXPECT_EQ(PlantedLinks::setAside(linkedFolder).size(), 1);
            EXPECT_TRUE(QFileInfo(linkedFolder).isDir() && !QFileInfo(linkedFolder).isSymLink());
            EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
        }
    }
}

// A link of the user's own, in their own folder, is followed only to a folder or a file of the
// user's: one to another user's folder is set aside as a planted one is, and nothing is made,
// written or removed in that folder (folders made on the way included).
TEST(PlantedLinks, TheUsersOwnLinkIsFollowedOnlyToWhatIsTheUsersOwn)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    TemporaryHome home;
    const QString theirs = home.root() + "/Users/other";
    ASSERT_TRUE(PlantedLinks::makeFile(theirs + "/usage/2026-04-01.json", heldByTarget, PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::makeFolder(theirs + "/usage", PlantedLinks::otherUser, 0755));
    ASSERT_TRUE(PlantedLinks::makeFolder(theirs, PlantedLinks::otherUser, 0755));
    const PlantedLinks::Case own { false, false, 0755 };
    const QString widgets = home.root() + "/Users/me/Library/Application Support/Kestovan/Widgets";
    ASSERT_TRUE(PlantedLinks::plant(own, widgets, theirs));
    const PlantedLinks::Snapshot before({ theirs, theirs + "/usage", theirs + "/usage/2026-04-01.json" });

    EXPECT_EQ(RegularFile::openAsWritten(widgets + "/usage/2026-04-01.json", 4096, PrivateFiles::LinkInPlace::setAside).outcome(),
              RegularFile::Outcome::missing);
    EXPECT_EQ(PrivateFiles::removeOwnFile(widgets + "/usage/2026-04-01.json"), ENOENT);
    EXPECT_EQ(PrivateFiles::makeFolder(widgets + "/usage/Deeper"), 0);
    EXPECT_FALSE(FileReplacement::replacePrivate(widgets + "/usage/2026-04-01.json", "{}"));
    EXPECT_TRUE(before.unchanged());
    EXPECT_EQ(PlantedLinks::setAside(widgets).size(), 1);
    EXPECT_EQ(PlantedLinks::ownFileBytes(widgets + "/usage/2026-04-01.json"), QByteArray("{}"));

    // A file link of the user's to another user's file: never followed, even by a writer that
    // follows the user's own links.
    const QString entry = home.root() + "/Users/me/.config/autostart/kestovan.desktop";
    ASSERT_TRUE(PlantedLinks::makeFile(theirs + "/.bashrc", "their shell\n", PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::plant(own, entry, theirs + "/.bashrc"));
    const PlantedLinks::Snapshot bashrc({ theirs + "/.bashrc" });
    EXPECT_TRUE(PrivateFiles::mayFollowLink(entry)) << "the link itself may be followed, not to another user's file";
    EXPECT_FALSE(FileReplacement::replace(entry, "[Desktop Entry]\n"));
    EXPECT_TRUE(bashrc.unchanged());
    EXPECT_EQ(PlantedLinks::ownFileBytes(entry), QByteArray("[Desktop Entry]\n"));
}

// A link that may not be followed in a folder other programs share (the configuration folder
// itself, planted by another user) is not the program's to rename: it is left, nothing is
// written through it, and the write fails. In the program's own folders it is set aside.
TEST(PlantedLinks, ALinkInAFolderOtherProgramsShareIsLeftAndTheWriteFails)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    TemporaryHome home;
    const QString config = home.root() + "/Users/me/.config";
    const QString theirs = home.root() + "/Users/other/.config";
    ASSERT_TRUE(PlantedLinks::makeFile(theirs + "/autostart/kestovan.desktop", heldByTarget, PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::makeFolder(theirs, PlantedLinks::otherUser, 0755));
    ASSERT_TRUE(PlantedLinks::plant({ true, false, 0755 }, config, theirs));
    const PlantedLinks::Snapshot before({ theirs, theirs + "/autostart", theirs + "/autostart/kestovan.desktop" });

    const FileReplacement::Failure failure = FileReplacement::replace(config + "/autostart/kestovan.desktop", "[Desktop Entry]\n");
    EXPECT_EQ(failure.error, EPERM);
    EXPECT_EQ(PrivateFiles::makeFolder(config + "/autostart"), EPERM);
    EXPECT_TRUE(before.unchanged());
    EXPECT_TRUE(QFileInfo(config).isSymLink());
    EXPECT_TRUE(PlantedLinks::setAside(config).isEmpty());
}

// Removing goes where writing goes, and removes only the user's own regular files: never a
// link's target, another user's file, nor a file reached through a link that may not be followed.
TEST(PlantedLinks, OnlyTheUsersOwnRegularFilesAreRemoved)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    TemporaryHome home;
    const QString folder = home.root() + "/Users/me/usage";
    const QString target = home.root() + "/Users/me/kept.json";
    ASSERT_TRUE(PlantedLinks::makeFile(target, heldByTarget, ::geteuid()));
    ASSERT_TRUE(PlantedLinks::makeFile(folder + "/theirs.json", heldByTarget, PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::makeFile(folder + "/mine.json", heldByTarget, ::geteuid()));
    ASSERT_TRUE(PlantedLinks::plant({ true, false, 0755 }, folder + "/planted.json", target));
    const PlantedLinks::Snapshot before({ target, folder + "/theirs.json", folder + "/planted.json" });

    EXPECT_EQ(PrivateFiles::removeOwnFile(folder + "/theirs.json"), EPERM);
    EXPECT_EQ(PrivateFiles::removeOwnFile(folder + "/planted.json"), EPERM);
    EXPECT_EQ(PrivateFiles::removeOwnFile(folder + "/planted.json", PrivateFiles::LinkInPlace::followOwn), EPERM)
        << "another user's link is not the user's to remove";
    EXPECT_EQ(PrivateFiles::removeOwnFile(folder + "/mine.json"), 0);
    EXPECT_EQ(PrivateFiles::removeOwnFile(folder + "/mine.json"), ENOENT);
    EXPECT_TRUE(before.unchanged());
}
