#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "TestSupport/HostileFiles.h"
#include "TestSupport/PlantedInPlace.h"

#include <QFileInfo>

#include <functional>
#include <optional>

// A store's file replaced by anything but a regular file (a pipe, a folder, a device, a
// loop of links, a huge sparse file): the store starts empty without blocking on it, sets
// it aside as it does a damaged file, and writes its next save in its place.
TEST(StoreFiles, AFileThatIsNotARegularFileIsSetAsideWithoutBlockingAndTheStoreWorksOn)
{
    struct Store {
        const char* name;
        // Loads the store from `path`, checks it came up empty, records one thing and saves.
        std::function<void(const QString& path)> loadAndSave;
        // Whether what was saved is read back from `path`.
        std::function<bool(const QString& path)> readsBack;
    };
    const NotificationItem message = messagesItem(QStringLiteral("m1"), 10, QStringLiteral("+15551234567"), QStringLiteral("Hi"));
    const Store stores[] = {
        { "conversation log",
          [](const QString& path) {
              ConversationLogStore log(path);
              EXPECT_TRUE(log.threads().isEmpty());
              log.recordSent(QStringLiteral("sent"), QStringLiteral("t"), Date { 3 });
              log.flush();
          },
          [](const QString& path) { return !ConversationLogStore(path).messages(QStringLiteral("t")).isEmpty(); } },
        { "recent conversations",
          [&](const QString& path) {
              RecentConversationStore recent(path);
              EXPECT_TRUE(recent.latestByThread().isEmpty());
              recent.record({ message });
              recent.flush();
          },
          [](const QString& path) { return RecentConversationStore(path).holdsItem(QStringLiteral("m1")); } },
    };
    for (const Store& store : stores) {
        TemporaryHome home;
        const HostileFiles hostile(home.root(), QStringLiteral("Store.json"));
        ASSERT_TRUE(hostile.made());
        for (const HostileFiles::Entry& entry : hostile.entries()) {
            SCOPED_TRACE(std::string(store.name) + ", " + entry.kind);
            EXPECT_TRUE(hostile.endsWithoutBlocking([&] { store.loadAndSave(entry.path); }));
            const QDir folder = QFileInfo(entry.path).absoluteDir();
            EXPECT_EQ(folder.entryList({ QStringLiteral("Store.json.unreadable-*") }, QDir::AllEntries | QDir::System).size(), 1);
            EXPECT_TRUE(QFileInfo(entry.path).isFile());
            EXPECT_TRUE(store.readsBack(entry.path));
        }
    }
}

// A link, a pipe or another user's file put in a store's place while the store is open: its
// next save writes nothing through the link (its target, /dev/zero, another user's file stay
// as they were); the link or pipe is set aside and the save is a fresh file of the user's.
TEST(StoreFiles, ASaveNeverWritesThroughALinkNorOverAnotherUsersFile)
{
    struct Store {
        const char* name;
        // Opens the store on `path`, then runs `plant` and saves one thing that holds `mark`.
        std::function<void(const QString& path, const std::function<void()>& plant)> openPlantAndSave;
        QByteArray mark;
    };
    const NotificationItem message = messagesItem(QStringLiteral("m1"), 10, QStringLiteral("+15551234567"), QStringLiteral("Hi"));
    const Store stores[] = {
        { "conversation log",
          [](const QString& path, const std::function<void()>& plant) {
              ConversationLogStore log(path);
              plant();
              log.recordSent(QStringLiteral("written now"), QStringLiteral("t"), Date { 3 });
              log.flush();
          },
          "written now" },
        { "recent conversations",
          [&](const QString& path, const std::function<void()>& plant) {
              RecentConversationStore recent(path);
              plant();
              recent.record({ message });
              recent.flush();
          },
          "m1" },
    };
    for (const Store& store : stores) {
        for (const PlantedInPlace::Kind kind : PlantedInPlace::kinds()) {
            SCOPED_TRACE(std::string(store.name) + " over " + PlantedInPlace::nameOf(kind));
            TemporaryHome home;
            const QString path = home.root() + "/Stores/Store.json";
            std::optional<PlantedInPlace> planted;
            store.openPlantAndSave(path, [&] { planted.emplace(kind, path, home.root() + "/elsewhere"); });
            ASSERT_TRUE(planted && planted->made());
            EXPECT_TRUE(planted->targetUnchanged());
            EXPECT_TRUE(planted->leftSoundly(false, std::nullopt, store.mark));
        }
    }
}
