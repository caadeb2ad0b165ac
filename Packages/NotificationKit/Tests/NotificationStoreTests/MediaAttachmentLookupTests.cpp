/*
 * Checks how a notification is matched to a media file: the lookups take the ids of a chat and a
 * date, search the Messages or WhatsApp database and return a file URL, or an empty optional when
 * nothing fits. The Messages tests start from an almost empty database and add attachments step by
 * step, so an expectation depends on the rows added before it in the same test. The WhatsApp tests
 * use the ready-made sample home and, for path checks, rewrite the stored path of its voice note.
 * Pipes, folders and links are put on disk to show that a matching row alone is not enough.
 */
#include "StoreTestSupport.h"

#include "FixtureBuilder/ChatDatabases.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"

#include <QFile>

#include <sys/stat.h>

namespace {

namespace Lookup = MediaAttachmentLookup;

const QString whatsAppID = QStringLiteral("net.whatsapp.WhatsApp");

// A Messages database of one sender and one stranger, written per test.
class MessagesLookupTest : public StoreTest {
protected:
    // Handle row 1 is the sender the lookups ask for by default and row 2 the stranger; attach()
    // refers to them by these row numbers.
    MessagesLookupTest()
    {
        // SQLite creates a missing database file but not its folder, so the folder has to come
        // first.
        QDir().mkpath(QFileInfo(Lookup::messagesDBPath()).absolutePath());
        db = std::make_unique<SQLiteWriter>(Lookup::messagesDBPath());
        db->execute(QStringLiteral(
            "CREATE TABLE handle (ROWID INTEGER PRIMARY KEY, id TEXT);"
            "CREATE TABLE message (ROWID INTEGER PRIMARY KEY, handle_id INTEGER, date INTEGER, is_from_me INTEGER);"
            "CREATE TABLE attachment (ROWID INTEGER PRIMARY KEY, filename TEXT, uti TEXT);"
            "CREATE TABLE message_attachment_join (message_id INTEGER, attachment_id INTEGER);"
            "INSERT INTO handle VALUES (1, '+15551234567'), (2, '+15559876543');"));
    }

    // An attachment `offset` seconds from `t`; its file is created unless `exists` is false.
    void attach(double offset, const QString& file, const QString& uti, qint64 handle = 1, bool fromMe = false, bool exists = true)
    {
        // Dates are stored as whole nanoseconds: offset -120 gives 789999880250000000. Doubles of
        // this size lie 128 ns apart, fine enough to keep the 1 ms by which a test steps over the
        // limit.
        const qint64 message = db->insert(QStringLiteral("INSERT INTO message (handle_id, date, is_from_me) VALUES (?, ?, ?)"),
            { handle, qint64((t + offset) * 1e9), int(fromMe) });
        // The stored name starts with a tilde while path() gives the full path, so the expected
        // URLs match only if the lookup expands the tilde to the same home.
        const qint64 attachment = db->insert(QStringLiteral("INSERT INTO attachment (filename, uti) VALUES (?, ?)"),
            { QStringLiteral("~/Library/Messages/Attachments/") + file, uti });
        db->insert(QStringLiteral("INSERT INTO message_attachment_join VALUES (?, ?)"), { message, attachment });
        if (exists)
            home.writeFile(path(file), "m");
    }
    QString path(const QString& file) const { return Paths::inHome(QStringLiteral("Library/Messages/Attachments/") + file); }
    std::optional<QUrl> audio(const std::optional<QString>& handle = sender) { return Lookup::findMessagesAudioAttachment(handle, Date { t }); }
    std::optional<QUrl> image(const std::optional<QString>& handle = sender) { return Lookup::findMessagesImageAttachment(handle, Date { t }); }
    QUrl url(const QString& file) const { return QUrl::fromLocalFile(path(file)); }

    // The quarter second is exact in binary, so the case at exactly 120 s is not pushed over the
    // limit by rounding.
    const double t = 790'000'000.25;
    // Static because audio() and image() use it as a default argument, which cannot name a
    // non-static member.
    static inline const std::optional<QString> sender = QStringLiteral("+15551234567");
    std::unique_ptr<SQLiteWriter> db;
};

}

TEST_F(MessagesLookupTest, TheNearestIncomingAttachmentOfTheSenderWithinTwoMinutes)
{
    attach(-120.0, QStringLiteral("edge-early.caf"), QStringLiteral("com.apple.coreaudio-format"));
    EXPECT_EQ(audio(), url(QStringLiteral("edge-early.caf"))) << "exactly 120 s counts";

    // 60 s after beats 120 s before, and the capitals in the type show that its case does not
    // matter.
    attach(60, QStringLiteral("later.m4a"), QStringLiteral("public.mpeg-4-AUDIO"));
    EXPECT_EQ(audio(), url(QStringLiteral("later.m4a")));
    // Distance counts in both directions: 30 s before is nearer than 60 s after.
    attach(-30, QStringLiteral("nearer.caf"), QStringLiteral("com.apple.coreaudio-format"));
    EXPECT_EQ(audio(), url(QStringLiteral("nearer.caf")));

    // At 1 s and 2 s these two are nearer than the 30 s one, so only the sender and direction
    // checks can keep them out.
    attach(1, QStringLiteral("mine.caf"), QStringLiteral("com.apple.coreaudio-format"), 1, true);
    attach(2, QStringLiteral("stranger.caf"), QStringLiteral("com.apple.coreaudio-format"), 2);
    EXPECT_EQ(audio(), url(QStringLiteral("nearer.caf"))) << "own messages and other chats never count";
    EXPECT_EQ(audio(QStringLiteral("+15559876543")), url(QStringLiteral("stranger.caf")));
}

