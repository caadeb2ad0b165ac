#include "PanelUI/Reply/ReplyComposerModel.h"
#include "ReplyServicesFixture.h"
#include "TestSupport/Waiting.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using ReplyResult = NotificationActionService::ReplyResult;

// Starts each test with a Messages item, recorded as m1 in the calls, and an action service that
// notes calls instead of sending anything.
class Composer : public testing::Test {
protected:
    Composer()
    {
        model.setItem(ReplyServicesFixture::messagesItem());
        model.setActionService(&f.actions);
    }

    // A recording of `seconds`, stopped: the composer in its recorded state.
    QString recordVoiceMessage(double seconds)
    {
        // Starting goes through queued work, so the mode is checked after settling. The checks in
        // this helper are EXPECTs because a function that returns a value cannot use ASSERT.
        model.startVoiceMessage();
        ReplyServicesFixture::settle();
        EXPECT_TRUE(model.isVoiceMessageMode());
        f.clock.advance(seconds);
        // The clock is moved by hand, so a recording of 12.7 seconds takes no such time. The
        // recorder still has to notice the new time, hence the wait.
        EXPECT_TRUE(Waiting::until([&] { return f.recorder.recordingDuration() == seconds; }));
        model.stopVoiceRecording();
        return model.voiceMessagePath().value_or(QString());
    }

    // Order matters: the model is built from services inside `f`, and the spy watches the model.
    // Members are destroyed in reverse, so each goes before what it depends on.
    ReplyServicesFixture f;
    ReplyComposerModel model {f.speech, f.recorder, f.permissions};
    QSignalSpy sent {&model, &ReplyComposerModel::sent};
};

}

TEST_F(Composer, SendsTheTrimmedTextAndShowsWhatBecameOfIt)
{
    // The second value of a result is leavesNotification. It does not affect clearing, which
    // follows from success alone, but is passed on with the sent signal.
    const struct {
        ReplyResult result;
        bool clears;
        QString outcomeText;
        QString glyph;
    } cases[] = {
        {{ActionOutcome::succeeded, true}, true, {}, "checkmark.circle.fill"},
        {{ActionOutcome::succeeded, false}, true, {}, "checkmark.circle.fill"}, // typed into the system banner
        {{ActionOutcome::openedApp, true}, false, "Opened Messages so you can continue there.", "arrow.up.circle.fill"},
        {{ActionOutcome::failed, true}, false, "Couldn't send the reply.", "arrow.up.circle.fill"},
    };
    for (const auto& c : cases) {
        f.actions.replyResult = c.result;
        // All cases share one model and one spy, so the signals of the case before must go or the
        // counts below would add up.
        sent.clear();
        model.setText(" \n hello there\t\n");
        ASSERT_TRUE(model.canSend());
        model.sendText();
        ReplyServicesFixture::settle();
        EXPECT_EQ(f.actions.calls().last(), "reply m1 hello there");
        // Trimming applies to what is sent, not to what is in the field: after a failure the user
        // gets the text back with its spaces and line breaks.
        EXPECT_EQ(model.text(), c.clears ? QString() : " \n hello there\t\n");
        EXPECT_EQ(model.outcomeText(), c.outcomeText);
        EXPECT_EQ(model.sendGlyph(), c.glyph);
        EXPECT_FALSE(model.isSending());
        if (c.clears) {
            ASSERT_EQ(sent.count(), 1);
            EXPECT_EQ(sent.first().at(0).toString(), "hello there");
            EXPECT_EQ(sent.first().at(1).toBool(), c.result.leavesNotification);
        } else {
            EXPECT_EQ(sent.count(), 0);
            EXPECT_TRUE(model.canSend()) << "the user can edit and send again";
        }
    }
    EXPECT_FALSE(f.actions.lastFallbackURL) << "no WhatsApp chat, no fallback address";
}

TEST_F(Composer, NothingIsSentWhenBlankBusyOrAlreadySending)
{
    model.setText(" \n\t ");
    EXPECT_FALSE(model.canSend());
    // Called although canSend() is false: sendText() must refuse by itself and not rely on the
    // view disabling its button.
    model.sendText();

    model.setText("ok");
    model.setIsWaiting(true);
    EXPECT_FALSE(model.canSend());
    model.sendText();
    EXPECT_TRUE(f.actions.calls().isEmpty());

    model.setIsWaiting(false);
    // Keeps the action unfinished until finishNext(), which leaves time to look at the sending
    // state and to try a second send.
    f.actions.holdsResults = true;
    model.sendText();
    EXPECT_TRUE(model.isSending());
    EXPECT_EQ(model.sendGlyph(), "progress");
    EXPECT_FALSE(model.canSend());
    model.sendText();
    EXPECT_EQ(f.actions.calls().size(), 1);
    ASSERT_TRUE(f.actions.finishNext());
    ReplyServicesFixture::settle();
    EXPECT_FALSE(model.isSending());

    // After a success the check mark stays until the next send, even over new text.
    model.setText("more");
    EXPECT_EQ(model.sendGlyph(), "checkmark.circle.fill");
}

