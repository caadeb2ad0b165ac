#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "TestSupport/PlantedLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

struct LinkedStore {
    const char* name;
    // Writes a store file at `path` holding what another user received ("their secret").
    std::function<void(const QString& path)> writeTheirs;
    // Opens the store on `path`: whether it shows what the other user's file holds.
    std::function<bool(const QString& path)> showsTheirs;
    // Opens the store on `path`, records something holding "written now" and saves.
    std::function<void(const QString& path)> recordAndSave;
};

std::vector<LinkedStore> linkedStores()
{
    const NotificationItem theirs = messagesItem(QStringLiteral("their-secret"), 10, QStringLiteral("+15550000000"), QStringLiteral("their secret"));
    const NotificationItem mine = messagesItem(QStringLiteral("written now"), 20, QStringLiteral("+15551234567"), QStringLiteral("Hi"));
    return {
        { "the conversation log",
          [](const QString& path) {
              ConversationLogStore log(path);
              log.recordSent(QStringLiteral("their secret"), QStringLiteral("theirs"), Date { 3 });
              log.flush();
          },
          [](const QString& path) { return !ConversationLogStore(path).messages(QStringLiteral("theirs")).isEmpty(); },
          [](const QString& path) {
              ConversationLogStore log(path);
              log.recordSent(QStringLiteral("written now"), QStringLiteral("mine"), Date { 4 });
              log.flush();
          } },
        { "the recent conversations",
          [theirs](const QString& path) {
              RecentConversationStore recent(path);
              recent.record({ theirs });
              recent.flush();
          },
          [](const QString& path) { return RecentConversationStore(path).holdsItem(QStringLiteral("their-secret")); },
          [mine](const QString& path) {
              RecentConversationStore recent(path);
              recent.record({ mine });
              recent.flush();
          } },
    };
}

// Makes `path` a store file of another user's holding their conversation.
bool writeOthersStore(const LinkedStore& store, const QString& path)
{
    store.writeTheirs(path);
    const QByteArray name = QFile::encodeName(path);
    return QFileInfo(path).isFile() && ::chmod(name.constData(), 0644) == 0 && ::chown(name.constData(), PlantedLinks::otherUser, PlantedLinks::otherUser) == 0;
}

}

// The conversation log and the recent conversations over a link to another user's store file,
// planted by either user in a folder of either, whatever its mode: opening the store reads
// nothing of that file (the link is set aside before a read), and saving writes a fresh file of
// the user's; the other user's file keeps its bytes, mode, owner and time.
TEST(StoreFileLinks, AStoreNeverReadsNorWritesAnotherUsersFileThroughALink)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const LinkedStore& store : linkedStores()) {
        for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
            SCOPED_TRACE(std::string(store.name) + " over " + c.name());
            TemporaryHome home;
            const QString path = home.root() + "/Users/me/Library/Application Support/Kestovan/Store.json";
            const QString theirs = home.root() + "/Users/other/Store.json";
            ASSERT_TRUE(writeOthersStore(store, theirs));
            ASSERT_TRUE(PlantedLinks::plant(c, path, theirs));
            const PlantedLinks::Snapshot before({ theirs });

            EXPECT_FALSE(store.showsTheirs(path)) << "another user's conversation was read through the link";
            store.recordAndSave(path);
            EXPECT_TRUE(before.unchanged());
            EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
            EXPECT_FALSE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("their secret"));
        }
    }
}

