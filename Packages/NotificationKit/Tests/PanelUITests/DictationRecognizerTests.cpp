/*
 * Runs dictation against the real PocketSphinx recognizer, using synthesized speech in place of a
 * microphone. Speech is written to a wave file, converted, and fed to the recognition service,
 * while counting wrappers around the backend note each result on its way through. Other tests
 * cover a model directory that does not exist and check that the recognizer library enters the
 * process only when a recognition starts. Those that need the English model skip themselves when
 * it is not installed.
 */
#include "Permissions/Permissions.h"
#include "PanelUI/Reply/SpeechRecognitionService.h"
#include "Speech/DictationModule.h"
#include "TestSupport/Waiting.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

namespace {

const QString modelDirectory = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

// Counts what the real recognizer hands back, on the way to the service.
struct Counts {
    // Atomic because results may arrive on a different thread from the one that reads the counts.
    std::atomic<int> partial {0};
    std::atomic<int> final {0};
    std::atomic<int> errors {0};
};

// Passes everything through to the inner recognizer and changes only the handler given to `start`,
// so the service sees the same results as without it.
class CountingRecognizer final : public SpeechRecognizer {
public:
    CountingRecognizer(std::shared_ptr<SpeechRecognizer> inner, std::shared_ptr<Counts> counts)
        : m_inner(std::move(inner)), m_counts(std::move(counts)) {}
    QString localeIdentifier() const override { return m_inner->localeIdentifier(); }
    bool isAvailable() const override { return m_inner->isAvailable(); }
    std::shared_ptr<SpeechRecognitionTask> start(Handler handler) override
    {
        // The lambda holds its own shared reference to the counts and a copy of the handler, so a
        // late result stays valid even if this wrapper is already gone.
        return m_inner->start([counts = m_counts, handler](std::optional<SpeechRecognitionResult> result,
                                                           std::optional<SpeechRecognitionError> error) {
            // Result and error are counted separately, and before both are moved into the handler;
            // afterwards they could no longer be relied on.
            if (result)
                ++(result->isFinal ? counts->final : counts->partial);
            if (error)
                ++counts->errors;
            handler(std::move(result), std::move(error));
        });
    }

private:
    std::shared_ptr<SpeechRecognizer> m_inner;
    std::shared_ptr<Counts> m_counts;
};

class CountingBackend final : public SpeechBackend {
public:
    CountingBackend(std::unique_ptr<SpeechBackend> inner, std::shared_ptr<Counts> counts)
        : m_inner(std::move(inner)), m_counts(std::move(counts)) {}
    QStringList supportedLocales() const override { return m_inner->supportedLocales(); }
    std::shared_ptr<SpeechRecognizer> recognizer(const QString& locale) override { return wrap(m_inner->recognizer(locale)); }
    std::shared_ptr<SpeechRecognizer> defaultRecognizer() override { return wrap(m_inner->defaultRecognizer()); }

private:
    // Null stays null: wrapping it would make a missing recognizer look present to the service and
    // crash on the first forwarded call.
    std::shared_ptr<SpeechRecognizer> wrap(std::shared_ptr<SpeechRecognizer> recognizer)
    {
        return recognizer ? std::make_shared<CountingRecognizer>(std::move(recognizer), m_counts) : nullptr;
    }
    std::unique_ptr<SpeechBackend> m_inner;
    std::shared_ptr<Counts> m_counts;
};

// Linux lists each file mapped into the process in this pseudo-file, so a loaded shared library
// shows up by name. If the file can't be opened, the answer is false.
bool mapsPocketSphinx()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpocketsphinx");
}

// Read before main() runs: what the program's own linking maps.
const bool pocketSphinxMappedAtStart = mapsPocketSphinx();

// True only if the program started, ended within 60 seconds without crashing and returned 0. A
// program that is not installed therefore gives false, and the caller's assertion stops the test.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}

