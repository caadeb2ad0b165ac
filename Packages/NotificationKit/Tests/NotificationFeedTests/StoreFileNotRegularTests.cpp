#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"
#include "TestSupport/HostileFiles.h"

#include <QFileInfo>

#include <functional>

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
