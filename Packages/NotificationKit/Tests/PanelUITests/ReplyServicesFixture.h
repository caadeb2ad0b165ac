#pragma once

#include "Clock/Clock.h"
#include "ItemCatalogue.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Reply/AudioRecordingService.h"
#include "PanelUI/Reply/SpeechRecognitionService.h"
#include "Permissions/Permissions.h"
#include "Speech/ScriptedSpeech.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

// The composer's services over scripted parts, installed as the shared ones for one test:
// permissions, a recorder that writes a small file, a fixed clock, speech in en-US, en-GB,
// de-DE and fr-FR with the user preferring en-US and de-DE, and an action service.
struct ReplyServicesFixture {
    ReplyServicesFixture()
    {
        Permissions::setShared(&permissions);
        speechBackend->locales = {"en-US", "en-GB", "de-DE", "fr-FR"};
        AudioRecordingService::setShared(&recorder);
        SpeechRecognitionService::setShared(&speech);
    }
    ~ReplyServicesFixture()
    {
        SpeechRecognitionService::setShared(nullptr);
        AudioRecordingService::setShared(nullptr);
        Permissions::setShared(nullptr);
    }

    // Lets queued continuations and results run.
    static void settle() { Waiting::queuedWorkRun(); }

    // The running dictation's recognition task.
    std::shared_ptr<ScriptedRecognitionTask> task() const { return speechBackend->tasks.isEmpty() ? nullptr : speechBackend->tasks.last(); }

    static NotificationItem messagesItem(const QString& id = QStringLiteral("m1"))
    {
        return ItemCatalogue::with(ItemCatalogue::item(id, "com.apple.MobileSMS", "Messages"), [](NotificationItemFields& f) {
            f.replyCapability = ReplyCapability::appleScript();
            f.senderHandle = QStringLiteral("+15550100");
        });
    }

    TemporaryHome home;
    ScriptedPermissions permissions;
    FixedClock clock;
    ScriptedAudioRecorder* recorderBackend = new ScriptedAudioRecorder;
    AudioRecordingService recorder {std::unique_ptr<AudioRecorderBackend>(recorderBackend), permissions, clock};
    std::shared_ptr<ScriptedSpeechBackend> speechBackend = std::make_shared<ScriptedSpeechBackend>();
    std::shared_ptr<ScriptedAudioInput::Script> audio = std::make_shared<ScriptedAudioInput::Script>();
    QStringList preferredLanguages {"en-US", "de-DE"};
    SpeechRecognitionService speech {speechBackend, [this] { return std::make_unique<ScriptedAudioInput>(audio); }, permissions,
                                     [this] { return preferredLanguages; }};
    ScriptedNotificationActionService actions;
};
