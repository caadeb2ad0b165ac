#include "MediaFixtures.h"
#include "PanelUI/Media/AudioPlayerService.h"
#include "ScriptedAudioBackend.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QLoggingCategory>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class AudioPlayer : public ::testing::Test {
protected:
    MediaFixtures media;
    QString temp = media.path("TempAudio");
    ScriptedAudioBackend* backend = new ScriptedAudioBackend;
    AudioPlayerService service { backend, OpusConverter(), temp };

    QStringList tempFiles() const { return QDir(temp).entryList(QDir::Files); }
    // What a conversion writes: AAC in an MPEG-4 file named .m4a.
    static bool isMpeg4File(const QString& path)
    {
        QFile file(path);
        return path.endsWith(QLatin1String(".m4a")) && file.open(QIODevice::ReadOnly) && file.read(12).mid(4, 4) == "ftyp";
    }
    void toggleAndWait(const QString& file, const QString& id)
    {
        service.togglePlayPause(QUrl::fromLocalFile(file), id);
        ASSERT_TRUE(Waiting::until([&] { return service.isPlaying() || !service.currentTempFile(); }, 15000));
    }
};

}

// Play, pause, resume and switching messages: the received file is never played in place,
// and the copy of a message goes as soon as another one is played.
TEST_F(AudioPlayer, ToggleSwitchesAndCleansUp)
{
    const QString first = media.tone("first.m4a", 1);
    const QString second = media.tone("second.WAV", 1);

    toggleAndWait(first, QStringLiteral("m1"));
    EXPECT_TRUE(service.isPlaying());
    EXPECT_EQ(service.currentPlayingID(), QStringLiteral("m1"));
    EXPECT_EQ(service.duration(), 12);
    ASSERT_EQ(backend->loadedPaths.size(), 1);
    const QString firstCopy = backend->loadedPaths.last();
    EXPECT_NE(firstCopy, first);
    EXPECT_TRUE(firstCopy.startsWith(temp));
    EXPECT_TRUE(firstCopy.endsWith(QLatin1String(".m4a")));
    EXPECT_EQ(QFileInfo(firstCopy).completeBaseName(), QFileInfo(firstCopy).completeBaseName().toUpper()) << "upper-case UUID names";

    service.togglePlayPause(QUrl::fromLocalFile(first), QStringLiteral("m1"));
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(service.currentPlayingID(), QStringLiteral("m1")) << "paused, still loaded";
    service.togglePlayPause(QUrl::fromLocalFile(first), QStringLiteral("m1"));
    EXPECT_TRUE(service.isPlaying());
    EXPECT_EQ(backend->loadedPaths.size(), 1) << "resumed, not prepared again";

    toggleAndWait(second, QStringLiteral("m2"));
    EXPECT_EQ(service.currentPlayingID(), QStringLiteral("m2"));
    EXPECT_FALSE(QFileInfo::exists(firstCopy)) << "the first copy is deleted";
    EXPECT_TRUE(backend->loadedPaths.last().endsWith(QLatin1String(".WAV"))) << "the extension kept as it was";
    EXPECT_EQ(tempFiles().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(first)) << "the received file is untouched";
}

// A missing file stops what played and leaves the player idle, its copy gone.
TEST_F(AudioPlayer, MissingFileLeavesIdle)
{
    toggleAndWait(media.tone("first.m4a", 1), QStringLiteral("m1"));
    QSignalSpy failed(&service, &AudioPlayerService::playbackFailed);
    service.togglePlayPause(QUrl::fromLocalFile(media.path("gone.m4a")), QStringLiteral("m2"));
    EXPECT_FALSE(service.isPlaying());
    EXPECT_TRUE(service.currentPlayingID().isEmpty());
    EXPECT_EQ(service.duration(), 0);
    EXPECT_EQ(service.playbackProgress(), 0);
    EXPECT_TRUE(tempFiles().isEmpty());
    EXPECT_EQ(failed.size(), 1);
}

// An Opus message is converted to AAC in an MPEG-4 file by the converter tool; the
// conversion is deleted when playback stops. Capital extensions count too.
TEST_F(AudioPlayer, OpusIsConvertedAndTheConversionDeleted)
{
    const QString opus = media.voiceOpus("voice.OPUS");
    ASSERT_FALSE(opus.isEmpty());
    toggleAndWait(opus, QStringLiteral("v1"));
    ASSERT_TRUE(service.isPlaying());
    const QString converted = backend->loadedPaths.last();
    EXPECT_TRUE(isMpeg4File(converted)) << converted.toStdString();

    backend->breakOff(); // a decode error stops like a stop
    EXPECT_FALSE(service.isPlaying());
    EXPECT_TRUE(service.currentPlayingID().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(converted));
    EXPECT_TRUE(tempFiles().isEmpty());
}

