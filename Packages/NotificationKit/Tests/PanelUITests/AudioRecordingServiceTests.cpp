/*
 * Exercises the voice recording service from start to stop, cancel or failure, with a scripted
 * recorder backend, clock and permissions from the reply fixture. Tests move the clock by hand and
 * then wait for the service's timer to pick up the new time, and they emit the backend's signals
 * to play encoder errors and late finishes. The recordings' files are real ones in the temporary
 * folder, so creation, mode and removal are checked on disk. The last two tests cover the duration
 * text and the real media backend without the fixture.
 */
#include "AudioRecording/AudioRecorderBackend.h"
#include "Paths/Paths.h"
#include "ReplyServicesFixture.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Recording can start straight away in this fixture; tests about refused access change the
// permission state themselves.
class AudioRecording : public testing::Test {
protected:
    ReplyServicesFixture f;
    AudioRecordingService& recorder = f.recorder;
};

}

TEST_F(AudioRecording, StartsIntoAFreshVoiceMessageFileAtTheVoiceSettings)
{
    const auto path = recorder.startRecording();
    ASSERT_TRUE(path);
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(Paths::temporary()).absoluteFilePath());
    // The name carries a UUID in upper case, in groups of 8, 4, 4, 4 and 12 hexadecimal digits, so
    // a lower-case one would fail here.
    EXPECT_TRUE(QRegularExpression("^voice_message_[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.m4a$")
                    .match(QFileInfo(*path).fileName()).hasMatch()) << path->toStdString();
    EXPECT_EQ(f.recorderBackend->settings, (AudioRecorderSettings {24000, 1, 32000}));

    // A second start keeps the running recording.
    EXPECT_EQ(recorder.startRecording(), path);
    // The backend was not asked to create a second recorder, so the equal path is not just a
    // reused name.
    EXPECT_EQ(f.recorderBackend->createCount, 1);
}

// A voice message is recorded into a file made for it before the encoder starts: new
// (never an existing file or a link), 0600 whatever the umask, in the temporary folder only
// the user can reach.
TEST_F(AudioRecording, RecordsIntoANewFileOnlyTheUserCanRead)
{
    // Under this umask a file created with the usual 0666 would end up 0644, so finding 0600 shows
    // that the mode was asked for explicitly.
    const mode_t previousUmask = ::umask(022);
    const auto path = recorder.startRecording();
    ASSERT_TRUE(path);
    // lstat does not follow a link, so a link in the file's place would show its own mode. A
    // failed call or another owner gives 0, which matches neither expected mode.
    const auto modeOf = [](const QString& file) {
        struct stat info {};
        return ::lstat(QFile::encodeName(file).constData(), &info) == 0 && info.st_uid == ::geteuid() ? (info.st_mode & 07777) : 0;
    };
    EXPECT_EQ(modeOf(*path), 0600u) << "made before the encoder writes";
    EXPECT_EQ(modeOf(QFileInfo(*path).absolutePath()), 0700u);
    ASSERT_TRUE(recorder.stopRecording());
    EXPECT_EQ(modeOf(*path), 0600u);
    ::umask(previousUmask);

    // A backend that cannot record leaves no file behind.
    f.recorderBackend->recordStarts = false;
    // The recording stopped above is still in the folder, so the listing is compared with itself
    // before and after rather than with an empty one.
    const QStringList before = QDir(Paths::temporary()).entryList(QDir::Files);
    EXPECT_FALSE(recorder.startRecording());
    EXPECT_EQ(QDir(Paths::temporary()).entryList(QDir::Files), before);
}

