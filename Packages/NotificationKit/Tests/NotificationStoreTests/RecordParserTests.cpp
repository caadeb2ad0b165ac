/*
 * Checks the step from database rows to finished notification items. One group of tests loads the
 * sample home once per test through NotificationDatabaseSession and picks items by their sample
 * record name. The other group hands hand-made records straight to NotificationRecordParser, which
 * isolates a single rule such as a title fallback or an unreadable row. The last test puts real
 * filesystem objects in the home to see which attachment paths are accepted as pictures.
 */
#include "StoreTestSupport.h"

#include "FixtureBuilder/SampleCalendars.h"

#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using Map = QVariantMap;
using List = QVariantList;

namespace {

// Every item of the sample home's first load, by sample record name.
class SampleItemsTest : public SampleHomeTest {
protected:
    // The sample belongs to the base fixture, which is constructed first, so its fixed time is
    // ready when the clock is made from it. All ages in the load are measured against that time.
    SampleItemsTest()
        : clock(sample.now)
    {
        NotificationDatabaseSession session({}, clock);
        items = session.fetchLatest();
        // An item id has the form bundle-rowid-date, so the row number is the second section from
        // the end. Counting from the end keeps this right when the bundle identifier itself
        // contains hyphens: "com.my-app-42-5.0" still gives 42.
        for (const NotificationItem& item : std::as_const(items))
            byRowid.insert(item.id().section(u'-', -2, -2).toLongLong(), item);
    }

    // Returns a reference, so it cannot use an ASSERT macro, which needs a void function. Throwing
    // stops the test with the record's name in the message. The reference points into byRowid and
    // lasts as long as the fixture.
    const NotificationItem& item(const char* name)
    {
        const auto found = byRowid.constFind(sample.rowid(QString::fromUtf8(name)));
        if (found == byRowid.constEnd())
            throw std::runtime_error(std::string("no item for ") + name);
        return *found;
    }

    FixedClock clock;
    QList<NotificationItem> items;
    QHash<qint64, NotificationItem> byRowid;
};

NotificationItem parse(const QByteArray& data, const QString& bundleID = QStringLiteral("com.example.app"), double date = 1000.0)
{
    // The lookup finds nothing, so results cannot depend on the string tables of the machine or
    // the sample home.
    NotificationRecordParser parser([](const QString&, const QString&) { return std::nullopt; });
    auto item = parser.item(NotificationRecord { data, date, 1, bundleID, 42 });
    // A record that gives no item is an error in the calling test. Rows expected to be refused go
    // to the parser directly, as in RowsThatCannotBeReadGiveNothing.
    if (!item)
        throw std::runtime_error("no item");
    return *item;
}

}

TEST_F(SampleItemsTest, TheFirstLoadReadsTheNewestRowsThatParse)
{
    EXPECT_EQ(items.size(), 198) << "200 rows, less the one without data and the one without an app";
    // The strict comparison means newest first, and it allows neighbours with equal timestamps.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.timestamp() > b.timestamp(); }));
    // "nullData" and "noApp" account for the two rows lost out of 200, so "old" is absent because
    // it fell outside the rows that were read, not because it failed to parse.
    for (const char* missing : { "nullData", "noApp", "old" })
        EXPECT_FALSE(byRowid.contains(sample.rowid(QString::fromUtf8(missing)))) << missing;
}

TEST_F(SampleItemsTest, MessagesItemsCarryTheSenderTheirPictureAndOnlyTheirOwnMedia)
{
    const NotificationItem& text = item("messages");
    // The id is built from the bundle, the row and the record's date in its shortest decimal form.
    // This record is 60 seconds older than the sample's present.
    EXPECT_EQ(text.id(), QStringLiteral("com.apple.MobileSMS-%1-%2").arg(sample.rowid(QStringLiteral("messages"))).arg(shortestDecimalText(sample.now.secondsSinceReferenceDate - 60)));
    EXPECT_EQ(text.appName(), QStringLiteral("Messages"));
    EXPECT_EQ(text.senderHandle(), QStringLiteral("+15551234567"));
    EXPECT_EQ(text.replyCapability(), ReplyCapability::appleScript());
    EXPECT_EQ(text.senderImageURL(), QUrl::fromLocalFile(sample.chats.messagesAvatarPath));
    // The count is asserted before first() is called, because first() must not be used on an empty
    // list.
    ASSERT_EQ(text.actions().size(), 1);
    EXPECT_EQ(text.actions().first().id(), QStringLiteral("com.apple.messages.mark-as-read-1"));
    EXPECT_FALSE(text.audioFilePath());
    EXPECT_FALSE(text.imageAttachmentURL()) << "a stranger's picture at the same moment is not this chat's";
    EXPECT_EQ(text.requestsSound(), false);

    // Media is matched per message: the voice message gets its recording and no picture, while the
    // plain text above gets neither.
    const NotificationItem& voice = item("messagesVoice");
    EXPECT_EQ(voice.audioFilePath(), QUrl::fromLocalFile(sample.chats.messagesVoicePath));
    EXPECT_FALSE(voice.imageAttachmentURL());
}