// A received message is played from a copy only the user can read, whatever the umask and
// the received file's mode: 0600, in a folder made 0700; a conversion likewise.
TEST_F(AudioPlayer, CopiesOfReceivedMessagesAreTheUsersAlone)
{
    const mode_t previousUmask = ::umask(022);
    const struct {
        const char* what;
        QString received;
    } cases[] = {
        {"a copy", media.tone("first.m4a", 1)},
        {"a conversion", media.voiceOpus("voice.opus")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.received.isEmpty());
        QFile::setPermissions(c.received, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        toggleAndWait(c.received, QString::fromLatin1(c.what));
        ASSERT_TRUE(service.isPlaying());
        const QString copy = backend->loadedPaths.last();
        struct stat file {}, folder {};
        ASSERT_EQ(::lstat(QFile::encodeName(copy).constData(), &file), 0);
        ASSERT_EQ(::lstat(QFile::encodeName(temp).constData(), &folder), 0);
        EXPECT_EQ(file.st_mode & 07777, 0600u);
        EXPECT_EQ(folder.st_mode & 07777, 0700u);
    }
    ::umask(previousUmask);
}

// A file whose container the player cannot read is converted like an Opus message, and
// only that one: the player's other files are still copied as they are.
TEST_F(AudioPlayer, AContainerThePlayerCannotReadIsConverted)
{
    backend->unreadableContainers = { QStringLiteral("caf") };
    toggleAndWait(media.tone("voice.CAF", 1), QStringLiteral("v1"));
    ASSERT_TRUE(service.isPlaying());
    const QString converted = backend->loadedPaths.last();
    EXPECT_TRUE(isMpeg4File(converted)) << converted.toStdString();

    toggleAndWait(media.tone("voice.wav", 1), QStringLiteral("v2"));
    EXPECT_TRUE(backend->loadedPaths.last().endsWith(QLatin1String(".wav")));
    EXPECT_FALSE(QFileInfo::exists(converted));
}

namespace {

struct ConverterCase {
    const char* name;
    int status;
    int sleepSeconds;
    int timeoutMilliseconds;
    bool missingTool;
};

class FailingConverter : public AudioPlayer, public ::testing::WithParamInterface<ConverterCase> { };

}

// A converter that cannot start, fails or hangs leaves the player idle with nothing left
// in its folder; a hung one is killed at the time limit.
TEST_P(FailingConverter, LeavesIdleAndClean)
{
    const ConverterCase& c = GetParam();
    const QString tool = c.missingTool ? media.path("no-such-tool") : media.script("convert.sh", c.status, c.sleepSeconds);
    service.converter().setProgram(tool);
    service.converter().setTimeoutMilliseconds(c.timeoutMilliseconds);
    QSignalSpy failed(&service, &AudioPlayerService::playbackFailed);
    service.togglePlayPause(QUrl::fromLocalFile(media.text("voice.opus")), QStringLiteral("v1"));
    EXPECT_FALSE(service.isPlaying()) << "the call returns before the tool is done";
    ASSERT_TRUE(failed.wait(15000));
    EXPECT_FALSE(service.isPlaying());
    EXPECT_TRUE(service.currentPlayingID().isEmpty());
    EXPECT_TRUE(backend->loadedPaths.isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AudioPlayer, FailingConverter, ::testing::Values(
    ConverterCase { "exitsWithStatus", 1, 0, 10000, false },
    ConverterCase { "hangs", 0, 30, 300, false },
    ConverterCase { "cannotStart", 0, 0, 10000, true }),
    [](const auto& info) { return std::string(info.param.name); });

// The speed is kept across messages and applied to each new player at once.
TEST_F(AudioPlayer, RateCyclesAndCarriesOver)
{
    EXPECT_EQ(service.playbackRateLabel(), QStringLiteral("1x"));
    service.cyclePlaybackRate();
    EXPECT_EQ(service.playbackRateLabel(), QStringLiteral("1.5x"));
    EXPECT_TRUE(backend->rates.isEmpty()) << "nothing loaded yet";
    toggleAndWait(media.tone("a.m4a", 1), QStringLiteral("a"));
    ASSERT_FALSE(backend->rates.isEmpty());
    EXPECT_EQ(backend->rates.last(), 1.5f);
    service.cyclePlaybackRate();
    service.cyclePlaybackRate();
    EXPECT_EQ(backend->rates.last(), 1.0f);
    EXPECT_EQ(service.playbackRateLabel(), QStringLiteral("1x"));
}

// At the end the message stays the active one with progress 0; playing it again resumes
// the kept player.
TEST_F(AudioPlayer, FinishedMessageStaysLoaded)
{
    toggleAndWait(media.tone("a.m4a", 1), QStringLiteral("a"));
    backend->position = 6;
    ASSERT_TRUE(Waiting::until([&] { return service.playbackProgress() > 0; }));
    EXPECT_DOUBLE_EQ(service.playbackProgress(), 0.5);
    backend->finish();
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(service.currentPlayingID(), QStringLiteral("a"));
    EXPECT_EQ(service.playbackProgress(), 0);
    EXPECT_EQ(service.duration(), 12);
    service.togglePlayPause(QUrl::fromLocalFile(media.path("a.m4a")), QStringLiteral("a"));
    EXPECT_TRUE(service.isPlaying());
    EXPECT_EQ(backend->loadedPaths.size(), 1);
}

// A player that cannot open the prepared copy leaves the player idle and deletes the copy.
TEST_F(AudioPlayer, UnplayableCopyIsDeleted)
{
    backend->refusesLoad = true;
    QSignalSpy failed(&service, &AudioPlayerService::playbackFailed);
    service.togglePlayPause(QUrl::fromLocalFile(media.text("noise.m4a")), QStringLiteral("n"));
    ASSERT_TRUE(failed.wait(Waiting::generousMilliseconds));
    EXPECT_TRUE(service.currentPlayingID().isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
}

namespace {

QStringList* capturedLog = nullptr;
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (capturedLog)
        capturedLog->append(text);
}

}

// Attachment paths and ids can name the chat: without debug logging they never reach the log.
TEST_F(AudioPlayer, LogsNoPathsOrIds)
{
    QLoggingCategory::setFilterRules(QStringLiteral("com.kestovan.app.AudioPlayer.info=true\ncom.kestovan.app.AudioPlayer.debug=false"));
    QStringList lines;
    capturedLog = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const QString secret = media.tone("Chat with Dana Private.m4a", 1);
    toggleAndWait(secret, QStringLiteral("dana-secret-id"));
    service.togglePlayPause(QUrl::fromLocalFile(media.path("Gone Dana Private.m4a")), QStringLiteral("dana-other-id"));
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QLoggingCategory::setFilterRules(QString());

    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QLatin1String("Dana"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("secret-id"))) << line.toStdString();
    }
}