// The program's folder itself a link into another user's folder, where their store file is:
// nothing there is read, written or added; the link is set aside and the store lives in a fresh
// folder of the user's (or, where the folder holding the link is not the user's to write in,
// the save fails).
TEST(StoreFileLinks, AProgramFolderLinkedIntoAnotherUsersFolderIsNeverReadNorWritten)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const LinkedStore& store : linkedStores()) {
        for (const PlantedLinks::Case& c : PlantedLinks::cases()) {
            SCOPED_TRACE(std::string(store.name) + " under " + c.name());
            TemporaryHome home;
            const QString programFolder = home.root() + "/Users/me/Library/Application Support/Kestovan";
            const QString theirFolder = home.root() + "/Users/other/Kestovan";
            ASSERT_TRUE(writeOthersStore(store, theirFolder + "/Store.json"));
            ASSERT_TRUE(PlantedLinks::makeFolder(theirFolder, PlantedLinks::otherUser, 0755));
            ASSERT_TRUE(PlantedLinks::plant(c, programFolder, theirFolder));
            const PlantedLinks::Snapshot before({ theirFolder, theirFolder + "/Store.json" });
            const QString path = programFolder + "/Store.json";

            EXPECT_FALSE(store.showsTheirs(path)) << "another user's conversation was read through the folder link";
            store.recordAndSave(path);
            EXPECT_TRUE(before.unchanged());
            // Application Support, holding the link, is shared with other programs: when another
            // user's, or one others may write, the link is left there and nothing is saved.
            if (!PlantedLinks::filesMayGoIn(c.folderOfOther, c.folderMode)) {
                EXPECT_TRUE(QFileInfo(programFolder).isSymLink());
                EXPECT_TRUE(PlantedLinks::setAside(programFolder).isEmpty());
                continue;
            }
            EXPECT_EQ(PlantedLinks::setAside(programFolder).size(), 1);
            EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
        }
    }
}

// Another user's regular store file (no link) in the program's folder, which others may or may
// not write: the store shows nothing of it, and saving leaves it as it is (bytes, mode, owner,
// inode, time) without adding anything beside it.
TEST(StoreFileLinks, AnotherUsersStoreFileIsNeitherReadNorReplaced)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const LinkedStore& store : linkedStores()) {
        for (const mode_t mode : { mode_t(0700), mode_t(0757) }) {
            SCOPED_TRACE(std::string(store.name) + " in a folder of mode " + PlantedLinks::modeName(mode));
            TemporaryHome home;
            const QString folder = home.root() + "/Users/me/Library/Application Support/Kestovan";
            const QString path = folder + "/Store.json";
            ASSERT_TRUE(writeOthersStore(store, path));
            ASSERT_TRUE(PlantedLinks::makeFolder(folder, ::geteuid(), mode));
            const PlantedLinks::Snapshot before({ path });

            EXPECT_FALSE(store.showsTheirs(path)) << "another user's conversation was read";
            store.recordAndSave(path);
            EXPECT_TRUE(before.unchanged());
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { "Store.json" });
        }
    }
}

// The program's folder a real folder of another user's that anyone (sticky) or others may
// write, holding their store file: nothing in it is read, and the user's conversation never goes
// in it. It is set aside whole, exactly as it was, and the store lives in a fresh folder.
TEST(StoreFileLinks, AProgramFolderOfAnotherUsersIsSetAsideUnread)
{
    SKIP_UNLESS_ROOT_CAN_PLANT_LINKS();
    for (const LinkedStore& store : linkedStores()) {
        for (const mode_t mode : PlantedLinks::othersFolderModes()) {
            SCOPED_TRACE(std::string(store.name) + " in another user's folder of mode " + PlantedLinks::modeName(mode));
            TemporaryHome home;
            const QString folder = home.root() + "/Users/me/Library/Application Support/Kestovan";
            const QString path = folder + "/Store.json";
            ASSERT_TRUE(writeOthersStore(store, path));
            ASSERT_TRUE(PlantedLinks::makeFolder(folder, PlantedLinks::otherUser, mode));
            const PlantedLinks::Snapshot before({ folder, path });

            EXPECT_FALSE(store.showsTheirs(path)) << "another user's conversation was read from their folder";
            store.recordAndSave(path);
            if (!PlantedLinks::expectFolderSetAsideWhole(before, folder, folder, "Store.json"))
                continue;
            EXPECT_TRUE(PlantedLinks::ownFileBytes(path).value_or(QByteArray()).contains("written now"));
        }
    }
}
