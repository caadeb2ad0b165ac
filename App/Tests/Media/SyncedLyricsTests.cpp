#include "WidgetsPanel/Music/Lyrics/LRCParser.h"
#include "WidgetsPanel/Music/SyncedLyricsModel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QList<LyricsLine> lines(std::initializer_list<std::pair<double, const char*>> timed)
{
    QList<LyricsLine> list;
    for (const auto& [timestamp, text] : timed)
        list.append({int(list.size()), timestamp, QString::fromUtf8(text)});
    return list;
}

Lyrics synced(std::initializer_list<std::pair<double, const char*>> timed)
{
    Lyrics lyrics;
    lyrics.lines = lines(timed);
    lyrics.isSynced = true;
    lyrics.plainText = QStringLiteral("x");
    return lyrics;
}

}

TEST(SyncedLyricsTest, WordsFillInProportionToTheirLength)
{
    const auto pieces = SyncedLyricsModel::filled("ab cd", 0.25);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].text, "ab ");
    EXPECT_NEAR(pieces[0].opacity, 0.725, 1e-9);
    EXPECT_EQ(pieces[1].text, "cd");
    EXPECT_NEAR(pieces[1].opacity, 0.45, 1e-9);

    // Two spaces keep both; the empty word between weighs 1.
    const auto spaced = SyncedLyricsModel::filled("ab  cd", 0.5);
    ASSERT_EQ(spaced.size(), 3);
    QString joined;
    for (const auto& piece : spaced)
        joined += piece.text;
    EXPECT_EQ(joined, "ab  cd");
    EXPECT_NEAR(spaced[1].opacity, 0.45 + 0.55 * 0.5, 1e-9);
    EXPECT_NEAR(SyncedLyricsModel::filled("word", 1).first().opacity, 1.0, 1e-9);
    EXPECT_NEAR(SyncedLyricsModel::filled("word", 0).first().opacity, 0.45, 1e-9);
}