TEST_F(AudioRecording, DurationTicksWhileRecordingAndStopKeepsItCancelClearsItAndTheFile)
{
    ASSERT_TRUE(recorder.startRecording());
    f.clock.advance(12.7);
    // Advancing the clock does not change the duration by itself; the timer has to fire and read
    // it. The exact 12.7 below shows that the value comes from the clock and not from counting
    // ticks.
    ASSERT_TRUE(Waiting::until([&] { return recorder.recordingDuration() > 12; }));
    EXPECT_DOUBLE_EQ(recorder.recordingDuration(), 12.7);

    const auto stopped = recorder.stopRecording();
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(QFile::exists(*stopped)) << "a stopped recording belongs to the caller";
    EXPECT_DOUBLE_EQ(recorder.recordingDuration(), 12.7);
    EXPECT_FALSE(recorder.stopRecording()) << "nothing runs any more";
    recorder.cancelRecording(); // not recording: changes nothing
    EXPECT_TRUE(QFile::exists(*stopped));
    EXPECT_DOUBLE_EQ(recorder.recordingDuration(), 12.7);

    const auto second = recorder.startRecording();
    ASSERT_TRUE(second);
    // The 12.7 seconds kept after the stop are dropped when the next recording starts, not when
    // the last one ends.
    EXPECT_DOUBLE_EQ(recorder.recordingDuration(), 0);
    QFile(*second).open(QIODevice::WriteOnly); // what the encoder has written so far
    recorder.cancelRecording();
    EXPECT_FALSE(QFile::exists(*second));
    EXPECT_FALSE(recorder.currentRecordingPath());
    EXPECT_DOUBLE_EQ(recorder.recordingDuration(), 0);

    recorder.deleteRecording(*stopped);
    EXPECT_FALSE(QFile::exists(*stopped));
    recorder.deleteRecording(*stopped); // a missing file is no error
}

TEST_F(AudioRecording, MicrophoneAccessDecidesWhetherRecordingStarts)
{
    const QString required = "Microphone access is required to record voice messages.";
    const struct {
        // answer is what the scripted prompt replies if asked, and requests is how often it may be
        // asked. The denied and restricted rows would be granted if the prompt were consulted, so
        // they show that a settled status is final.
        PermissionStatus status;
        bool answer;
        bool granted;
        int requests;
    } cases[] = {
        {PermissionStatus::authorized, false, true, 0},
        {PermissionStatus::denied, true, false, 0},
        {PermissionStatus::restricted, true, false, 0},
        {PermissionStatus::notDetermined, true, true, 1},
        {PermissionStatus::notDetermined, false, false, 1},
    };
    for (const auto& c : cases) {
        // A new fixture for each row starts the request count at zero and leaves f untouched,
        // which the count of 0 checked after the loop relies on.
        ReplyServicesFixture g;
        g.permissions.microphone = c.status;
        g.permissions.answer = c.answer;
        auto future = g.recorder.ensureMicrophoneAuthorized();
        // The answer arrives through the event loop, and result() on an unfinished future would
        // block it, so the wait comes first.
        ASSERT_TRUE(Waiting::until([&] { return future.isFinished(); }));
        EXPECT_EQ(future.result(), c.granted) << permissionStatusName(c.status).toStdString();
        EXPECT_EQ(g.recorder.microphoneAuthorized(), c.granted);
        EXPECT_EQ(g.recorder.errorText(), c.granted ? QString() : required);
        EXPECT_EQ(g.permissions.requestCount, c.requests);
    }

    // Without access, start refuses without asking; a later successful start clears the text.
    f.permissions.microphone = PermissionStatus::denied;
    recorder.setMicrophoneAuthorized(false);
    EXPECT_FALSE(recorder.startRecording());
    EXPECT_EQ(recorder.errorText(), required);
    EXPECT_EQ(f.permissions.requestCount, 0);
    // The permission status is still denied here, yet the start below succeeds: startRecording()
    // goes by the flag set on the service and does not read the status again.
    recorder.setMicrophoneAuthorized(true);
    EXPECT_TRUE(recorder.startRecording());
    EXPECT_TRUE(recorder.errorText().isEmpty());
}