// Qt's backend makes its player on the first file only; that file still loads with its
// length, and calls before any file do nothing.
TEST(QtAudioPlayback, ThePlayerMadeOnTheFirstFileLoadsItWithItsLength)
{
    MediaFixtures media;
    QtAudioPlaybackBackend backend;
    backend.pause();
    backend.stop();
    EXPECT_EQ(backend.currentTime(), 0);

    QSignalSpy loaded(&backend, &AudioPlaybackBackend::loaded);
    QSignalSpy failed(&backend, &AudioPlaybackBackend::loadFailed);
    backend.load(media.tone("voice.m4a", 2));
    ASSERT_TRUE(Waiting::until([&] { return !loaded.isEmpty() || !failed.isEmpty(); }, 15000));
    ASSERT_EQ(loaded.count(), 1) << (failed.isEmpty() ? "" : failed.front().front().toString().toStdString());
    EXPECT_NEAR(loaded.front().front().toDouble(), 2.0, 0.2);
    backend.stop();
}

// Voice messages recorded by Messages come in Core Audio files, which Qt's player cannot
// open here: through the service they still load with their length.
TEST(QtAudioPlayback, ACoreAudioFilePlaysThroughTheService)
{
    MediaFixtures media;
    auto* backend = new QtAudioPlaybackBackend;
    AudioPlayerService service { backend, OpusConverter(), media.path("TempAudio") };
    QSignalSpy failed(&service, &AudioPlayerService::playbackFailed);
    service.togglePlayPause(QUrl::fromLocalFile(media.tone("voice.caf", 2)), QStringLiteral("v1"));
    ASSERT_TRUE(Waiting::until([&] { return service.duration() > 0 || !failed.isEmpty(); }, 15000));
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_NEAR(service.duration(), 2.0, 0.2);
}
