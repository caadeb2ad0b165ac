#include "Clock/Clock.h"
#include "NotificationModels/ViewText.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/QuickItems.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Music/MusicViews.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "Workspace/Workspace.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

TEST(MusicViewsTest, TimesAndSubtitles)
{
    struct Time { double seconds; const char* text; };
    const Time times[] = {{0, "0:00"},       {59.9, "0:59"},     {61, "1:01"},          {3599, "59:59"},
                          {3599.99, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"},     {-4, "0:00"},
                          {90061, "25:01:01"}, {std::nan(""), "0:00"}};
    for (const Time& t : times)
        EXPECT_EQ(MusicViews::format(t.seconds), t.text) << t.seconds;
    EXPECT_EQ(AdapterNowPlayingProvider::shownSubtitle("Artist", "Album"), "Artist : Album");
    EXPECT_EQ(AdapterNowPlayingProvider::shownSubtitle("Artist", ""), "Artist");
    EXPECT_EQ(AdapterNowPlayingProvider::shownSubtitle("", "Album"), "Album");
    EXPECT_EQ(AdapterNowPlayingProvider::shownSubtitle("", ""), "");
    EXPECT_EQ(MusicViews::dragFraction(-20, 200), 0);
    EXPECT_EQ(MusicViews::dragFraction(50, 200), 0.25);
    EXPECT_EQ(MusicViews::dragFraction(500, 200), 1);
    EXPECT_EQ(MusicViews::dragFraction(0.5, 0), 0.5);
    EXPECT_EQ(MusicViews::fraction(250, 200), 1);
    EXPECT_EQ(MusicViews::fraction(10, 0), 0);
}

TEST(MusicViewsTest, KeysSeekAStepWithinTheTrackOrToEitherEnd)
{
    const double step = MusicViews::seekStep();
    struct Case { int key; double position; double target; };
    const Case cases[] = {{Qt::Key_Right, 50, 50 + step}, {Qt::Key_Left, 50, 50 - step}, {Qt::Key_Left, step / 2, 0},
                          {Qt::Key_Right, 200 - step / 2, 200}, {Qt::Key_Home, 50, 0}, {Qt::Key_End, 50, 200},
                          {Qt::Key_Up, 50, -1}, {Qt::Key_Space, 50, -1}, {Qt::Key_Tab, 50, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(MusicViews::keySeekTarget(c.key, c.position, 200), c.target) << c.key << " at " << c.position;
    EXPECT_GE(step, 1);
    EXPECT_LE(step, 15);
}

namespace {

// What the card reads of the widget store, and the sideways-scroller flag it sets.
class MusicCardStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* nowPlaying MEMBER nowPlaying CONSTANT)
    Q_PROPERTY(QObject* detailPanel MEMBER detailPanel CONSTANT)
public:
    Q_INVOKABLE void setPointerOverSidewaysScroller(bool over) { sidewaysScroller.append(over); }

    QObject* nowPlaying = nullptr;
    QObject* detailPanel = nullptr;
    QList<bool> sidewaysScroller;
};

// The Music card in a real window over a provider fed by hand and a real detail panel model.
class MusicCardTest : public ::testing::Test {
protected:
    MusicCardTest()
    {
        provider = std::make_unique<AdapterNowPlayingProvider>(
            NowPlayingAdapter{QStringLiteral("/nonexistent/kestovan-nowplaying")}, std::make_unique<ScriptedPlayerPresence>(),
            clock, [this](const QStringList& arguments) { commands.append(arguments); });
        store.nowPlaying = provider.get();
        store.detailPanel = &detailPanel;
        Workspace::shared().clearOpenedURLs();
    }
    ~MusicCardTest() override { view.setSource({}); }

    void play(const char* json)
    {
        provider->apply(NowPlayingTrack::fromAdapterPayload(QJsonDocument::fromJson(json).object(), clock.now()));
    }
    bool load()
    {
        WidgetsPanelQml::install(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(352, 158);
        view.setInitialProperties({{QStringLiteral("store"), QVariant::fromValue<QObject*>(&store)},
                                   {QStringLiteral("kind"), QStringLiteral("music")}});
        view.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Music/MusicWidget.qml")));
        for (const QQmlError& error : view.errors())
            ADD_FAILURE() << error.toString().toStdString();
        view.show();
        return view.status() == QQuickView::Ready && QTest::qWaitForWindowExposed(&view);
    }
    QQuickItem* find(const QString& name) { return QuickItems::named(view.contentItem(), name, QuickItems::Among::shown); }
    QString text(const QString& name)
    {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    QString label(const QString& name)
    {
        QQuickItem* item = find(name);
        return item ? item->property("label").toString() : QString();
    }
    bool click(const QString& name, std::optional<QPointF> at = std::nullopt)
    {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find(name)) != nullptr; }, 5000))
            return false;
        const QPointF point = item->mapToScene(at.value_or(QPointF(item->width() / 2, item->height() / 2)));
        QTest::mouseClick(&view, Qt::LeftButton, {}, point.toPoint());
        return true;
    }

    FixedClock clock{Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0), QTimeZone::utc()))};
    QList<QStringList> commands;
    std::unique_ptr<AdapterNowPlayingProvider> provider;
    DetailPanelModel detailPanel;
    MusicCardStore store;
    QQuickView view;
};

}