// A WhatsApp reply carries the address to fall back on, made off the GUI thread; the send
// counts from the click, so a second click sends nothing more.
TEST_F(Composer, AWhatsAppReplyGoesWithItsFallbackAddressOnceThatIsMade)
{
    model.setItem(ItemCatalogue::with(ItemCatalogue::item("w1", "net.whatsapp.WhatsApp", "WhatsApp"), [](NotificationItemFields& fields) {
        fields.replyCapability = ReplyCapability::appleScript();
        fields.chatIdentifiers = {QStringLiteral("4915112345678@s.whatsapp.net")};
    }));
    model.setText("fish & chips");
    model.sendText();
    EXPECT_TRUE(model.isSending());
    model.sendText();
    // The address is made on another thread, so the call is waited for rather than expected after
    // one settle. Settling afterwards gives a wrongly accepted second send the chance to show up
    // in the list.
    ASSERT_TRUE(Waiting::until([&] { return !f.actions.calls().isEmpty(); }));
    ReplyServicesFixture::settle();
    EXPECT_EQ(f.actions.calls(), QStringList {"reply w1 fish & chips"});
    ASSERT_TRUE(f.actions.lastFallbackURL);
    // The phone number is the part of the chat identifier before the @ sign.
    EXPECT_EQ(QUrlQuery(*f.actions.lastFallbackURL).queryItemValue("phone"), "4915112345678");
    // The & in the text is a test of the encoding: left as it is, it would end the value and the
    // query would give just "fish " back.
    EXPECT_EQ(QUrlQuery(*f.actions.lastFallbackURL).queryItemValue("text", QUrl::FullyDecoded), "fish & chips");
    EXPECT_FALSE(model.isSending());
    EXPECT_EQ(sent.count(), 1);
}

// One space is put between the two parts only when both have text and the base does not already
// end in white space. So "Hi" and "there" give "Hi there", while "Hi\n" keeps its line break and
// gets no space.
TEST(ComposerDictation, MergeJoinsTheBaseAndTheTranscription)
{
    const struct { const char* base; const char* transcription; const char* text; } cases[] = {
        {"", "hello", "hello"},
        {"Hi", "", "Hi"},
        {"Hi", "there", "Hi there"},
        {"Hi ", "there", "Hi there"},
        {"Hi\n", "there", "Hi\nthere"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplyComposerModel::mergeDictation(c.base, c.transcription), QString::fromUtf8(c.text)) << c.base << "|" << c.transcription;
}

TEST_F(Composer, DictationFillsTheTextAndSendingStopsIt)
{
    // This text is the base that dictation adds to. Each transcription replaces the one before it
    // instead of following it: "world" and then "world again" end as "Hello world again", not
    // "Hello world world again".
    model.setText("Hello");
    model.handleMicTap();
    EXPECT_TRUE(model.showsLanguageStrip());
    const QVariantList options = model.languageOptions();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0].toMap()["label"], "EN");
    EXPECT_EQ(options[1].toMap()["label"], "DE");
    EXPECT_TRUE(options[0].toMap()["tooltip"].toString().startsWith("Dictate in English"));

    model.chooseLanguage("en-US");
    ReplyServicesFixture::settle();
    ASSERT_TRUE(model.isDictating());
    EXPECT_FALSE(model.isLanguagePickerPresented());
    EXPECT_TRUE(model.showsLanguageStrip()) << "the strip shows the active language while dictating";
    EXPECT_TRUE(model.languageOptions()[0].toMap()["isActive"].toBool());

    f.task()->deliver(SpeechRecognitionResult {"world", false});
    ReplyServicesFixture::settle();
    EXPECT_EQ(model.text(), "Hello world");
    model.setText("Hello world typed"); // typed meanwhile: replaced by the next update
    f.task()->deliver(SpeechRecognitionResult {"world again", false});
    ReplyServicesFixture::settle();
    EXPECT_EQ(model.text(), "Hello world again");

    model.sendText();
    // Checked before settling: dictation has to end within the send itself, so that no later
    // update can refill the field.
    EXPECT_FALSE(model.isDictating());
    ReplyServicesFixture::settle();
    EXPECT_EQ(f.actions.calls().last(), "reply m1 Hello world again");
}

