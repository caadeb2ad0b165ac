/*
 * Tests how a conversation is put together from an app's database, the log and replies still
 * pending, and how a WhatsApp compose link is made. Database reads run on the service's worker and
 * come back as futures; assemble then merges their result with the pending replies on the calling
 * thread. The merge and the id step are also tested alone on hand-built lists. Two tests pass
 * their own file check into the Messages look-up, to hold the worker inside a read or to note
 * which thread it runs on.
 */
#include "FeedTestSupport.h"

#include "FixtureBuilder/ChatDatabases.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationModels/ConversationThread.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

namespace {

// By default a message is the user's own and already sent; pending replies and messages from
// others say so in the call.
ConversationMessage message(const QString& id, const QString& text, double date, bool fromMe = true, bool pending = false)
{
    return ConversationMessage(id, text, fromMe, Date { date }, pending, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// An item of `app` whose chat identifiers are `chats`.
NotificationItem composeLinkItem(const QString& app, const QStringList& chats)
{
    // The chat identifiers are set on a copy of the fields, from which a new item is then built.
    NotificationItemFields fields = makeItem({ .id = QStringLiteral("w"), .app = app, .title = QStringLiteral("Ben") }).fields();
    fields.chatIdentifiers = chats;
    return NotificationItem(std::move(fields));
}

// Marks pending messages in the text, so one list comparison checks order, content and pending
// state together.
QStringList describe(const QList<ConversationMessage>& messages)
{
    QStringList list;
    for (const ConversationMessage& m : messages)
        list.append(m.text() + (m.isPending() ? QStringLiteral(" (pending)") : QString()));
    return list;
}

class ThreadServiceTest : public ::testing::Test {
protected:
    // Both look-ups are built without a database path. Tests that need a Messages database build
    // their own service around this log and clock.
    ThreadServiceTest()
        : log(Paths::join(Paths::applicationSupport(), QStringLiteral("ConversationLog.json")))
        , service(log, MessagesConversationLookup(), WhatsAppConversationLookup(), clock)
    {
    }

    // The thread as the conversation view gets it: the worker's read, then the merge.
    QList<ConversationMessage> thread(const NotificationItem& item)
    {
        // Calling result() blocks until the worker has finished the read, so the merge starts from
        // complete data. The same limit goes to both steps.
        return service.assemble(item, service.readDatabase(item, 20).result(), 20);
    }

    // Declaration order matters: the home exists before the log's path is worked out, and the log
    // and clock exist before the service that is given them. Destruction runs in reverse, so the
    // service goes first.
    TemporaryHome home;
    FixedClock clock { Date { 1000 } };
    ConversationLogStore log;
    ConversationThreadService service;
};

}

TEST(ConversationThreadMerge, PendingRepliesHideOnlyBehindTheSourcesOwnCopy)
{
    // The user's own "ok" is at 100 and the other person's "theirs" at 150. The cases below place
    // pending replies around these two dates.
    const QList<ConversationMessage> source { message(QStringLiteral("d1"), QStringLiteral("ok"), 100),
                                              message(QStringLiteral("d2"), QStringLiteral("theirs"), 150, false) };
    // The window is strict and works both ways. A pending "ok" at 219.9 is 119.9 s from the source
    // copy and hides; at 220 it is exactly 120 s away and stays. Those at 90 and 110 are each 10 s
    // away and both hide behind the one copy.
    struct Case {
        const char* name;
        QList<ConversationMessage> pending;
        QStringList expected;
    } cases[] = {
        { "same text within 120 s is the same reply", { message(QStringLiteral("p"), QStringLiteral("ok"), 219.9, true, true) },
          { QStringLiteral("ok"), QStringLiteral("theirs") } },
        { "120 s apart are two replies", { message(QStringLiteral("p"), QStringLiteral("ok"), 220, true, true) },
          { QStringLiteral("ok"), QStringLiteral("theirs"), QStringLiteral("ok (pending)") } },
        { "one source copy hides two pending copies", { message(QStringLiteral("p1"), QStringLiteral("ok"), 90, true, true),
                                                        message(QStringLiteral("p2"), QStringLiteral("ok"), 110, true, true) },
          { QStringLiteral("ok"), QStringLiteral("theirs") } },
        { "their message with the same text hides nothing", { message(QStringLiteral("p"), QStringLiteral("theirs"), 160, true, true) },
          { QStringLiteral("ok"), QStringLiteral("theirs"), QStringLiteral("theirs (pending)") } },
        { "equal dates keep the source first", { message(QStringLiteral("p"), QStringLiteral("new"), 150, true, true) },
          { QStringLiteral("ok"), QStringLiteral("theirs"), QStringLiteral("new (pending)") } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(ConversationThreadService::merged(source, c.pending, 20)), c.expected) << c.name;

    // The limit applies after merging: of the dates 100, 150 and 500, a limit of 2 drops 100, so
    // the pending reply counts towards it.
    EXPECT_EQ(describe(ConversationThreadService::merged(source, { message(QStringLiteral("p"), QStringLiteral("last"), 500, true, true) }, 2)),
              (QStringList { QStringLiteral("theirs"), QStringLiteral("last (pending)") }))
        << "the limit cuts the oldest";
}

TEST(ConversationThreadMerge, RepeatedIdsGetTheirPosition)
{
    QList<ConversationMessage> list;
    for (int i = 0; i < 10; ++i)
        list.append(message(QStringLiteral("m%1").arg(i), QString::number(i), i));
    // Index 7 repeats the id of index 3. The first holder keeps its id and the later one gets its
    // own position added: m3#7.
    list[7] = message(QStringLiteral("m3"), QStringLiteral("7"), 7);
    // This id clashes only with the one made up for index 7. Made-up ids must therefore count as
    // taken too, which turns this one into m3#7#9.
    list[9] = message(QStringLiteral("m3#7"), QStringLiteral("9"), 9);
    const auto unique = ConversationThreadService::withUniqueIDs(list);
    EXPECT_EQ(unique[3].id(), QStringLiteral("m3"));
    EXPECT_EQ(unique[7].id(), QStringLiteral("m3#7"));
    EXPECT_EQ(unique[9].id(), QStringLiteral("m3#7#9"));
    EXPECT_EQ(unique[9].text(), QStringLiteral("9"));
}

TEST_F(ThreadServiceTest, ASentSlackReplyShowsAsTheLoggedMessageAtOnce)
{
    NotificationItemFields fields = makeItem({ .id = QStringLiteral("s"), .app = QStringLiteral("com.tinyspeck.slackmacgap"), .time = 900,
                                               .title = QStringLiteral("#general"), .body = QStringLiteral("Ola: hi") }).fields();
    fields.appReference = AppMessageReference::slack(*SlackMessageRef::fromNotificationIdentifier(QStringLiteral("T01|msg|C02|1700000000.000100")));
    const NotificationItem slack(std::move(fields));
    log.recordIncoming({ slack });
    // The reply is stamped by the fixed clock at 1000, after the message at 900, so it sorts last.
    // This one call adds it to both the pending list and the log.
    service.appendPendingSent(ConversationThread::threadKey(slack), QStringLiteral("on my way"));

    const auto shown = thread(slack);
    EXPECT_EQ(describe(shown), (QStringList { QStringLiteral("hi"), QStringLiteral("on my way") }));
    // Both copies carry the same text and date, so the text list alone could not tell a duplicate
    // id or source apart; the prefix shows which copy was kept.
    EXPECT_TRUE(shown.last().id().startsWith(QStringLiteral("sent-"))) << "the log's own copy, not the pending one";
}

TEST_F(ThreadServiceTest, MessagesWithoutADatabaseFallBackToTheLogAndKeepPendingRepliesUntilCleared)
{
    const NotificationItem item = messagesItem(QStringLiteral("a"), 900, QStringLiteral("+15551234567"), QStringLiteral("Lunch?"));
    log.recordIncoming({ item });
    const QString key = ConversationThread::threadKey(item);
    service.appendPendingSent(key, QStringLiteral("Sure"));
    // The log now holds the reply too; the pending copy hides behind it.
    EXPECT_EQ(describe(thread(item)), (QStringList { QStringLiteral("Lunch?"), QStringLiteral("Sure") }));

    // Removing the log's copy leaves the service's pending one with nothing to hide behind, so it
    // shows again.
    log.remove({ key });
    EXPECT_EQ(describe(thread(item)), QStringList { QStringLiteral("Sure (pending)") });
    // Pending replies are dropped by thread key, and with the log empty as well the thread has no
    // messages left.
    service.clearPending(key);
    EXPECT_TRUE(thread(item).isEmpty());
    EXPECT_TRUE(thread(plainItem(QStringLiteral("n"), 1)).isEmpty()) << "no chat rule, no thread";
}

TEST_F(ThreadServiceTest, WhatsAppComposeLinkNeedsAPersonAndEscapesTheText)
{
    const auto item = composeLinkItem;
    // The phone number is the part of the chat identifier before the @. The text holds &, =, + and
    // ?, which could be misread in a query if they were not escaped.
    const auto url = service.whatsAppComposeURL(item(QStringLiteral("net.whatsapp.WhatsApp"), { QStringLiteral("4915112345678@s.whatsapp.net") }),
                                                QStringLiteral("fish & chips = 5+1?")).result();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), QStringLiteral("whatsapp"));
    EXPECT_EQ(url->host(), QStringLiteral("send"));
    EXPECT_EQ(QUrlQuery(*url).queryItemValue(QStringLiteral("phone")), QStringLiteral("4915112345678"));
    EXPECT_EQ(QUrlQuery(*url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("fish & chips = 5+1?"));
    // An unescaped & would split the text and give a third item.
    EXPECT_EQ(QUrlQuery(*url).queryItems().size(), 2) << "the text cannot add parameters";

    // This identifier names a group, which has no phone number to write to, so there is no link.
    EXPECT_EQ(service.whatsAppComposeURL(item(QStringLiteral("net.whatsapp.WhatsApp"), { QStringLiteral("120363000000000001@g.us") }), QStringLiteral("x")).result(),
              std::nullopt);
    // The future is checked before result() is called, since result() would wait and hide a trip
    // to the worker.
    const QFuture<std::optional<QUrl>> other =
        service.whatsAppComposeURL(item(QStringLiteral("com.example.app"), { QStringLiteral("4915112345678@s.whatsapp.net") }), QStringLiteral("x"));
    EXPECT_TRUE(other.isFinished()) << "another app's item needs no look-up";
    EXPECT_EQ(other.result(), std::nullopt);
}

// The WhatsApp address is made on the service's worker, after the reads queued there, never
// on the calling thread: while the worker is held inside a read, the address waits.
TEST_F(ThreadServiceTest, TheWhatsAppAddressIsMadeOnTheWorker)
{
    const ChatFixtures chats = ChatFixtures::write(home.root(), Date { 1000 });
    // The first semaphore tells the test that the worker is inside the read, the second keeps it
    // there. Both are declared before the service whose callback uses them.
    QSemaphore inRead;
    QSemaphore letGo;
    ConversationThreadService held(log, MessagesConversationLookup(chats.messagesDatabasePath, [&](const QString& path) {
        inRead.release();
        letGo.acquire();
        return QFile::exists(path);
    }), WhatsAppConversationLookup(), clock);
    const auto read = held.readDatabase(messagesItem(QStringLiteral("v"), 1000, ChatFixtures::messagesSender), 20);
    // Waiting here makes sure the worker is really blocked before the address is asked for.
    // Without it, an unfinished future would prove little. The wait gives up after ten seconds.
    ASSERT_TRUE(inRead.tryAcquire(1, 10000)) << "the fixture's chat has a voice attachment";

    const QFuture<std::optional<QUrl>> url =
        held.whatsAppComposeURL(composeLinkItem(QStringLiteral("net.whatsapp.WhatsApp"), { QStringLiteral("4915112345678@s.whatsapp.net") }),
                                QStringLiteral("hi"));
    EXPECT_FALSE(url.isFinished()) << "the worker is busy: the address waits for it";
    // The callback takes one permit each time it runs, and a read may check several files, so far
    // more are released than one.
    letGo.release(1000);
    ASSERT_TRUE(url.result());
    EXPECT_EQ(QUrlQuery(*url.result()).queryItemValue(QStringLiteral("phone")), QStringLiteral("4915112345678"));
    EXPECT_FALSE(read.result().isEmpty());
}

// The Messages database is read on the service's worker, never on the calling thread; a
// Slack thread, which the log alone holds, needs no read at all. What the read gave and
// the pending replies meet on the calling thread.
TEST_F(ThreadServiceTest, DatabasesAreReadOnTheWorkerAndMergedOnTheCaller)
{
    const ChatFixtures chats = ChatFixtures::write(home.root(), Date { 1000 });
    QMutex mutex;
    QList<QThread*> readers; // the threads that looked for an attachment's file
    // The file check notes the thread it is called on, which shows where the read takes place. The
    // lock is needed because the worker appends while the list belongs to the test.
    ConversationThreadService messages(log, MessagesConversationLookup(chats.messagesDatabasePath, [&](const QString& path) {
        QMutexLocker locker(&mutex);
        readers.append(QThread::currentThread());
        return QFile::exists(path);
    }), WhatsAppConversationLookup(), clock);

    const NotificationItem item = messagesItem(QStringLiteral("v"), 1000, ChatFixtures::messagesSender);
    const QList<ConversationMessage> read = messages.readDatabase(item, 20).result();
    ASSERT_FALSE(read.isEmpty());
    {
        QMutexLocker locker(&mutex);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(readers.isEmpty()) << "the fixture's chat has a voice attachment";
        for (QThread* reader : std::as_const(readers))
            EXPECT_NE(reader, QThread::currentThread());
    }
    // The reply is added after the read, so the rows cannot contain it. It stays pending although
    // the log gets a copy, because a thread with database rows is built from those and not from
    // the log.
    messages.appendPendingSent(ConversationThread::threadKey(item), QStringLiteral("on my way"));
    const QList<ConversationMessage> shown = messages.assemble(item, read, 20);
    EXPECT_EQ(shown.last().text(), QStringLiteral("on my way"));
    EXPECT_TRUE(shown.last().isPending());

    NotificationItemFields fields = makeItem({ .id = QStringLiteral("s"), .app = QStringLiteral("com.tinyspeck.slackmacgap"), .time = 900,
                                               .title = QStringLiteral("#general"), .body = QStringLiteral("Ola: hi") }).fields();
    fields.appReference = AppMessageReference::slack(*SlackMessageRef::fromNotificationIdentifier(QStringLiteral("T01|msg|C02|1700000000.000100")));
    // A ready, empty future is expected here, and assemble takes the messages from the log in that
    // case.
    const QFuture<QList<ConversationMessage>> slack = messages.readDatabase(NotificationItem(std::move(fields)), 20);
    EXPECT_TRUE(slack.isFinished()) << "the log alone holds a Slack thread: nothing to read";
    EXPECT_TRUE(slack.result().isEmpty());
}