TEST_F(MessagesLookupTest, NothingOutsideTheWindowWithoutAHandleOrWhenTheNearestFileIsGone)
{
    attach(120.001, QStringLiteral("too-late.caf"), QStringLiteral("com.apple.coreaudio-format"));
    EXPECT_EQ(audio(), std::nullopt);

    // This picture is within the window and on disk, so the empty results that follow come from
    // the handle, first absent and then an empty string.
    attach(-100, QStringLiteral("farther.jpeg"), QStringLiteral("public.jpeg"));
    EXPECT_EQ(image(std::nullopt), std::nullopt) << "without a handle there is no chat to search";
    EXPECT_EQ(image(QString()), std::nullopt);
    // The row at 10 s wins over the one at 100 s before its file is looked for; the missing file
    // then ends the search, though the farther picture is still there.
    attach(10, QStringLiteral("deleted.jpeg"), QStringLiteral("public.jpeg"), 1, false, false);
    EXPECT_EQ(image(), std::nullopt) << "the next-nearest is not tried";
}

TEST_F(MessagesLookupTest, ImageKinds)
{
    struct Case {
        const char* file;
        const char* uti;
        bool isImage;
    };
    // A sticker folder makes an image even of an unknown type, and an audio folder, in either case
    // of letters, rules out even a JPEG.
    const QList<Case> cases {
        { "a.heic", "public.heic", true }, { "b.png", "public.png", true }, { "c.gif", "com.compuserve.gif-image", true },
        { "StickerCache/d.bin", "dyn.unknown", true }, { "Audio/e.jpeg", "public.jpeg", false }, { "AUDIO/f.jpeg", "public.jpeg", false },
        { "g.caf", "com.apple.coreaudio-format", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Leaves one candidate per case; otherwise rows of earlier cases, all at the same 5 s,
        // could answer instead. The handles stay, as attach() needs row 1.
        db->execute(QStringLiteral("DELETE FROM message; DELETE FROM attachment; DELETE FROM message_attachment_join;"));
        attach(5, QString::fromUtf8(c.file), QString::fromUtf8(c.uti));
        EXPECT_EQ(image().has_value(), c.isImage);
    }
}

TEST_F(MessagesLookupTest, AMissingOrForeignDatabaseGivesNothing)
{
    // Closes the connection before its file is removed and replaced.
    db.reset();
    QFile::remove(Lookup::messagesDBPath());
    EXPECT_EQ(audio(), std::nullopt);
    home.writeFile(Lookup::messagesDBPath(), "garbage that is not SQLite");
    EXPECT_EQ(audio(), std::nullopt);
}

// WhatsApp media of the sample home: a voice note in the person chat, and the group's picture
// twice, once near the person's notification and once near the group's.
class WhatsAppLookupTest : public SampleHomeTest {
protected:
    const ChatFixtures& chats = sample.chats;
};

TEST_F(WhatsAppLookupTest, MediaOfTheNotificationsOwnChatOnly)
{
    // Each list holds the chat's own id first, followed by a further id that belongs to the
    // notification.
    const QStringList person { ChatFixtures::whatsAppPerson, ChatFixtures::whatsAppLid };
    const QStringList group { ChatFixtures::whatsAppGroup, ChatFixtures::whatsAppMember };
    const Date voiceDate { chats.whatsAppVoiceDate };
    EXPECT_EQ(Lookup::findWhatsAppAudioAttachment(whatsAppID, person, voiceDate), QUrl::fromLocalFile(chats.whatsAppVoicePath));
    EXPECT_EQ(Lookup::findWhatsAppImageAttachment(whatsAppID, person, voiceDate), std::nullopt)
        << "the group's picture at the same moment is not the person's";
    EXPECT_EQ(Lookup::findWhatsAppImageAttachment(whatsAppID, group, Date { chats.whatsAppGroupDate }), QUrl::fromLocalFile(chats.whatsAppGroupImagePath));
    EXPECT_EQ(Lookup::findWhatsAppAudioAttachment(whatsAppID, group, voiceDate), std::nullopt)
        << "a member's id does not widen a group notification to the member's own chat";
    EXPECT_EQ(Lookup::findWhatsAppImageAttachment(whatsAppID, {}, voiceDate), std::nullopt);
    EXPECT_EQ(Lookup::findWhatsAppAudioAttachment(whatsAppID, person, voiceDate.addingSeconds(130.001)), std::nullopt);
}

TEST_F(WhatsAppLookupTest, TheBusinessAppReadsItsOwnContainer)
{
    const QString business = QStringLiteral("net.whatsapp.WhatsAppSMB");
    EXPECT_TRUE(Lookup::whatsAppDBPath(business).contains(QStringLiteral("group.net.whatsapp.WhatsAppSMB.shared")));
    // The same person and date find the voice note under the main app's id, so the empty result
    // shows that the app id selects the database.
    EXPECT_EQ(Lookup::findWhatsAppAudioAttachment(business, { ChatFixtures::whatsAppPerson }, Date { chats.whatsAppVoiceDate }), std::nullopt);
}

// The attachment found is a pipe, a folder or a link to a device: nothing is handed on to be
// shown or played, as its reader would block on it or read it for ever.
TEST_F(MessagesLookupTest, AnAttachmentThatIsNoRegularFileIsMissing)
{
    // No attachment in this test writes a file, so the folder must be made here; mkfifo and link
    // do not create parent folders.
    ASSERT_TRUE(QDir().mkpath(path(QString())));
    // The last argument keeps attach() from writing a regular file at this path, where mkfifo
    // would then fail.
    attach(-10, QStringLiteral("pipe.caf"), QStringLiteral("com.apple.coreaudio-format"), 1, false, false);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.caf"))).constData(), 0600), 0);
    EXPECT_EQ(audio(), std::nullopt);
    attach(-5, QStringLiteral("folder.jpeg"), QStringLiteral("public.jpeg"), 1, false, false);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.jpeg"))));
    EXPECT_EQ(image(), std::nullopt);
    // Only the nearest attachment is tried, so each new picture must be nearer than the last: at 1
    // s the link is chosen over the folder at 5 s.
    attach(-1, QStringLiteral("device.jpeg"), QStringLiteral("public.jpeg"), 1, false, false);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("device.jpeg"))));
    EXPECT_EQ(image(), std::nullopt);
}

