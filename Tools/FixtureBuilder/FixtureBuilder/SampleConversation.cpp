#include "FixtureBuilder/SampleConversation.h"

#include "FixtureBuilder/ChatDatabases.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SQLiteWriter.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool ffmpeg(QStringList arguments)
{
    arguments.prepend(QStringLiteral("error"));
    arguments.prepend(QStringLiteral("-loglevel"));
    arguments.prepend(QStringLiteral("-y"));
    arguments.prepend(QStringLiteral("-nostdin"));
    return run(QStringLiteral("ffmpeg"), arguments);
}

struct Media {
    QString picture;
    QString voice;
    QString video;
};

// Everything under <home>/Library/Messages/Attachments/mc/, as Messages keeps its files.
bool makeMedia(const QString& folder, Media& out)
{
    QDir().mkpath(folder);
    out.picture = QDir(folder).filePath(QStringLiteral("01/IMG_2041.jpeg"));
    out.voice = QDir(folder).filePath(QStringLiteral("02/Audio Message.m4a"));
    out.video = QDir(folder).filePath(QStringLiteral("03/IMG_2042.mp4"));
    const QString speech = QDir(folder).filePath(QStringLiteral("speech.wav"));
    for (const QString& file : { out.picture, out.voice, out.video })
        QDir().mkpath(QFileInfo(file).absolutePath());
    const bool made = ffmpeg({ "-f", "lavfi", "-i", "gradients=size=960x640:c0=0x2E86DE:c1=0xF6B93B:c2=0x38ADA9:nb_colors=3:type=radial:seed=7",
                   "-frames:v", "1", out.picture })
        && run(QStringLiteral("espeak-ng"), { "-w", speech, "Hi! Here is the video from the lake. See you on Saturday." })
        && ffmpeg({ "-i", speech, "-c:a", "aac", "-b:a", "64000", out.voice })
        && ffmpeg({ "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=6", "-f", "lavfi", "-i",
                    "sine=frequency=330:duration=6", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-c:a", "aac", "-shortest", out.video });
    QFile::remove(speech);
    return made;
}

}

namespace SampleConversation {

bool write(const SampleHome& home)
{
    const QString userHome = Paths::join(home.root, QStringLiteral("Users/me"));
    const QString relative = QStringLiteral("Library/Messages/Attachments/mc");
    Media media;
    if (!makeMedia(Paths::join(userHome, relative), media))
        return false;
    // Anna's voice message gets a real recording in place of its placeholder bytes, so its
    // bubble shows a length and plays: a short spoken line in the Core Audio file it names.
    const QString annaSpeech = home.chats.messagesVoicePath + QStringLiteral(".wav");
    const bool annaVoice = run(QStringLiteral("espeak-ng"), { "-w", annaSpeech, "Running a few minutes late, order without me." })
        && ffmpeg({ "-i", annaSpeech, "-c:a", "pcm_s16le", "-ar", "22050", "-f", "caf", home.chats.messagesVoicePath });
    QFile::remove(annaSpeech);
    if (!annaVoice)
        return false;
    // Ben's WhatsApp voice note likewise: a spoken line as Ogg Opus, as WhatsApp records them,
    // padded with silence to the length its row and notification name.
    const QString benSpeech = home.chats.whatsAppVoicePath + QStringLiteral(".wav");
    const bool benVoice = run(QStringLiteral("espeak-ng"), { "-w", benSpeech, "Hi, it's Ben. Call me back when you have a minute." })
        && ffmpeg({ "-i", benSpeech, "-af", QStringLiteral("apad=whole_dur=%1").arg(ChatFixtures::whatsAppVoiceSeconds),
                    "-t", QString::number(ChatFixtures::whatsAppVoiceSeconds), "-ac", "1", "-c:a", "libopus", "-b:a", "24000",
                    "-f", "ogg", home.chats.whatsAppVoicePath });
    QFile::remove(benSpeech);
    if (!benVoice)
        return false;
    const double t = home.now.secondsSinceReferenceDate;
    const auto tilde = [&](const QString& path) { return QStringLiteral("~/") + QDir(userHome).relativeFilePath(path); };

    SQLiteWriter chat(home.messagesDatabasePath, SQLiteWriter::Mode::openExisting);
    chat.begin();
    const qint64 mia = chat.insert(QStringLiteral("INSERT INTO handle (id, service) VALUES (?, 'iMessage')"), { sender });
    int guid = 0;
    const auto message = [&](double date, bool fromMe, const QVariant& text) {
        return chat.insert(QStringLiteral("INSERT INTO message (guid, text, handle_id, service, date, is_from_me) VALUES (?, ?, ?, 'iMessage', ?, ?)"),
            { QStringLiteral("mia-%1").arg(++guid), text, mia, messagesNanoseconds(date), int(fromMe) });
    };
    const auto attach = [&](qint64 messageID, const QString& path, const QString& uti, const QString& mime) {
        const qint64 id = chat.insert(QStringLiteral("INSERT INTO attachment (guid, filename, uti, mime_type, transfer_name) VALUES (?, ?, ?, ?, ?)"),
            { QStringLiteral("mia-att-%1").arg(messageID), tilde(path), uti, mime, QFileInfo(path).fileName() });
        chat.insert(QStringLiteral("INSERT INTO message_attachment_join (message_id, attachment_id) VALUES (?, ?)"), { messageID, id });
    };
    message(t - 5400, false, QStringLiteral("We made it to the lake!"));
    attach(message(t - 5380, false, QVariant()), media.picture, QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg"));
    message(t - 5000, true, QStringLiteral("Wow, that looks amazing"));
    message(t - 4990, true, QStringLiteral("Send me the video when you can"));
    attach(message(t - 600, false, QVariant()), media.voice, QStringLiteral("com.apple.m4a-audio"), QStringLiteral("audio/x-m4a"));
    attach(message(t - 25, false, QVariant()), media.video, QStringLiteral("public.mpeg-4"), QStringLiteral("video/mp4"));
    message(t - 20, false, QStringLiteral("Here it is 🎬"));
    chat.commit();

    // The chat's newest notification, in the shape Messages records it.
    SQLiteWriter nc(home.notificationDatabasePath, SQLiteWriter::Mode::openExisting);
    const QVariantMap content { { QStringLiteral("titl"), QStringLiteral("Mia Chen") }, { QStringLiteral("body"), QStringLiteral("Here it is 🎬") } };
    const QVariantMap request {
        { QStringLiteral("cont"), content },
        { QStringLiteral("iden"), QStringLiteral("sample-mia") },
        { QStringLiteral("atea"), QVariantList { QVariantMap { { QStringLiteral("ide"), QStringLiteral("com.apple.messages.reply") },
                                                               { QStringLiteral("tit"), QStringLiteral("Reply") },
                                                               { QStringLiteral("beh"), 1 }, { QStringLiteral("typ"), QStringLiteral("textinput") } } } },
        { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ QStringLiteral("NSMutableString"), QStringLiteral("INPersonHandle"),
                                                                QStringLiteral("iMessage;-;") + sender, QStringLiteral("Mia Chen") }) },
    };
    const QByteArray data = PlistEncoding::binary(QVariantMap {
        { QStringLiteral("app"), QStringLiteral("com.apple.MobileSMS") }, { QStringLiteral("req"), request }, { QStringLiteral("date"), 0.0 } });
    nc.insert(QStringLiteral("INSERT INTO record (app_id, data, request_date, delivered_date, presented, style)"
                             " VALUES ((SELECT app_id FROM app WHERE identifier = 'com.apple.MobileSMS'), ?, ?, ?, 1, 1)"),
              { data, t - 20, t - 20 });
    return true;
}

}
