/*
 * Builds a conversation scene around a fixed thread, with a picture and a voice message that exist
 * as files. Both are generated into the given folder first, and the messages then point at them by
 * local URL. The view model gets a source that answers at once with this thread, so no message
 * store is read. The owner becomes the parent of the preferences and the view model and must live
 * as long as the scene is shown.
 */
#include "PanelUI/Gallery/ConversationScenes.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "NotificationModels/ConversationMessage.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Conversation/ConversationViewModel.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace {

// One second of a soft tone as 16-bit mono PCM WAV.
QByteArray toneWav()
{
    const int rate = 8000;
    QByteArray samples;
    for (int i = 0; i < rate; ++i) {
        // A square wave: the sign flips every 20 samples, so one period is 40 samples, and 8000 /
        // 40 gives 200 Hz. The level of 3000 out of 32767 keeps it quiet.
        const qint16 value = qint16(3000 * ((i / 20) % 2 ? 1 : -1));
        samples.append(reinterpret_cast<const char*>(&value), 2);
    }
    auto le32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    auto le16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    // The size after "RIFF" leaves out the first 8 bytes: 16000 bytes of samples give 16036 in a
    // file of 16044. The byte rate is two bytes for each of 8000 samples, so 16000.
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * 2)
        + le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
}

QString writePicture(const QString& folder)
{
    QImage image(480, 320, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(0x5B, 0xA7, 0xF0));
    sky.setColorAt(1, QColor(0xF6, 0xC4, 0x7A));
    QPainter painter(&image);
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(0x2E, 0x7D, 0x32));
    painter.setPen(Qt::NoPen);
    // The centres of both hills lie below the bottom edge at 320, so only their tops show, from y
    // 240 and y 250.
    painter.drawEllipse(QPointF(120, 380), 260, 140);
    painter.drawEllipse(QPointF(400, 400), 220, 150);
    // Ends the painting before the image is saved, so the file gets the finished picture.
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("picnic.png"));
    image.save(path);
    return path;
}

ConversationMessage message(const QString& id, const QString& text, bool fromMe, double minutesAgo, bool pending = false,
                            std::optional<QString> sender = std::nullopt, std::optional<QUrl> image = std::nullopt,
                            std::optional<QUrl> audio = std::nullopt)
{
    // Counted back from the scene's fixed time, so 50 minutes become -3000 seconds and the thread
    // looks the same on each run.
    const Date date = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(qint64(-minutesAgo * 60)));
    return ConversationMessage(id, text, fromMe, date, pending, std::move(sender), std::move(image), std::move(audio), std::nullopt);
}

}

namespace ConversationScenes {

QVariantMap threadScene(const QString& folder, QObject* owner)
{
    PanelUIModule::registerTypes();
    // Must come before the files are written, since neither write creates a missing folder.
    QDir().mkpath(folder);
    const QUrl picture = QUrl::fromLocalFile(writePicture(folder));
    const QString voicePath = QDir(folder).filePath(QStringLiteral("voice.wav"));
    QFile voice(voicePath);
    if (voice.open(QIODevice::WriteOnly))
        voice.write(toneWav());
    // Closing writes out what is still buffered, so a player finds the whole file.
    voice.close();

    NotificationItemFields fields;
    fields.id = QStringLiteral("scene-messages-1");
    fields.appBundleID = QStringLiteral("com.apple.MobileSMS");
    fields.appName = QStringLiteral("Messages");
    fields.title = QStringLiteral("Anna Berg");
    fields.body = QStringLiteral("Are we still on for lunch?");
    fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(-60));
    fields.senderHandle = QStringLiteral("+15551234567");
    fields.replyCapability = ReplyCapability::appleScript();
    const NotificationItem item(std::move(fields));

    // Oldest first. The picture and voice entries have no text, and the last one is a reply still
    // pending.
    const QList<ConversationMessage> thread {
        message(QStringLiteral("1"), QStringLiteral("Look where we ended up!"), false, 50),
        message(QStringLiteral("2"), QString(), false, 49, false, std::nullopt, picture),
        message(QStringLiteral("3"), QStringLiteral("That looks lovely 😍"), true, 40),
        message(QStringLiteral("4"), QString(), false, 12, false, std::nullopt, std::nullopt, QUrl::fromLocalFile(voicePath)),
        message(QStringLiteral("5"), QStringLiteral("Are we still on for lunch?"), false, 1),
        message(QStringLiteral("6"), QStringLiteral("Yes, 12:30 at the usual place"), true, 0, true),
    };
    auto* preferences = new PanelPreferences(UserDefaults::standard(), owner);
    preferences->setIMessageThreadBubbles(true);
    // The thread is captured by value because the source is called after this function's own list
    // may be gone. It ignores the limit, which six messages stay under.
    auto* conversation = new ConversationViewModel([thread](const NotificationItem&, int) { return thread; },
                                                   [](const NotificationItem&, const QString&) { }, owner);
    conversation->setPreferences(preferences);
    conversation->setItem(item);
    // Comes after the item, since reactions are kept for the item shown. By
    // ThreadLayout::reactions() it belongs under message 5, the newest incoming one, as 6 is the
    // user's own.
    conversation->addReaction(QStringLiteral("👍"), QStringLiteral("+1"));
    return { { QStringLiteral("conversation"), QVariant::fromValue<QObject*>(conversation) },
             { QStringLiteral("itemData"), ItemValues::item(item) } };
}

void add()
{
    PanelUIModule::registerTypes();
    // The files are written when the scene is built, not here, and go to a folder under the
    // temporary directory.
    GalleryScenes::add({ QStringLiteral("conversation-thread"),
                         QStringLiteral("the conversation panel over a Messages thread with a picture, a voice message and a reaction"),
                         QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/ConversationScene.qml")), [] {
                             return threadScene(QDir(Paths::temporary()).filePath(QStringLiteral("conversation-scene")),
                                                QCoreApplication::instance());
                         } });
}

}
