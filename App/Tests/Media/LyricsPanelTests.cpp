#include "Clock/Clock.h"
#include "Motion/ReduceMotion.h"
#include "NotificationModels/ViewText.h"
#include "StubHttpServer.h"
#include "TestSupport/ColourPixels.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/LongText.h"
#include "TestSupport/QuickItems.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/Lyrics/LRCParser.h"
#include "WidgetsPanel/Music/Lyrics/LrclibClient.h"
#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Music/MusicViews.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray lyricsRecord(const char* plain, const char* synced, bool instrumental = false)
{
    QJsonObject record{{"duration", 180}, {"instrumental", instrumental}};
    record.insert("plainLyrics", plain ? QJsonValue(QString::fromUtf8(plain)) : QJsonValue::Null);
    record.insert("syncedLyrics", synced ? QJsonValue(QString::fromUtf8(synced)) : QJsonValue::Null);
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

// The lyrics panel in a real window over a hand-fed track and the stub lyrics service.
class LyricsPanelTest : public ::testing::Test {
protected:
    LyricsPanelTest()
    {
        server.start();
        for (const char* path : {"/api/get-cached", "/api/get", "/api/search"})
            server.setDefault(QString::fromLatin1(path), StubHttpServer::Answer::json("{}", 404));
        nowPlaying = std::make_unique<AdapterNowPlayingProvider>(
            NowPlayingAdapter{QStringLiteral("/nonexistent/kestovan-nowplaying")}, std::make_unique<ScriptedPlayerPresence>(),
            clock, [this](const QStringList& arguments) { commands.append(arguments); });
        store.insert("nowPlaying", QVariant::fromValue<QObject*>(nowPlaying.get()));
        store.insert("lyrics", QVariant::fromValue<QObject*>(&lyrics));
        store.insert("detailPanel", QVariant::fromValue<QObject*>(&detailPanel));
    }
    ~LyricsPanelTest() override { view.setSource({}); }

    void play(const char* title, double elapsed, bool playing = false, const char* artist = "Artist", double duration = 180)
    {
        QJsonObject payload{{"title", title}, {"artist", artist}, {"duration", duration}, {"elapsedTime", elapsed},
                            {"playing", playing}};
        nowPlaying->apply(NowPlayingTrack::fromAdapterPayload(payload, clock.now()));
    }
    bool load()
    {
        WidgetsPanelQml::install(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(460, 560);
        view.setInitialProperties({{"store", QVariant::fromValue<QObject*>(&store)}, {"content", "lyrics"}});
        view.setSource(QUrl("qrc:/kestovan/shell/WidgetsPanel/Music/LyricsPanelView.qml"));
        for (const QQmlError& error : view.errors())
            ADD_FAILURE() << error.toString().toStdString();
        view.show();
        return view.status() == QQuickView::Ready && QTest::qWaitForWindowExposed(&view);
    }
    // Synced lines are drawn through their faded-edges mask, so they count as hidden items.
    QQuickItem* find(const QString& name)
    {
        QQuickItem* item = QuickItems::named(view.contentItem(), name, QuickItems::Among::shown);
        return item || !name.startsWith("lyricsLine-") ? item : QuickItems::named(view.contentItem(), name);
    }
    bool shows(const QString& name) { return QTest::qWaitFor([&] { return find(name) != nullptr; }, 10000); }

    FixedClock clock{Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0), QTimeZone::utc()))};
    StubHttpServer server;
    QList<QStringList> commands;
    std::unique_ptr<AdapterNowPlayingProvider> nowPlaying;
    LrclibLyricsProvider lyrics{[this] { return server.url("/api/"); }};
    DetailPanelModel detailPanel;
    QQmlPropertyMap store;
    QQuickView view;
};

}

