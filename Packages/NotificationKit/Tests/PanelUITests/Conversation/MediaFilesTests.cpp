#include "MediaFixtures.h"
#include "PanelUI/Media/FileOpener.h"
#include "PanelUI/Media/LocalImageView.h"
#include "PanelUI/Media/MediaProbeTool.h"
#include "PanelUI/Media/MediaFormat.h"
#include "PanelUI/Media/MediaProbe.h"
#include "PanelUI/Media/VideoAttachmentModel.h"
#include "PanelUI/Media/VoiceMessageBubbleModel.h"
#include "TestSupport/Waiting.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace {

struct VideoCase {
    const char* name;
    QString (*make)(const MediaFixtures&);
    QSizeF box;              // in a 200 x 220 bubble
    QString durationText;    // empty: no length known
    bool hasFrame;
};

class VideoAttachment : public ::testing::TestWithParam<VideoCase> { };

}

// The bubble's box follows the clip as displayed (a stored landscape clip turned a quarter
// is portrait); a file without a picture keeps 16:9, has no frame and still may have a length.
TEST_P(VideoAttachment, ShapeLengthAndFrameFromTheFile)
{
    MediaFixtures media;
    const QString file = GetParam().make(media);
    VideoAttachmentModel model;
    QSignalSpy loaded(&model, &VideoAttachmentModel::loaded);
    model.setUrl(QUrl::fromLocalFile(file));
    EXPECT_TRUE(model.isLoading());
    EXPECT_EQ(model.boxSize(), QSizeF(200, 113)) << "16:9 until the file says otherwise";
    ASSERT_TRUE(loaded.wait(Waiting::generousMilliseconds));

    EXPECT_EQ(model.boxSize(), GetParam().box);
    EXPECT_EQ(model.durationText(), GetParam().durationText);
    EXPECT_EQ(model.hasDuration(), !GetParam().durationText.isEmpty());
    EXPECT_EQ(!model.thumbnail().isNull(), GetParam().hasFrame);
    EXPECT_EQ(model.didFail(), !GetParam().hasFrame);
    EXPECT_FALSE(model.isLoading());
    if (GetParam().hasFrame) {
        // At most twice the box; portrait frames for portrait clips.
        EXPECT_LE(model.thumbnail().width(), 400);
        EXPECT_LE(model.thumbnail().height(), 440);
        EXPECT_EQ(model.thumbnail().width() < model.thumbnail().height(), GetParam().box.width() < GetParam().box.height());
    }
    const QVariantMap playing = model.playingVideo();
    EXPECT_EQ(playing.value(QStringLiteral("url")).toUrl(), QUrl::fromLocalFile(file));
    EXPECT_NEAR(playing.value(QStringLiteral("aspectRatio")).toDouble(), model.aspectRatio(), 1e-9);
    EXPECT_EQ(playing.contains(QStringLiteral("duration")), model.hasDuration());
}

INSTANTIATE_TEST_SUITE_P(Media, VideoAttachment, ::testing::Values(
    VideoCase { "landscape", [](const MediaFixtures& m) { return m.video("wide.mp4", 1920, 1080, 10); }, { 200, 113 }, "0:10", true },
    VideoCase { "rotatedQuarter", [](const MediaFixtures& m) { return m.video("turned.mp4", 1920, 1080, 2, 90); }, { 124, 220 }, "0:02", true },
    VideoCase { "shortClip", [](const MediaFixtures& m) { return m.video("short.mp4", 320, 320, 0.6); }, { 200, 200 }, "0:01", true },
    VideoCase { "audioOnly", [](const MediaFixtures& m) { return m.tone("sound.m4a", 2); }, { 200, 113 }, "0:02", false },
    VideoCase { "textNamedMp4", [](const MediaFixtures& m) { return m.text("fake.mp4"); }, { 200, 113 }, "", false },
    VideoCase { "missing", [](const MediaFixtures& m) { return m.path("absent.mp4"); }, { 200, 113 }, "", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediaProbe, ThumbnailTimeAndLength)
{
    EXPECT_DOUBLE_EQ(MediaProbe::thumbnailTime(0.6), 0.3);
    EXPECT_DOUBLE_EQ(MediaProbe::thumbnailTime(10), 0.5);
    EXPECT_DOUBLE_EQ(MediaProbe::thumbnailTime(std::nullopt), 0.5);

    MediaFixtures media;
    const auto length = MediaProbe::duration(media.tone("long.wav", 59.5));
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(*length, 59.5, 0.01);
    EXPECT_FALSE(MediaProbe::duration(media.text("note.wav")).has_value());
    EXPECT_FALSE(MediaProbe::duration(media.path("absent.wav")).has_value());
}

namespace {

std::atomic<int> mediaWarnings { 0 };

void countMediaWarnings(QtMsgType type, const QMessageLogContext& context, const QString&)
{
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "com.kestovan.app.Media") == 0)
        ++mediaWarnings;
}

}

