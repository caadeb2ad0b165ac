/*
 * Checks how a Messages conversation is read, from the bytes of a single message body up to a
 * whole thread. The first tests feed AttributedBodyText with hand-built archives and streams, then
 * check how effectiveText weighs the result against the text column and how attachmentKind sorts
 * files. The later ones run fetchRecentMessages on sample or newly written SQLite databases and
 * compare the thread, oldest first, as lines of text. Each database written here has its writer in
 * an inner scope or temporary, so the writer is gone before the lookup opens the file.
 */
#include "StoreTestSupport.h"

#include "NotificationStore/Conversations/AttachmentKind.h"
#include "NotificationStore/Conversations/AttributedBodyText.h"
#include "NotificationStore/Conversations/MessagesConversationLookup.h"

#include <QFile>

namespace {

// One bubble as "<text>[ image][ audio][ video][ mine]" so a thread reads as a list of lines.
QString describe(const ConversationMessage& m)
{
    // The text comes first even when it is empty, so the line of a bare attachment starts with a
    // space, as in " [image mine.jpeg] (mine)". The expected lists depend on that space.
    QString line = m.text();
    if (m.imageAttachmentURL())
        line += QStringLiteral(" [image ") + m.imageAttachmentURL()->fileName() + u']';
    if (m.audioAttachmentURL())
        line += QStringLiteral(" [audio ") + m.audioAttachmentURL()->fileName() + u']';
    if (m.videoAttachmentURL())
        line += QStringLiteral(" [video ") + m.videoAttachmentURL()->fileName() + u']';
    if (m.isFromMe())
        line += QStringLiteral(" (mine)");
    return line;
}

// Keeps the order of the messages, so comparing the lists also checks the order of the thread.
QStringList describe(const QList<ConversationMessage>& messages)
{
    QStringList lines;
    for (const ConversationMessage& m : messages)
        lines.append(describe(m));
    return lines;
}

// A keyed archive of an attributed string whose text object is `textObject`.
QByteArray attributedArchive(const QVariant& textObject, const QString& className = QStringLiteral("NSAttributedString"))
{
    // Archived objects refer to each other by their index in "$objects": 0 is "$null", 1 the root,
    // 2 the text and 3 this class description. The identifiers used here have to change together
    // with the order of that list.
    const QVariantMap classInfo { { QStringLiteral("$classname"), className },
                                  { QStringLiteral("$classes"), QStringList { className, QStringLiteral("NSObject") } } };
    const QVariantMap root { { QStringLiteral("NSString"), QVariant::fromValue(PlistUid { 2 }) },
                             { QStringLiteral("$class"), QVariant::fromValue(PlistUid { 3 }) } };
    return PlistEncoding::binary(QVariantMap {
        { QStringLiteral("$archiver"), QStringLiteral("NSKeyedArchiver") },
        { QStringLiteral("$version"), 100000 },
        { QStringLiteral("$top"), QVariantMap { { QStringLiteral("root"), QVariant::fromValue(PlistUid { 1 }) } } },
        { QStringLiteral("$objects"), QVariantList { QStringLiteral("$null"), root, textObject, classInfo } },
    });
}

// Puts the marker, preceded by its length in one byte, behind a fixed header, then a "+" and the
// caller's length and text. The caller writes the length bytes itself, which lets a test supply a
// length that does not fit the text. The marker has to be short enough for its size to fit in that
// one byte.
QByteArray typedStream(const QByteArray& marker, const QByteArray& lengthAndText)
{
    // QByteArrayLiteral takes its size from the literal, so the zero bytes inside the header are
    // kept. A conversion from a plain C string would end at the first of them.
    return QByteArrayLiteral("\x04\x0bstreamtyped\x81\xe8\x03\x84\x01@\x84\x84\x84\x12NSAttributedString\x00\x84\x84\x08NSObject\x00\x85\x92\x84\x84\x84")
        + char(marker.size()) + marker + QByteArrayLiteral("\x01\x94\x84\x01+") + lengthAndText + QByteArrayLiteral("\x86\x84");
}

}

