/*
 * Empties Trash folders laid out in a temporary directory, then checks the counts reported, what
 * is gone and what is left. Each test builds its own `TrashFolders`, fills it through `write` and
 * `link`, and calls `DesktopTogglesTrash::empty` on a path in it. The files that links lead to sit
 * beside the Trash, so a deletion that followed a link would show up there.
 */
#include "DesktopToggles/DesktopTogglesTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A home with a Trash and, beside it, files of the user's that links in the Trash point at.
class TrashFolders {
public:
    TrashFolders()
    {
        QDir(root()).mkpath("Trash/files");
        QDir(root()).mkpath("Trash/info");
        QDir(root()).mkpath("Documents/Project");
    }
    QString root() const { return m_dir.path(); }
    QString trash() const { return m_dir.filePath("Trash"); }
    // Makes the parent folders that are missing, so a nested path can be given in one go, and
    // returns the full path for later checks.
    QString write(const QString& relative, const QByteArray& contents = "data\n") const
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        file.write(contents);
        return path;
    }
    void link(const QString& target, const QString& relative) const
    {
        EXPECT_TRUE(QFile::link(target, m_dir.filePath(relative))) << relative.toStdString();
    }
    QStringList entries(const QString& relative) const
    {
        // Hidden and System bring in dot files and links whose target is gone; without them a
        // Trash emptied only in part could look empty.
        return QDir(m_dir.filePath(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
};

}

TEST(DesktopTogglesTrash, EmptiesFilesAndInfoWithoutFollowingLinksOutOfTheTrash)
{
    TrashFolders home;
    const QString outsideFile = home.write("Documents/report.txt");
    const QString outsideInner = home.write("Documents/Project/plan.txt");
    home.write("Trash/files/old-draft.txt");
    home.write("Trash/files/.hidden");
    home.write("Trash/files/Folder/Nested/deep.txt");
    home.write("Trash/info/old-draft.txt.trashinfo");
    home.write("Trash/info/Folder.trashinfo");
    home.write("Trash/directorysizes", "4096 1 Folder\n");
    // Links to a file and a folder outside, and one inside a trashed folder.
    home.link(outsideFile, "Trash/files/report-link.txt");
    home.link(home.root() + "/Documents/Project", "Trash/files/project-link");
    home.link(home.root() + "/Documents", "Trash/files/Folder/documents-link");

    const DesktopTogglesTrash::Result result = DesktopTogglesTrash::empty(home.trash());

    // Counts the entries directly in `files`: old-draft.txt, .hidden, Folder, report-link.txt and
    // project-link. Folder is one, whatever it holds, and neither the two info files nor
    // directorysizes add to the count.
    EXPECT_EQ(result.deleted, 5);
    EXPECT_EQ(result.undeletable, 0);
    EXPECT_FALSE(result.trashUnusable);
    EXPECT_TRUE(home.entries("Trash/files").isEmpty());
    EXPECT_TRUE(home.entries("Trash/info").isEmpty());
    EXPECT_FALSE(QFile::exists(home.trash() + "/directorysizes"));
    EXPECT_TRUE(QFile::exists(outsideFile));
    EXPECT_TRUE(QFile::exists(outsideInner));
    // This folder could be reached through documents-link, deep inside a trashed folder, so its
    // whole listing must be as before.
    EXPECT_EQ(home.entries("Documents"), (QStringList{"Project", "report.txt"}));
}

TEST(DesktopTogglesTrash, AFolderOfTheTrashThatIsALinkIsNotEnteredAndTheRestIsStillEmptied)
{
    TrashFolders home;
    const QString outside = home.write("Documents/Project/plan.txt");
    // `rmdir` removes only an empty folder, which `files` still is at this point; it has to go
    // before a link can take its name.
    QDir(home.trash()).rmdir("files");
    home.link(home.root() + "/Documents/Project", "Trash/files");
    home.write("Trash/info/plan.txt.trashinfo");

    const DesktopTogglesTrash::Result result = DesktopTogglesTrash::empty(home.trash());

    // The link standing in for `files` is the one entry counted as undeletable, and it stays in
    // place while `info` is emptied.
    EXPECT_EQ(result.undeletable, 1);
    EXPECT_TRUE(home.entries("Trash/info").isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFileInfo(home.trash() + "/files").isSymLink());
}

TEST(DesktopTogglesTrash, ATrashThatIsALinkIsRefusedAndAMissingOneIsEmpty)
{
    TrashFolders home;
    // The target gets a `files` folder of its own, so it would pass for a Trash if the link were
    // followed.
    const QString outside = home.write("Documents/Project/files/plan.txt");
    home.link(home.root() + "/Documents/Project", "LinkedTrash");

    const DesktopTogglesTrash::Result linked = DesktopTogglesTrash::empty(home.root() + "/LinkedTrash");
    EXPECT_TRUE(linked.trashUnusable);
    EXPECT_TRUE(QFile::exists(outside));

    const DesktopTogglesTrash::Result missing = DesktopTogglesTrash::empty(home.root() + "/NoTrash");
    // Having no Trash is not an error: there is just nothing to delete.
    EXPECT_FALSE(missing.trashUnusable);
    EXPECT_EQ(missing.deleted + missing.undeletable, 0);
}