// Without a usable probe tool every file answers like one that cannot be read (no length,
// no shape, no frame; the bubbles show their failed states), with one warning however many
// probes ask. Pointing back at the built tool reads files again.
TEST(MediaProbe, WithoutItsToolEveryFileIsUnreadable)
{
    MediaFixtures media;
    const QString clip = media.video("clip.mp4", 320, 180, 2);
    ASSERT_TRUE(MediaProbe::duration(clip).has_value()) << "the built tool reads the clip";

    const struct {
        const char* name;
        QString path;
    } tools[] = {
        { "missing", media.path("absent-probe") },
        { "notAProgram", media.text("not-a-program", "not a program\n") },
        { "notTheTool", media.script("other-program", 0) },
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        MediaProbeTool::setPath(tool.path);
        mediaWarnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countMediaWarnings);

        EXPECT_FALSE(MediaProbe::duration(clip).has_value());
        const MediaProbe::VideoFacts facts = MediaProbe::videoFacts(clip, QSize(200, 200));
        EXPECT_FALSE(facts.aspectRatio.has_value());
        EXPECT_FALSE(facts.duration.has_value());
        EXPECT_TRUE(facts.frame.isNull());

        VideoAttachmentModel video;
        QSignalSpy videoLoaded(&video, &VideoAttachmentModel::loaded);
        video.setUrl(QUrl::fromLocalFile(clip));
        VoiceMessageBubbleModel voice;
        QSignalSpy voiceLoaded(&voice, &VoiceMessageBubbleModel::durationLoaded);
        voice.setUrl(QUrl::fromLocalFile(clip));
        EXPECT_TRUE(videoLoaded.wait(Waiting::generousMilliseconds));
        EXPECT_TRUE(voiceLoaded.count() == 1 || voiceLoaded.wait(Waiting::generousMilliseconds));

        qInstallMessageHandler(previous);
        EXPECT_TRUE(video.didFail());
        EXPECT_FALSE(video.hasDuration());
        EXPECT_EQ(video.boxSize(), QSizeF(200, 113));
        EXPECT_EQ(voice.timeLabel(), QStringLiteral("0:00"));
        EXPECT_EQ(mediaWarnings, 1);
        EXPECT_FALSE(MediaProbeTool::isRunning());
    }

    MediaProbeTool::setPath({});
    EXPECT_TRUE(MediaProbe::duration(clip).has_value());
}

namespace {

// The files a process maps, one a line.
QByteArray mappedFiles(const QString& process)
{
    QFile file(QStringLiteral("/proc/%1/maps").arg(process));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool processExists(qint64 id)
{
    return id > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(id));
}

}