TEST_F(LyricsPanelTest, SyncedLyricsEnlargeTheSungLineAndAClickSeeksToALine)
{
    server.setRecorded("/api/get-cached", "Song", StubHttpServer::Answer::json(lyricsRecord(
                                                      "x", "[00:01]First line\n[00:05]Second line\n[00:09]Third line")));
    play("Song", 6);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows("syncedLyrics"));
    ASSERT_TRUE(shows("lyricsLine-1"));
    EXPECT_NEAR(find("lyricsLine-1")->childItems().first()->scale(), 1.15, 1e-9);
    EXPECT_EQ(find("lyricsPlayPauseButton")->property("label").toString(), "Play");
    EXPECT_LT(find("lyricsLine-0")->opacity(), 1);
    QQuickItem* third = find("lyricsLine-2");
    QTest::mouseClick(&view, Qt::LeftButton, {}, third->mapToScene(QPointF(20, third->height() / 2)).toPoint());
    EXPECT_EQ(commands, QList<QStringList>({{"seek", "9000000"}}));
}

TEST_F(LyricsPanelTest, TheSungLineKeepsItsSpacesAndANewSongStartsFromItsOwnPosition)
{
    server.setRecorded("/api/get-cached", "Song", StubHttpServer::Answer::json(lyricsRecord(
                                                      "x", "[00:01]wide     gap\n[00:05]Second line\n[01:00]Last line")));
    server.setRecorded("/api/get-cached", "Other", StubHttpServer::Answer::json(lyricsRecord(
                                                       "x", "[00:03]Uno\n[00:06]Dos\n[00:09]Tres")));
    play("Other", 10);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows("lyricsLine-2"));
    play("Song", 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("lyricsLine-0") && find("lyricsLine-0")->childItems().first()->scale() > 1.1; }, 10000));
    QQuickItem* wide = find("lyricsLine-0");
    const auto textOf = [](QQuickItem* line) { return QuickItems::named(line, "lyricsLineText"); };
    const double activeWidth = textOf(wide)->implicitWidth();
    // Passing on to the next line draws it plain: the width stays.
    play("Song", 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("lyricsLine-1")->childItems().first()->scale() > 1.1; }, 10000));
    EXPECT_EQ(textOf(find("lyricsLine-0"))->property("textFormat").toInt(), 0 /* Text.PlainText */);
    EXPECT_NEAR(textOf(find("lyricsLine-0"))->implicitWidth(), activeWidth, 1.0);

    // Late in the song, then back to the other one from the cache at its start: its own
    // position decides, so none of its lines is sung yet.
    play("Song", 61, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("lyricsLine-2") && find("lyricsLine-2")->childItems().first()->scale() > 1.1; }, 10000));
    play("Other", 0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("lyricsLine-0") && textOf(find("lyricsLine-0"))->property("text") == QString("Uno"); }, 10000));
    EXPECT_EQ(server.requests("/api/get-cached").size(), 2);
    for (const char* name : {"lyricsLine-0", "lyricsLine-1", "lyricsLine-2"})
        EXPECT_LT(find(name)->childItems().first()->scale(), 1.1) << name;
}

TEST_F(LyricsPanelTest, WithReduceMotionTheNextLineTakesItsLookAtOnce)
{
    struct Case { bool reduce; bool sawBetween; };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        ReduceMotion::setOverride(c.reduce);
        const auto restore = qScopeGuard([] { ReduceMotion::setOverride(std::nullopt); });
        server.setRecorded("/api/get-cached", "Song", StubHttpServer::Answer::json(lyricsRecord(
                                                          "x", "[00:01]First line\n[00:05]Second line\n[00:09]Third line")));
        play("Song", 6);
        ASSERT_TRUE(load());
        ASSERT_TRUE(shows("lyricsLine-2"));
        EXPECT_EQ(find("syncedLyrics")->property("reduceMotion").toBool(), c.reduce);
        QQuickItem* third = find("lyricsLine-2")->childItems().first();
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(third->scale() - 0.92) < 1e-9; }, 5000)) << third->scale();
        play("Song", 9.5);
        bool sawBetween = false;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const double scale = third->scale();
            sawBetween = sawBetween || (scale > 0.93 && scale < 1.14);
            return std::abs(scale - 1.15) < 1e-9;
        }, 5000)) << third->scale();
        EXPECT_EQ(sawBetween, c.sawBetween) << "reduce motion: " << c.reduce;
        view.setSource({});
    }
}

