/*
 * Registers the reply composer scene and the reply actions scene. Both builders first install
 * scripted permissions, recording and speech as the process-wide services, so neither touches a
 * real microphone or recogniser. They then return a scripted action service and one notification
 * whose reply capability selects the case: AppleScript for the composer, accessibility reply for
 * the actions row. The actions scene also replaces the shared profile picture with a drawn one.
 */
#include "PanelUI/Gallery/ReplyScenes.h"

#include "Clock/Clock.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/Reply/AudioRecordingService.h"
#include "PanelUI/Reply/SpeechRecognitionService.h"
#include "PanelUI/UserProfilePicture.h"
#include "Paths/Paths.h"
#include "Permissions/Permissions.h"
#include "Speech/ScriptedSpeech.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

namespace {

// Scripted permissions, recorder and speech as the shared services, for the process.
void installServices()
{
    // Both scenes call this, and the services should be created once. A second pass would put a
    // new recorder and speech service in the shared slots while an earlier scene may still use the
    // old ones.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Static because the services below receive these by reference and live until the application
    // object goes. Recorder and speech share the same permissions object, so a change to it
    // reaches both.
    static ScriptedPermissions permissions;
    static FixedClock clock;
    Permissions::setShared(&permissions);
    auto* recorder = new AudioRecordingService(std::make_unique<ScriptedAudioRecorder>(), permissions, clock,
                                               QCoreApplication::instance());
    AudioRecordingService::setShared(recorder);
    auto speechBackend = std::make_shared<ScriptedSpeechBackend>();
    speechBackend->locales = {QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("fr-FR")};
    // French is offered as a locale and is also in the user's language list below, yet is marked
    // unavailable, which gives the scene a language that is known but cannot be used.
    speechBackend->unavailable = {QStringLiteral("fr-FR")};
    auto audio = std::make_shared<ScriptedAudioInput::Script>();
    auto* speech = new SpeechRecognitionService(
        speechBackend, [audio] { return std::make_unique<ScriptedAudioInput>(audio); }, permissions,
        [] { return QStringList {QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("fr-FR")}; },
        QCoreApplication::instance());
    SpeechRecognitionService::setShared(speech);
}

// Builds the same message from the same sender for either app. No timestamp or actions are set, so
// those fields keep their defaults.
NotificationItem item(const QString& id, const QString& bundleID, const QString& appName, ReplyCapability capability)
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = bundleID;
    fields.appName = appName;
    fields.title = QStringLiteral("Maya");
    fields.body = QStringLiteral("Are we still on for lunch?");
    fields.replyCapability = capability;
    fields.senderHandle = QStringLiteral("+15550100");
    return NotificationItem(std::move(fields));
}

QVariantMap replyScene()
{
    PanelUIModule::registerTypes();
    installServices();
    auto* service = new ScriptedNotificationActionService(QCoreApplication::instance());
    // Makes a send from the composer fail, which is the failed state the scene shows.
    service->replyResult = {ActionOutcome::failed, true};
    return {
        {QStringLiteral("actionService"), QVariant::fromValue<QObject*>(service)},
        {QStringLiteral("messagesItem"), QVariant::fromValue(item(QStringLiteral("m1"), QStringLiteral("com.apple.MobileSMS"),
                                                                 QStringLiteral("Messages"), ReplyCapability::appleScript()))},
    };
}

QVariantMap actionsScene()
{
    PanelUIModule::registerTypes();
    installServices();
    // Constructed once, on the first call, with a file in the temporary directory; the image is
    // set again on each call.
    static UserProfilePicture picture(Paths::join(Paths::temporary(), QStringLiteral("GalleryProfilePicture.png")));
    QImage face(300, 200, QImage::Format_RGB32);
    face.fill(QColor(QStringLiteral("#2C7A7B")));
    // The painter is a temporary that ends with this statement, so drawing is finished before the
    // image is handed on. The square covers 110 to 190 across, centred in the 300 pixel width, and
    // 40 to 120 down, above the middle of the 200 pixel height.
    QPainter(&face).fillRect(110, 40, 80, 80, QColor(QStringLiteral("#F6E05E")));
    picture.setImage(face);
    UserProfilePicture::setShared(&picture);
    auto* service = new ScriptedNotificationActionService(QCoreApplication::instance());
    return {
        {QStringLiteral("actionService"), QVariant::fromValue<QObject*>(service)},
        {QStringLiteral("slackItem"), QVariant::fromValue(item(QStringLiteral("s1"), QStringLiteral("com.tinyspeck.slackmacgap"),
                                                              QStringLiteral("Slack"), ReplyCapability::axReply()))},
    };
}

}

namespace ReplyScenes {

void add()
{
    GalleryScenes::add({QStringLiteral("reply-composer"),
                        QStringLiteral("the composer: empty, typed with the emoji panel, dictating, a failed send, and a voice message"),
                        PanelViewScenes::sceneFile("ReplyComposerScene.qml"), replyScene});
    GalleryScenes::add({QStringLiteral("reply-actions"),
                        QStringLiteral("the Slack actions row with a sent reaction and the picker, the connect hint and the avatars"),
                        PanelViewScenes::sceneFile("ReplyActionsScene.qml"), actionsScene});
}

}
