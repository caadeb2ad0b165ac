/*
 * Runs the stores against a fresh TemporaryHome and checks the permission bits they leave on disk.
 * A table row prepares files where it needs to, records one message, flushes the store and returns
 * the path to inspect. The loop then compares the mode of that path, and of the folder around it,
 * through modeOf. Rows that begin with existing files loosen a mode first, so a pass shows that
 * the store tightened it.
 */
#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Stores/RecentConversationStore.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

namespace {

// Uses lstat, so a link would report its own bits and not its target's. A failed call gives 0,
// which matches neither expected mode.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

QString inSupport(const QString& name)
{
    return Paths::join(Paths::applicationSupport(), name);
}

}

// The stores hold the texts and handles of what the user received and sent: whatever the
// umask, each file they write (and the original they keep aside) is 0600, in the program's
// folder of Application Support, made 0700.
TEST(StoreFileModes, EveryStoreFileIsTheUsersAlone)
{
    // With 022 a plain create would give 0644 files and 0755 folders, so 0600 and 0700 have to
    // come from the stores themselves.
    const mode_t previousUmask = ::umask(022);
    const struct {
        const char* writer;
        std::function<QString(TemporaryHome&)> write; // the file written
    } cases[] = {
        {"the conversation log", [](TemporaryHome&) {
             ConversationLogStore log(inSupport("ConversationLog.json"));
             log.recordSent("see you at eight", "+15551234567", Date { 1 });
             log.flush();
             return inSupport("ConversationLog.json");
         }},
        {"the recent conversations", [](TemporaryHome&) {
             RecentConversationStore store(inSupport("RecentConversations.json"));
             store.record({ messagesItem("a1", 10, "+15551234567", "Hello") });
             store.flush();
             return inSupport("RecentConversations.json");
         }},
        {"a log an older version left readable by everyone", [](TemporaryHome& home) {
             const QString path = home.writeFile(inSupport("ConversationLog.json"), "{}");
             ::chmod(QFile::encodeName(path).constData(), 0644);
             ::chmod(QFile::encodeName(Paths::applicationSupport()).constData(), 0700);
             ConversationLogStore log(path);
             log.recordSent("hi", "k", Date { 2 });
             log.flush();
             return path;
         }},
        {"the program's folder an older version made readable by everyone", [](TemporaryHome& home) {
             // Writing an unrelated file gives the chmod below a folder to loosen before the store
             // opens.
             home.writeFile(inSupport("Other.json"), "{}");
             ::chmod(QFile::encodeName(Paths::applicationSupport()).constData(), 0755);
             ConversationLogStore log(inSupport("ConversationLog.json"));
             log.recordSent("hi", "k", Date { 2 });
             log.flush();
             return inSupport("ConversationLog.json");
         }},
        {"the original kept aside from a partly unreadable log", [](TemporaryHome& home) {
             // Valid JSON with unusable threads: t1 lists a number where a message belongs, and t2
             // is a string.
             const QString path = home.writeFile(inSupport("ConversationLog.json"), "{\"t1\":[7],\"t2\":\"junk\"}");
             ::chmod(QFile::encodeName(path).constData(), 0644);
             ::chmod(QFile::encodeName(Paths::applicationSupport()).constData(), 0700);
             ConversationLogStore log(path);
             log.recordSent("hi", "k", Date { 3 });
             log.flush();
             // Unless exactly one copy was kept aside, the empty path returned here fails the
             // isFile check in the loop.
             const QStringList asides = QDir(Paths::applicationSupport()).entryList({ "ConversationLog.json.unreadable-*" });
             return asides.size() == 1 ? inSupport(asides.first()) : QString();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        TemporaryHome home;
        const QString path = c.write(home);
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700u);
    }
    ::umask(previousUmask);
}
