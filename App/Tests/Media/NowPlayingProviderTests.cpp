#include "Clock/Clock.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NowPlayingProviderTest : public ::testing::Test {
protected:
    NowPlayingProviderTest()
    {
        auto scripted = std::make_unique<ScriptedPlayerPresence>();
        presence = scripted.get();
        provider = std::make_unique<AdapterNowPlayingProvider>(
            NowPlayingAdapter{QStringLiteral("/nonexistent/kestovan-nowplaying")}, std::move(scripted), clock,
            [this](const QStringList& arguments) { commands.append(arguments); });
    }

    NowPlayingTrack track(const char* json)
    {
        auto built = NowPlayingTrack::fromAdapterPayload(QJsonDocument::fromJson(json).object(), clock.now());
        EXPECT_TRUE(built) << json;
        return built.value_or(NowPlayingTrack{});
    }

    FixedClock clock{Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0), QTimeZone::utc()))};
    ScriptedPlayerPresence* presence = nullptr;
    QList<QStringList> commands;
    std::unique_ptr<AdapterNowPlayingProvider> provider;
};

}

TEST_F(NowPlayingProviderTest, TracksAreReadFromPayloads)
{
    const auto read = [this](const char* json) {
        return NowPlayingTrack::fromAdapterPayload(QJsonDocument::fromJson(json).object(), clock.now());
    };
    EXPECT_FALSE(read(R"({"title":"   \n"})"));
    EXPECT_FALSE(read(R"({"title":7,"artist":"A"})"));

    const NowPlayingTrack full = track(R"({"title":"  Song \n","artist":" A ","album":"B","duration":-3,
        "parentApplicationBundleIdentifier":"","bundleIdentifier":"vlc","elapsedTime":4,"playing":true})");
    EXPECT_EQ(full.title, "Song");
    EXPECT_EQ(full.artist, " A ");
    EXPECT_EQ(full.duration, 0);
    EXPECT_EQ(full.elapsed, 4);
    EXPECT_TRUE(full.isPlaying);
    // The player's desktop id names the known player.
    EXPECT_EQ(full.bundleIdentifier, "org.videolan.vlc");
    EXPECT_EQ(track(R"({"title":"S","parentApplicationBundleIdentifier":"spotify","bundleIdentifier":"vlc"})").bundleIdentifier,
              "com.spotify.client");
    EXPECT_EQ(track(R"({"title":"S","bundleIdentifier":"some-player"})").bundleIdentifier, "some-player");
    EXPECT_FALSE(track(R"({"title":"S"})").bundleIdentifier);
    EXPECT_EQ(track(R"({"title":"S","elapsedTime":-2})").elapsed, 0);
}

TEST_F(NowPlayingProviderTest, TheSameCoverIsDecodedOnceAndBrokenOnesGiveNone)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString base64 = QString::fromLatin1(png.toBase64());
    const auto first = ArtworkCache::shared().image(base64);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->image.size(), QSize(4, 4));
    EXPECT_TRUE(first->dataURL.startsWith("data:image/png;base64,"));
    EXPECT_EQ(ArtworkCache::shared().image(base64), first);
    EXPECT_FALSE(ArtworkCache::shared().image("not*base64"));
    EXPECT_FALSE(ArtworkCache::shared().image(QString::fromLatin1(QByteArray("no image").toBase64())));
    EXPECT_FALSE(ArtworkCache::shared().image(QString()));
}

TEST_F(NowPlayingProviderTest, WhenNothingReportsANativePlayerThatRunsKeepsItsTrackPaused)
{
    provider->start();
    presence->setRunning("org.videolan.vlc", true);
    provider->apply(track(R"({"title":"Song","bundleIdentifier":"vlc","duration":100,"elapsedTime":10,"playing":true})"));
    clock.advance(4);
    provider->apply(std::nullopt);
    ASSERT_TRUE(provider->track());
    EXPECT_FALSE(provider->track()->isPlaying);
    EXPECT_EQ(provider->track()->elapsed, 14);
    EXPECT_EQ(provider->track()->sampledAt, clock.now());
    // Already paused: nothing changes.
    QSignalSpy changes(provider.get(), &AdapterNowPlayingProvider::trackChanged);
    provider->apply(std::nullopt);
    EXPECT_EQ(changes.size(), 0);
    // The player quits: the track goes at once.
    presence->setRunning("org.videolan.vlc", false);
    EXPECT_FALSE(provider->track());
}