TEST_F(Composer, MicTapTogglesTheStripOrExplainsDeniedPermissions)
{
    // The emoji panel is opened first so that the tap has something to close; the next toggle
    // checks the same rule in the other direction.
    model.toggleEmojiPicker();
    model.handleMicTap();
    EXPECT_TRUE(model.isLanguagePickerPresented());
    EXPECT_FALSE(model.isEmojiPickerPresented()) << "the strip and the emoji panel never show together";
    model.toggleEmojiPicker();
    EXPECT_FALSE(model.isLanguagePickerPresented());
    // From a closed strip, the first tap opens it and the second closes it again.
    model.handleMicTap();
    model.handleMicTap();
    EXPECT_FALSE(model.isLanguagePickerPresented());

    f.speechBackend->unavailable = {"de-DE"};
    model.handleMicTap();
    // Index 1 is German because the options come as EN, then DE. An unavailable language stays in
    // the list, with the reason in its tooltip.
    const QVariantMap german = model.languageOptions()[1].toMap();
    EXPECT_FALSE(german["isAvailable"].toBool());
    EXPECT_TRUE(german["tooltip"].toString().endsWith(" is not available"));
    model.chooseLanguage("de-DE");
    ReplyServicesFixture::settle();
    EXPECT_FALSE(model.isDictating()) << "an unavailable language cannot be chosen";

    f.permissions.speechRecognition = PermissionStatus::denied;
    model.handleMicTap();
    EXPECT_FALSE(model.isLanguagePickerPresented());
    // The message is what proves the refusal, since a closed strip alone could also come from an
    // ordinary second tap.
    EXPECT_TRUE(model.dictationError().startsWith("Speech Recognition is off"));
}

TEST_F(Composer, EmojiGoesToTheReplyTextOrTheCaption)
{
    model.setText("Great");
    model.toggleEmojiPicker();
    model.appendEmoji(QString::fromUtf8("\xF0\x9F\x91\x8D"));
    model.appendEmoji(QString::fromUtf8("\xF0\x9F\x91\x8D"));
    EXPECT_EQ(model.text(), QString::fromUtf8("Great\xF0\x9F\x91\x8D\xF0\x9F\x91\x8D"));
    EXPECT_TRUE(model.isEmojiPickerPresented()) << "choosing keeps the panel open";

    // With a recording at hand the composer shows a caption, so the same call now adds to the
    // caption instead of the reply text.
    recordVoiceMessage(2);
    model.appendEmoji(QString::fromUtf8("\xF0\x9F\x8E\x89"));
    EXPECT_EQ(model.voiceCaption(), QString::fromUtf8("\xF0\x9F\x8E\x89"));
}

TEST_F(Composer, VoiceButtonOnlyForMessagesWithTheMicrophoneAllowed)
{
    // Two separate questions: the capability and the permission decide whether the button shows, a
    // missing microphone decides whether it is enabled. Access not yet asked for counts as
    // possible, while denied and restricted hide the button. The last row stays visible but
    // disabled, with the reason as its tooltip.
    const struct { ReplyCapability capability; PermissionStatus microphone; std::optional<QString> noMicrophone; bool shows; bool enabled; QString tooltip; } cases[] = {
        {ReplyCapability::appleScript(), PermissionStatus::authorized, {}, true, true, "Voice message"},
        {ReplyCapability::appleScript(), PermissionStatus::notDetermined, {}, true, true, "Voice message"},
        {ReplyCapability::appleScript(), PermissionStatus::denied, {}, false, true, "Voice message"},
        {ReplyCapability::appleScript(), PermissionStatus::restricted, {}, false, true, "Voice message"},
        {ReplyCapability::axReply(), PermissionStatus::authorized, {}, false, true, "Voice message"},
        {ReplyCapability::appleScript(), PermissionStatus::authorized, "No microphone found.", true, false, "No microphone found."},
    };
    for (const auto& c : cases) {
        model.setItem(ItemCatalogue::with(ReplyServicesFixture::messagesItem(), [&](NotificationItemFields& fields) {
            fields.replyCapability = c.capability;
        }));
        f.permissions.microphone = c.microphone;
        // Assigned in each round, so an empty value also takes back a reason set by another row.
        f.recorderBackend->unavailable = c.noMicrophone;
        EXPECT_EQ(model.showsVoiceButton(), c.shows) << permissionStatusName(c.microphone).toStdString();
        EXPECT_EQ(model.voiceButtonEnabled(), c.enabled);
        EXPECT_EQ(model.voiceButtonTooltip(), c.tooltip);
    }
}

