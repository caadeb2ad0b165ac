#include "WidgetsPanel/Music/NowPlaying/NowPlayingApps.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"
#include "Workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Applications folders of our own: desktop entries written by the test, launches recorded.
class NowPlayingAppsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedHome = qgetenv("XDG_DATA_HOME");
        m_savedDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", m_data.filePath("home").toUtf8());
        qputenv("XDG_DATA_DIRS", m_data.filePath("system").toUtf8());
        QDir().mkpath(m_data.filePath("home/applications"));
        NowPlayingApps::setLauncher([this](const QString& program, const QStringList& arguments) {
            launches.append(QStringList{program} + arguments);
        });
        Workspace::shared().clearOpenedURLs();
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_savedHome);
        qputenv("XDG_DATA_DIRS", m_savedDirs);
        NowPlayingApps::setLauncher([](const QString&, const QStringList&) {});
    }
    QString install(const QString& desktopID, const QString& name, const QString& icon = {})
    {
        const QString path = m_data.filePath("home/applications/" + desktopID + ".desktop");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=true\nIcon=%2\n[Desktop Action x]\nName=Other\n")
                       .arg(name, icon).toUtf8());
        return path;
    }
    const NowPlayingApps::LaunchTarget& player(const char* id)
    {
        for (const auto& target : NowPlayingApps::supported()) {
            if (target.id == QLatin1String(id))
                return target;
        }
        ADD_FAILURE() << id;
        return NowPlayingApps::supported().constFirst();
    }
    QString folder() const { return m_data.path(); }

    QList<QStringList> launches;

private:
    QTemporaryDir m_data;
    QByteArray m_savedHome;
    QByteArray m_savedDirs;
};

}

TEST_F(NowPlayingAppsTest, SeventeenPlayersInTheirOrderWithUniqueIDs)
{
    const auto& players = NowPlayingApps::supported();
    ASSERT_EQ(players.size(), 17);
    EXPECT_EQ(players.first().id, "com.spotify.client");
    EXPECT_EQ(players[2].id, "youtube");
    EXPECT_EQ(players[8].id, "iheart");
    EXPECT_EQ(players.last().name, "[untitled]");
    QSet<QString> ids;
    for (const auto& target : players) {
        ids.insert(target.id);
        EXPECT_TRUE(target.bundleIdentifier && target.fallbackURL) << target.id.toStdString();
        EXPECT_EQ(target.opensInBrowser, target.id == "youtube" || target.id == "iheart");
    }
    EXPECT_EQ(ids.size(), 17);
}

TEST_F(NowPlayingAppsTest, IdentifiersOfTheAdapterNameTheKnownPlayers)
{
    struct Case { const char* reported; const char* canonical; };
    const Case cases[] = {{"spotify", "com.spotify.client"}, {"VLC", "org.videolan.vlc"},
                          {"org.videolan.vlc", "org.videolan.vlc"}, {"com.github.iwalton3.jellyfin-media-player", "tv.jellyfin.player"},
                          {"firefox", "firefox"}, {"com.google.ios.youtube", "com.google.ios.youtube"}};
    for (const Case& c : cases)
        EXPECT_EQ(NowPlayingApps::canonicalIdentifier(c.reported), c.canonical) << c.reported;
    EXPECT_EQ(MprisPlayerPresence::identifierOfBusName("org.mpris.MediaPlayer2.vlc.instance4242"), "org.videolan.vlc");
    EXPECT_EQ(MprisPlayerPresence::identifierOfBusName("org.mpris.MediaPlayer2.KestovanSamplePlayer"), "KestovanSamplePlayer");
    EXPECT_EQ(MprisPlayerPresence::identifierOfBusName("org.freedesktop.Notifications"), "");
}

TEST_F(NowPlayingAppsTest, InstalledPlayersLaunchAndOthersOpenTheirAddress)
{
    const auto& spotify = player("com.spotify.client");
    NowPlayingApps::open(spotify);
    EXPECT_TRUE(launches.isEmpty());
    EXPECT_EQ(Workspace::shared().openedURLs(), QList<QUrl>({*spotify.fallbackURL}));

    const QString entry = install("spotify", "Spotify");
    NowPlayingApps::open(spotify);
    EXPECT_EQ(launches, QList<QStringList>({{"gio", "launch", entry}}));
    EXPECT_EQ(Workspace::shared().openedURLs().size(), 1);

    // A web player opens its page even with a desktop entry of its identifier.
    install("com.google.ios.youtube", "YouTube");
    NowPlayingApps::open(player("youtube"));
    EXPECT_EQ(launches.size(), 1);
    EXPECT_EQ(Workspace::shared().openedURLs().last(), *player("youtube").fallbackURL);

    // Opening by identifier without an entry does nothing.
    NowPlayingApps::open(QStringLiteral("tv.plex.desktop"));
    EXPECT_EQ(launches.size(), 1);
    EXPECT_EQ(NowPlayingApps::desktopEntry("../spotify"), "");
}

TEST_F(NowPlayingAppsTest, IconsAndNamesComeFromTheDesktopEntry)
{
    EXPECT_EQ(NowPlayingApps::iconURL("org.videolan.vlc"), "");
    EXPECT_EQ(NowPlayingApps::displayName("org.videolan.vlc"), "org.videolan.vlc");
    const QString icon = folder() + "/home/icons/hicolor/48x48/apps/vlc.png";
    QDir().mkpath(QFileInfo(icon).path());
    QImage(4, 4, QImage::Format_ARGB32).save(icon);
    install("vlc", "VLC media player", "vlc");
    EXPECT_EQ(NowPlayingApps::iconURL("org.videolan.vlc"), QUrl::fromLocalFile(icon).toString());
    EXPECT_EQ(NowPlayingApps::displayName("org.videolan.vlc"), "VLC media player");
}