TEST(SyncedLyricsTest, ALineFillsOverMostOfItsTimeStartingEarly)
{
    const auto timed = lines({{10, "a"}, {15, "b"}, {15.2, "c"}, {30, "d"}});
    struct Case { int index; double elapsed; double progress; };
    const Case cases[] = {
        {0, 9.8, 0},       {0, 11.8, 0.5},  {0, 13.8, 1},     {0, 20, 1},
        {1, 15, 0.2 / 0.3}, {1, 14.8, 0},   {3, 29.8, 0},     {3, 31.4, 0.5},
        {3, 33, 1},         {4, 33, 0},     {-1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SyncedLyricsModel::progress(timed, c.index, c.elapsed), c.progress, 1e-9) << c.index << " " << c.elapsed;
}

TEST(SyncedLyricsTest, TheColumnMovesTheActiveLineToItsAnchor)
{
    const auto shown = lines({{0, "a"}, {5, "b"}, {10, "c"}});
    EXPECT_EQ(SyncedLyricsModel::offset(shown, {}, std::nullopt), 0);
    EXPECT_NEAR(SyncedLyricsModel::offset(shown, {}, 0), 70 - 60, 1e-9);
    EXPECT_NEAR(SyncedLyricsModel::offset(shown, {}, 2), 70 - (60 + 2 * (29.4 + 18)), 1e-9);
    EXPECT_NEAR(SyncedLyricsModel::offset(shown, {{0, 50}}, 2), 70 - (60 + 50 + 18 + 29.4 + 18), 1e-9);
    EXPECT_NEAR(SyncedLyricsModel::offset(shown, {}, 9), 70 - (60 + 3 * 47.4), 1e-9);
    EXPECT_EQ(SyncedLyricsModel::look(true, 0), (SyncedLyricsModel::Look{1.0, 1.15, 0}));
    EXPECT_EQ(SyncedLyricsModel::look(false, 1), (SyncedLyricsModel::Look{0.5, 0.92, 0.4}));
    EXPECT_EQ(SyncedLyricsModel::look(false, 2), (SyncedLyricsModel::Look{0.28, 0.86, 1.0}));
    EXPECT_NEAR(SyncedLyricsModel::lineWidth(370), 300.869565, 1e-5);
    // A row of a line fades by its middle; a longer one by the middle of its part in sight.
    struct Fade { double top; double bottom; double shown; };
    const Fade fades[] = {{-20, 10, 5.0 / 36}, {4, 32, 0.5}, {22, 50, 1}, {286, 314, 1}, {366, 394, 0.5}, {386, 414, 7.0 / 40},
                          {70, 970, 1}, {-900, 20, 10.0 / 36}, {-900, 100, 1}, {380, 2000, 0.25}, {-50, -10, 0}};
    for (const Fade& f : fades)
        EXPECT_NEAR(SyncedLyricsModel::edgeFade(f.top, f.bottom, 400), f.shown, 1e-9) << f.top << " to " << f.bottom;
    EXPECT_EQ(SyncedLyricsModel::lineWidth(10), 0);
}

TEST(SyncedLyricsTest, APauseKeepsTheLastLineAndEmptyLinesTakeNoRow)
{
    SyncedLyricsModel model;
    model.setLyrics(synced({{1, "one"}, {5, "two"}, {9, ""}, {12, "three"}}), LyricsKey::of("A", "", "", 20));
    EXPECT_EQ(model.rows()->rowCount(), 3);
    EXPECT_EQ(model.effectiveIndexValue(), -1);
    EXPECT_EQ(model.offset(), 0);
    EXPECT_EQ(model.opacityOf(0), 0.28);
    EXPECT_EQ(model.blurOf(3), 1.0);

    model.setElapsed(6);
    EXPECT_EQ(model.effectiveIndexValue(), 1);
    EXPECT_EQ(model.scaleOf(1), 1.15);
    EXPECT_EQ(model.opacityOf(0), 0.5);
    EXPECT_EQ(model.opacityOf(3), 0.5);
    model.setElapsed(10); // the pause
    EXPECT_EQ(model.effectiveIndexValue(), 1);
    EXPECT_EQ(model.scaleOf(1), 1.15);
    model.setElapsed(12.5);
    EXPECT_EQ(model.effectiveIndexValue(), 3);
    EXPECT_EQ(model.opacityOf(1), 0.5); // its row is next to "three" among the shown ones
    model.reportHeight(0, 60);
    EXPECT_NEAR(model.offset(), 70 - (60 + 60 + 18 + 29.4 + 18), 1e-9);

    // Only the active line is rich text, its words escaped.
    model.setLyrics(synced({{0, "<b>bold</b> & more"}}), LyricsKey::of("B", "", "", 20));
    model.setElapsed(1);
    const QString html = model.richTextOf(0, Qt::black);
    EXPECT_TRUE(html.contains("&lt;b&gt;bold&lt;/b&gt;")) << html.toStdString();
    EXPECT_FALSE(html.contains("<b>"));
}

TEST(SyncedLyricsTest, ANewSongForgetsTheLastOnesLineAndHeights)
{
    SyncedLyricsModel model;
    model.setLyrics(synced({{1, "one"}, {5, "two"}, {9, "three"}}), LyricsKey::of("A", "", "", 20));
    model.setElapsed(10);
    model.reportHeight(0, 80);
    ASSERT_EQ(model.effectiveIndexValue(), 2);

    // The next song's lyrics come from the cache while the view stays: before its first
    // line nothing is active and nothing measured carries over.
    model.setElapsed(0.5);
    model.setLyrics(synced({{1, "uno"}, {5, "dos"}, {9, "tres"}}), LyricsKey::of("B", "", "", 20));
    EXPECT_EQ(model.effectiveIndexValue(), -1);
    EXPECT_EQ(model.offset(), 0);
    EXPECT_TRUE(model.lineHeights().isEmpty());
}

TEST(SyncedLyricsTest, TheActiveLineFollowsEverySeek)
{
    // A 25 s break (an empty line) between "two" and "three".
    SyncedLyricsModel model;
    model.setLyrics(synced({{4, "one"}, {8, "two"}, {12, ""}, {37, "three"}, {62, "four"}}), LyricsKey::of("A", "", "", 90));
    struct Step { const char* what; double at; int active; };
    const Step steps[] = {
        {"playing the last line", 63, 4},
        {"back before the first line", 2, -1},
        {"forward into the break", 20, 1},
        {"on to the line after the break", 40, 3},
        {"back into the break", 20, 1},
        {"back into the first line", 5, 0},
        {"the very start", 0, -1},
    };
    for (const Step& step : steps) {
        model.setElapsed(step.at);
        EXPECT_EQ(model.effectiveIndexValue(), step.active) << step.what;
        EXPECT_EQ(SyncedLyricsModel::lineShownAt(synced({{4, "one"}, {8, "two"}, {12, ""}, {37, "three"}, {62, "four"}}), step.at),
                  step.active < 0 ? std::nullopt : std::optional<int>(step.active)) << step.what;
    }
    model.setElapsed(2);
    EXPECT_EQ(model.offset(), 0); // nothing anchored
    EXPECT_EQ(model.scaleOf(3), 0.86);
}

TEST(SyncedLyricsTest, OnlyTheActiveLineIsRichTextAndItKeepsItsSpaces)
{
    SyncedLyricsModel model;
    model.setLyrics(synced({{0, "<b>bold</b> & more"}, {5, "wide   gap"}}), LyricsKey::of("B", "", "", 20));
    model.setElapsed(1);
    const QString html = model.richTextOf(0, Qt::black);
    EXPECT_TRUE(html.contains("&lt;b&gt;bold&lt;/b&gt;")) << html.toStdString();
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_EQ(model.richTextOf(1, Qt::black), "wide   gap"); // not active: plain
    model.setElapsed(6);
    const QString spaced = model.richTextOf(1, Qt::black);
    EXPECT_EQ(QString(spaced).remove(QRegularExpression("<[^>]*>")), "wide &nbsp;&nbsp;gap") << spaced.toStdString();
}