TEST_F(Composer, VoiceMessageRecordsStopsAndSendsWithTheTrimmedCaption)
{
    model.setText("dictated words");
    const QString path = recordVoiceMessage(12.7);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    // Part seconds are cut off, not rounded: 12.7 seconds read as 0:12.
    EXPECT_EQ(model.durationText(), "0:12");
    EXPECT_EQ(model.focusRequest(), "caption");
    EXPECT_TRUE(model.canSendVoice());

    model.setVoiceCaption("   ");
    model.sendVoiceMessage();
    ReplyServicesFixture::settle();
    // The recorded call ends in "-" when no caption was passed, which tells three spaces trimmed
    // to nothing from a real caption.
    EXPECT_EQ(f.actions.calls().last(), "voice m1 " + path + " -") << "a blank caption is no caption";
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.first().at(0).toString(), "");
    EXPECT_TRUE(sent.first().at(1).toBool());
    EXPECT_FALSE(model.isVoiceMessageMode());
    EXPECT_EQ(model.text(), "") << "a voice message that went clears the reply text too";
}

TEST_F(Composer, AFailedVoiceSendKeepsTheRecordingForARetryWithTheSameFile)
{
    const QString path = recordVoiceMessage(4);
    model.setVoiceCaption(" see you ");
    f.actions.voiceOutcome = ActionOutcome::failed;
    model.sendVoiceMessage();
    ReplyServicesFixture::settle();
    EXPECT_EQ(model.outcomeText(), "Couldn't send the reply.");
    EXPECT_TRUE(model.isVoiceMessageMode());
    // The path must stay the same after the failure because the retry sends this very file.
    EXPECT_EQ(model.voiceMessagePath(), path);
    EXPECT_TRUE(QFile::exists(path)) << "the composer deletes nothing after a send";
    EXPECT_TRUE(model.canSendVoice());
    EXPECT_EQ(sent.count(), 0);

    f.actions.voiceOutcome = ActionOutcome::succeeded;
    model.sendVoiceMessage();
    ReplyServicesFixture::settle();
    // The caption is set once, before the first try. Finding it trimmed in both calls shows that
    // the failure did not clear it.
    EXPECT_EQ(f.actions.calls(), (QStringList {"voice m1 " + path + " see you", "voice m1 " + path + " see you"}));
    EXPECT_EQ(sent.count(), 1);
}

TEST_F(Composer, ABrokenRecordingCannotBeSent)
{
    model.startVoiceMessage();
    ReplyServicesFixture::settle();
    ASSERT_TRUE(model.isVoiceRecording());
    // Raised straight from the backend, as an encoder failing in mid-recording would. The checks
    // follow without settling, so the model must react within the signal.
    emit f.recorderBackend->encodeError(QStringLiteral("The encoder stopped."));
    EXPECT_FALSE(model.isVoiceRecording());
    EXPECT_FALSE(model.canSendVoice());
    EXPECT_EQ(model.voiceError(), "The encoder stopped.");
    model.sendVoiceMessage();
    EXPECT_TRUE(f.actions.calls().isEmpty());

    // Re-record discards it; a new recording can go.
    model.cancelVoiceMessage();
    EXPECT_FALSE(model.isVoiceMessageMode());
    EXPECT_EQ(model.focusRequest(), "reply");
    recordVoiceMessage(1);
    EXPECT_TRUE(model.canSendVoice());
}

TEST_F(Composer, CancelDiscardsTheRecordingAndRefusedAccessStaysInTextMode)
{
    model.startVoiceMessage();
    ReplyServicesFixture::settle();
    // Copied before the cancel, because afterwards the model has no path left to ask for.
    const QString running = *model.voiceMessagePath();
    model.cancelVoiceMessage();
    EXPECT_FALSE(QFile::exists(running));
    EXPECT_FALSE(model.isVoiceMessageMode());

    // The second round cancels a finished recording instead of a running one, with the emoji panel
    // open to see that it closes too.
    const QString stopped = recordVoiceMessage(3);
    model.toggleEmojiPicker();
    model.cancelVoiceMessage();
    EXPECT_FALSE(QFile::exists(stopped));
    EXPECT_FALSE(model.voiceMessagePath());
    EXPECT_FALSE(model.isEmojiPickerPresented());
    EXPECT_EQ(model.durationText(), "0:00");

    // Access is undecided and the answer will be no, so the start has to ask first and then give
    // up without entering voice mode.
    f.permissions.microphone = PermissionStatus::notDetermined;
    f.permissions.answer = false;
    model.startVoiceMessage();
    ReplyServicesFixture::settle();
    EXPECT_FALSE(model.isVoiceMessageMode());
}