// A voice message's length and a clip's shape and frame come from the probe tool's process:
// FFmpeg is mapped there and never into the program.
TEST(MediaProbe, FFmpegStaysOutOfTheProgram)
{
    // Playing sound through Qt Multimedia may have mapped some of FFmpeg already (GStreamer's
    // libav plugin): the probes must map nothing more.
    const QByteArray before = mappedFiles(QStringLiteral("self"));
    MediaFixtures media;
    VoiceMessageBubbleModel voice;
    QSignalSpy voiceLoaded(&voice, &VoiceMessageBubbleModel::durationLoaded);
    voice.setUrl(QUrl::fromLocalFile(media.tone("voice.m4a", 3)));
    VideoAttachmentModel video;
    QSignalSpy videoLoaded(&video, &VideoAttachmentModel::loaded);
    video.setUrl(QUrl::fromLocalFile(media.video("clip.mp4", 640, 360, 2)));
    ASSERT_TRUE(voiceLoaded.wait(Waiting::generousMilliseconds));
    ASSERT_TRUE(videoLoaded.count() == 1 || videoLoaded.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(voice.timeLabel(), QStringLiteral("0:03"));
    EXPECT_FALSE(video.thumbnail().isNull());

    const qint64 tool = MediaProbeTool::processId();
    ASSERT_TRUE(processExists(tool));
    EXPECT_TRUE(mappedFiles(QString::number(tool)).contains("libavformat"));
    const QByteArray after = mappedFiles(QStringLiteral("self"));
    for (const char* library : { "libavformat", "libavcodec", "libswscale", "libavutil", "kestovan-media" })
        EXPECT_TRUE(!after.contains(library) || before.contains(library)) << library;
}

// Released, the tool ends once no probe holds it: at once when none runs, else when the last
// one ends. The next probe starts it again and reads as before; a tool that went while
// waiting (killed) is replaced rather than failing the next probe.
TEST(MediaProbe, ReleasedToolEndsAndComesBackOnDemand)
{
    MediaFixtures media;
    const QString voice = media.tone("voice.wav", 2);
    ASSERT_TRUE(MediaProbe::duration(voice).has_value());
    const qint64 first = MediaProbeTool::processId();
    ASSERT_TRUE(processExists(first));

    MediaProbeTool::release();
    EXPECT_FALSE(MediaProbeTool::isRunning());
    EXPECT_TRUE(Waiting::until([&] { return !processExists(first); }));

    const auto again = MediaProbe::duration(voice);
    ASSERT_TRUE(again.has_value()) << "started again on demand";
    EXPECT_NEAR(*again, 2, 0.1);
    const qint64 second = MediaProbeTool::processId();
    ASSERT_TRUE(processExists(second));
    EXPECT_NE(second, first);
    {
        // A probe under way keeps it.
        MediaProbeTool::Session probe;
        ASSERT_TRUE(probe.open(voice).has_value());
        MediaProbeTool::release();
        EXPECT_FALSE(MediaProbeTool::isRunning());
        QTest::qWait(100);
        EXPECT_TRUE(processExists(second));
        const auto facts = probe.open(voice);
        ASSERT_TRUE(facts.has_value()) << "still answers the probe";
        EXPECT_TRUE(facts->hasAudio);
    }
    EXPECT_TRUE(Waiting::until([&] { return !processExists(second); })) << "the last probe to end lets go";

    ASSERT_TRUE(MediaProbe::duration(voice).has_value());
    const qint64 third = MediaProbeTool::processId();
    ASSERT_TRUE(processExists(third));
    ::kill(pid_t(third), SIGKILL);
    EXPECT_TRUE(Waiting::until([&] {
        QFile status(QStringLiteral("/proc/%1/stat").arg(third));
        return !status.open(QIODevice::ReadOnly) || status.readAll().contains(") Z ");
    }));
    const auto afterKill = MediaProbe::duration(voice);
    ASSERT_TRUE(afterKill.has_value()) << "a new tool answers";
    EXPECT_NE(MediaProbeTool::processId(), third);
}

// The voice bubble shows "0:00" until the file's length is read, then that length rounded;
// a file without a readable length stays at "0:00".
TEST(VoiceBubble, ShowsTheFileLengthOnceRead)
{
    MediaFixtures media;
    VoiceMessageBubbleModel bubble;
    QSignalSpy loaded(&bubble, &VoiceMessageBubbleModel::durationLoaded);
    bubble.setPlayer(nullptr);
    bubble.setPlaybackID(QStringLiteral("abc"));
    bubble.setUrl(QUrl::fromLocalFile(media.tone("voice.wav", 59.5)));
    EXPECT_EQ(bubble.timeLabel(), QStringLiteral("0:00"));
    ASSERT_TRUE(loaded.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(bubble.timeLabel(), QStringLiteral("1:00"));

    bubble.setUrl(QUrl::fromLocalFile(media.text("broken.m4a")));
    EXPECT_EQ(bubble.timeLabel(), QStringLiteral("0:00"));
    ASSERT_TRUE(loaded.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(bubble.timeLabel(), QStringLiteral("0:00"));
    EXPECT_EQ(bubble.barHeights(), MediaFormat::waveformBarHeights(QStringLiteral("abc"), 24));
}

// A picture loads off the GUI thread; a file that is not a picture ends as failed, so the
// view can say so instead of spinning for ever.
TEST(LocalImage, LoadsOrFails)
{
    MediaFixtures media;
    LocalImageView view;
    QSignalSpy status(&view, &LocalImageView::statusChanged);
    view.setSource(QUrl::fromLocalFile(media.image("photo.png", 300, 200)));
    EXPECT_EQ(view.status(), LocalImageView::Status::Loading);
    ASSERT_TRUE(Waiting::until([&] { return view.status() != LocalImageView::Status::Loading; }));
    EXPECT_EQ(view.status(), LocalImageView::Status::Ready);
    EXPECT_EQ(view.naturalSize(), QSizeF(300, 200));
    EXPECT_EQ(view.fittedSize(120, 120), QSizeF(120, 80));

    for (const QString& bad : { media.text("corrupt.png", "\x89PNG broken"), media.path("absent.png") }) {
        view.setSource(QUrl::fromLocalFile(bad));
        ASSERT_TRUE(Waiting::until([&] { return view.status() != LocalImageView::Status::Loading; }));
        EXPECT_EQ(view.status(), LocalImageView::Status::Failed) << bad.toStdString();
        EXPECT_TRUE(view.naturalSize().isEmpty());
    }
}

// A read that finishes after the source changed does not overwrite the newer picture.
TEST(LocalImage, LateReadIsDropped)
{
    MediaFixtures media;
    LocalImageView view;
    view.setSource(QUrl::fromLocalFile(media.image("big.png", 1600, 900)));
    view.setSource(QUrl::fromLocalFile(media.image("small.png", 20, 10)));
    ASSERT_TRUE(Waiting::until([&] { return view.status() == LocalImageView::Status::Ready; }));
    // Both reads' results have arrived: each read's watcher goes once its result is in.
    ASSERT_TRUE(Waiting::until([&] { return view.findChildren<QFutureWatcherBase*>().isEmpty(); }));
    EXPECT_EQ(view.naturalSize(), QSizeF(20, 10));
}

namespace {

struct OpenCase {
    const char* name;
    QString (*make)(const MediaFixtures&);
    bool opens;
};

class OpeningFiles : public ::testing::TestWithParam<OpenCase> { };

}

// Only pictures and videos, by content, reach the default application.
TEST_P(OpeningFiles, OnlyPicturesAndVideos)
{
    MediaFixtures media;
    const QString file = GetParam().make(media);
    QList<QUrl> opened;
    FileOpener opener([&](const QUrl& url) { opened.append(url); return true; }, [](const QString&) { return true; });
    EXPECT_EQ(opener.open(QUrl::fromLocalFile(file)), GetParam().opens);
    EXPECT_EQ(opened.size(), GetParam().opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Media, OpeningFiles, ::testing::Values(
    OpenCase { "picture", [](const MediaFixtures& m) { return m.image("a.png", 4, 4); }, true },
    OpenCase { "video", [](const MediaFixtures& m) { return m.video("a.mp4", 64, 64, 0.3); }, true },
    OpenCase { "desktopEntry", [](const MediaFixtures& m) {
        return m.text("evil.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c true\n"); }, false },
    OpenCase { "scriptNamedPng", [](const MediaFixtures& m) { return m.text("photo.png", "#!/bin/sh\necho hi\n"); }, false },
    OpenCase { "missing", [](const MediaFixtures& m) { return m.path("gone.png"); }, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileOpener, RevealsExistingFilesOnly)
{
    MediaFixtures media;
    QStringList revealed;
    FileOpener opener([](const QUrl&) { return true; }, [&](const QString& path) { revealed.append(path); return true; });
    EXPECT_TRUE(opener.reveal(QUrl::fromLocalFile(media.image("a.png", 4, 4))));
    EXPECT_FALSE(opener.reveal(QUrl::fromLocalFile(media.path("gone.png"))));
    EXPECT_FALSE(opener.reveal(QUrl(QStringLiteral("https://example.com/a.png"))));
    EXPECT_EQ(revealed, QStringList { media.path("a.png") });
}