// A media path from WhatsApp's database is followed only inside its media folder, with every
// link resolved, and only to a regular file.
TEST_F(WhatsAppLookupTest, AMediaPathOutOfItsFolderOrToNoRegularFileIsMissing)
{
    const QString folder = Lookup::whatsAppMediaBasePath(whatsAppID);
    // The database stores paths relative to the media folder, so this is the text the voice note's
    // row holds now.
    const QString voice = chats.whatsAppVoicePath.mid(folder.size());
    ASSERT_TRUE(chats.whatsAppVoicePath.startsWith(folder));
    const QString outside = home.writeFile(Paths::join(Lookup::whatsAppContainer(whatsAppID), QStringLiteral("outside.opus")), "opus");
    // The link lies inside the media folder and its target exists, so only resolving it reveals
    // that it leads out.
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("Media/leaving.opus")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("Media/pipe.opus")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Media/folder.opus")));
    struct Case {
        QString storedPath;
        std::optional<QUrl> found;
    };
    // The first two paths both lead to the parent of the media folder. Two dots alone are no
    // reason to refuse: a path through /a/../a/b/ stays inside and comes back as the plain /a/b/
    // path.
    const Case cases[] = {
        { QStringLiteral("Media/../../outside.opus"), std::nullopt },
        { QStringLiteral("../outside.opus"), std::nullopt },
        { QStringLiteral("Media/leaving.opus"), std::nullopt },
        { QStringLiteral("Media/pipe.opus"), std::nullopt },
        { QStringLiteral("Media/folder.opus"), std::nullopt },
        { QStringLiteral("Media/missing.opus"), std::nullopt },
        { QString(voice).replace(QStringLiteral("/a/b/"), QStringLiteral("/a/../a/b/")), QUrl::fromLocalFile(chats.whatsAppVoicePath) },
        { voice, QUrl::fromLocalFile(chats.whatsAppVoicePath) },
    };
    // Holds the path now in the row, which the next UPDATE needs to find it; if it stayed at the
    // first value, the second case would change nothing and test the first path again.
    QString stored = voice;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedPath.toStdString());
        {
            // The inner block closes this writer before the lookup opens the database.
            SQLiteWriter db(Lookup::whatsAppDBPath(whatsAppID), SQLiteWriter::Mode::openExisting);
            db.insert(QStringLiteral("UPDATE ZWAMEDIAITEM SET ZMEDIALOCALPATH = ? WHERE ZMEDIALOCALPATH = ?"), { c.storedPath, stored });
        }
        stored = c.storedPath;
        EXPECT_EQ(Lookup::findWhatsAppAudioAttachment(whatsAppID, { ChatFixtures::whatsAppPerson }, Date { chats.whatsAppVoiceDate }), c.found);
    }
}