TEST_F(MusicCardTest, NothingPlayingOffersThePlayersAndOpensNoPanel)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(find("musicNothingPlaying"));
    EXPECT_FALSE(find("musicNowPlaying"));
    EXPECT_EQ(find("musicLaunchers")->property("count").toInt(), 17);
    QQuickItem* card = view.rootObject();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(int(card->width()) - 20, 40));
    EXPECT_EQ(detailPanel.contentName(), "");
    // YouTube opens its page in the browser.
    ASSERT_TRUE(click("musicLauncher-youtube"));
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>({QUrl("https://www.youtube.com/")}));

    // Over the players a sideways swipe scrolls them; leaving them gives the swipe back.
    EXPECT_EQ(store.sidewaysScroller, QList<bool>({true}));
    QTest::mouseMove(&view, QPoint(int(card->width()) - 20, 40));
    EXPECT_TRUE(QTest::qWaitFor([&] { return store.sidewaysScroller == QList<bool>({true, false}); }, 5000));
}

// From the keyboard, each player is a stop that shows whole with its ring inside the clipped
// strip, the strip scrolling to the ones beyond the card's edge; Return opens the player.
TEST_F(MusicCardTest, EachPlayerIsAStopInSightWithItsRingAndReturnOpensIt)
{
    ASSERT_TRUE(load());
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const int players = find("musicLaunchers")->property("count").toInt();
    ASSERT_GT(players, 8); // more than the strip shows at once
    std::set<std::string> reached;
    for (const std::string& stop : KeyboardSight::stops(view, players)) {
        EXPECT_EQ(stop.rfind("musicLauncher-", 0), 0u) << stop;
        EXPECT_EQ(stop.find(" ("), std::string::npos) << stop;
        reached.insert(stop);
    }
    EXPECT_EQ(reached.size(), std::size_t(players));
    for (int press = 0; press < players && KeyboardWalk::focusedName(view) != "musicLauncher-youtube"; ++press)
        QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardSight::stop(view), "musicLauncher-youtube");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>({QUrl("https://www.youtube.com/")}));
}

TEST_F(MusicCardTest, APlayingTrackShowsItsTextsAndSteersThePlayer)
{
    play(R"({"title":"Harbour Lights","artist":"The Sample Band","album":"Sessions","duration":185,"elapsedTime":50,"playing":true})");
    ASSERT_TRUE(load());
    ASSERT_TRUE(find("musicNowPlaying"));
    EXPECT_EQ(text("musicTitle"), "Harbour Lights");
    EXPECT_EQ(text("musicSubtitle"), "The Sample Band : Sessions");
    EXPECT_EQ(label("musicPlayPauseButton"), "Pause");
    EXPECT_EQ(text("scrubberElapsed"), "0:50");
    EXPECT_EQ(text("scrubberRemaining"), "-2:15");

    ASSERT_TRUE(click("musicPlayPauseButton"));
    EXPECT_FALSE(provider->isPlaying());
    EXPECT_EQ(label("musicPlayPauseButton"), "Play");
    ASSERT_TRUE(click("musicNextButton"));
    ASSERT_TRUE(click("musicPreviousButton"));
    EXPECT_EQ(commands, QList<QStringList>({{"send", "2"}, {"send", "4"}, {"send", "5"}}));
}

// A player's metadata of megabytes shows a part of a line's worth; the provider keeps it
// whole. An artist with a right-to-left override is isolated: the album beside it stays in
// place.
TEST_F(MusicCardTest, LongOrReorderingMetadataShowsAPartIsolated)
{
    const QString words = QStringLiteral("harbour lights ");
    const QString title = words.repeated((qsizetype(11) << 20) / words.size()).trimmed();
    QJsonObject payload { { "title", title }, { "artist", "Mia \u202Egnp.exe" }, { "album", "Sessions" },
                          { "duration", 185 }, { "elapsedTime", 50 }, { "playing", true } };
    provider->apply(NowPlayingTrack::fromAdapterPayload(payload, clock.now()));
    ASSERT_TRUE(load());
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("musicNowPlaying") != nullptr; }, 10000));
    const QString shown = text("musicTitle");
    EXPECT_LE(shown.size(), ViewText::lineLength + 1);
    EXPECT_TRUE(title.startsWith(shown.chopped(1)));
    EXPECT_EQ(provider->title(), title);
    EXPECT_EQ(text("musicSubtitle"), QStringLiteral("\u2068Mia \u202Egnp.exe\u202C\u2069 : Sessions"));
}

