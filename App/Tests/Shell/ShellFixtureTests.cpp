#include "Paths/Paths.h"
#include "Support/ShellFixture.h"
#include "TestSupport/Waiting.h"

#include <QFile>
#include <QFileInfo>

namespace {

// One test's surroundings, made and ended inside another test as each test's are.
class OneTestsShell : public ShellFixture {
public:
    void TestBody() override {}

    QString root() const { return home.root(); }
    // A chat notification the feed sees, logged and saved.
    bool logChat(const QString& id)
    {
        const NotificationItemFields chat = annaBergChat(id);
        reader->rows = { NotificationItem(chat) };
        reader->live = { chat.id };
        feed->start();
        if (!Waiting::until([&] { return feed->count() == 1; }))
            return false;
        feed->flushStores();
        return true;
    }
    // Whether this home's conversation log holds the text.
    bool logHolds(const QString& text) const
    {
        QFile log(Paths::join(Paths::applicationSupport(), QStringLiteral("ConversationLog.json")));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains(text.toUtf8());
    }
};

}

// Each test's feed keeps its conversations in that test's own home and has written them when
// the home goes: nothing of one test lands in another's removed home, made again and left.
TEST(ShellFixtures, EachTestsFeedLogsItsConversationsInItsOwnHome)
{
    QString firstRoot;
    {
        OneTestsShell first;
        firstRoot = first.root();
        ASSERT_TRUE(first.logChat(QStringLiteral("first-chat")));
        EXPECT_TRUE(first.logHolds(QStringLiteral("first-chat")));
    }
    ASSERT_FALSE(QFileInfo::exists(firstRoot));
    {
        OneTestsShell second;
        ASSERT_TRUE(second.logChat(QStringLiteral("second-chat")));
        EXPECT_TRUE(second.logHolds(QStringLiteral("second-chat")));
        EXPECT_FALSE(second.logHolds(QStringLiteral("first-chat")));
    }
    EXPECT_FALSE(QFileInfo::exists(firstRoot)) << "the second test's conversations went into the first test's home";
}
