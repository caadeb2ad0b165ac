/*
 * Builds a Messages and a WhatsApp database whose rows put the wanted voice notes and pictures
 * among near misses: other chats, own messages, hidden or absent files. write() takes one moment
 * in seconds and hands it to both writers, which date their rows backwards from it. A writer makes
 * the folder, then the tables, then the rows in one transaction, and puts files where some of
 * those rows point. Paths and dates that a test compares against go out through the shared
 * ChatFixtures, while the database paths are returned.
 */
#include "FixtureBuilder/ChatDatabases.h"

#include "FixtureBuilder/FixtureFiles.h"

#include "FixtureBuilder/SQLiteWriter.h"
#include "FixtureBuilder/SampleArt.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// The default contents are a plain word, not real media: enough for code that looks for the file,
// not for code that decodes it.
void touch(const QString& path, const QByteArray& contents = QByteArrayLiteral("media"))
{
    FixtureFiles::write(path, contents);
}

// A typedstream body whose text is stored after the class names, as Messages writes
// messages without a plain text column.
QByteArray typedStreamBody(const QByteArray& text)
{
    // The literal holds zero bytes, so it must stay a QByteArrayLiteral, which takes its length
    // from the array; a plain C string would end at the first zero.
    QByteArray body = QByteArrayLiteral("\x04\x0bstreamtyped\x81\xe8\x03\x84\x01@\x84\x84\x84\x12NSAttributedString\x00\x84\x84\x08NSObject\x00\x85\x92\x84\x84\x84\x08NSString\x01\x94\x84\x01+");
    // One byte holds the length, counted in bytes and not characters, so this suits short texts
    // only. "Sure, 12:30 works" gives 17.
    body += char(text.size());
    body += text;
    body += QByteArrayLiteral("\x86\x84\x02iI\x01\x05\x92\x84\x84\x84\x0cNSDictionary\x00\x94\x84\x01i\x00\x86\x86");
    return body;
}