TEST_F(MusicCardTest, TheMediaButtonsToggleTheirPanelsWhichCloseWhenTheTrackGoes)
{
    play(R"({"title":"Song","duration":60,"playing":true})");
    ASSERT_TRUE(load());
    ASSERT_TRUE(click("musicLyricsButton"));
    EXPECT_EQ(detailPanel.contentName(), "lyrics");
    EXPECT_EQ(label("musicLyricsButton"), "Hide Lyrics");
    ASSERT_TRUE(click("musicLyricsButton"));
    EXPECT_EQ(detailPanel.contentName(), "");
    EXPECT_EQ(label("musicLyricsButton"), "Show Lyrics");

    ASSERT_TRUE(click("musicArtwork"));
    EXPECT_EQ(detailPanel.contentName(), "lyrics");
    ASSERT_TRUE(click("musicAudioOutputButton"));
    EXPECT_EQ(detailPanel.contentName(), "audioOutput");
    EXPECT_EQ(label("musicAudioOutputButton"), "Hide Audio Output");
    EXPECT_EQ(label("musicLyricsButton"), "Show Lyrics");

    // Another widget's panel stays when the track goes; the card's own closes.
    provider->apply(std::nullopt);
    EXPECT_EQ(detailPanel.contentName(), "");
    play(R"({"title":"Song","duration":60,"playing":true})");
    detailPanel.toggle("weather");
    ASSERT_TRUE(click("musicTitle"));
    EXPECT_EQ(detailPanel.contentName(), "lyrics");
    detailPanel.toggle("weather");
    provider->apply(std::nullopt);
    EXPECT_EQ(detailPanel.contentName(), "weather");
}

TEST_F(MusicCardTest, TheScrubberPreviewsADragAndSeeksOnRelease)
{
    play(R"({"title":"Song","duration":200,"elapsedTime":50,"playing":false})");
    ASSERT_TRUE(load());
    QQuickItem* strip = find("scrubberStrip");
    ASSERT_TRUE(strip);
    const double width = strip->width();
    QTest::mousePress(&view, Qt::LeftButton, {}, strip->mapToScene(QPointF(width / 2, 5)).toPoint());
    QTest::mouseMove(&view, strip->mapToScene(QPointF(width * 3 / 4, 5)).toPoint());
    EXPECT_EQ(text("scrubberElapsed"), MusicViews::format(MusicViews::dragFraction(std::round(width * 3 / 4), width) * 200));
    EXPECT_TRUE(commands.isEmpty());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, strip->mapToScene(QPointF(width + 40, 5)).toPoint());
    EXPECT_EQ(commands, QList<QStringList>({{"seek", "200000000"}}));
    EXPECT_EQ(text("scrubberRemaining"), "-0:00");

    commands.clear();
    ASSERT_TRUE(click("scrubberStrip", QPointF(0, 5)));
    EXPECT_EQ(commands, QList<QStringList>({{"seek", "0"}}));
    EXPECT_EQ(text("scrubberElapsed"), "0:00");
    QQuickItem* progress = find("scrubberProgress");
    ASSERT_TRUE(progress);
    EXPECT_GE(progress->width(), 4);

    // A paused bar stays where it is; a track without a length has none.
    clock.advance(30);
    EXPECT_EQ(text("scrubberElapsed"), "0:00");
    play(R"({"title":"Live","duration":0,"playing":true})");
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("scrubber") == nullptr; }, 5000));
    EXPECT_TRUE(find("musicControls"));
}

// From the keyboard the scrubber is a stop, in sight with its ring, before the controls:
// Left and Right seek a few seconds back and on, Home and End to the start and the end.
TEST_F(MusicCardTest, TheScrubberIsAStopWhereKeysSeek)
{
    play(R"({"title":"Song","duration":200,"elapsedTime":50,"playing":false})");
    ASSERT_TRUE(load());
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const std::vector<std::string> stops = KeyboardWalk::walk(view, 8);
    const auto scrubberStop = std::find(stops.begin(), stops.end(), "scrubber");
    ASSERT_NE(scrubberStop, stops.end()) << testing::PrintToString(stops);
    ASSERT_NE(scrubberStop + 1, stops.end());
    EXPECT_EQ(*(scrubberStop + 1), "musicAudioOutputButton");
    for (int press = 0; press < 8 && KeyboardWalk::focusedName(view) != "scrubber"; ++press)
        QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardSight::stop(view), "scrubber");
    EXPECT_TRUE(KeyboardSight::seen(view)) << KeyboardSight::report(view);

    const double step = MusicViews::seekStep();
    struct Press { Qt::Key key; double at; };
    const Press presses[] = {{Qt::Key_Right, 50 + step}, {Qt::Key_Right, 50 + 2 * step}, {Qt::Key_Left, 50 + step},
                             {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_End, 200}, {Qt::Key_Right, 200}};
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << press.key << " to " << press.at);
        commands.clear();
        QTest::keyClick(&view, press.key);
        EXPECT_EQ(provider->livePosition(), press.at);
        EXPECT_EQ(commands, QList<QStringList>({{"seek", QString::number(qint64(press.at * 1'000'000))}}));
        EXPECT_EQ(text("scrubberElapsed"), MusicViews::format(press.at));
        EXPECT_EQ(KeyboardWalk::focusedName(view), "scrubber");
    }
}

#include "MusicCardTests.moc"