TEST(ConversationAttributedBody, KeyedArchivesAndTypedStreamsGiveTheirText)
{
    // 300 does not fit in a single length byte. It is 0x012C, written in the 16-bit case as 2C 01,
    // low byte first, after the leading 0x81.
    const QByteArray longText(300, 'x');
    // A small first byte is the length itself, 0x81 announces two length bytes and 0x82 four, low
    // byte first, so 82 03 00 00 00 means 3. 0x80 is not accepted as a length: the search then
    // goes on to the NSMutableString marker and finds "Next". A "+" with a length and text behind
    // it is not enough without a marker.
    struct Case {
        const char* name;
        // A body that contains zero bytes needs an explicit size, as in the 32-bit case, because
        // QByteArray would otherwise stop at the first zero and lose part of the length.
        QByteArray body;
        // Empty, blank and undecodable texts all have to give no value, so that a caller need not
        // tell them apart.
        std::optional<QString> expected;
    } cases[] = {
        { "archived plain string", attributedArchive(QStringLiteral("Hello from the archive")), QStringLiteral("Hello from the archive") },
        { "archived mutable string", attributedArchive(QVariantMap { { QStringLiteral("NS.string"), QStringLiteral("Mutable text") } },
                                                       QStringLiteral("NSMutableAttributedString")),
          QStringLiteral("Mutable text") },
        { "archived empty string stops the scan", attributedArchive(QString()), std::nullopt },
        { "one-byte length", typedStream("NSString", QByteArray("\x05") + "Hello"), QStringLiteral("Hello") },
        { "16-bit length", typedStream("NSString", QByteArray("\x81\x2c\x01", 3) + longText), QString::fromLatin1(longText) },
        { "32-bit length", typedStream("NSString", QByteArray("\x82\x03\x00\x00\x00", 5) + "abc"), QStringLiteral("abc") },
        { "length 0x80 falls through to NSMutableString",
          typedStream("NSString", QByteArray("\x80")) + typedStream("NSMutableString", QByteArray("\x04") + "Next"), QStringLiteral("Next") },
        { "length past the end", typedStream("NSString", QByteArray("\x7f") + "short").left(60), std::nullopt },
        { "32-bit length cut off", QByteArray("NSString+\x82\x01", 11), std::nullopt },
        { "invalid UTF-8", typedStream("NSString", QByteArray("\x02\xff\xfe", 3)), std::nullopt },
        { "blank text", typedStream("NSString", QByteArray("\x03   ", 4)), std::nullopt },
        { "no marker", QByteArrayLiteral("just some bytes + \x05hello"), std::nullopt },
        { "empty", QByteArray(), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributedBodyText::plainText(c.body), c.expected) << c.name;
}

TEST(ConversationAttributedBody, HostileArchivesGiveNothingAndNeverCrash)
{
    // The root points at index 99 of a list with one object.
    const QVariantMap outOfRangeRoot {
        { QStringLiteral("$top"), QVariantMap { { QStringLiteral("root"), QVariant::fromValue(PlistUid { 99 }) } } },
        { QStringLiteral("$objects"), QVariantList { QStringLiteral("$null") } },
    };
    // Object 1 is its own class and its own string, so following these references without a limit
    // would not end.
    const QVariantMap selfReferencingClass {
        { QStringLiteral("$top"), QVariantMap { { QStringLiteral("root"), QVariant::fromValue(PlistUid { 1 }) } } },
        { QStringLiteral("$objects"), QVariantList { QStringLiteral("$null"),
              QVariantMap { { QStringLiteral("$class"), QVariant::fromValue(PlistUid { 1 }) },
                            { QStringLiteral("NSString"), QVariant::fromValue(PlistUid { 1 }) } } } },
    };
    // The class is a valid attributed string, so the reader gets as far as the text, whose index 7
    // lies beyond the three objects.
    const QVariantMap textOutOfRange {
        { QStringLiteral("$top"), QVariantMap { { QStringLiteral("root"), QVariant::fromValue(PlistUid { 1 }) } } },
        { QStringLiteral("$objects"), QVariantList { QStringLiteral("$null"),
              QVariantMap { { QStringLiteral("$class"), QVariant::fromValue(PlistUid { 2 }) },
                            { QStringLiteral("NSString"), QVariant::fromValue(PlistUid { 7 }) } },
              QVariantMap { { QStringLiteral("$classname"), QStringLiteral("NSAttributedString") } } } },
    };
    for (const QVariantMap& archive : { outOfRangeRoot, selfReferencingClass, textOutOfRange })
        EXPECT_EQ(AttributedBodyText::plainText(PlistEncoding::binary(archive)), std::nullopt);

    // Every prefix of a real archive and of a real typedstream: nothing is read out of bounds
    // (the sanitizer build would tell), and a cut-off body never yields a wrong text.
    for (const QByteArray& body : { attributedArchive(QStringLiteral("Hello")), typedStream("NSString", QByteArray("\x05") + "Hello") }) {
        // Stops one byte short of the complete body. The longest prefixes of the stream already
        // hold the whole text, as two more bytes follow it, so "Hello" is accepted besides no
        // result, but a shortened "Hell" is not.
        for (qsizetype n = 0; n < body.size(); ++n) {
            const auto text = AttributedBodyText::plainText(body.left(n));
            EXPECT_TRUE(!text || *text == QStringLiteral("Hello")) << n;
        }
    }
}

TEST(ConversationAttributedBody, EffectiveTextPrefersTheLongerOfColumnAndBody)
{
    // 0x0b is 11, the number of bytes in "Hello world".
    const QByteArray body = typedStream("NSString", QByteArray("\x0b") + "Hello world");
    // The body wins only when it is strictly longer: "HELLO WORLD" and "Hello world" both have 11
    // characters, so the column stays. A column of nothing but white space counts as empty, and a
    // body that yields no text cannot displace a column that has some.
    struct Case {
        const char* name;
        std::optional<QString> column;
        std::optional<QByteArray> body;
        std::optional<QString> expected;
    } cases[] = {
        { "column only", QStringLiteral("Hi"), std::nullopt, QStringLiteral("Hi") },
        { "body only", std::nullopt, body, QStringLiteral("Hello world") },
        { "blank column counts as empty", QStringLiteral("  \n"), body, QStringLiteral("Hello world") },
        { "longer body wins", QStringLiteral("Hello"), body, QStringLiteral("Hello world") },
        { "equal length keeps the column", QStringLiteral("HELLO WORLD"), body, QStringLiteral("HELLO WORLD") },
        { "unreadable body keeps the column", QStringLiteral("Hi"), QByteArray("junk"), QStringLiteral("Hi") },
        { "nothing", std::nullopt, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessagesConversationLookup::effectiveText(c.column, c.body), c.expected) << c.name;
}

TEST(ConversationAttachmentKind, TypeIdentifierThenMimeThenExtensionDecides)
{
    using K = AttachmentKind;
    // A "dyn." identifier does not settle the kind, so the MIME type video/mp4 does. With neither
    // of them the file extension decides, in any case, as for photo.PNG.
    struct Case {
        std::optional<QString> uti, mime, filename;
        // otherFile and no value mean different things: the first is an attachment that still gets
        // a label in the thread, even if nothing is known about it, while the second is a link
        // payload that is not shown at all.
        std::optional<AttachmentKind> expected;
    } cases[] = {
        { QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg"), QStringLiteral("a.jpeg"), K::image },
        { QStringLiteral("com.apple.coreaudio-format"), QStringLiteral("audio/x-caf"), QStringLiteral("Audio Message.caf"), K::audio },
        { QStringLiteral("com.apple.quicktime-movie"), std::nullopt, QStringLiteral("clip.mov"), K::video },
        { QStringLiteral("dyn.ah62d4rv4ge80"), QStringLiteral("video/mp4"), std::nullopt, K::video },
        { std::nullopt, std::nullopt, QStringLiteral("~/x/photo.PNG"), K::image },
        { QStringLiteral("com.adobe.pdf"), QStringLiteral("application/pdf"), QStringLiteral("doc.pdf"), K::otherFile },
        { std::nullopt, std::nullopt, std::nullopt, K::otherFile },
        { QStringLiteral("com.apple.messages.URLBalloonProvider"), std::nullopt, QStringLiteral("x/link.pluginPayloadAttachment"), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(attachmentKind(c.uti, c.mime, c.filename), c.expected) << c.filename.value_or(c.uti.value_or(QString()));
}

TEST_F(SampleHomeTest, ConversationMessagesThreadShowsTextRecoveredBodiesAndAttachments)
{
    const MessagesConversationLookup lookup;
    const auto thread = lookup.fetchRecentMessages(ChatFixtures::messagesSender, 20);
    EXPECT_EQ(describe(thread), (QStringList {
        QStringLiteral("📷 Photo"),                        // its file is gone
        QStringLiteral(" [image sticker.heic]"),            // a sticker whose file exists
        QStringLiteral("Lunch tomorrow? (mine)"),
        QStringLiteral("Sure, 12:30 works"),                // recovered from the typedstream body
        QStringLiteral(" [image mine.jpeg] (mine)"),
        QStringLiteral(" [audio Audio Message.caf]"),
        QStringLiteral("Are we still on for lunch?"),
    })) << "tapbacks, hidden attachments and link payloads give no bubble";
    // Neighbours are compared in pairs: oldest first, with equal dates allowed.
    for (qsizetype i = 1; i < thread.size(); ++i)
        EXPECT_LE(thread[i - 1].date(), thread[i].date());
    // An attachment bubble adds its own part to the message's id, so several bubbles from one
    // message can be told apart.
    EXPECT_TRUE(thread[1].id().startsWith(QStringLiteral("im-")) && thread[1].id().contains(QStringLiteral("-a")));

    // The limit keeps the newest end of the thread: of the seven bubbles above the last two
    // remain, still oldest first.
    EXPECT_EQ(describe(lookup.fetchRecentMessages(ChatFixtures::messagesSender, 2)),
              (QStringList { QStringLiteral(" [audio Audio Message.caf]"), QStringLiteral("Are we still on for lunch?") }));
}

TEST_F(SampleHomeTest, ConversationMessagesLookupGivesNothingWithoutHandleLimitOrDatabase)
{
    const MessagesConversationLookup lookup;
    // No handle, an empty handle, a limit of zero, an unknown handle and a database that does not
    // exist all give the same empty list, so a caller needs no separate error path.
    EXPECT_TRUE(lookup.fetchRecentMessages(std::nullopt, 20).isEmpty());
    EXPECT_TRUE(lookup.fetchRecentMessages(QString(), 20).isEmpty());
    EXPECT_TRUE(lookup.fetchRecentMessages(ChatFixtures::messagesSender, 0).isEmpty());
    EXPECT_TRUE(lookup.fetchRecentMessages(QStringLiteral("+10000000000"), 20).isEmpty());
    EXPECT_TRUE(MessagesConversationLookup(home.root() + QStringLiteral("/missing.db")).fetchRecentMessages(ChatFixtures::messagesSender, 20).isEmpty());

    // A database of another schema cannot prepare the query: nothing, no crash.
    const QString other = home.root() + QStringLiteral("/other.db");
    { SQLiteWriter(other).execute(QStringLiteral("CREATE TABLE message (ROWID INTEGER PRIMARY KEY)")); }
    EXPECT_TRUE(MessagesConversationLookup(other).fetchRecentMessages(ChatFixtures::messagesSender, 20).isEmpty());
}

TEST_F(StoreTest, ConversationMessagesBuildsAttachmentBubblesBeforeTheTextAndLabelsMissingFiles)
{
    const QString path = home.root() + QStringLiteral("/chat.db");
    // An attachment is shown as a bubble of its own only when its file is on disk, so these three
    // are really written. The voice file attached further down is not, for the opposite case.
    const QString present = home.writeFile(QStringLiteral("files/present.jpeg"), "jpeg");
    const QString clip = home.writeFile(QStringLiteral("files/clip.mov"), "mov");
    const QString document = home.writeFile(QStringLiteral("files/doc.pdf"), "pdf");
    {
        SQLiteWriter db(path);
        // The columns for own messages, reactions, stickers and hidden attachments default to 0,
        // so the inserts below can leave them out and still make ordinary, visible messages.
        db.execute(QStringLiteral(
            "CREATE TABLE handle (ROWID INTEGER PRIMARY KEY, id TEXT);"
            "CREATE TABLE message (ROWID INTEGER PRIMARY KEY, text TEXT, attributedBody BLOB, handle_id INTEGER, date INTEGER,"
            " is_from_me INTEGER DEFAULT 0, associated_message_type INTEGER DEFAULT 0);"
            "CREATE TABLE attachment (ROWID INTEGER PRIMARY KEY, filename TEXT, uti TEXT, mime_type TEXT, is_sticker INTEGER DEFAULT 0,"
            " hide_attachment INTEGER DEFAULT 0);"
            "CREATE TABLE message_attachment_join (message_id INTEGER, attachment_id INTEGER);"
            "INSERT INTO handle VALUES (1, 'me@example.com');"));
        // Takes seconds since the reference date and stores nanoseconds, so 300 is written as
        // 300,000,000,000 and has to be read back as 300 at the end of the test. Every message
        // belongs to handle 1.
        const auto message = [&](qint64 id, const QVariant& text, const QVariant& body, double seconds) {
            db.insert(QStringLiteral("INSERT INTO message (ROWID, text, attributedBody, handle_id, date) VALUES (?, ?, ?, 1, ?)"),
                      { id, text, body, qint64(seconds * 1e9) });
        };
        // An attachment reaches its message only through the join table, so both rows are needed.
        const auto attach = [&](qint64 messageID, qint64 id, const QString& file, const QString& uti) {
            db.insert(QStringLiteral("INSERT INTO attachment (ROWID, filename, uti) VALUES (?, ?, ?)"), { id, file, uti });
            db.insert(QStringLiteral("INSERT INTO message_attachment_join VALUES (?, ?)"), { messageID, id });
        };
        // Two attachments and a caption around the placeholder characters Messages inserts.
        message(4711, QStringLiteral("\uFFFC\uFFFC Look at this"), QVariant(), 100);
        // Both files exist, so each gives a bubble ahead of the caption. The caption must come out
        // as "Look at this", without the placeholders and without the space that followed them.
        attach(4711, 902, present, QStringLiteral("public.jpeg"));
        attach(4711, 903, clip, QStringLiteral("com.apple.quicktime-movie"));
        // A missing voice file and a document that exists: their labels become the text.
        message(4712, QStringLiteral("\uFFFC\uFFFC"), QVariant(), 200);
        attach(4712, 904, home.root() + QStringLiteral("/files/gone.m4a"), QStringLiteral("public.mpeg-4-audio"));
        // This file exists, but a PDF is neither image, audio nor video, so it becomes a label
        // too. The two labels share one bubble, on separate lines in the order of the attachments.
        attach(4712, 905, document, QStringLiteral("com.adobe.pdf"));
        // A keyed-archive body without a text column.
        message(4713, QVariant(), attributedArchive(QStringLiteral("From the archive")), 300);
    }
    const auto thread = MessagesConversationLookup(path).fetchRecentMessages(QStringLiteral("me@example.com"), 20);
    // Three messages make five bubbles: image, video and caption from 4711, one with both labels
    // from 4712, and one from 4713. The test has to stop on another count, because the lines below
    // index up to 4.
    ASSERT_EQ(thread.size(), 5);
    // The id joins the message's row and the attachment's row, here 4711 and 902, while the
    // caption keeps the plain message id.
    EXPECT_EQ(thread[0].id(), QStringLiteral("im-4711-a902"));
    EXPECT_EQ(thread[1].id(), QStringLiteral("im-4711-a903"));
    EXPECT_EQ(thread[2].id(), QStringLiteral("im-4711"));
    EXPECT_EQ(describe(thread), (QStringList {
        QStringLiteral(" [image present.jpeg]"), QStringLiteral(" [video clip.mov]"), QStringLiteral("Look at this"),
        QStringLiteral("🎤 Voice message\n📎 Attachment"), QStringLiteral("From the archive") }));
    EXPECT_DOUBLE_EQ(thread[4].date().secondsSinceReferenceDate, 300);
}

TEST_F(StoreTest, ConversationMessagesReadsOlderDatabasesByTheColumnsTheyHave)
{
    // Older Messages databases count seconds, not nanoseconds, and lack columns that later
    // versions added; the thread must still read, dated right.
    struct Shape {
        const char* name;
        QString schema;
        // Says whether the schema creates the attachment tables. The inserts into them and the
        // expected photo bubble depend on it.
        bool hasAttachments;
    };
    // SQLite refuses to prepare a query that names a column or table that does not exist, so the
    // lookup has to fit its query to each shape. The first lacks associated_message_type,
    // is_sticker and hide_attachment, and the second also attributedBody and both attachment
    // tables.
    const QList<Shape> shapes {
        { "without reaction, sticker and hidden-attachment columns",
          QStringLiteral("CREATE TABLE message (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT, text TEXT, handle_id INTEGER,"
                         " attributedBody BLOB, date INTEGER, is_from_me INTEGER DEFAULT 0);"
                         "CREATE TABLE attachment (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT, filename TEXT, uti TEXT,"
                         " mime_type TEXT, transfer_name TEXT);"
                         "CREATE TABLE message_attachment_join (message_id INTEGER, attachment_id INTEGER);"),
          true },
        { "without archived bodies or attachment tables",
          QStringLiteral("CREATE TABLE message (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT, handle_id INTEGER, date INTEGER,"
                         " is_from_me INTEGER DEFAULT 0);"),
          false },
    };
    const QString photo = home.writeFile(QStringLiteral("files/photo.jpeg"), "jpeg");
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const QString path = home.root() + QStringLiteral("/old-chat.db");
        {
            SQLiteWriter db(path);
            db.execute(QStringLiteral("CREATE TABLE handle (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT);"
                                      "INSERT INTO handle VALUES (1, '+15551234567'), (2, 'other@example.com');")
                       + shape.schema);
            // Stores the seconds as they are, without the factor of 1e9 that the newer database
            // needs. Only columns that both shapes have are named.
            const auto message = [&](qint64 id, const QString& text, qint64 handle, qint64 seconds, bool mine) {
                db.insert(QStringLiteral("INSERT INTO message (ROWID, text, handle_id, date, is_from_me) VALUES (?, ?, ?, ?, ?)"),
                          { id, text, handle, seconds, mine });
            };
            message(1, QStringLiteral("Are we still on for lunch?"), 1, 469'900'000, false);
            message(2, QStringLiteral("Yes, 12:30"), 1, 469'900'060, true);
            // Belongs to handle 2 and falls between the dates of the wanted thread, so it would
            // appear in the expected lines if the lookup did not filter by handle.
            message(3, QStringLiteral("Someone else"), 2, 469'900'090, false);
            // Holds nothing but the attachment placeholder. With the attachment tables it becomes
            // the photo bubble, and without them no text is left, so the message gives no bubble.
            message(4, QStringLiteral("\uFFFC"), 1, 469'900'120, false);
            if (shape.hasAttachments) {
                db.insert(QStringLiteral("INSERT INTO attachment (ROWID, filename, uti) VALUES (7, ?, 'public.jpeg')"), { photo });
                db.execute(QStringLiteral("INSERT INTO message_attachment_join VALUES (4, 7)"));
            }
        }
        const auto thread = MessagesConversationLookup(path).fetchRecentMessages(QStringLiteral("+15551234567"), 20);
        const QStringList expected = shape.hasAttachments
            ? QStringList { QStringLiteral("Are we still on for lunch?"), QStringLiteral("Yes, 12:30 (mine)"), QStringLiteral(" [image photo.jpeg]") }
            : QStringList { QStringLiteral("Are we still on for lunch?"), QStringLiteral("Yes, 12:30 (mine)") };
        EXPECT_EQ(describe(thread), expected);
        // The comparison above does not stop the test when it fails, so the size has to be made
        // sure of before indexing.
        ASSERT_GE(thread.size(), 2);
        // Taken for nanoseconds, 469,900,000 would come out as about 0.47 seconds after the
        // reference date.
        EXPECT_DOUBLE_EQ(thread[0].date().secondsSinceReferenceDate, 469'900'000) << "a date stored in seconds stays seconds";
        EXPECT_DOUBLE_EQ(thread[1].date().secondsSinceReferenceDate, 469'900'060);
    }
}