TEST_F(LyricsPanelTest, EachStateShowsItsOwnBodyAndANewSongIsLookedUpOnce)
{
    server.setRecorded("/api/get-cached", "Plain", StubHttpServer::Answer::json(lyricsRecord("<b>Not bold</b>\nSecond", nullptr)));
    server.setRecorded("/api/get-cached", "Tune", StubHttpServer::Answer::json(lyricsRecord(nullptr, nullptr, true)));
    play("Plain", 3, false, "");
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows("plainLyricsText"));
    EXPECT_EQ(find("plainLyricsText")->property("text").toString(), "<b>Not bold</b>\nSecond");
    EXPECT_FALSE(find("lyricsArtist"));
    EXPECT_EQ(server.requests().size(), 1);
    // Position and play state do not look the song up again.
    play("Plain", 40, true, "");
    nowPlaying->togglePlayPause();
    EXPECT_EQ(server.requests().size(), 1);

    play("Tune", 0);
    ASSERT_TRUE(shows("lyricsInstrumental"));
    play("Unknown", 0);
    ASSERT_TRUE(shows("lyricsUnavailable"));
    EXPECT_EQ(server.requests("/api/get-cached").size(), 3);

    // Without a track: the message and the close button, which closes the panel.
    detailPanel.toggle("lyrics");
    nowPlaying->apply(std::nullopt);
    ASSERT_TRUE(shows("lyricsNothingPlaying"));
    QQuickItem* close = find("closeDetail");
    ASSERT_TRUE(close);
    QTest::mouseClick(&view, Qt::LeftButton, {}, close->mapToScene(QPointF(12, 12)).toPoint());
    EXPECT_EQ(detailPanel.contentName(), "");
}

// Lines, titles and artists of 100 k to 1 M characters (lyrics answers under the client's
// cap): every row, the header and the plain lyrics show a part of a line's worth, isolated
// when it can reorder, and the sung row's styled text stays as short; the player keeps its
// texts whole.
TEST_F(LyricsPanelTest, LongOrReorderingTextsShowABoundedIsolatedPart)
{
    struct Case { qsizetype length; bool reordering; };
    for (const Case& c : {Case{100'000, false}, Case{300'000, true}, Case{1'000'000, false}}) {
        SCOPED_TRACE(testing::Message() << c.length << (c.reordering ? " reordering" : ""));
        const QString text = LongText::of(c.length, c.reordering);
        const QString song = QStringLiteral("Song %1").arg(c.length);
        // Two lines of half the length each, the second one sung.
        const QString synced = "[00:01]" + text.first(c.length / 2) + "\n[00:05]" + text.sliced(c.length / 2) + "\n[00:09]Third line";
        server.setRecorded("/api/get-cached", song, StubHttpServer::Answer::json(lyricsRecord("x", synced.toUtf8().constData())));
        play(song.toUtf8().constData(), 6);
        ASSERT_TRUE(load());
        ASSERT_TRUE(shows("lyricsLine-1"));
        const auto rowText = [&](const char* row) { return QuickItems::named(find(row), "lyricsLineText"); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowText("lyricsLine-1")->property("textFormat").toInt() == 4 /* Text.StyledText */; }, 10000))
            << "the second line is sung, as styled text";
        EXPECT_TRUE(LongText::isShownPart(rowText("lyricsLine-0")->property("text").toString(), text, ViewText::lineLength, c.reordering));
        // Each word of the sung line is a coloured run: some tens of units per word.
        EXPECT_LT(rowText("lyricsLine-1")->property("text").toString().size(), 20 * ViewText::lineLength);
        EXPECT_LT(rowText("lyricsLine-1")->height(), 80 * 21) << "the sung line wraps to a few dozen lines at most";
        view.setSource({});

        // Plain lyrics of one long line.
        const QString plainSong = QStringLiteral("Plain %1").arg(c.length);
        server.setRecorded("/api/get-cached", plainSong, StubHttpServer::Answer::json(lyricsRecord(("First\n" + text).toUtf8().constData(), nullptr)));
        play(plainSong.toUtf8().constData(), 6);
        ASSERT_TRUE(load());
        ASSERT_TRUE(shows("plainLyricsText"));
        const QString plain = find("plainLyricsText")->property("text").toString();
        ASSERT_TRUE(plain.startsWith("First\n"));
        EXPECT_TRUE(LongText::isShownPart(QStringView(plain).sliced(6), text, ViewText::lineLength, c.reordering));
        EXPECT_EQ(lyrics.plainText(), "First\n" + text);
        view.setSource({});

        // The player's own texts (a track so named is not looked up).
        QJsonObject payload{{"title", text}, {"artist", text}, {"duration", 180}, {"elapsedTime", 6}, {"playing", false}};
        nowPlaying->apply(NowPlayingTrack::fromAdapterPayload(payload, clock.now()));
        ASSERT_TRUE(load());
        ASSERT_TRUE(shows("lyricsUnavailable"));
        for (const char* name : {"lyricsTitle", "lyricsArtist"})
            EXPECT_TRUE(LongText::isShownPart(find(name)->property("text").toString(), text, ViewText::lineLength, c.reordering)) << name;
        EXPECT_EQ(nowPlaying->title(), text);
        view.setSource({});
    }
}