TEST_F(SampleItemsTest, WhatsAppItemsCarryChatIdsAndTheirChatsMedia)
{
    const NotificationItem& person = item("whatsAppPerson");
    // WhatsApp senders have no handle; the chat identifiers on the next lines take that role, here
    // both forms known for the same person.
    EXPECT_FALSE(person.senderHandle());
    EXPECT_EQ(person.chatIdentifiers(), (QStringList { ChatFixtures::whatsAppPerson, ChatFixtures::whatsAppLid }));
    EXPECT_EQ(person.audioFilePath(), QUrl::fromLocalFile(sample.chats.whatsAppVoicePath));
    EXPECT_FALSE(person.imageAttachmentURL());
    EXPECT_EQ(person.senderImageURL(), QUrl::fromLocalFile(sample.chats.whatsAppProfilePath));
    EXPECT_EQ(person.replyCapability(), ReplyCapability::axReply());
    ASSERT_EQ(person.actions().size(), 1);
    EXPECT_EQ(person.actions().first().id(), QStringLiteral("LIKE_ACTION-0"));
    EXPECT_FALSE(person.actions().first().isDestructive());

    const NotificationItem& group = item("whatsAppGroup");
    EXPECT_EQ(group.subtitle(), QStringLiteral("Carla"));
    // The group comes before the member who wrote, so the first identifier names the conversation.
    // The writer appears in the subtitle.
    EXPECT_EQ(group.chatIdentifiers(), (QStringList { ChatFixtures::whatsAppGroup, ChatFixtures::whatsAppMember }));
    EXPECT_EQ(group.imageAttachmentURL(), QUrl::fromLocalFile(sample.chats.whatsAppGroupImagePath));
}

