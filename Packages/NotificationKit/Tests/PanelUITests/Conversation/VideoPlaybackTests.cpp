/*
 * Drives a video playback model through a scripted player and checks both what the model shows and
 * what it asks of the player. Commands go from the model to the fake, which only records them.
 * Reports go back either as direct calls to `tick` or as the fake's signals for the end and the
 * length. Time never moves by itself, so each test sets the position it needs before it acts.
 */
#include "PanelUI/Media/VideoPlaybackModel.h"

#include <gtest/gtest.h>

namespace {

class ScriptedVideoBackend final : public VideoPlayerBackend {
public:
    bool isPlaying = false;
    float rate = 0;
    bool muted = false;
    // Keeps each seek in order, so a test can tell a seek to 0 from no seek, which `at` alone
    // would not show.
    QList<double> seeks;
    double at = 0;

    void play(float playRate) override { isPlaying = true; rate = playRate; }
    void pause() override { isPlaying = false; }
    void setRate(float newRate) override { rate = newRate; }
    void setMuted(bool mute) override { muted = mute; }
    void seek(double seconds) override { seeks.append(seconds); at = seconds; }
    double position() const override { return at; }

    // State is set before the signal, so a slot that reads the position while handling `ended`
    // already finds the end.
    void reachEnd(double length) { at = length; isPlaying = false; emit ended(); }
    void reportLength(double seconds) { emit durationLoaded(seconds); }
};

struct RewindCase {
    double position;
    double expectedAfterPlay;
};

class VideoRewind : public ::testing::TestWithParam<RewindCase> { };

}

// Playing within 0.05 s of the end starts over; anywhere before that resumes in place.
TEST_P(VideoRewind, OnlyNearTheEnd)
{
    auto* backend = new ScriptedVideoBackend;
    VideoPlaybackModel model(backend, 10.0, nullptr);
    model.tick(GetParam().position);
    model.play();
    EXPECT_DOUBLE_EQ(model.currentTime(), GetParam().expectedAfterPlay);
    // A rewind must show up as a seek and a resume must cause none. The comparison with 0 works
    // because no case starts at 0.
    EXPECT_EQ(backend->seeks.isEmpty(), GetParam().expectedAfterPlay != 0);
    EXPECT_TRUE(backend->isPlaying);
}

// With a length of 10, 9.96 leaves 0.04 s and rewinds, while 9.9 leaves 0.1 s and resumes.
INSTANTIATE_TEST_SUITE_P(VideoPlayer, VideoRewind, ::testing::Values(RewindCase { 9.96, 0 }, RewindCase { 10, 0 },
                                                                     RewindCase { 9.9, 9.9 }, RewindCase { 3, 3 }));

// At the end the play icon returns and the position stays at the end; playing again
// starts from 0.
TEST(VideoPlayer, EndsThenStartsOver)
{
    auto* backend = new ScriptedVideoBackend;
    VideoPlaybackModel model(backend, std::nullopt, nullptr);
    EXPECT_EQ(model.totalText(), QStringLiteral("0:00"));
    // The slider keeps a small range above zero until a length arrives.
    EXPECT_DOUBLE_EQ(model.sliderEnd(), 0.1) << "no length known";
    backend->reportLength(10);
    EXPECT_EQ(model.totalText(), QStringLiteral("0:10"));
    model.play();
    backend->reachEnd(10);
    EXPECT_FALSE(model.isPlaying());
    EXPECT_DOUBLE_EQ(model.currentTime(), 10);
    model.togglePlayPause();
    EXPECT_TRUE(model.isPlaying());
    EXPECT_DOUBLE_EQ(model.currentTime(), 0);
    // One seek in all: the first play, at position 0, caused none.
    EXPECT_EQ(backend->seeks, QList<double> { 0 });
}

TEST(VideoPlayer, SpeedCycleAndMute)
{
    auto* backend = new ScriptedVideoBackend;
    VideoPlaybackModel model(backend, 10.0, nullptr);
    model.cycleSpeed();
    EXPECT_EQ(model.speed(), 1.5f);
    EXPECT_EQ(backend->rate, 0) << "while paused the speed waits for the next play";
    model.play();
    EXPECT_EQ(backend->rate, 1.5f);
    model.cycleSpeed();
    EXPECT_EQ(backend->rate, 2.0f) << "while playing it applies at once";
    // The cycle is 1, 1.5, 2 and back to 1.
    model.cycleSpeed();
    EXPECT_EQ(model.speed(), 1.0f);
    model.toggleMute();
    EXPECT_TRUE(model.isMuted());
    EXPECT_TRUE(backend->muted);
    model.toggleMute();
    EXPECT_FALSE(backend->muted);
}

// Dragging pauses the picture and ignores the player's reports; releasing resumes only when
// it played before, from the beginning when dropped at the very end.
TEST(VideoPlayer, ScrubbingResumesOnlyWhatPlayed)
{
    auto* backend = new ScriptedVideoBackend;
    VideoPlaybackModel model(backend, 10.0, nullptr);
    model.play();
    model.beginScrubbing();
    EXPECT_FALSE(backend->isPlaying);
    EXPECT_TRUE(model.isPlaying()) << "the icon keeps the state from before the drag";
    model.scrub(4);
    // A player report in mid-drag; if accepted, it would pull the position from 4 back to 1.
    model.tick(1);
    EXPECT_DOUBLE_EQ(model.currentTime(), 4);
    model.endScrubbing();
    EXPECT_TRUE(backend->isPlaying);

    model.beginScrubbing();
    // 0.01 s before the end, so the resume on release falls under the same rewind rule as `play`.
    model.scrub(9.99);
    model.endScrubbing();
    EXPECT_DOUBLE_EQ(model.currentTime(), 0) << "dropped at the end: starts over";

    model.pause();
    model.beginScrubbing();
    model.scrub(5);
    model.endScrubbing();
    EXPECT_FALSE(backend->isPlaying) << "paused stays paused";
}

TEST(VideoPlayer, StoppedModelIgnoresThePlayer)
{
    auto* backend = new ScriptedVideoBackend;
    VideoPlaybackModel model(backend, std::nullopt, nullptr);
    model.play();
    model.stop();
    EXPECT_FALSE(model.isPlaying());
    EXPECT_FALSE(backend->isPlaying);
    // A model still listening would now show position 5 and, after the next line, length 30.
    model.tick(5);
    backend->reportLength(30);
    EXPECT_DOUBLE_EQ(model.currentTime(), 0);
    EXPECT_DOUBLE_EQ(model.duration(), 0);
}
