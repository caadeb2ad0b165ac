/*
 * Exercises the on-disk log of chat messages, kept per thread, and the background writer for store
 * files. Most log tests record through one store, then flush it or let it go out of scope, and
 * open a second store on the same path to see what reached the file. Others plant a damaged or
 * oversized file first and check what loading makes of it. The last test drives the writer
 * directly, with a mutex around the lists its jobs fill from another thread.
 */
#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "Concurrency/StoreFileWriter.h"
#include "NotificationModels/ConversationThread.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <chrono>

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own TemporaryHome
// and no log carries over from one to the next.
class ConversationLogTest : public ::testing::Test {
protected:
    QString path() const { return Paths::join(Paths::applicationSupport(), QStringLiteral("ConversationLog.json")); }
    static QString key(const NotificationItem& item) { return ConversationThread::threadKey(item); }

    TemporaryHome home;
    const QString anna = QStringLiteral("+15551234567");
};

// Reduces messages to their texts, in order, so that one comparison covers both content and
// sequence.
QStringList texts(const QList<ConversationMessage>& messages)
{
    QStringList list;
    for (const ConversationMessage& m : messages)
        list.append(m.text());
    return list;
}

}

TEST_F(ConversationLogTest, ChatNotificationsAreLoggedOnceAndSurviveARestart)
{
    const NotificationItem first = messagesItem(QStringLiteral("a1"), 10, anna, QStringLiteral("  Hello  \n"));
    {
        // No flush is called in this block: the entry has to be in the file by the time the store
        // is destroyed, or the reload below finds nothing.
        ConversationLogStore log(path());
        // The plain item belongs to no chat and must leave no thread, which is why the count at
        // the end is 1.
        log.recordIncoming({ first, plainItem(QStringLiteral("news"), 11) });
        log.recordIncoming({ first });
        // This text is empty once trimmed, so nothing is logged for it although its id is new.
        log.recordIncoming({ messagesItem(QStringLiteral("blank"), 12, anna, QStringLiteral(" \n ")) });
    }
    ConversationLogStore reloaded(path());
    const auto messages = reloaded.messages(key(first));
    ASSERT_EQ(messages.size(), 1);
    // The message id is derived from the notification's: a1 becomes notif-a1.
    EXPECT_EQ(messages[0].id(), QStringLiteral("notif-a1"));
    EXPECT_EQ(messages[0].text(), QStringLiteral("Hello"));
    EXPECT_FALSE(messages[0].isFromMe());
    EXPECT_EQ(messages[0].senderName(), std::nullopt) << "Messages notifications never name a sender here";
    EXPECT_EQ(reloaded.threads().size(), 1);
}

TEST_F(ConversationLogTest, MediaArrivingLaterUpgradesTheEntryInPlaceOnce)
{
    ConversationLogStore log(path());
    const QUrl voice = QUrl::fromLocalFile(QStringLiteral("/tmp/voice.opus"));
    // Id and time stay fixed, so the three calls below describe one notification whose content
    // changes, not three messages.
    const auto whatsApp = [&](std::optional<QUrl> audio, const QString& body) {
        return makeItem({ .id = QStringLiteral("w1"), .app = QStringLiteral("net.whatsapp.WhatsApp"), .time = 5,
                          .title = QStringLiteral("Ben"), .body = body, .subtitle = QStringLiteral("  "), .audio = audio });
    };
    // An earlier message in the same thread gives the upgraded entry a neighbour: it must stay at
    // index 1 with the total at 2.
    log.recordIncoming({ makeItem({ .id = QStringLiteral("w0"), .app = QStringLiteral("net.whatsapp.WhatsApp"), .time = 1,
                                    .title = QStringLiteral("Ben"), .body = QStringLiteral("earlier") }) });
    // The three steps are: logged as text, replaced when audio arrives, then left alone when other
    // audio and another body come for the same id.
    log.recordIncoming({ whatsApp(std::nullopt, QStringLiteral("🎤 Voice message")) });
    log.recordIncoming({ whatsApp(voice, QStringLiteral("🎤 Voice message")) });
    log.recordIncoming({ whatsApp(QUrl::fromLocalFile(QStringLiteral("/tmp/other.opus")), QStringLiteral("changed")) });

    // The thread key does not depend on body or audio, so an item without either still finds the
    // thread.
    const auto messages = log.messages(key(whatsApp(std::nullopt, QString())));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].text(), QString()) << "a media entry keeps no text";
    EXPECT_EQ(messages[1].audioAttachmentURL(), voice) << "once media is logged the entry stays";
    EXPECT_EQ(messages[1].senderName(), std::nullopt) << "a blank subtitle names nobody";
}