// Fills `out` with the voice note's date and path and the avatar path, and returns the database
// path. `t` is in seconds; the message helper converts it to the nanoseconds the date column
// holds.
QString writeMessages(const QString& userHome, double t, ChatFixtures& out)
{
    const QString path = Paths::join(userHome, QStringLiteral("Library/Messages/chat.db"));
    // SQLite creates a missing database file but not its folder, so the folder comes first.
    PrivateFiles::makeFolder(QFileInfo(path).absolutePath());
    SQLiteWriter db(path);
    db.execute(QStringLiteral(
        "CREATE TABLE handle (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, id TEXT NOT NULL, country TEXT, service TEXT NOT NULL, uncanonicalized_id TEXT);"
        "CREATE TABLE message (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL, text TEXT, attributedBody BLOB,"
        " handle_id INTEGER DEFAULT 0, service TEXT, date INTEGER, date_read INTEGER, is_from_me INTEGER DEFAULT 0,"
        " associated_message_type INTEGER DEFAULT 0, cache_has_attachments INTEGER DEFAULT 0);"
        "CREATE TABLE attachment (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL, created_date INTEGER DEFAULT 0,"
        " filename TEXT, uti TEXT, mime_type TEXT, transfer_name TEXT, total_bytes INTEGER DEFAULT 0, is_sticker INTEGER DEFAULT 0,"
        " hide_attachment INTEGER DEFAULT 0);"
        "CREATE TABLE message_attachment_join (message_id INTEGER REFERENCES message (ROWID) ON DELETE CASCADE,"
        " attachment_id INTEGER REFERENCES attachment (ROWID) ON DELETE CASCADE, UNIQUE(message_id, attachment_id));"));
    db.begin();
    // The handles go in first because message rows store the row ids returned here.
    const qint64 anna = db.insert(QStringLiteral("INSERT INTO handle (id, service) VALUES (?, 'iMessage')"), { ChatFixtures::messagesSender });
    const qint64 other = db.insert(QStringLiteral("INSERT INTO handle (id, service) VALUES (?, 'iMessage')"), { ChatFixtures::messagesOtherSender });
    int guid = 0;
    // The counter gives msg-1, msg-2 and so on, which keeps the UNIQUE guid column satisfied. The
    // returned row id is what attach() needs to link a file.
    const auto message = [&](qint64 handle, double date, bool fromMe, const QVariant& text, const QVariant& body = {}, int associated = 0) {
        return db.insert(QStringLiteral("INSERT INTO message (guid, text, attributedBody, handle_id, service, date, is_from_me, associated_message_type)"
                                        " VALUES (?, ?, ?, ?, 'iMessage', ?, ?, ?)"),
            { QStringLiteral("msg-%1").arg(++guid), text, body, handle, messagesNanoseconds(date), int(fromMe), associated });
    };
    // The guid is built from the message's id, so a message can have one attachment here: a second
    // call for the same message would repeat the guid and break its UNIQUE rule.
    const auto attach = [&](qint64 messageID, const QString& filename, const QString& uti, const QString& mime, bool sticker = false, bool hidden = false) {
        const qint64 id = db.insert(QStringLiteral("INSERT INTO attachment (guid, filename, uti, mime_type, transfer_name, is_sticker, hide_attachment)"
                                                   " VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { QStringLiteral("att-%1").arg(messageID), filename, uti, mime, QFileInfo(filename).fileName(), int(sticker), int(hidden) });
        db.insert(QStringLiteral("INSERT INTO message_attachment_join (message_id, attachment_id) VALUES (?, ?)"), { messageID, id });
    };
    const QString attachments = QStringLiteral("~/Library/Messages/Attachments/");
    // Rows store paths starting with "~/", but files need a real location: mid(2) drops those two
    // characters and the rest is joined to the sample home, not to the home of whoever runs this.
    const auto real = [&](const QString& tildePath) { return Paths::join(userHome, tildePath.mid(2)); };

    message(anna, t - 3600, true, QStringLiteral("Lunch tomorrow?"));
    // The text column stays null, so a reader has to take the words from attributedBody.
    message(anna, t - 3500, false, QVariant(), typedStreamBody("Sure, 12:30 works"));
    // A reaction, not a message of its own: the text quotes the first message, and the nonzero
    // associated type tells it apart from ordinary rows.
    message(anna, t - 3400, false, QStringLiteral("Loved “Lunch tomorrow?”"), {}, 2000);
    message(anna, t - 60, false, QStringLiteral("Are we still on for lunch?"));
    // Another chat's picture arrives at the same moment: it belongs to no notification of Anna.
    const QString otherPicture = attachments + QStringLiteral("aa/01/IMG_0001.jpeg");
    attach(message(other, t - 55, false, QVariant()), otherPicture, QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg"));
    touch(real(otherPicture));

    // The voice note's row is dated 30 seconds after this, at t - 870, so a lookup has to allow
    // some distance between the notification and its message.
    out.messagesVoiceDate = t - 900;
    out.messagesVoicePath = real(attachments + QStringLiteral("bb/02/Audio Message.caf"));
    attach(message(anna, out.messagesVoiceDate + 30, false, QVariant()), attachments + QStringLiteral("bb/02/Audio Message.caf"),
        QStringLiteral("com.apple.coreaudio-format"), QStringLiteral("audio/x-caf"));
    touch(out.messagesVoicePath);
    const QString otherPhoto = attachments + QStringLiteral("cc/03/IMG_0002.heic");
    // Dated exactly at the voice notification, closer than the voice note itself, but from the
    // other sender: matching by time alone would choose this photo.
    attach(message(other, out.messagesVoiceDate, false, QVariant()), otherPhoto, QStringLiteral("public.heic"), QStringLiteral("image/heic"));
    touch(real(otherPhoto));
    // Also at the exact moment and in Anna's conversation, but sent by the user, so the direction
    // of a message has to count too.
    attach(message(anna, out.messagesVoiceDate, true, QVariant()), attachments + QStringLiteral("dd/04/mine.jpeg"),
        QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg"));
    touch(real(attachments + QStringLiteral("dd/04/mine.jpeg")));

    // No file is written for this row: it stands for an attachment that the database knows but the
    // disk lacks.
    attach(message(anna, t - 7200, false, QVariant()), attachments + QStringLiteral("ee/05/gone.jpeg"), QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg"));
    // Unlike the attachments above, this path is stored in full, without "~/", so real() is not
    // applied to it. The file exists; the sticker flag is what marks the row.
    const QString sticker = Paths::join(userHome, QStringLiteral("Library/Messages/StickerCache/ff/sticker.heic"));
    attach(message(anna, t - 7100, false, QVariant()), sticker, QStringLiteral("public.heic"), QStringLiteral("image/heic"), true);
    touch(sticker);
    // A link preview's payload, with no MIME type and no file on disk.
    attach(message(anna, t - 7000, false, QVariant()), attachments + QStringLiteral("gg/06/link.pluginPayloadAttachment"),
        QStringLiteral("com.apple.messages.URLBalloonProvider"), QString());
    // Looks like an ordinary picture except for the hidden flag, the last argument.
    attach(message(anna, t - 6900, false, QVariant()), attachments + QStringLiteral("hh/07/hidden.jpeg"),
        QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg"), false, true);
    db.commit();

    out.messagesAvatarPath = Paths::join(userHome, QStringLiteral("Library/Messages/Avatars/anna"));
    // Stored without ".png", linked with it.
    touch(out.messagesAvatarPath, SampleArt::portrait(QColor("#F4B6C2"), QColor("#7A3E9D"), "PNG"));
    return path;
}

// Same pattern as writeMessages, with two differences: dates are stored as plain seconds, and
// media paths are relative to the container's Message folder.
QString writeWhatsApp(const QString& userHome, double t, ChatFixtures& out)
{
    const QString container = Paths::join(userHome, QStringLiteral("Library/Group Containers/group.net.whatsapp.WhatsApp.shared"));
    const QString path = Paths::join(container, QStringLiteral("ChatStorage.sqlite"));
    PrivateFiles::makeFolder(container);
    SQLiteWriter db(path);
    db.execute(QStringLiteral(
        "CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, ZCONTACTJID VARCHAR, ZPARTNERNAME VARCHAR,"
        " ZLASTMESSAGEDATE TIMESTAMP, ZSESSIONTYPE INTEGER);"
        "CREATE TABLE ZWAGROUPMEMBER (Z_PK INTEGER PRIMARY KEY, ZCHATSESSION INTEGER, ZMEMBERJID VARCHAR, ZCONTACTNAME VARCHAR, ZFIRSTNAME VARCHAR);"
        "CREATE TABLE ZWAMEDIAITEM (Z_PK INTEGER PRIMARY KEY, ZMESSAGE INTEGER, ZMEDIALOCALPATH VARCHAR, ZMOVIEDURATION INTEGER);"
        "CREATE TABLE ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, ZCHATSESSION INTEGER, ZGROUPMEMBER INTEGER, ZMEDIAITEM INTEGER,"
        " ZISFROMME INTEGER, ZMESSAGETYPE INTEGER, ZMESSAGEDATE TIMESTAMP, ZFROMJID VARCHAR, ZTOJID VARCHAR, ZTEXT VARCHAR);"));
    db.begin();
    const auto chat = [&](const QString& jid, const QString& name) {
        return db.insert(QStringLiteral("INSERT INTO ZWACHATSESSION (ZCONTACTJID, ZPARTNERNAME, ZLASTMESSAGEDATE) VALUES (?, ?, ?)"), { jid, name, t });
    };
    const qint64 person = chat(ChatFixtures::whatsAppPerson, QStringLiteral("Ben"));
    const qint64 group = chat(ChatFixtures::whatsAppGroup, QStringLiteral("Family"));
    const qint64 status = chat(QStringLiteral("status@broadcast"), QStringLiteral("Status"));
    const qint64 carla = db.insert(QStringLiteral("INSERT INTO ZWAGROUPMEMBER (ZCHATSESSION, ZMEMBERJID, ZCONTACTNAME, ZFIRSTNAME) VALUES (?, ?, 'Carla Diaz', 'Carla')"),
        { group, ChatFixtures::whatsAppMember });
    const auto message = [&](qint64 session, int type, double date, bool fromMe, const QVariant& text, const QString& media = QString(),
                             qint64 member = 0, int duration = 0) {
        // The media row is inserted before its message so that its key can be stored in
        // ZMEDIAITEM. Without a media path the variant stays null, and so does the column.
        QVariant mediaID;
        if (!media.isEmpty())
            mediaID = db.insert(QStringLiteral("INSERT INTO ZWAMEDIAITEM (ZMEDIALOCALPATH, ZMOVIEDURATION) VALUES (?, ?)"), { media, duration });
        // A member of 0 means no group member and is stored as null; the group messages below pass
        // Carla's key.
        return db.insert(QStringLiteral("INSERT INTO ZWAMESSAGE (ZCHATSESSION, ZGROUPMEMBER, ZMEDIAITEM, ZISFROMME, ZMESSAGETYPE, ZMESSAGEDATE, ZTEXT)"
                                        " VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { session, member ? QVariant(member) : QVariant(), mediaID, int(fromMe), type, date, text });
    };
    const QString messageFolder = Paths::join(container, QStringLiteral("Message/"));

    out.whatsAppVoiceDate = t - 1200;
    out.whatsAppGroupDate = t - 180;
    message(person, 0, t - 4000, false, QStringLiteral("Hi, it's Ben"));
    message(person, 0, t - 3900, true, QStringLiteral("Hey Ben!"));
    // An incoming row with neither text nor media.
    message(person, 6, t - 3800, false, QVariant());
    const QString voice = QStringLiteral("Media/4915112345678@s.whatsapp.net/a/b/voice-1.opus");
    // Ten seconds after the voice notification, at t - 1190. Its duration goes into the media row,
    // from the constant that the header shares with other users of the length.
    message(person, 3, out.whatsAppVoiceDate + 10, false, QVariant(), voice, 0, ChatFixtures::whatsAppVoiceSeconds);
    out.whatsAppVoicePath = messageFolder + voice;
    touch(out.whatsAppVoicePath);
    // The group's picture lands between both notifications; only the group's may carry it.
    const QString groupImage = QStringLiteral("Media/120363000000000001@g.us/c/d/photo-1.jpg");
    // At t - 175, five seconds after the group notification at t - 180.
    message(group, 1, out.whatsAppGroupDate + 5, false, QVariant(), groupImage, carla);
    // The same file again at t - 1195, five seconds from the voice notification and so nearer than
    // the voice note's ten. Only the chat tells them apart.
    message(group, 1, out.whatsAppVoiceDate + 5, false, QVariant(), groupImage, carla);
    out.whatsAppGroupImagePath = messageFolder + groupImage;
    touch(out.whatsAppGroupImagePath);
    message(group, 0, out.whatsAppGroupDate, false, QStringLiteral("Dinner at eight?"), QString(), carla);
    // The clip and the sticker below have rows but no files.
    message(group, 2, t - 5000, false, QVariant(), QStringLiteral("Media/120363000000000001@g.us/e/f/clip.mp4"), carla);
    message(group, 15, t - 5100, false, QVariant(), QStringLiteral("Media/120363000000000001@g.us/e/f/sticker.webp"), carla);
    // A status post at the exact moment of the voice notification, with its file present: the
    // closest match in time, yet in another session.
    message(status, 1, out.whatsAppVoiceDate, false, QVariant(), QStringLiteral("Media/status/story.jpg"));
    touch(messageFolder + QStringLiteral("Media/status/story.jpg"));
    db.commit();

    const QString profiles = Paths::join(container, QStringLiteral("Media/Profile"));
    // Drops the four characters of "@lid", so "98765432101234@lid" becomes "98765432101234" and
    // the picture is named "98765432101234-a.jpg".
    const QString local = ChatFixtures::whatsAppLid.chopped(4);
    out.whatsAppProfilePath = Paths::join(profiles, local + QStringLiteral("-a.jpg"));
    touch(out.whatsAppProfilePath, SampleArt::portrait(QColor("#A7D8F0"), QColor("#2F6F4F"), "JPG"));
    // A second picture for the same identifier, different in colours and format;
    // whatsAppProfilePath names the ".jpg".
    touch(Paths::join(profiles, local + QStringLiteral("-b.png")), SampleArt::portrait(QColor("#D9D9D9"), QColor("#444444"), "PNG"));
    return path;
}

}

ChatFixtures ChatFixtures::write(const QString& userHome, Date now)
{
    ChatFixtures fixtures;
    const double t = now.secondsSinceReferenceDate;
    // The writer fills other fields of `fixtures` by reference while its return value becomes the
    // path. Both calls get the same `t`, so the two databases agree on the present.
    fixtures.messagesDatabasePath = writeMessages(userHome, t, fixtures);
    fixtures.whatsAppDatabasePath = writeWhatsApp(userHome, t, fixtures);
    return fixtures;
}