TEST_F(SampleItemsTest, SystemNoticesSlackAndReminders)
{
    const NotificationItem& privacy = item("screenCapture");
    EXPECT_EQ(privacy.title(), QStringLiteral("“Zoom” would like to record this screen (3 times)"));
    // This is the text that the string table holds for SCREEN_CAPTURE_BODY, so the item shows the
    // localized sentence and not its key.
    EXPECT_EQ(privacy.body(), QStringLiteral("Allow it in Privacy & Security."));
    ASSERT_EQ(privacy.actions().size(), 1);
    EXPECT_EQ(privacy.actions().first().route().url(),
        QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture")));

    const NotificationItem& loginItems = item("loginItems");
    EXPECT_EQ(loginItems.subjectAppBundleID(), QStringLiteral("com.example.foo"));
    EXPECT_EQ(loginItems.actions().first().id(), QStringLiteral("open-login-items"));

    const NotificationItem& slack = item("slack");
    // Asserted first because the next line dereferences the reference.
    ASSERT_TRUE(slack.appReference());
    EXPECT_EQ(slack.appReference()->slackRef()->itemID(), QStringLiteral("C02"));
    EXPECT_EQ(slack.replyCapability(), ReplyCapability::openApp()) << "the team is not connected";

    EXPECT_EQ(item("reminder").reminderLink(), QStringLiteral("x-apple-reminderkit://REMCDReminder/") + SampleCalendars::plumberReminderID);
    EXPECT_EQ(item("soundInRoot").requestsSound(), true);

    // The record's title is a bundle identifier and therefore unusable. The body moves up to
    // become the title and is then left empty, so the same sentence is not shown twice.
    const NotificationItem& notes = item("titleIsBundleID");
    EXPECT_EQ(notes.title(), QStringLiteral("Shopping list updated"));
    EXPECT_FALSE(notes.body());
}

TEST(NotificationRecordParser, TitleFallbacksAndIds)
{
    // With no title and only spaces for a body, the name is all that remains: the last part of
    // "com.example.Thing".
    const NotificationItem untitled = parse(recordData(Map { { QStringLiteral("body"), QStringLiteral("  ") } }), QStringLiteral("com.example.Thing"));
    EXPECT_EQ(untitled.title(), QStringLiteral("Thing"));
    EXPECT_EQ(untitled.body(), std::nullopt) << "a blank text is no text";
    EXPECT_EQ(untitled.requestsSound(), false);

    // The title equals the app's own identifier apart from letter case, so it is dropped and the
    // trimmed body takes its place.
    const NotificationItem bodyOnly = parse(recordData(Map { { QStringLiteral("titl"), QStringLiteral("COM.EXAMPLE.APP") },
                                                             { QStringLiteral("body"), QStringLiteral(" Hi ") } }));
    EXPECT_EQ(bodyOnly.title(), QStringLiteral("Hi"));
    EXPECT_EQ(bodyOnly.body(), std::nullopt);

    // Row 42 with date 5.0 gives "com.example.app-42-5.0". Because the date is part of the id, the
    // same row with date 5.5 counts as a different item.
    EXPECT_EQ(parse(recordData({}), QStringLiteral("com.example.app"), 5.0).id(), QStringLiteral("com.example.app-42-5.0"));
    EXPECT_NE(parse(recordData({}), QStringLiteral("com.example.app"), 5.0).id(), parse(recordData({}), QStringLiteral("com.example.app"), 5.5).id());
}

TEST(NotificationRecordParser, RowsThatCannotBeReadGiveNothing)
{
    NotificationRecordParser parser;
    // A record without any texts is still readable. It serves as the baseline: the next two
    // refusals change one field of it, so each has a single cause.
    const QByteArray good = recordData({});
    EXPECT_TRUE(parser.item(NotificationRecord { good, 1, 0, QStringLiteral("a.b.c"), 1 }));
    EXPECT_FALSE(parser.item(NotificationRecord { good, 1, 0, std::nullopt, 1 }));
    EXPECT_FALSE(parser.item(NotificationRecord { std::nullopt, 1, 0, QStringLiteral("a.b.c"), 1 }));
    EXPECT_FALSE(parser.item(NotificationRecord { QByteArrayLiteral("nope"), 1, 0, QStringLiteral("a.b.c"), 1 }));
    // These bytes decode, but to a list, which holds no named values.
    EXPECT_FALSE(parser.item(NotificationRecord { PlistEncoding::binary(List { 1 }), 1, 0, QStringLiteral("a.b.c"), 1 }));
}

// The record's attachment is any path the sender's app gave: it is the sender's picture only
// when it is a regular file, so nothing downstream opens a pipe or a device for it.
TEST_F(StoreTest, AnAttachmentIsTheSendersPictureOnlyWhenItIsARegularFile)
{
    const QString picture = home.writeFile(QStringLiteral("attachments/picture.png"), "png");
    const QString pipe = home.root() + QStringLiteral("/attachments/pipe.png");
    // Opening a pipe for reading can block until something writes to it, so the type has to be
    // checked before the path is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = home.root() + QStringLiteral("/attachments/folder.png");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The link has a harmless name but leads to a device that never runs out of data. The check
    // must therefore judge what the link points to and not the link itself.
    const QString device = home.root() + QStringLiteral("/attachments/device.png");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const struct {
        QString path;
        std::optional<QUrl> shown;
    } cases[] = {
        { picture, QUrl::fromLocalFile(picture) },
        { pipe, std::nullopt },
        { folder, std::nullopt },
        { device, std::nullopt },
        { home.root() + QStringLiteral("/attachments/missing.png"), std::nullopt },
    };
    for (const auto& c : cases) {
        // Every case uses the same request apart from the path, so the kind of file alone decides
        // the result.
        const Map request { { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Photo") } } },
                            { QStringLiteral("atta"), List { Map { { QStringLiteral("pat"), c.path } } } } };
        EXPECT_EQ(parse(recordData(request)).senderImageURL(), c.shown) << c.path.toStdString();
    }
}