// Plain lyrics are one text, laid out whole: a song's words show whole, while an answer of
// tens of thousands of lines, or of long ones, shows its start and "…" on a line of its own.
TEST_F(LyricsPanelTest, PlainLyricsShowWholeUpToFarBeyondASongAndThenTheirStart)
{
    const auto linesOf = [](int count, const QString& line) {
        QStringList lines;
        for (int index = 0; index < count; ++index)
            lines.append(QStringLiteral("%1 %2").arg(index).arg(line));
        return lines.join(u'\n');
    };
    struct Case { const char* song; QString plain; bool whole; };
    const Case cases[] = {
        {"A long song", linesOf(400, QStringLiteral("and the harbour lights go on")), true},
        {"Many lines", linesOf(60'000, QStringLiteral("la")), false},
        {"Wide lines", linesOf(300, QStringLiteral("harbour ").repeated(123) + QStringLiteral("end")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.song);
        server.setRecorded("/api/get-cached", c.song, StubHttpServer::Answer::json(lyricsRecord(c.plain.toUtf8().constData(), nullptr)));
        play(c.song, 6);
        ASSERT_TRUE(load());
        ASSERT_TRUE(shows("plainLyricsText"));
        const QString shown = find("plainLyricsText")->property("text").toString();
        EXPECT_TRUE(lyrics.plainText() == c.plain) << "the lyrics themselves are kept whole";
        if (c.whole) {
            EXPECT_TRUE(shown == c.plain) << shown.right(40).toStdString();
        } else {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("\n\u2026"))) << shown.right(40).toStdString();
            const QString start = shown.first(shown.size() - 2);
            EXPECT_TRUE(c.plain.startsWith(start + u'\n'));
            EXPECT_LE(start.count(u'\n') + 1, Lyrics::shownPlainLines);
            EXPECT_LE(start.size(), Lyrics::shownPlainLength + ViewText::lineLength);
        }
        view.setSource({});
    }
}

// Synced lyrics of 45 k short lines (about what the client's answer cap holds): only the rows
// in and near the view are made, the plain text lays out none of them, the sung line sits 70 pt below the top, and it does so
// again after a seek far ahead, where a click on a line still seeks to it.
TEST_F(LyricsPanelTest, ManyShortLinesMakeOnlyTheRowsNearTheViewAndFollowAFarSeek)
{
    constexpr int lineCount = 45'000;
    QString synced;
    for (int line = 0; line < lineCount; ++line)
        synced += QStringLiteral("[%1:%2]la la la\n").arg(line / 60).arg(line % 60, 2, 10, QLatin1Char('0'));
    server.setRecorded("/api/get-cached", "Many", StubHttpServer::Answer::json(lyricsRecord("x", synced.toUtf8().constData())));
    const auto rowCount = [&] { return QuickItems::allNamed(view.contentItem(), "lyricsLineText").size(); };
    const auto sungAtItsPlace = [&](const QString& name) {
        QQuickItem* row = find(name);
        QQuickItem* lyricsView = find("syncedLyrics");
        if (!row || !lyricsView || !row->isVisible() || row->childItems().first()->scale() < 1.1)
            return false;
        return std::abs(row->mapToItem(lyricsView, QPointF(0, 0)).y() - 70) < 1;
    };

    // A song as long as its lines (the position stops at the song's end).
    const auto playMany = [&](double elapsed) { play("Many", elapsed, false, "Artist", lineCount); };
    playMany(6.5);
    ASSERT_TRUE(load());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sungAtItsPlace("lyricsLine-6"); }, 30000));
    EXPECT_LT(rowCount(), 200);
    // The hidden plain lyrics hold none of it (a hidden text still lays out all it holds).
    EXPECT_LE(QuickItems::named(view.contentItem(), "plainLyricsText")->property("lineCount").toInt(), 1);

    playMany(40'000.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sungAtItsPlace("lyricsLine-40000"); }, 30000));
    EXPECT_LT(rowCount(), 200);
    EXPECT_EQ(QuickItems::named(find("lyricsLine-40000"), "lyricsLineText")->property("textFormat").toInt(), 4 /* Text.StyledText */);
    QQuickItem* next = find("lyricsLine-40001");
    ASSERT_TRUE(next);
    QTest::mouseClick(&view, Qt::LeftButton, {}, next->mapToScene(QPointF(20, next->height() / 2)).toPoint());
    EXPECT_EQ(commands, QList<QStringList>({{"seek", "40001000000"}}));
}

