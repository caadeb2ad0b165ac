/*
 * Checks how WhatsAppConversationLookup finds the chat behind a notification in WhatsApp's
 * ChatStorage.sqlite and returns its recent messages. A made-up notification goes through
 * fetchRecentMessages, and the messages that come back are flattened to plain strings, so one list
 * comparison covers order, sender, attachments and direction at once. Some tests read the chats of
 * the sample home; others write a small database below the test's home folder, which has to be in
 * place before the fetch that is meant to see it. The rules for phone digits and display text are
 * static functions and are checked without any database.
 */
#include "StoreTestSupport.h"

#include "NotificationStore/Conversations/WhatsAppConversationLookup.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// Builds the smallest notification the lookup can work with: a title and, where a test needs them,
// chat identifiers. Leaving the identifiers out leaves the title as the only way to find the chat.
NotificationItem whatsAppItem(const QString& title, const QStringList& chatIdentifiers = {},
                              const QString& bundleID = QStringLiteral("net.whatsapp.WhatsApp"))
{
    NotificationItemFields fields;
    // The id is the same for all items of one bundle ID, so the tests tell notifications apart by
    // title and chat identifiers alone.
    fields.id = bundleID + QStringLiteral("-1-1.0");
    fields.appBundleID = bundleID;
    fields.appName = QStringLiteral("WhatsApp");
    fields.title = title;
    fields.chatIdentifiers = chatIdentifiers;
    return NotificationItem(std::move(fields));
}

// Flattens a message to one line, with a marker for each attachment and for the user's own
// messages. Every marker begins with a space, so a voice note without text or sender reads "
// [audio]", and a group photo without text reads "Carla Diaz:  [image]" with two spaces: one from
// the sender prefix, one from the marker.
QString describeWhatsApp(const ConversationMessage& m)
{
    QString line = m.text();
    if (m.senderName())
        line = *m.senderName() + QStringLiteral(": ") + line;
    if (m.imageAttachmentURL())
        line += QStringLiteral(" [image]");
    if (m.audioAttachmentURL())
        line += QStringLiteral(" [audio]");
    if (m.videoAttachmentURL())
        line += QStringLiteral(" [video]");
    if (m.isFromMe())
        line += QStringLiteral(" (mine)");
    return line;
}

// Keeps the order of the thread, so comparing the lists also checks that messages come oldest
// first.
QStringList describeWhatsApp(const QList<ConversationMessage>& messages)
{
    QStringList lines;
    for (const ConversationMessage& m : messages)
        lines.append(describeWhatsApp(m));
    return lines;
}

// A ChatStorage.sqlite of an older WhatsApp: no last-message date, message type or group
// member columns.
void writeReducedDatabase(const QString& path)
{
    // SQLite creates a missing database file but not its missing folders, so the container folder
    // has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    SQLiteWriter db(path);
    // Chat 1 is a person and chat 2 a group, told apart by their address endings. Message 2 has no
    // text and points to a media item whose file is never written, so nothing in it can be shown.
    // The sender of message 3 has no chat or name anywhere in the database.
    db.execute(QStringLiteral(
        "CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, ZCONTACTJID VARCHAR, ZPARTNERNAME VARCHAR);"
        "CREATE TABLE ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, ZCHATSESSION INTEGER, ZISFROMME INTEGER, ZMESSAGEDATE TIMESTAMP,"
        " ZFROMJID VARCHAR, ZTEXT VARCHAR, ZMEDIAITEM INTEGER);"
        "CREATE TABLE ZWAMEDIAITEM (Z_PK INTEGER PRIMARY KEY, ZMEDIALOCALPATH VARCHAR);"
        "INSERT INTO ZWACHATSESSION VALUES (1, '4915100000001@s.whatsapp.net', 'Dana');"
        "INSERT INTO ZWACHATSESSION VALUES (2, '120363000000000009@g.us', 'Team');"
        "INSERT INTO ZWAMEDIAITEM VALUES (1, 'Media/x/photo.jpg');"
        "INSERT INTO ZWAMESSAGE VALUES (1, 1, 0, 10.0, '4915100000001@s.whatsapp.net', 'Hello Dana here', NULL);"
        "INSERT INTO ZWAMESSAGE VALUES (2, 1, 0, 20.0, '4915100000001@s.whatsapp.net', NULL, 1);"
        "INSERT INTO ZWAMESSAGE VALUES (3, 2, 0, 30.0, '4915100000002@s.whatsapp.net', 'Team news', NULL);"));
}

}

