/*
 * Checks the numbers and texts the media views show by calling MediaFormat on plain values, with
 * no media file, player or window. Time texts and video boxes run from tables, one test for each
 * row; the rest is checked directly. The speed label test changes the process-wide default locale
 * and leaves it at the C locale.
 */
#include "PanelUI/Media/MediaFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

// The bars follow from the seed alone: "abc" gives the known first heights; the ends are
// lower than the middle; an empty seed hashes from the start value.
TEST(VoiceWaveform, BarHeightsFromTheSeed)
{
    const QList<double> heights = MediaFormat::waveformBarHeights(QStringLiteral("abc"), 24);
    ASSERT_EQ(heights.size(), 24);
    EXPECT_NEAR(heights[0], 0.4070, 0.00005);
    EXPECT_NEAR(heights[1], 0.2915, 0.00005);
    EXPECT_NEAR(heights[2], 0.4583, 0.00005);
    for (double height : heights) {
        EXPECT_GE(height, 0.28);
        EXPECT_LE(height, 1.0);
    }
    // The envelope caps the ends at 0.28 + 0.72 x 0.35.
    EXPECT_LE(heights.first(), 0.28 + 0.72 * 0.35 + 1e-9);
    EXPECT_LE(heights.last(), 0.28 + 0.72 * 0.35 + 1e-9);
    EXPECT_EQ(MediaFormat::waveformBarHeights(QStringLiteral("abc"), 24), heights);
    EXPECT_NE(MediaFormat::waveformBarHeights(QStringLiteral("abd"), 24), heights);
    EXPECT_TRUE(MediaFormat::waveformBarHeights(QStringLiteral("abc"), 0).isEmpty());
    EXPECT_EQ(MediaFormat::waveformBarHeights(QString(), 3).size(), 3);

    // Of a width of 118, 46 is set aside and the 24 bars share the rest: (118 - 46) / 24 = 3. A
    // width of 40 leaves nothing to share, so the lower limit decides.
    EXPECT_DOUBLE_EQ(MediaFormat::waveformBarWidth(46 + 24 * 3), 3);
    EXPECT_DOUBLE_EQ(MediaFormat::waveformBarWidth(40), 1.5) << "never thinner than 1.5";
}

namespace {

struct TimeCase {
    double seconds;
    const char* truncated;
    const char* rounded;
};

class TimeTexts : public ::testing::TestWithParam<TimeCase> { };

}

// A running time is truncated ("0:59" at 59.5 s), a clip's length rounded ("1:00").
TEST_P(TimeTexts, TruncatedAndRounded)
{
    EXPECT_EQ(MediaFormat::truncatedTime(GetParam().seconds), QLatin1String(GetParam().truncated));
    EXPECT_EQ(MediaFormat::roundedTime(GetParam().seconds), QLatin1String(GetParam().rounded));
}

// Minutes do not roll over into hours: 3725.4 s is 62 x 60 + 5.4, so 62:05. Negative, NaN and
// infinite times must read 0:00; C++ leaves converting the last two to a whole number undefined.
INSTANTIATE_TEST_SUITE_P(MediaFormat, TimeTexts, ::testing::Values(
    TimeCase { 59.5, "0:59", "1:00" }, TimeCase { 5, "0:05", "0:05" }, TimeCase { 75.9, "1:15", "1:16" },
    TimeCase { 3600, "60:00", "60:00" }, TimeCase { 3725.4, "62:05", "62:05" }, TimeCase { 0.4, "0:00", "0:00" },
    TimeCase { -3, "0:00", "0:00" }, TimeCase { std::nan(""), "0:00", "0:00" }, TimeCase { INFINITY, "0:00", "0:00" }));