TEST(DictationRecognizer, SpokenEnglishGivesPartialAndFinalResultsThroughTheMicrophonePath)
{
    if (!QFileInfo::exists(modelDirectory + "/en-us.lm.bin"))
        GTEST_SKIP() << "the English speech model is not installed";
    // Declared before the service, so the directory and its wave files are removed only after the
    // service is destroyed.
    QTemporaryDir dir;
    const QString spoken = dir.filePath("spoken.wav");
    const QString input = dir.filePath("input.wav");
    // espeak-ng speaks at 22 kHz; the input delivers 16 kHz mono, as the microphone does.
    ASSERT_TRUE(run("espeak-ng", {"-w", spoken, "hello world, please call me back tomorrow morning"}));
    ASSERT_TRUE(run("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-i", spoken, "-ar", "16000", "-ac", "1", "-sample_fmt", "s16", input}));

    ScriptedPermissions permissions;
    auto counts = std::make_shared<Counts>();
    SpeechRecognitionService speech(std::make_shared<CountingBackend>(makePocketSphinxBackend(modelDirectory), counts),
                                    [input] { return makeWaveFileInput(input); }, permissions, [] { return QStringList {"en-US"}; });
    ASSERT_EQ(speech.configuredLanguageOptions().size(), 1);
    EXPECT_EQ(speech.configuredLanguageOptions().first(), (VoiceReplyLanguageOption {"en-US", true}));

    QStringList transcriptions;
    QObject::connect(&speech, &SpeechRecognitionService::transcribedTextChanged, [&] { transcriptions.append(speech.transcribedText()); });
    speech.startRecording("en-US");
    // Waits for the start first: the wait for the end below would otherwise succeed at once,
    // before recording had begun.
    ASSERT_TRUE(Waiting::until([&] { return speech.isRecording(); }));
    // The file runs out, the recognizer gives its final result, and the dictation ends by itself.
    ASSERT_TRUE(Waiting::until([&] { return !speech.isRecording(); }, 60000));
    // How many partial results come depends on the recognizer, so only a minimum is checked; the
    // final one must come exactly once. The recognized words are not compared with the spoken ones
    // either.
    EXPECT_GE(counts->partial.load(), 1);
    EXPECT_EQ(counts->final.load(), 1);
    EXPECT_EQ(counts->errors.load(), 0);
    EXPECT_FALSE(speech.error()) << speech.errorText().toStdString();
    EXPECT_FALSE(transcriptions.isEmpty());
    EXPECT_FALSE(speech.transcribedText().isEmpty());
    EXPECT_FALSE(speech.activeRecordingLocaleIdentifier());
}

TEST(DictationRecognizer, WithoutTheModelNoLanguageIsOffered)
{
    ScriptedPermissions permissions;
    // Two languages are configured, yet none may be offered, since the model directory doesn't
    // exist. No recording is started here.
    SpeechRecognitionService speech(makePocketSphinxBackend("/nonexistent/model"), [] { return makeWaveFileInput({}); }, permissions,
                                    [] { return QStringList {"en-US", "de-DE"}; });
    EXPECT_TRUE(speech.configuredLanguageOptions().isEmpty());
    EXPECT_FALSE(speech.isRecognizerReady());
}

// PocketSphinx and its numeric libraries are not linked into the program: the dictation
// module brings them in when the first recognition starts, on the recognising thread.
TEST(DictationRecognizer, PocketSphinxIsMappedOnlyOnceDictationStarts)
{
    // Uses the value taken before `main`, so a dictation test that ran earlier in the same process
    // can't affect it.
    EXPECT_FALSE(pocketSphinxMappedAtStart);
    if (!QFileInfo::exists(modelDirectory + "/en-us.lm.bin"))
        GTEST_SKIP() << "the English speech model is not installed";
    // The backend is a temporary destroyed at the end of this statement, so the recognizer has to
    // work without it.
    const std::shared_ptr<SpeechRecognizer> recognizer = makePocketSphinxBackend(modelDirectory)->defaultRecognizer();
    ASSERT_TRUE(recognizer);
    ASSERT_TRUE(recognizer->isAvailable());
    // An earlier test in the same process may already have loaded the module, and then the library
    // is rightly mapped; the check holds only for a fresh process.
    if (!DictationModule::isLoaded()) {
        EXPECT_FALSE(mapsPocketSphinx()) << "a recognizer that has not started loads nothing";
    }

    // Both counters are declared before the task, because its handler refers to them and the task
    // is destroyed first.
    std::atomic<int> finals {0};
    std::atomic<int> errors {0};
    const std::shared_ptr<SpeechRecognitionTask> task = recognizer->start(
        [&](std::optional<SpeechRecognitionResult> result, std::optional<SpeechRecognitionError> error) {
            if (result && result->isFinal)
                ++finals;
            if (error)
                ++errors;
        });
    // 16000 samples a second at 2 bytes each, divided by 10, is 3200 bytes.
    task->append(QByteArray(16000 * 2 / 10, '\0')); // a tenth of a second of silence
    task->endAudio();
    // An error ends the wait as well, so a failure shows in the checks below at once and not as a
    // timeout after 60 seconds.
    ASSERT_TRUE(Waiting::until([&] { return finals + errors > 0; }, 60000));
    EXPECT_EQ(errors.load(), 0);
    EXPECT_EQ(finals.load(), 1);
    EXPECT_TRUE(DictationModule::isLoaded());
    EXPECT_TRUE(mapsPocketSphinx());
}
