#include "Services/LaunchAtLogin.h"
#include "System/UrlSchemeRegistration.h"

#include "TestSupport/PlantedLinks.h"
#include "TestSupport/TemporaryHome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString executable = QStringLiteral("/opt/kestovan/kestovan");

struct DesktopFile {
    const char* name;
    QString (*path)();
    // What the user's own file that a link points at holds before.
    QByteArray heldBefore;
    // Writes the desktop's file as the program does at the start (or when asked).
    std::function<void()> write;
    // What only the program's write puts in the file.
    QByteArray written;
};

std::vector<DesktopFile> desktopFiles()
{
    return {
        { "the autostart entry", &LaunchAtLogin::entryPath, "# the user's shell settings\nexport EDITOR=vi\n",
          [] { LaunchAtLogin(executable).setEnabled(true); }, "X-GNOME-Autostart-enabled=true" },
        { "the URL scheme's entry", [] { return UrlSchemeRegistration::locations().desktopEntry; }, "# the user's shell settings\n",
          [] { UrlSchemeRegistration::write(UrlSchemeRegistration::locations(), executable); }, "MimeType=x-scheme-handler/kestovan;" },
        { "the association list", [] { return UrlSchemeRegistration::locations().mimeAppsList; },
          "[Default Applications]\ntext/html=firefox.desktop\n",
          [] { UrlSchemeRegistration::write(UrlSchemeRegistration::locations(), executable); }, "x-scheme-handler/kestovan=kestovan.desktop" },
    };
}

}

// The desktop's files the program writes at the start with no action (the autostart entry, the
// URL scheme's entry, the association list) over a link planted by either user, in a folder of
// either, of any mode. Only the user's own link in the user's own folder that nobody else may
// write is followed (a dotfile kept elsewhere: written in place, the link kept); for every other
// the file it points at, the user's own, keeps its bytes, mode, owner and time, nothing it holds
// is read into the new file, and a fresh file of the user's takes the name.
TEST(DesktopEntryLinks, TheDesktopsFilesFollowOnlyTheUsersOwnLinks)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const DesktopFile& file : desktopFiles()) {
        for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
            SCOPED_TRACE(std::string(file.name) + " over " + c.name());
            TemporaryHome home;
            const QString path = file.path();
            ASSERT_TRUE(path.startsWith(home.root()));
            const QString target = home.root() + "/Users/me/dotfiles/" + QFileInfo(path).fileName();
            ASSERT_TRUE(PlantedLinks::makeFile(target, file.heldBefore, ::geteuid()));
            ASSERT_TRUE(PlantedLinks::plant(c, path, target));
            const PlantedLinks::Snapshot before({ target });

            file.write();
            if (c.followed()) {
                EXPECT_TRUE(QFileInfo(path).isSymLink());
                EXPECT_TRUE(contentsOf(target).contains(file.written));
                continue;
            }
            EXPECT_TRUE(before.unchanged());
            // A folder of another user's, or one others may write, is the desktop's, not the
            // program's: left with the link in it, and nothing written.
            if (!PlantedLinks::filesMayGoIn(c.folderOfOther, c.folderMode)) {
                EXPECT_TRUE(QFileInfo(path).isSymLink());
                EXPECT_TRUE(PlantedLinks::setAside(path).isEmpty());
                continue;
            }
            EXPECT_EQ(PlantedLinks::setAside(path).size(), 1);
            const QByteArray fresh = PlantedLinks::ownFileBytes(path).value_or(QByteArray());
            EXPECT_TRUE(fresh.contains(file.written)) << fresh.toStdString();
            EXPECT_FALSE(fresh.contains(file.heldBefore.trimmed())) << "what the linked file holds was read into the new one";
        }
    }
}

// Whether the program starts at login is read only from an entry it would write: a planted link
// to an entry of this program's elsewhere does not count; switching off removes the program's
// own entry (or the user's own link, never what it points at).
TEST(DesktopEntryLinks, LaunchAtLoginReadsAndRemovesOnlyWhatItWouldWrite)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
        SCOPED_TRACE(c.name());
        TemporaryHome home;
        const QString path = LaunchAtLogin::entryPath();
        const QString target = home.root() + "/Users/me/dotfiles/kestovan.desktop";
        ASSERT_TRUE(PlantedLinks::makeFile(target, LaunchAtLogin::entryText(executable).toUtf8(), ::geteuid()));
        ASSERT_TRUE(PlantedLinks::plant(c, path, target));
        const PlantedLinks::Snapshot before({ target });

        LaunchAtLogin login(executable);
        EXPECT_EQ(login.status(), c.followed() ? LaunchAtLogin::Status::enabled : LaunchAtLogin::Status::notRegistered);
        login.setEnabled(false);
        EXPECT_EQ(login.status(), LaunchAtLogin::Status::notRegistered);
        EXPECT_TRUE(before.unchanged());
        EXPECT_EQ(QFileInfo(path).isSymLink(), !c.followed()) << "only the user's own link is removed";
    }
}

// The desktop's files where another user put their own: their regular file at the name (a login
// entry of this program's among them), or their folder, which anyone (sticky) or others may
// write, at the entries' folder. Nothing of theirs is read (the login switch stays off), nothing
// of the user's is written in their folder or over their file, which keep their bytes, mode,
// owner, inode and time; the write says it failed. Outside the program's own folders nothing is
// set aside either: these folders are the desktop's, shared with other programs.
TEST(DesktopEntryLinks, NothingIsReadFromNorWrittenInAnotherUsersFileOrFolder)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    struct Holder {
        bool ofOther;
        mode_t mode;
    };
    // The user's own folder (the file in it another user's), then another user's folders.
    std::vector<Holder> holders { { false, 0755 } };
    for (const mode_t mode : PlantedLinks::othersFolderModes())
        holders.push_back({ true, mode });
    for (const DesktopFile& file : desktopFiles()) {
        for (const Holder& holder : holders) {
            SCOPED_TRACE(std::string(file.name) + " in a folder of " + (holder.ofOther ? "another user" : "the user's") + " of mode "
                         + PlantedLinks::modeName(holder.mode));
            TemporaryHome home;
            const QString path = file.path();
            const QString folder = QFileInfo(path).absolutePath();
            const QByteArray theirs = path == LaunchAtLogin::entryPath() ? LaunchAtLogin::entryText(executable).toUtf8() : file.heldBefore;
            ASSERT_TRUE(PlantedLinks::makeFile(path, theirs, PlantedLinks::otherUser));
            ASSERT_TRUE(PlantedLinks::makeFolder(folder, PlantedLinks::ownerIn(holder.ofOther), holder.mode));
            const PlantedLinks::Snapshot before({ folder, path });

            EXPECT_FALSE(LaunchAtLogin(executable).isEnabled()) << "another user's entry counts as the user's";
            file.write();
            EXPECT_FALSE(LaunchAtLogin(executable).isEnabled());
            EXPECT_TRUE(before.unchanged());
            EXPECT_TRUE(PlantedLinks::setAside(folder).isEmpty());
        }
    }
}