TEST(VoiceBubble, TimeLabelAndRates)
{
    // With the flag off the label is the rounded length and the position is ignored (12 with a
    // length of 0 gives 0:00); with it on, the time is truncated.
    EXPECT_EQ(MediaFormat::voiceTimeLabel(false, 0, std::nullopt), QStringLiteral("0:00")) << "before the length is read";
    EXPECT_EQ(MediaFormat::voiceTimeLabel(false, 0, 59.5), QStringLiteral("1:00"));
    EXPECT_EQ(MediaFormat::voiceTimeLabel(true, 59.5, 59.5), QStringLiteral("0:59")) << "the player's own length";
    EXPECT_EQ(MediaFormat::voiceTimeLabel(false, 12, 0), QStringLiteral("0:00"));

    EXPECT_EQ(MediaFormat::nextVoiceRate(1.0f), 1.5f);
    EXPECT_EQ(MediaFormat::nextVoiceRate(1.5f), 2.0f);
    EXPECT_EQ(MediaFormat::nextVoiceRate(2.0f), 1.0f);
    EXPECT_EQ(MediaFormat::nextVoiceRate(1.25f), 1.0f) << "a rate off the list starts over";
    EXPECT_EQ(MediaFormat::voiceRateLabel(1.0f), QStringLiteral("1x"));
    EXPECT_EQ(MediaFormat::voiceRateLabel(1.5f), QStringLiteral("1.5x"));
    EXPECT_EQ(MediaFormat::voiceRateLabel(2.0f), QStringLiteral("2x"));
}

namespace {

struct FitCase {
    double ratio;
    QSizeF box;
    QSizeF expected;
};

class VideoFit : public ::testing::TestWithParam<FitCase> { };

}

TEST_P(VideoFit, LargestWholeBoxOfTheShape)
{
    EXPECT_EQ(MediaFormat::fit(GetParam().ratio, GetParam().box), GetParam().expected);
}

// Sides come out whole: 200 / (16/9) = 112.5 gives 113. The 0.05 row expects the width of ratio
// 0.1 (220 x 0.1 = 22, not 11). In the last row the height counts as 1, so ratio 2 gives 2 x 1.
INSTANTIATE_TEST_SUITE_P(MediaFormat, VideoFit, ::testing::Values(
    FitCase { 16.0 / 9.0, { 200, 220 }, { 200, 113 } }, FitCase { 9.0 / 16.0, { 200, 220 }, { 124, 220 } },
    FitCase { 1, { 200, 220 }, { 200, 200 } }, FitCase { 0.05, { 200, 220 }, { 22, 220 } },
    FitCase { 2, { 0.5, 220 }, { 1, 1 } }, FitCase { 2, { 100, 0.2 }, { 2, 1 } }));

TEST(VideoPlayer, SpeedStepsAndLabels)
{
    // The label's decimal sign follows the default locale, so the test sets one rather than depend
    // on the machine. EXPECT goes on after a failure, so the reset at the end is still reached.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(MediaFormat::nextVideoSpeed(1.0f), 1.5f);
    EXPECT_EQ(MediaFormat::nextVideoSpeed(1.5f), 2.0f);
    EXPECT_EQ(MediaFormat::nextVideoSpeed(2.0f), 1.0f);
    EXPECT_EQ(MediaFormat::speedLabel(1.0f), QStringLiteral("1×"));
    EXPECT_EQ(MediaFormat::speedLabel(1.5f), QStringLiteral("1.5×"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(MediaFormat::speedLabel(1.5f), QStringLiteral("1,5×")) << "the user's locale";
    QLocale::setDefault(QLocale::c());
}

TEST(ImageViewer, ShrinksToFitNeverEnlarges)
{
    EXPECT_EQ(MediaFormat::imageDisplaySize({ 200, 100 }, { 372, 390 }), QSizeF(200, 100));
    // The smaller scale wins: 372 / 1600 = 0.2325 against 390 / 900, so the height is 900 x 0.2325
    // = 209.25, left unrounded. With a zero side the box itself is the answer.
    const QSizeF large = MediaFormat::imageDisplaySize({ 1600, 900 }, { 372, 390 });
    EXPECT_DOUBLE_EQ(large.width(), 372);
    EXPECT_DOUBLE_EQ(large.height(), 209.25);
    EXPECT_EQ(MediaFormat::imageDisplaySize({ 0, 100 }, { 372, 390 }), QSizeF(372, 390));
}