namespace {

// A Qt message handler is a plain function and cannot capture a test's local list, so it reaches
// the list through this pointer. Null means that nobody is collecting.
QStringList* criticalLines = nullptr;

// Keeps critical messages and drops all others; nothing is passed on to the handler that was
// installed before.
void keepCriticalLines(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg && criticalLines)
        criticalLines->append(message);
}

}

// The encoder finishes the file after the stop: Send waits for it. A cancel, while recording
// or while the file is still being written, deletes the file once the encoder let it go and is
// no failure: no "Recording failed.", no error logged.
TEST_F(Composer, AVoiceMessageGoesOnlyWholeAndACancelIsNoFailure)
{
    QStringList critical;
    criticalLines = &critical;
    const QtMessageHandler previous = qInstallMessageHandler(keepCriticalLines);
    // Makes a stop stay unfinished until completeStop(), which opens the gap between the end of
    // recording and a complete file.
    f.recorderBackend->holdsStop = true;

    const QString path = recordVoiceMessage(2);
    EXPECT_TRUE(f.recorder.isFinishing());
    EXPECT_FALSE(model.canSendVoice()) << "the file is not complete yet";
    // Sending in that gap must do nothing at all. It is not remembered either: after
    // completeStop() the recording is merely ready to send, and the cancel below still finds it.
    model.sendVoiceMessage();
    EXPECT_TRUE(f.actions.calls().isEmpty());
    f.recorderBackend->completeStop();
    EXPECT_TRUE(model.canSendVoice());
    EXPECT_TRUE(QFile::exists(path));
    model.cancelVoiceMessage();
    EXPECT_FALSE(QFile::exists(path));

    // Cancelled while recording, and cancelled after the stop but before the file is done.
    for (const bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst ? "after the stop" : "while recording");
        model.startVoiceMessage();
        ReplyServicesFixture::settle();
        ASSERT_TRUE(model.isVoiceRecording());
        const QString cancelled = *model.voiceMessagePath();
        if (stopFirst)
            model.stopVoiceRecording();
        model.cancelVoiceMessage();
        // Needed in both rounds, since cancelling a running recording also has to wait for the
        // encoder to stop. The file is therefore checked after this call, not right after the
        // cancel.
        f.recorderBackend->completeStop();
        EXPECT_FALSE(QFile::exists(cancelled));
        EXPECT_FALSE(f.recorder.recordingFailed());
        EXPECT_FALSE(f.recorder.isFinishing());
        EXPECT_TRUE(f.recorder.errorText().isEmpty());
        EXPECT_FALSE(model.isVoiceMessageMode());
    }
    qInstallMessageHandler(previous);
    criticalLines = nullptr;
    EXPECT_TRUE(critical.isEmpty()) << critical.join(u'\n').toStdString();
}

TEST_F(Composer, StartingAVoiceMessageStopsDictationAndKeepsItsText)
{
    model.chooseLanguage("en-US");
    ReplyServicesFixture::settle();
    f.task()->deliver(SpeechRecognitionResult {"spoken", false});
    ReplyServicesFixture::settle();
    model.startVoiceMessage();
    // Dictation ends at once, before the queued start of the recording, and the words heard so far
    // stay in the reply text.
    EXPECT_FALSE(model.isDictating());
    EXPECT_EQ(model.text(), "spoken");
    ReplyServicesFixture::settle();
    EXPECT_TRUE(model.isVoiceMessageMode());
    // Dictation that was cut off by a voice message is a normal end, so no error may be left
    // showing.
    EXPECT_TRUE(model.dictationError().isEmpty());

    // Going away cancels a running recording.
    const QString running = *model.voiceMessagePath();
    // The recording is still running here, so leaving must both stop the recorder and delete the
    // unfinished file.
    model.disappeared();
    EXPECT_FALSE(f.recorder.isRecording());
    EXPECT_FALSE(QFile::exists(running));
}