TEST_F(ConversationLogTest, SendersComeFromEachAppsOwnRule)
{
    ConversationLogStore log(path());
    // Telegram names the sender in the subtitle, which is trimmed: " Mia " becomes "Mia".
    const NotificationItem telegram = makeItem({ .id = QStringLiteral("t"), .app = QStringLiteral("com.tdesktop.Telegram"), .time = 1,
        .title = QStringLiteral("Group"), .body = QStringLiteral("hey"), .subtitle = QStringLiteral(" Mia ") });
    // For Slack the sender is the part of the body before the colon, and it is cut from the text:
    // "Ola: deploy is done" gives "Ola" and "deploy is done".
    NotificationItemFields slackFields = makeItem({ .id = QStringLiteral("s"), .app = QStringLiteral("com.tinyspeck.slackmacgap"),
        .time = 2, .title = QStringLiteral("#general"), .body = QStringLiteral("Ola: deploy is done") }).fields();
    // The parse result is dereferenced without a check, so the literal must be an identifier that
    // parses.
    slackFields.appReference = AppMessageReference::slack(*SlackMessageRef::fromNotificationIdentifier(
        QStringLiteral("T01|msg|C02|1700000000.000100")));
    const NotificationItem slack(std::move(slackFields));
    log.recordIncoming({ telegram, slack });

    EXPECT_EQ(log.messages(key(telegram)).value(0).senderName(), QStringLiteral("Mia"));
    const ConversationMessage slackMessage = log.messages(key(slack)).value(0);
    EXPECT_EQ(slackMessage.senderName(), QStringLiteral("Ola"));
    EXPECT_EQ(slackMessage.text(), QStringLiteral("deploy is done"));
}

TEST_F(ConversationLogTest, ThreadsStaySortedAndKeepTheNewest200)
{
    ConversationLogStore log(path());
    const QString thread = QStringLiteral("com.apple.mobilesms|+15551234567");
    // Fills the thread to its limit: m0 is dated 1 and m199 is dated 200.
    for (int i = 0; i < 200; ++i)
        log.recordSent(QStringLiteral("m%1").arg(i), thread, Date { double(i + 1) });
    // Dated before m0, this reply sorts to the front as entry 201, and trimming cuts from the
    // front, so it is the one that goes.
    log.recordSent(QStringLiteral("early reply"), thread, Date { 0.5 });
    EXPECT_EQ(log.messages(thread).first().text(), QStringLiteral("m0")) << "an older reply is sorted in and trimmed away";
    // Now m0 is the oldest of 201 and drops out, leaving m1 to m199 plus this one.
    log.recordSent(QStringLiteral("newest"), thread, Date { 1000 });
    const auto messages = log.messages(thread);
    ASSERT_EQ(messages.size(), 200);
    EXPECT_EQ(messages.first().text(), QStringLiteral("m1"));
    EXPECT_EQ(messages.last().text(), QStringLiteral("newest"));
    EXPECT_TRUE(messages.last().isFromMe());
    // A sent message has no notification to take an id from, so its id is computed from text and
    // date and can be worked out again from the same two values.
    EXPECT_EQ(messages.last().id(), ConversationLogStore::sentMessageID(QStringLiteral("newest"), Date { 1000 }));
    EXPECT_TRUE(messages.last().id().startsWith(QStringLiteral("sent-1000.0-")));
}

TEST_F(ConversationLogTest, RemovingThreadsWritesOnlyWhenOneWasThereAndTheLastDeletesTheFile)
{
    ConversationLogStore log(path());
    log.recordSent(QStringLiteral("hi"), QStringLiteral("k"), Date { 1 });
    log.flush();
    ASSERT_TRUE(QFileInfo::exists(path()));
    // The file is deleted behind the store's back, so any later write would show as the file
    // coming back.
    QFile::remove(path());
    log.remove({ QStringLiteral("other") });
    log.flush();
    EXPECT_FALSE(QFileInfo::exists(path())) << "nothing removed, nothing written";
    // Thread k still holds "hi" in memory. Removing the key drops both messages, and an empty log
    // is stored as no file at all.
    log.recordSent(QStringLiteral("again"), QStringLiteral("k"), Date { 2 });
    log.remove({ QStringLiteral("k") });
    log.flush();
    EXPECT_FALSE(QFileInfo::exists(path()));
    // A missing file loads as an empty log.
    EXPECT_TRUE(ConversationLogStore(path()).threads().isEmpty());
}

