#include "StoreTestSupport.h"

#include "TestSupport/PlantedLinks.h"

#include <QFileInfo>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The sample home's databases, relative to its root.
const char* const databases[] = {
    "Users/me/Library/Messages/chat.db",
    "Users/me/Library/Group Containers/group.net.whatsapp.WhatsApp.shared/ChatStorage.sqlite",
    "Users/me/Library/Group Containers/group.com.apple.usernoted/db2/db",
};

}

// The sample home written again over links in its databases' places, planted by either user in
// a folder of either, of any mode, to files of the user's elsewhere: no database is written
// through a link (each is set aside and a fresh database of the user's written, or, in a folder
// of another user's or one others may write, none at all), and every file a link points at
// keeps its bytes, mode, owner and time.
TEST_F(StoreTest, SampleHomeDatabasesAreNeverWrittenThroughALink)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    const std::vector<PlantedLinks::Case> cases = PlantedLinks::cases();
    for (size_t row = 0; row < cases.size(); ++row) {
        const PlantedLinks::Case& c = cases[row];
        SCOPED_TRACE(c.name());
        const QString root = home.root() + "/sample-" + QString::number(row);
        QStringList targets;
        for (const char* database : databases) {
            const QString target = home.root() + "/Users/me/kept-" + QString::number(row) + u'/' + QFileInfo(QString::fromUtf8(database)).fileName();
            ASSERT_TRUE(PlantedLinks::makeFile(target, "the user's own file, not a database\n", ::geteuid()));
            ASSERT_TRUE(PlantedLinks::plant(c, Paths::join(root, QString::fromUtf8(database)), target));
            targets.append(target);
        }
        const PlantedLinks::Snapshot before(targets);

        // A folder of another user's, or one others may write, is no place for the user's
        // files: the links are left in it and the writer fails loudly.
        if (!PlantedLinks::filesMayGoIn(c.folderOfOther, c.folderMode)) {
            EXPECT_ANY_THROW(SampleHome::write(root, Date { 800'000'000.0 }));
            EXPECT_TRUE(before.unchanged());
            EXPECT_TRUE(QFileInfo(Paths::join(root, QString::fromUtf8(databases[0]))).isSymLink());
            continue;
        }
        SampleHome::write(root, Date { 800'000'000.0 });
        EXPECT_TRUE(before.unchanged());
        for (const char* database : databases) {
            SCOPED_TRACE(database);
            const QString path = Paths::join(root, QString::fromUtf8(database));
            EXPECT_EQ(PlantedLinks::setAside(path).size(), 1);
            EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).startsWith("SQLite format 3"));
        }
    }
}

// Another user's file in a database's place is left as it is, and the sample home is not
// written over it: the writer fails loudly.
TEST_F(StoreTest, SampleHomeIsNeverWrittenOverAnotherUsersFile)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (size_t row = 0; row < std::size(databases); ++row) {
        const QString database = QString::fromUtf8(databases[row]);
        SCOPED_TRACE(database.toStdString());
        const QString root = home.root() + "/sample-" + QString::number(row);
        const QString path = Paths::join(root, database);
        ASSERT_TRUE(PlantedLinks::makeFile(path, "another user's file\n", PlantedLinks::otherUser));
        const PlantedLinks::Snapshot before({ path });
        EXPECT_ANY_THROW(SampleHome::write(root, Date { 800'000'000.0 }));
        EXPECT_TRUE(before.unchanged());
    }
}

// A database's folder a link another user planted into their own folder, where their database
// is: nothing there is removed, written or added. The folder is not the program's own, so the
// link is left as it is and the writer fails loudly.
TEST_F(StoreTest, SampleHomeIsNeverWrittenInAnotherUsersFolderThroughALink)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    const QString root = home.root() + "/sample";
    const QString theirs = home.root() + "/Users/other/Messages";
    ASSERT_TRUE(PlantedLinks::makeFile(theirs + "/chat.db", "another user's messages\n", PlantedLinks::otherUser));
    ASSERT_TRUE(PlantedLinks::makeFolder(theirs, PlantedLinks::otherUser, 0755));
    ASSERT_TRUE(PlantedLinks::plant({ true, false, 0755 }, root + "/Users/me/Library/Messages", theirs));
    const PlantedLinks::Snapshot before({ theirs, theirs + "/chat.db" });

    EXPECT_ANY_THROW(SampleHome::write(root, Date { 800'000'000.0 }));
    EXPECT_TRUE(before.unchanged());
    EXPECT_TRUE(QFileInfo(root + "/Users/me/Library/Messages").isSymLink());
}