TEST_F(AudioRecording, RecorderThatCannotBeCreatedOrStartedLeavesItIdleWithTheReason)
{
    recorder.setMicrophoneAuthorized(true);
    // A creation failure passes the backend's own text on unchanged, while a recorder that is
    // created but will not start gives the service's fixed text.
    f.recorderBackend->createFailure = QStringLiteral("The audio device is busy.");
    EXPECT_FALSE(recorder.startRecording());
    EXPECT_EQ(recorder.errorText(), "The audio device is busy.");
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(recorder.currentRecordingPath()) << "the file that was to be written stays named";

    f.recorderBackend->createFailure.reset();
    f.recorderBackend->recordStarts = false;
    EXPECT_FALSE(recorder.startRecording());
    EXPECT_EQ(recorder.errorText(), "Failed to start recording.");
    EXPECT_FALSE(recorder.isRecording());
}

TEST_F(AudioRecording, ABrokenRecordingStopsAtOnceAndIsMarkedFailed)
{
    // An encoder error while recording: recording and the clock stop; the file is unusable.
    ASSERT_TRUE(recorder.startRecording());
    f.clock.advance(3.2);
    ASSERT_TRUE(Waiting::until([&] { return recorder.recordingDuration() > 3; }));
    // The checks that follow run without turning the event loop, so the service must have handled
    // the error by the time emit returns.
    emit f.recorderBackend->encodeError(QStringLiteral("The encoder stopped."));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_TRUE(recorder.recordingFailed());
    EXPECT_EQ(recorder.errorText(), "The encoder stopped.");
    // A timer still running would move the duration to 8.2 after this; waiting for two tick
    // lengths gives it the chance to do so.
    f.clock.advance(5);
    ASSERT_TRUE(Waiting::pastTimersDueWithin(2 * AudioRecordingService::tickMilliseconds));
    EXPECT_DOUBLE_EQ(recorder.recordingDuration(), 3.2) << "the timer stopped with the recording";

    // A new recording starts clean; a finish that did not come out whole marks it too.
    ASSERT_TRUE(recorder.startRecording());
    EXPECT_FALSE(recorder.recordingFailed());
    EXPECT_TRUE(recorder.stopRecording());
    // The backend reports how the file came out after stopRecording() has already returned a path,
    // so a returned path does not yet mean a whole recording: recordingFailed() can still turn
    // true.
    emit f.recorderBackend->finished(true);
    EXPECT_FALSE(recorder.recordingFailed());
    emit f.recorderBackend->finished(false);
    EXPECT_TRUE(recorder.recordingFailed());
    EXPECT_EQ(recorder.errorText(), "Recording failed.");
}

TEST(AudioRecordingFormat, DurationTextTruncatesToWholeSeconds)
{
    // Fractions are cut, not rounded: 59.99 stays 0:59, and 65.9 becomes 65 seconds, shown as
    // 1:05. Seconds are padded to two digits, minutes are not, and a negative duration shows as
    // 0:00.
    const struct { double seconds; const char* text; } cases[] = {
        {0.4, "0:00"}, {59.99, "0:59"}, {65.9, "1:05"}, {600, "10:00"}, {12.7, "0:12"}, {-3, "0:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioRecordingService::formatDuration(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(MediaAudioRecorder, SaysPlainlyWhenThereIsNoMicrophone)
{
    const auto recorder = makeMediaAudioRecorder();
    // Asks Qt what this machine has, so the test holds with or without a microphone.
    const bool noInput = QMediaDevices::audioInputs().isEmpty();
    EXPECT_EQ(recorder->unavailableReason(), noInput ? std::optional(QStringLiteral("No microphone found.")) : std::nullopt);
    if (noInput) {
        // create() returns the reason as its error. It is called only when no input exists, so the
        // test does not open a real device.
        EXPECT_EQ(recorder->create(QDir::temp().filePath("never.m4a"), AudioRecorderSettings()), QStringLiteral("No microphone found."));
    }
}