// A reply logged while its file takes no write (a file where its folder should be) is kept in
// memory and the store says why; the next flush, the end's, writes it once the file can be
// written, with nothing logged since, and the store then says nothing.
TEST_F(ConversationLogTest, AReplyLoggedWhileTheFileTakesNoWriteIsWrittenByTheNextFlush)
{
    const QString folder = QFileInfo(path()).absolutePath();
    ASSERT_TRUE(putFileInPlaceOfFolder(folder));
    ConversationLogStore log(path());
    log.recordSent(QStringLiteral("on my way"), QStringLiteral("k"), Date { 1 });
    log.flush();
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_NE(log.saveFailure(), std::nullopt);
    EXPECT_FALSE(log.saveFailure()->isEmpty());
    // A second refused flush must neither clear the failure nor drop the unsaved reply.
    log.flush();
    EXPECT_NE(log.saveFailure(), std::nullopt) << "still refused";

    // Only the blocking file is removed. The test does not create the folder, so the write has to.
    ASSERT_TRUE(QFile::remove(folder));
    log.flush();
    EXPECT_EQ(log.saveFailure(), std::nullopt);
    EXPECT_EQ(texts(ConversationLogStore(path()).messages(QStringLiteral("k"))), QStringList { QStringLiteral("on my way") });
}

TEST_F(ConversationLogTest, DamagedFilesLoseNoGoodEntryAndAreNeverOverwritten)
{
    const ConversationMessage good(QStringLiteral("g"), QStringLiteral("kept"), false, Date { 1 }, false, std::nullopt,
                                   std::nullopt, std::nullopt, std::nullopt);
    // In t1 one entry is whole, one lacks its message and one is a bare number; t2 holds a string
    // where a list belongs. Only the first entry can be loaded.
    const QByteArray partlyBad = "{\"t1\":[{\"message\":" + good.toJson().toJson() + ",\"notificationID\":\"n\"},{\"notificationID\":\"x\"},7],"
                                 "\"t2\":\"junk\"}";
    home.writeFile(path(), partlyBad);
    // Lists the folder anew on each call, so the count follows what the stores do.
    const auto asides = [] { return QDir(Paths::applicationSupport()).entryList({ QStringLiteral("ConversationLog.json.unreadable-*") }); };
    {
        ConversationLogStore partly(path());
        EXPECT_EQ(texts(partly.messages(QStringLiteral("t1"))), QStringList { QStringLiteral("kept") });
        // Loading a partly readable file makes no copy yet, as the original is still in place. The
        // copy is due before the first change to it.
        EXPECT_TRUE(asides().isEmpty());
        // Removing the only good thread would delete the file: the original is kept first.
        partly.remove({ QStringLiteral("t1") });
        partly.flush();
        ASSERT_EQ(asides().size(), 1);
        // The copy must match byte for byte, including the entries that could not be read.
        EXPECT_EQ(readFile(Paths::join(Paths::applicationSupport(), asides().first())), partlyBad);
    }

    // This is valid JSON, but an array where an object of threads is expected, so no entry can be
    // saved from it.
    home.writeFile(path(), "[1, 2]");
    ConversationLogStore log(path());
    EXPECT_TRUE(log.threads().isEmpty());
    // With nothing readable, the file is set aside at load, before any message is recorded or
    // flushed.
    ASSERT_EQ(asides().size(), 2);
    log.recordSent(QStringLiteral("new"), QStringLiteral("t"), Date { 3 });
    log.flush();
    // The two copies are compared by content, so the test does not depend on how their names sort.
    QList<QByteArray> kept;
    for (const QString& name : asides())
        kept << readFile(Paths::join(Paths::applicationSupport(), name));
    EXPECT_TRUE(kept.contains(QByteArray("[1, 2]")) && kept.contains(partlyBad)) << "neither kept copy was replaced";
}