// An answer at the client's cap whose words stand under a hundred thousand tags (every tag
// a line of the same words): read off the GUI thread into lyrics of a few times its size,
// shown as synced lines of which only those near the view are made, the sung one a line's
// worth of the words.
TEST_F(LyricsPanelTest, AnAnswerOfAHundredThousandTagsOnOneLineShowsItsLyrics)
{
    const QString words = LongText::of(500'000);
    const QString synced = QStringLiteral("[0:0]").repeated(100'000) + words;
    const QByteArray answer = lyricsRecord("x", synced.toUtf8().constData());
    ASSERT_LT(answer.size(), LrclibLookup::maximumBodyBytes);
    server.setRecorded("/api/get-cached", "Tagged", StubHttpServer::Answer::json(answer));
    play("Tagged", 6);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows("syncedLyrics"));
    ASSERT_TRUE(shows("lyricsLine-99999"));
    QQuickItem* sung = QuickItems::named(find("lyricsLine-99999"), "lyricsLineText");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sung->property("textFormat").toInt() == 4 /* Text.StyledText */; }, 10000));
    EXPECT_LT(QuickItems::allNamed(view.contentItem(), "lyricsLineText").size(), 200);
    EXPECT_TRUE(LongText::isShownPart(QuickItems::named(find("lyricsLine-99998"), "lyricsLineText")->property("text").toString(),
                                      words, ViewText::lineLength, false));
    EXPECT_EQ(lyrics.state().lyrics.lines.size(), 100'000);
    EXPECT_LE(lyrics.plainText().size(), LRCParser::plainTextFactor * synced.size());
}

