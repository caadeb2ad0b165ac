#include "ReplyServicesFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList identifiers(const QList<VoiceReplyLanguageOption>& options)
{
    QStringList list;
    for (const auto& option : options)
        list.append(option.localeIdentifier + (option.isAvailable ? "" : " (unavailable)"));
    return list;
}

class Dictation : public testing::Test {
protected:
    // Starts dictating in `locale` and lets the permission check finish.
    void start(const QString& locale = QStringLiteral("en-US"))
    {
        speech.startRecording(locale);
        ReplyServicesFixture::settle();
    }

    ReplyServicesFixture f;
    SpeechRecognitionService& speech = f.speech;
};

}

TEST_F(Dictation, LanguageOptionsFollowThePreferredLanguages)
{
    const struct {
        const char* what;
        QStringList preferred;
        QStringList supported;
        QSet<QString> unavailable;
        std::optional<QString> fallback;
        QStringList expected;
    } cases[] = {
        {"three of four, in order", {"en-US", "en-GB", "de-DE", "fr-FR"}, {"fr-FR", "de-DE", "en-GB", "en-US"}, {}, {}, {"en-US", "en-GB", "de-DE"}},
        {"a language already listed adds nothing", {"en-US", "en-AU", "de-DE"}, {"en-US", "de-DE"}, {}, {}, {"en-US", "de-DE"}},
        {"a regional variant finds its language", {"de-AT"}, {"en-US", "de-DE"}, {}, {}, {"de-DE"}},
        {"an unavailable recognizer is listed as such", {"en-US", "de-DE"}, {"en-US", "de-DE"}, {"de-DE"}, {}, {"en-US", "de-DE (unavailable)"}},
        {"nothing matches: the fallback's locale", {"ja-JP"}, {"en-US"}, {}, "en-US", {"en-US"}},
        {"nothing matches and no fallback", {"ja-JP", "xx"}, {"en-US"}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        f.preferredLanguages = c.preferred;
        f.speechBackend->locales = c.supported;
        f.speechBackend->unavailable = c.unavailable;
        f.speechBackend->defaultLocale = c.fallback;
        EXPECT_EQ(identifiers(speech.configuredLanguageOptions()), c.expected) << c.what;
    }
}

TEST(DictationErrors, HarmlessErrorsAreTheRecognizersEndingsAndCancels)
{
    const struct { const char* domain; int code; const char* description; bool harmless; } cases[] = {
        {"kLSRErrorDomain", 301, "Recognition request was canceled", true},
        {"kLSRErrorDomain", 300, "Failed to initialize recognizer", false},
        {"kAFAssistantErrorDomain", 4, "x", true},
        {"kAFAssistantErrorDomain", 203, "x", true},
        {"kAFAssistantErrorDomain", 216, "x", true},
        {"kAFAssistantErrorDomain", 1110, "No speech detected", true},
        {"kAFAssistantErrorDomain", 1, "Siri and Dictation are disabled", false},
        {"kAFAssistantErrorDomain", 1, "The operation was Cancelled", true},
        {"PocketSphinx", 1, "The speech model could not be loaded.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeechRecognitionService::isBenignRecognitionError({c.domain, c.code, c.description}), c.harmless)
            << c.domain << " " << c.code;
}

TEST_F(Dictation, ResultsReplaceTheTranscriptionAndAFinalOneEndsTheDictation)
{
    start("de-DE");
    ASSERT_TRUE(speech.isRecording());
    EXPECT_EQ(speech.activeRecordingLocaleIdentifier(), QStringLiteral("de-DE"));
    ASSERT_TRUE(f.audio->isRunning);
    f.audio->tap(QByteArray(2048, '\0'));
    EXPECT_EQ(f.task()->appendedBytes, 2048) << "audio goes to the recognition as it comes";

    f.task()->deliver(SpeechRecognitionResult {"guten", false});
    f.task()->deliver(SpeechRecognitionResult {"guten Tag", true});
    ReplyServicesFixture::settle();
    EXPECT_EQ(speech.transcribedText(), "guten Tag");
    EXPECT_FALSE(speech.isRecording());
    EXPECT_FALSE(speech.activeRecordingLocaleIdentifier());
    EXPECT_FALSE(speech.error());
    EXPECT_FALSE(f.audio->isRunning);

    // The audio input running out ends the audio; the recognizer then gives its final result.
    start();
    ASSERT_TRUE(speech.isRecording());
    EXPECT_TRUE(speech.transcribedText().isEmpty()) << "a new dictation starts empty";
    f.audio->ended();
    EXPECT_TRUE(f.task()->endedAudio);
}

TEST_F(Dictation, ErrorsEndTheDictationAndOnlyRealOnesAreShown)
{
    const struct { SpeechRecognitionError error; QString shown; } cases[] = {
        {{"kAFAssistantErrorDomain", 1110, "No speech detected"}, {}},
        {{"kAFAssistantErrorDomain", 1, "Siri and Dictation are disabled"}, "Siri and Dictation are disabled"},
        {{"kAFAssistantErrorDomain", 1, "Request cancelled"}, {}},
    };
    for (const auto& c : cases) {
        start();
        ASSERT_TRUE(speech.isRecording());
        f.task()->deliver(std::nullopt, c.error);
        ReplyServicesFixture::settle();
        EXPECT_FALSE(speech.isRecording()) << c.error.description.toStdString();
        EXPECT_EQ(speech.errorText(), c.shown);
    }
}

TEST_F(Dictation, LateWordsOfAStoppedDictationChangeNothing)
{
    start();
    auto first = f.task();
    speech.stopRecording();
    EXPECT_TRUE(first->endedAudio);
    EXPECT_TRUE(first->cancelled);
    first->deliver(std::nullopt, SpeechRecognitionError {"kLSRErrorDomain", 301, "canceled"});
    first->deliver(SpeechRecognitionResult {"too late", false});
    ReplyServicesFixture::settle();
    EXPECT_FALSE(speech.error());
    EXPECT_TRUE(speech.transcribedText().isEmpty());

    // Not even into the next dictation.
    start();
    first->deliver(SpeechRecognitionResult {"too late", true}, SpeechRecognitionError {"x", 9, "broken"});
    ReplyServicesFixture::settle();
    EXPECT_TRUE(speech.isRecording());
    EXPECT_TRUE(speech.transcribedText().isEmpty());
    EXPECT_FALSE(speech.error());

    // A start while dictating starts nothing more.
    const auto tasks = f.speechBackend->tasks.size();
    start("de-DE");
    EXPECT_EQ(f.speechBackend->tasks.size(), tasks);
    EXPECT_EQ(speech.activeRecordingLocaleIdentifier(), QStringLiteral("en-US"));
}

TEST_F(Dictation, FailedBeginsLeaveNothingRunning)
{
    // A language without an available recognizer.
    f.speechBackend->unavailable = {"fr-FR"};
    start("fr-FR");
    EXPECT_FALSE(speech.isRecording());
    EXPECT_FALSE(speech.activeRecordingLocaleIdentifier());
    EXPECT_TRUE(speech.errorText().startsWith("Speech recognition isn't available for French")) << speech.errorText().toStdString();
    EXPECT_TRUE(f.speechBackend->tasks.isEmpty());

    // No input channels.
    f.audio->channelCount = 0;
    start();
    EXPECT_FALSE(speech.isRecording());
    EXPECT_EQ(speech.errorText(), "No microphone found.");
    ASSERT_TRUE(f.task());
    EXPECT_TRUE(f.task()->cancelled);
    EXPECT_FALSE(speech.activeRecordingLocaleIdentifier());

    // The input does not start.
    f.audio->channelCount = 1;
    f.audio->startFailure = QStringLiteral("The microphone is in use.");
    start();
    EXPECT_FALSE(speech.isRecording());
    EXPECT_EQ(speech.errorText(), "The microphone is in use.");
    EXPECT_TRUE(f.task()->cancelled);
    EXPECT_FALSE(f.audio->isRunning);
    EXPECT_FALSE(speech.activeRecordingLocaleIdentifier());
}

TEST_F(Dictation, PermissionsDecideAndExplain)
{
    const QString speechOff = "Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy & Security → Speech Recognition.";
    const QString micOff = "Microphone is off for Kestovan. Enable it in System Settings → Privacy & Security → Microphone.";
    const struct {
        PermissionStatus speech;
        PermissionStatus microphone;
        bool answer;
        bool dictates;
        QString error;
        bool deniedBeforehand;
    } cases[] = {
        {PermissionStatus::authorized, PermissionStatus::authorized, true, true, {}, false},
        {PermissionStatus::denied, PermissionStatus::denied, true, false, speechOff, true}, // speech is named first
        {PermissionStatus::restricted, PermissionStatus::authorized, true, false, speechOff, true},
        {PermissionStatus::authorized, PermissionStatus::denied, true, false, micOff, true},
        {PermissionStatus::notDetermined, PermissionStatus::authorized, false, false,
         "Speech Recognition is required to dictate. Enable it in System Settings → Privacy & Security → Speech Recognition.", false},
        {PermissionStatus::authorized, PermissionStatus::notDetermined, false, false,
         "Microphone access is required to dictate. Enable it in System Settings → Privacy & Security → Microphone.", false},
        {PermissionStatus::notDetermined, PermissionStatus::notDetermined, true, true, {}, false},
    };
    for (const auto& c : cases) {
        ReplyServicesFixture g;
        g.permissions.speechRecognition = c.speech;
        g.permissions.microphone = c.microphone;
        g.permissions.answer = c.answer;
        EXPECT_EQ(g.speech.hasDeniedDictationPermissions(), c.deniedBeforehand);
        g.speech.startRecording("en-US");
        ReplyServicesFixture::settle();
        EXPECT_EQ(g.speech.isRecording(), c.dictates) << g.speech.errorText().toStdString();
        EXPECT_EQ(g.speech.errorText(), c.error);
        if (c.deniedBeforehand) {
            g.speech.clearError();
            EXPECT_TRUE(g.speech.applyDeniedPermissionsErrorIfNeeded());
            EXPECT_EQ(g.speech.errorText(), c.error);
        }
    }
}