TEST_F(NowPlayingProviderTest, WhenNothingReportsOtherTracksAreCleared)
{
    struct Case { const char* payload; const char* running; };
    const Case cases[] = {
        {R"({"title":"Web","bundleIdentifier":"com.google.ios.youtube","playing":true})", "com.google.ios.youtube"},
        {R"({"title":"Unknown","bundleIdentifier":"some-player","playing":true})", "some-player"},
        {R"({"title":"Closed","bundleIdentifier":"spotify","playing":true})", ""},
        {R"({"title":"Nameless","playing":true})", ""},
    };
    for (const Case& c : cases) {
        presence->setRunning(QString::fromLatin1(c.running), true);
        provider->apply(track(c.payload));
        provider->apply(std::nullopt);
        EXPECT_FALSE(provider->track()) << c.payload;
    }
}

TEST_F(NowPlayingProviderTest, AnEndedPlayerClearsOnlyItsOwnTrack)
{
    presence->setRunning("com.spotify.client", true);
    presence->setRunning("org.videolan.vlc", true);
    provider->start();
    provider->apply(track(R"({"title":"Song","bundleIdentifier":"spotify","playing":true})"));
    presence->setRunning("org.videolan.vlc", false);
    EXPECT_TRUE(provider->track());
    presence->setRunning("com.spotify.client", false);
    EXPECT_FALSE(provider->track());
    provider->stop();
}

TEST_F(NowPlayingProviderTest, PlayPauseFlipsAtOnceAndAlwaysSendsTheCommand)
{
    provider->togglePlayPause();
    EXPECT_EQ(commands, QList<QStringList>({{"send", "2"}}));

    provider->apply(track(R"({"title":"Song","duration":12,"elapsedTime":10,"playing":true})"));
    clock.advance(4);
    provider->togglePlayPause();
    EXPECT_FALSE(provider->track()->isPlaying);
    EXPECT_EQ(provider->track()->elapsed, 12);
    clock.advance(5);
    provider->togglePlayPause();
    EXPECT_TRUE(provider->track()->isPlaying);
    EXPECT_EQ(provider->track()->elapsed, 12);
    EXPECT_EQ(provider->track()->sampledAt, clock.now());
    EXPECT_EQ(commands.size(), 3);
}

TEST_F(NowPlayingProviderTest, SeeksAreClampedIntoTheTrack)
{
    provider->seek(30);
    provider->apply(track(R"({"title":"Zero","duration":0,"playing":true})"));
    provider->seek(30);
    EXPECT_TRUE(commands.isEmpty());

    provider->apply(track(R"({"title":"Song","duration":200,"elapsedTime":10,"playing":true})"));
    struct Case { double target; double elapsed; const char* argument; };
    const Case cases[] = {{-5, 0, "0"}, {83.5, 83.5, "83500000"}, {0.0000019, 0.0000019, "1"}, {500, 200, "200000000"}};
    for (const Case& c : cases) {
        commands.clear();
        clock.advance(1);
        provider->seek(c.target);
        EXPECT_EQ(provider->track()->elapsed, c.elapsed) << c.target;
        EXPECT_EQ(provider->track()->sampledAt, clock.now());
        EXPECT_TRUE(provider->track()->isPlaying);
        EXPECT_EQ(commands, QList<QStringList>({{"seek", c.argument}})) << c.target;
    }
    EXPECT_EQ(NowPlayingAdapter::seekArguments(1e300), QStringList({"seek", "9223372036854775807"}));
}

TEST_F(NowPlayingProviderTest, WithoutAnAdapterNothingStartsAndNothingIsSent)
{
    AdapterNowPlayingProvider bare(std::nullopt, std::make_unique<ScriptedPlayerPresence>(), clock,
                                   [this](const QStringList& arguments) { commands.append(arguments); });
    bare.start();
    EXPECT_FALSE(bare.isStarted());
    bare.togglePlayPause();
    bare.nextTrack();
    EXPECT_TRUE(commands.isEmpty());
}

TEST_F(NowPlayingProviderTest, TheStreamBringsTracksUntilStoppedAndAgainAfterARestart)
{
    QTemporaryDir folder;
    const QString script = folder.filePath("adapter.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n"
               "echo '{\"type\":\"data\",\"payload\":{\"title\":\"Streamed\",\"duration\":60,\"playing\":true}}'\n"
               "exec sleep 60\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AdapterNowPlayingProvider streamed(NowPlayingAdapter{script}, std::make_unique<ScriptedPlayerPresence>(),
                                       Clock::system());
    streamed.start();
    streamed.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamed.hasTrack(); }, 10000));
    EXPECT_EQ(streamed.title(), "Streamed");
    streamed.stop();
    EXPECT_FALSE(streamed.hasTrack());
    EXPECT_FALSE(streamed.isStarted());
    streamed.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamed.hasTrack(); }, 10000));
}