// A sung line is drawn whatever its length: one at the cut of a line's worth, or longer and
// cut there, runs far below the view, and still shows where it is sung, 70 pt below the top.
TEST_F(LyricsPanelTest, ASungLineIsDrawnUpToTheCutAndBeyond)
{
    struct Case { qsizetype length; };
    for (const Case& c : {Case{300}, Case{700}, Case{ViewText::lineLength}, Case{500'000}}) {
        SCOPED_TRACE(testing::Message() << c.length << " characters");
        const QString song = QStringLiteral("Long %1").arg(c.length);
        const QString synced = "[00:01]First line\n[00:05]" + LongText::of(c.length) + "\n[00:09]Third line";
        server.setRecorded("/api/get-cached", song, StubHttpServer::Answer::json(lyricsRecord("x", synced.toUtf8().constData())));
        play(song.toUtf8().constData(), 6);
        ASSERT_TRUE(load());
        ASSERT_TRUE(shows("lyricsLine-1"));
        QQuickItem* row = find("lyricsLine-1");
        QQuickItem* lyricsView = find("syncedLyrics");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return std::abs(row->mapToItem(lyricsView, QPointF(0, 0)).y() - 70) < 1 && row->childItems().first()->scale() > 1.14;
        }, 10000));
        EXPECT_GT(KeyboardWalk::drawnOpacity(row), 0.99);
        // Its words are drawn in the band under its top, where nothing else is.
        const QImage frame = view.grabWindow();
        const QPointF top = row->mapToScene(QPointF(0, 0));
        const QRect band(int(top.x()), int(top.y()) + 2, int(lyricsView->width()) - 24, 40);
        const QPointF corner = lyricsView->mapToScene(QPointF(lyricsView->width() - 2, 2));
        const QColor background = frame.pixelColor(corner.toPoint());
        const int inked = int(band.width() * band.height()) - pixelsNearColour(frame, band, background, 120);
        EXPECT_GT(inked, 200) << "ink pixels in the sung line's first line";
        view.setSource({});
    }
}

// The transport row's bar seeks as the card's does: a drag previews the position under the
// pointer and the release seeks there; from the keyboard it is a stop in sight with its
// ring, where Left and Right seek a few seconds and Home and End to either end.
TEST_F(LyricsPanelTest, TheProgressBarSeeksByPointerAndByKeys)
{
    play("Song", 60);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows("lyricsUnavailable"));
    QQuickItem* strip = find("lyricsProgressStrip");
    QQuickItem* value = find("lyricsProgressValue");
    ASSERT_TRUE(strip && value);
    const double width = strip->width();
    EXPECT_NEAR(value->width(), width * 60 / 180, 1);
    QTest::mousePress(&view, Qt::LeftButton, {}, strip->mapToScene(QPointF(width / 4, strip->height() / 2)).toPoint());
    QTest::mouseMove(&view, strip->mapToScene(QPointF(width * 3 / 4, strip->height() / 2)).toPoint());
    const double dragged = MusicViews::dragFraction(std::round(strip->mapToScene(QPointF(width * 3 / 4, 0)).x()) - strip->mapToScene(QPointF(0, 0)).x(), width);
    EXPECT_NEAR(value->width(), width * dragged, 1) << "the bar previews the drag";
    EXPECT_TRUE(commands.isEmpty()) << "nothing is sought before the release";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, strip->mapToScene(QPointF(width * 3 / 4, strip->height() / 2)).toPoint());
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands.first().first(), "seek");
    EXPECT_NEAR(commands.first().last().toDouble() / 1e6, dragged * 180, 1e-3);
    EXPECT_NEAR(nowPlaying->livePosition(), dragged * 180, 1e-3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(value->width() - width * dragged) < 1; }, 5000));

    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const KeyboardSight::Walk walk = KeyboardSight::walk(view, 10);
    EXPECT_TRUE(walk.unseen.empty()) << walk.unseen;
    ASSERT_TRUE(walk.stops.contains("lyricsProgress")) << walk.stops.join(", ").toStdString();
    for (int press = 0; press < 10 && KeyboardWalk::focusedName(view) != "lyricsProgress"; ++press)
        QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardSight::stop(view), "lyricsProgress");
    play("Song", 60);
    const double step = MusicViews::seekStep();
    struct Press { Qt::Key key; double at; };
    const Press presses[] = {{Qt::Key_Right, 60 + step}, {Qt::Key_Left, 60}, {Qt::Key_Left, 60 - step}, {Qt::Key_End, 180}, {Qt::Key_Home, 0}};
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << press.key << " to " << press.at);
        commands.clear();
        QTest::keyClick(&view, press.key);
        EXPECT_EQ(nowPlaying->livePosition(), press.at);
        EXPECT_EQ(commands, QList<QStringList>({{"seek", QString::number(qint64(press.at * 1'000'000))}}));
        EXPECT_NEAR(value->width(), width * press.at / 180, 1);
    }
}