TEST_F(SampleHomeTest, ConversationWhatsAppPersonChatSkipsHiddenMessagesAndShowsVoiceNotes)
{
    const WhatsAppConversationLookup lookup;
    const auto thread = lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Ben"), { ChatFixtures::whatsAppPerson }), 20);
    EXPECT_EQ(describeWhatsApp(thread), (QStringList { QStringLiteral("Hi, it's Ben"), QStringLiteral("Hey Ben! (mine)"), QStringLiteral(" [audio]") }))
        << "type 6 is never shown; one-to-one chats carry no sender names";
    // The comparison above lets the test go on after a mismatch, so this stops it before last()
    // and first() are called on an empty list.
    ASSERT_FALSE(thread.isEmpty());
    EXPECT_EQ(thread.last().audioAttachmentURL()->toLocalFile(), sample.chats.whatsAppVoicePath);
    EXPECT_TRUE(thread.first().id().startsWith(QStringLiteral("wa-")));
}

TEST_F(SampleHomeTest, ConversationWhatsAppGroupChatNamesMembersAndLabelsMissingMedia)
{
    const WhatsAppConversationLookup lookup;
    // Matched by title alone, ignoring ASCII case.
    const auto thread = lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("  family ")), 20);
    // Where the file is missing, the label stands in as the message text; where the image is
    // found, the text stays empty and only the marker follows the name.
    EXPECT_EQ(describeWhatsApp(thread), (QStringList {
        QStringLiteral("Carla Diaz: Sticker"),  // its file is missing
        QStringLiteral("Carla Diaz: 🎥 Video"), // likewise
        QStringLiteral("Carla Diaz:  [image]"),
        QStringLiteral("Carla Diaz: Dinner at eight?"),
        QStringLiteral("Carla Diaz:  [image]"),
    }));
    // The limit counts from the newest end: with 2, the last two of the five messages above come
    // back, still oldest first.
    EXPECT_EQ(describeWhatsApp(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Family")), 2)),
              (QStringList { QStringLiteral("Carla Diaz: Dinner at eight?"), QStringLiteral("Carla Diaz:  [image]") }));
}