// Like the recent conversations, the log keeps the 100 threads whose newest message is
// newest, at load too: a 101st thread pushes out the one that has been quiet longest, not
// the first one logged.
TEST_F(ConversationLogTest, KeepsTheMostRecentHundredThreads)
{
    // The number is padded with zeros to seven digits: thread(5) ends in 0000005.
    const auto thread = [](int i) { return QStringLiteral("com.apple.mobilesms|+1555%1").arg(i, 7, 10, QChar(u'0')); };
    {
        ConversationLogStore log(path());
        // Thread i gets date 1000 + i, so the hundred threads run from 1000 to 1099 and the log is
        // exactly full.
        for (int i = 0; i < 100; ++i)
            log.recordSent(QStringLiteral("m"), thread(i), Date { double(1000 + i) });
        // Thread 0, the oldest, speaks again: thread 1 is now the quietest.
        log.recordSent(QStringLiteral("back"), thread(0), Date { 5000 });
        // This opens thread 101. Thread 0 now stands at 5000, so the oldest newest-date is thread
        // 1's 1001, and that thread goes.
        log.recordIncoming({ messagesItem(QStringLiteral("new"), 6000, QStringLiteral("+19990000000"), QStringLiteral("hello")) });
        EXPECT_EQ(log.threads().size(), ConversationLogStore::maxThreads);
        EXPECT_TRUE(log.threads().contains(thread(0)));
        EXPECT_FALSE(log.threads().contains(thread(1)));
        EXPECT_TRUE(log.threads().contains(thread(2)));
    }
    EXPECT_EQ(ConversationLogStore(path()).threads().size(), ConversationLogStore::maxThreads) << "the file holds the bounded log";

    // A file of more threads (an older version wrote any number) loads bounded.
    OrderedJson root = OrderedJson::object();
    // Each thread holds one message dated i, so its age rank equals its number. Of 0 to 119, the
    // newest hundred are 20 to 119.
    for (int i = 0; i < 120; ++i) {
        const ConversationMessage m(QStringLiteral("m%1").arg(i), QStringLiteral("x"), false, Date { double(i) }, false,
                                    std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        // The notificationID is left out, and the entry must load without it.
        OrderedJson entry = OrderedJson::object();
        entry.insert(QStringLiteral("message"), m.toJson());
        OrderedJson entries = OrderedJson::array();
        entries.append(std::move(entry));
        root.insert(thread(i), std::move(entries));
    }
    home.writeFile(path(), root.toJson());
    ConversationLogStore big(path());
    EXPECT_EQ(big.threads().size(), ConversationLogStore::maxThreads);
    EXPECT_FALSE(big.threads().contains(thread(19)));
    EXPECT_TRUE(big.threads().contains(thread(20)));
}

// The writer runs its jobs on a thread of its own; jobs handed in within one window make
// one write, of the newest; a flush writes at once.
TEST(StoreFileWriter, WritesTheNewestStateOnItsOwnThreadOncePerWindow)
{
    // The mutex and both lists are declared before the writers and so outlive them, which matters
    // because the jobs hold references to them.
    QMutex mutex;
    QStringList written;
    QList<QThread*> writers;
    const auto job = [&](const QString& state) {
        // The state is captured by value because the job runs after the call that made it has
        // returned.
        return [&, state] {
            QMutexLocker locker(&mutex);
            written.append(state);
            writers.append(QThread::currentThread());
        };
    };
    // The window is an hour long, so it cannot end during the test and only the flush can cause
    // the write.
    StoreFileWriter writer(std::chrono::hours(1));
    writer.schedule(job(QStringLiteral("first")));
    writer.schedule(job(QStringLiteral("second")));
    writer.schedule(job(QStringLiteral("third")));
    {
        QMutexLocker locker(&mutex);
        EXPECT_TRUE(written.isEmpty()) << "the window is still open";
    }
    writer.flush();
    // Each scheduled job replaced the one before it, so "first" and "second" never run. The list
    // is read right after the flush, which therefore has to wait for the job to finish.
    EXPECT_EQ(written, QStringList { QStringLiteral("third") });
    ASSERT_EQ(writers.size(), 1);
    EXPECT_NE(writers.first(), QThread::currentThread());

    // A second writer with a short window covers the other way out: no flush is called, and the
    // timer alone must bring the count from 1 to 2.
    StoreFileWriter quick(std::chrono::milliseconds(20));
    quick.schedule(job(QStringLiteral("later")));
    // The job may be appending while this polls, so each look takes the lock.
    EXPECT_TRUE(Waiting::until([&] {
        QMutexLocker locker(&mutex);
        return written.size() == 2;
    })) << "the window ends without a flush";
    EXPECT_EQ(written.last(), QStringLiteral("later"));
}
