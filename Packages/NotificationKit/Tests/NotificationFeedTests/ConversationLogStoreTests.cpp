#include "FeedTestSupport.h"

#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationModels/ConversationThread.h"

#include <QDir>
#include <QFileInfo>

namespace {

class ConversationLogTest : public ::testing::Test {
protected:
    QString path() const { return Paths::join(Paths::applicationSupport(), QStringLiteral("ConversationLog.json")); }
    static QString key(const NotificationItem& item) { return ConversationThread::threadKey(item); }

    TemporaryHome home;
    const QString anna = QStringLiteral("+15551234567");
};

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
        ConversationLogStore log(path());
        log.recordIncoming({ first, plainItem(QStringLiteral("news"), 11) });
        log.recordIncoming({ first });
        log.recordIncoming({ messagesItem(QStringLiteral("blank"), 12, anna, QStringLiteral(" \n ")) });
    }
    ConversationLogStore reloaded(path());
    const auto messages = reloaded.messages(key(first));
    ASSERT_EQ(messages.size(), 1);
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
    const auto whatsApp = [&](std::optional<QUrl> audio, const QString& body) {
        return makeItem({ .id = QStringLiteral("w1"), .app = QStringLiteral("net.whatsapp.WhatsApp"), .time = 5,
                          .title = QStringLiteral("Ben"), .body = body, .subtitle = QStringLiteral("  "), .audio = audio });
    };
    log.recordIncoming({ makeItem({ .id = QStringLiteral("w0"), .app = QStringLiteral("net.whatsapp.WhatsApp"), .time = 1,
                                    .title = QStringLiteral("Ben"), .body = QStringLiteral("earlier") }) });
    log.recordIncoming({ whatsApp(std::nullopt, QStringLiteral("🎤 Voice message")) });
    log.recordIncoming({ whatsApp(voice, QStringLiteral("🎤 Voice message")) });
    log.recordIncoming({ whatsApp(QUrl::fromLocalFile(QStringLiteral("/tmp/other.opus")), QStringLiteral("changed")) });

    const auto messages = log.messages(key(whatsApp(std::nullopt, QString())));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].text(), QString()) << "a media entry keeps no text";
    EXPECT_EQ(messages[1].audioAttachmentURL(), voice) << "once media is logged the entry stays";
    EXPECT_EQ(messages[1].senderName(), std::nullopt) << "a blank subtitle names nobody";
}

TEST_F(ConversationLogTest, SendersComeFromEachAppsOwnRule)
{
    ConversationLogStore log(path());
    const NotificationItem telegram = makeItem({ .id = QStringLiteral("t"), .app = QStringLiteral("com.tdesktop.Telegram"), .time = 1,
        .title = QStringLiteral("Group"), .body = QStringLiteral("hey"), .subtitle = QStringLiteral(" Mia ") });
    NotificationItemFields slackFields = makeItem({ .id = QStringLiteral("s"), .app = QStringLiteral("com.tinyspeck.slackmacgap"),
        .time = 2, .title = QStringLiteral("#general"), .body = QStringLiteral("Ola: deploy is done") }).fields();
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
    for (int i = 0; i < 200; ++i)
        log.recordSent(QStringLiteral("m%1").arg(i), thread, Date { double(i + 1) });
    log.recordSent(QStringLiteral("early reply"), thread, Date { 0.5 });
    EXPECT_EQ(log.messages(thread).first().text(), QStringLiteral("m0")) << "an older reply is sorted in and trimmed away";
    log.recordSent(QStringLiteral("newest"), thread, Date { 1000 });
    const auto messages = log.messages(thread);
    ASSERT_EQ(messages.size(), 200);
    EXPECT_EQ(messages.first().text(), QStringLiteral("m1"));
    EXPECT_EQ(messages.last().text(), QStringLiteral("newest"));
    EXPECT_TRUE(messages.last().isFromMe());
    EXPECT_EQ(messages.last().id(), ConversationLogStore::sentMessageID(QStringLiteral("newest"), Date { 1000 }));
    EXPECT_TRUE(messages.last().id().startsWith(QStringLiteral("sent-1000.0-")));
}

TEST_F(ConversationLogTest, RemovingThreadsWritesOnlyWhenOneWasThereAndTheLastDeletesTheFile)
{
    ConversationLogStore log(path());
    log.recordSent(QStringLiteral("hi"), QStringLiteral("k"), Date { 1 });
    ASSERT_TRUE(QFileInfo::exists(path()));
    QFile::remove(path());
    log.remove({ QStringLiteral("other") });
    EXPECT_FALSE(QFileInfo::exists(path())) << "nothing removed, nothing written";
    log.recordSent(QStringLiteral("again"), QStringLiteral("k"), Date { 2 });
    log.remove({ QStringLiteral("k") });
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_TRUE(ConversationLogStore(path()).threads().isEmpty());
}

TEST_F(ConversationLogTest, DamagedFilesLoseNoGoodEntryAndAreNeverOverwritten)
{
    const ConversationMessage good(QStringLiteral("g"), QStringLiteral("kept"), false, Date { 1 }, false, std::nullopt,
                                   std::nullopt, std::nullopt, std::nullopt);
    const QByteArray partlyBad = "{\"t1\":[{\"message\":" + good.toJson().toJson() + ",\"notificationID\":\"n\"},{\"notificationID\":\"x\"},7],"
                                 "\"t2\":\"junk\"}";
    home.writeFile(path(), partlyBad);
    const auto asides = [] { return QDir(Paths::applicationSupport()).entryList({ QStringLiteral("ConversationLog.json.unreadable-*") }); };
    {
        ConversationLogStore partly(path());
        EXPECT_EQ(texts(partly.messages(QStringLiteral("t1"))), QStringList { QStringLiteral("kept") });
        EXPECT_TRUE(asides().isEmpty());
        // Removing the only good thread would delete the file: the original is kept first.
        partly.remove({ QStringLiteral("t1") });
        ASSERT_EQ(asides().size(), 1);
        EXPECT_EQ(readFile(Paths::join(Paths::applicationSupport(), asides().first())), partlyBad);
    }

    home.writeFile(path(), "[1, 2]");
    ConversationLogStore log(path());
    EXPECT_TRUE(log.threads().isEmpty());
    ASSERT_EQ(asides().size(), 2);
    log.recordSent(QStringLiteral("new"), QStringLiteral("t"), Date { 3 });
    QList<QByteArray> kept;
    for (const QString& name : asides())
        kept << readFile(Paths::join(Paths::applicationSupport(), name));
    EXPECT_TRUE(kept.contains(QByteArray("[1, 2]")) && kept.contains(partlyBad)) << "neither kept copy was replaced";
}