TEST_F(SampleHomeTest, ConversationWhatsAppNeverMatchesStatusBroadcastsOrUnknownChats)
{
    const WhatsAppConversationLookup lookup;
    // Tries the status chat by title and by address, then a well-formed person address that has no
    // chat. The title "Nobody" keeps the last two from matching by name instead.
    const NotificationItem items[] = {
        whatsAppItem(QStringLiteral("Status")),
        whatsAppItem(QStringLiteral("Nobody"), { QStringLiteral("status@broadcast") }),
        whatsAppItem(QStringLiteral("Nobody"), { QStringLiteral("491700000000@s.whatsapp.net") }),
    };
    for (const NotificationItem& item : items)
        EXPECT_TRUE(lookup.fetchRecentMessages(item, 20).isEmpty()) << item.title();
    // A limit of 0 gives an empty list, not an unlimited one.
    EXPECT_TRUE(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Ben")), 0).isEmpty());
}

TEST_F(StoreTest, ConversationWhatsAppMatchesIdentifiersBeforeSendersBeforeTitle)
{
    const QString path = Paths::inHome(QStringLiteral("Library/Group Containers/group.net.whatsapp.WhatsApp.shared/ChatStorage.sqlite"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The writer goes out of scope before the lookup opens the same file.
        SQLiteWriter db(path);
        db.execute(QStringLiteral(
            "CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, ZCONTACTJID VARCHAR, ZPARTNERNAME VARCHAR, ZLASTMESSAGEDATE TIMESTAMP);"
            "CREATE TABLE ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, ZCHATSESSION INTEGER, ZISFROMME INTEGER, ZMESSAGEDATE TIMESTAMP,"
            " ZMESSAGETYPE INTEGER, ZFROMJID VARCHAR, ZTEXT VARCHAR);"
            "INSERT INTO ZWACHATSESSION VALUES (1, 'a@s.whatsapp.net', 'Eve', 1.0);"
            "INSERT INTO ZWACHATSESSION VALUES (2, 'group@g.us', 'Club', 2.0);"
            "INSERT INTO ZWACHATSESSION VALUES (3, 'c@s.whatsapp.net', 'Eve', 3.0);"
            "INSERT INTO ZWAMESSAGE VALUES (1, 1, 0, 1.0, 0, 'a@s.whatsapp.net', 'in chat 1');"
            "INSERT INTO ZWAMESSAGE VALUES (2, 2, 0, 2.0, 0, 'member@s.whatsapp.net', 'in chat 2');"
            "INSERT INTO ZWAMESSAGE VALUES (3, 3, 0, 3.0, 0, 'c@s.whatsapp.net', 'in chat 3');"));
    }
    const WhatsAppConversationLookup lookup;
    // Each case expects a chat that the weaker rules would not pick. In the first, the sender id
    // listed first points to chat 2 and the title to chat 3, yet the chat id further back leads to
    // chat 1. In the second, the title alone would give chat 3, but the sender id leads to chat 2.
    struct Case {
        const char* name;
        QString title;
        QStringList identifiers;
        QString expected;
    } cases[] = {
        { "a chat id wins over an earlier sender id", QStringLiteral("Eve"), { QStringLiteral("member@s.whatsapp.net"), QStringLiteral("a@s.whatsapp.net") }, QStringLiteral("in chat 1") },
        { "a sender id wins over the title", QStringLiteral("Eve"), { QStringLiteral("member@s.whatsapp.net") }, QStringLiteral("in chat 2") },
        { "the title picks the chat with the latest message", QStringLiteral("EVE"), {}, QStringLiteral("in chat 3") },
    };
    for (const Case& c : cases) {
        const QStringList thread = describeWhatsApp(lookup.fetchRecentMessages(whatsAppItem(c.title, c.identifiers), 20));
        // Comparing the whole list also shows that messages of the other chats are not mixed in.
        EXPECT_EQ(thread, QStringList { c.expected }) << c.name;
    }
}

TEST_F(StoreTest, ConversationWhatsAppReducedSchemaReadsEveryMessageAsText)
{
    writeReducedDatabase(Paths::inHome(QStringLiteral("Library/Group Containers/group.net.whatsapp.WhatsApp.shared/ChatStorage.sqlite")));
    const WhatsAppConversationLookup lookup;
    EXPECT_EQ(describeWhatsApp(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Dana")), 20)), QStringList { QStringLiteral("Hello Dana here") })
        << "without a type column the photo without text is skipped";
    EXPECT_EQ(describeWhatsApp(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Team")), 20)), QStringList { QStringLiteral("Team news") })
        << "without a group member column nobody is named";
    // The chat is found by title here, and the number is taken from its stored address, as the
    // notification itself carries none.
    EXPECT_EQ(lookup.phoneNumber(whatsAppItem(QStringLiteral("Dana"))), QStringLiteral("4915100000001"));
    // A group has no phone number, even though its address begins with digits.
    EXPECT_EQ(lookup.phoneNumber(whatsAppItem(QStringLiteral("Team"), { QStringLiteral("120363000000000009@g.us") })), std::nullopt);
}

TEST_F(StoreTest, ConversationWhatsAppUsesOnlyTheFirstInstalledDatabase)
{
    const QString containers = Paths::inHome(QStringLiteral("Library/Group Containers/"));
    writeReducedDatabase(containers + QStringLiteral("group.net.whatsapp.WhatsAppSMB.shared/ChatStorage.sqlite"));
    // One lookup object is kept through all the file changes below, so its choice of database must
    // not be fixed by the first fetch.
    const WhatsAppConversationLookup lookup;
    EXPECT_EQ(describeWhatsApp(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Dana")), 20)), QStringList { QStringLiteral("Hello Dana here") })
        << "Business alone is used";

    // With personal WhatsApp installed too, the Business chats are out of reach.
    QDir().mkpath(containers + QStringLiteral("group.net.whatsapp.WhatsApp.shared"));
    { SQLiteWriter(containers + QStringLiteral("group.net.whatsapp.WhatsApp.shared/ChatStorage.sqlite"))
          .execute(QStringLiteral("CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, ZCONTACTJID VARCHAR, ZPARTNERNAME VARCHAR)")); }
    // The personal database has no chats at all, yet Dana's chat in the Business database is not
    // used as a fallback: the choice rests on which file is there, not on whether it holds a
    // match.
    EXPECT_TRUE(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Dana")), 20).isEmpty());

    // A chat table without the columns the lookup needs: nothing, no crash.
    { SQLiteWriter(containers + QStringLiteral("group.net.whatsapp.WhatsApp.shared/ChatStorage.sqlite"))
          .execute(QStringLiteral("CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY)")); }
    EXPECT_TRUE(lookup.fetchRecentMessages(whatsAppItem(QStringLiteral("Dana")), 20).isEmpty());
}

// The cases mark out the accepted length: 7 digits pass and 6 do not, 13 pass and 16 do not.
// Spaces, hyphens and a leading plus are dropped, so "+49 151 1234-5678" becomes 4915112345678.
// Group and lid addresses give no number.
TEST(ConversationWhatsAppPhone, DigitsOfPersonAddressesOnly)
{
    struct Case {
        QString jid;
        std::optional<QString> expected;
    } cases[] = {
        { QStringLiteral("4915112345678@s.whatsapp.net"), QStringLiteral("4915112345678") },
        { QStringLiteral("1234567@s.whatsapp.net"), QStringLiteral("1234567") },
        { QStringLiteral("123456@s.whatsapp.net"), std::nullopt },
        { QStringLiteral("1234567890123456@s.whatsapp.net"), std::nullopt },
        { QStringLiteral("120363000000000001@g.us"), std::nullopt },
        { QStringLiteral("98765432101234@lid"), std::nullopt },
        { QStringLiteral("+49 151 1234-5678@s.whatsapp.net"), QStringLiteral("4915112345678") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhatsAppConversationLookup::phoneDigits(c.jid), c.expected) << c.jid;
}

// Real text wins over the label and is returned unchanged, outer spaces included, but text made
// only of spaces counts as none. Type 6 is hidden even when it has text. A type without a label,
// such as 7, gives nullopt when there is no text, so no made-up placeholder appears.
TEST(ConversationWhatsAppText, TypesWithoutTextShowTheirLabel)
{
    struct Case {
        std::optional<QString> text;
        qint64 type;
        std::optional<QString> expected;
    } cases[] = {
        { QStringLiteral("hi"), 0, QStringLiteral("hi") },
        { QStringLiteral(" caption "), 1, QStringLiteral(" caption ") },
        { QStringLiteral("secret"), 6, std::nullopt },
        { QStringLiteral("   "), 0, std::nullopt },
        { std::nullopt, 1, QStringLiteral("📷 Photo") },
        { std::nullopt, 3, QStringLiteral("🎤 Voice message") },
        { std::nullopt, 5, QStringLiteral("📍 Location") },
        { std::nullopt, 11, QStringLiteral("GIF") },
        { std::nullopt, 15, QStringLiteral("Sticker") },
        { std::nullopt, 7, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhatsAppConversationLookup::displayText(c.text, c.type), c.expected) << c.type;
}

TEST_F(StoreTest, ConversationWhatsAppFollowsNoMediaPathOutOfItsFolder)
{
    const QString container = Paths::inHome(QStringLiteral("Library/Group Containers/group.net.whatsapp.WhatsApp.shared"));
    QDir().mkpath(container);
    // Media paths in the database are relative to the container's Message folder, so
    // "Media/in.jpg" there means this file. Writing it also puts the Media folder in place for the
    // entries created below.
    home.writeFile(Paths::join(container, QStringLiteral("Message/Media/in.jpg")), "jpg");
    // This file really exists, so a refusal below cannot be put down to a missing file. From
    // Message, the four steps up in "../../../../secret.jpg" pass the container, Group Containers
    // and Library and end in the home folder.
    home.writeFile(Paths::inHome(QStringLiteral("secret.jpg")), "not WhatsApp's");
    // Inside the folder by name only: a link out of it, and what is no regular file.
    ASSERT_TRUE(QFile::link(Paths::inHome(QStringLiteral("secret.jpg")), Paths::join(container, QStringLiteral("Message/Media/leaving.jpg"))));
    // Opening a FIFO for reading normally blocks until a writer appears, so handing one out as an
    // image could hang whoever loads it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Paths::join(container, QStringLiteral("Message/Media/pipe.jpg"))).constData(), 0600), 0);
    // A folder with an image's name passes a plain existence check, so the lookup has to look at
    // the kind of entry as well.
    ASSERT_TRUE(QDir().mkpath(Paths::join(container, QStringLiteral("Message/Media/folder.jpg"))));
    {
        SQLiteWriter db(Paths::join(container, QStringLiteral("ChatStorage.sqlite")));
        // Message n points to media item n, and the dates rise with n, so the position in the
        // result tells which path was accepted.
        db.execute(QStringLiteral(
            "CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, ZCONTACTJID VARCHAR, ZPARTNERNAME VARCHAR);"
            "CREATE TABLE ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, ZCHATSESSION INTEGER, ZISFROMME INTEGER, ZMESSAGEDATE TIMESTAMP,"
            " ZMESSAGETYPE INTEGER, ZTEXT VARCHAR, ZMEDIAITEM INTEGER);"
            "CREATE TABLE ZWAMEDIAITEM (Z_PK INTEGER PRIMARY KEY, ZMEDIALOCALPATH VARCHAR);"
            "INSERT INTO ZWACHATSESSION VALUES (1, '4915100000001@s.whatsapp.net', 'Dana');"
            "INSERT INTO ZWAMEDIAITEM VALUES (1, 'Media/in.jpg');"
            "INSERT INTO ZWAMEDIAITEM VALUES (2, '../../../../secret.jpg');"
            "INSERT INTO ZWAMEDIAITEM VALUES (3, 'Media/leaving.jpg');"
            "INSERT INTO ZWAMEDIAITEM VALUES (4, 'Media/pipe.jpg');"
            "INSERT INTO ZWAMEDIAITEM VALUES (5, 'Media/folder.jpg');"
            "INSERT INTO ZWAMESSAGE VALUES (1, 1, 0, 1.0, 1, NULL, 1);"
            "INSERT INTO ZWAMESSAGE VALUES (2, 1, 0, 2.0, 1, NULL, 2);"
            "INSERT INTO ZWAMESSAGE VALUES (3, 1, 0, 3.0, 1, NULL, 3);"
            "INSERT INTO ZWAMESSAGE VALUES (4, 1, 0, 4.0, 1, NULL, 4);"
            "INSERT INTO ZWAMESSAGE VALUES (5, 1, 0, 5.0, 1, NULL, 5);"));
    }
    const auto thread = WhatsAppConversationLookup().fetchRecentMessages(whatsAppItem(QStringLiteral("Dana")), 20);
    // A refused path does not drop the message: it stays in the thread with the label of type 1,
    // just as when the file is missing.
    const QString missing = QStringLiteral("📷 Photo");
    EXPECT_EQ(describeWhatsApp(thread), (QStringList { QStringLiteral(" [image]"), missing, missing, missing, missing }));
}
