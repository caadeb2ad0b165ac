#include "WidgetsPanel/Music/NowPlaying/NowPlayingApps.h"

#include "Files/RegularFile.h"
#include "Workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

NowPlayingApps::LaunchTarget playerTarget(const char* id, const char* name, const char* bundleID, const char* url,
                                    const char* symbol, bool browser, QStringList desktopIDs = {},
                                    QStringList mprisNames = {})
{
    return {QString::fromLatin1(id), QString::fromUtf8(name), QString::fromLatin1(bundleID),
            QUrl(QString::fromLatin1(url)), QString::fromLatin1(symbol), browser, desktopIDs, mprisNames};
}

NowPlayingApps::Launcher& desktopLauncher()
{
    static NowPlayingApps::Launcher launch = [](const QString& program, const QStringList& arguments) {
        QProcess::startDetached(program, arguments);
    };
    return launch;
}

// "Key=value" of the [Desktop Entry] group.
QString desktopEntryValue(const QString& file, const QString& key)
{
    const RegularFile opened = RegularFile::open(file, 1024 * 1024);
    if (!opened.isOpen())
        return {};
    QFile& entry = *opened.device();
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

QString themeIconFile(const QString& icon)
{
    if (icon.isEmpty())
        return {};
    if (QDir::isAbsolutePath(icon))
        return QFileInfo(icon).isFile() ? icon : QString();
    static const char* const sizes[] = {"scalable", "256x256", "128x128", "96x96", "64x64", "48x48", "32x32"};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const char* size : sizes) {
            for (const char* extension : {"svg", "png"}) {
                const QString path = QStringLiteral("%1/icons/hicolor/%2/apps/%3.%4")
                                         .arg(data, QLatin1String(size), icon, QLatin1String(extension));
                if (QFileInfo(path).isFile())
                    return path;
            }
        }
        for (const char* extension : {"svg", "png"}) {
            const QString path = QStringLiteral("%1/pixmaps/%2.%3").arg(data, icon, QLatin1String(extension));
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

}

namespace NowPlayingApps {

const QList<LaunchTarget>& supported()
{
    static const QList<LaunchTarget> players = {
        playerTarget("com.spotify.client", "Spotify", "com.spotify.client", "https://www.spotify.com/download/", "music.note",
               false, {"spotify", "com.spotify.Client", "spotify-client"}, {"spotify"}),
        playerTarget("com.apple.Music", "Apple Music", "com.apple.Music", "https://music.apple.com/", "music.note.list", false),
        playerTarget("youtube", "YouTube", "com.google.ios.youtube", "https://www.youtube.com/", "play.rectangle.fill", true),
        playerTarget("com.amazon.music", "Amazon Music", "com.amazon.music", "https://www.amazon.com/music/unlimited/download",
               "music.note", false, {"amazon-music"}),
        playerTarget("com.tidal.desktop", "TIDAL", "com.tidal.desktop", "https://offer.tidal.com/download", "waveform", false,
               {"tidal-hifi", "com.mastermindzh.tidal-hifi"}, {"tidal-hifi", "tidalhifi"}),
        playerTarget("com.deezer.deezer-desktop", "Deezer", "com.deezer.deezer-desktop", "https://www.deezer.com/download",
               "waveform", false, {"deezer-desktop", "deezer", "dev.aunetx.deezer"}, {"deezer"}),
        playerTarget("org.videolan.vlc", "VLC", "org.videolan.vlc", "https://www.videolan.org/vlc/", "play.rectangle.fill",
               false, {"vlc", "org.videolan.VLC"}, {"vlc"}),
        playerTarget("com.audible.iphone", "Audible", "com.audible.iphone", "https://apps.apple.com/app/audible/id379693831",
               "book.fill", false),
        playerTarget("iheart", "iHeart", "com.clearchannel.iheartradio", "https://www.iheart.com/", "heart.circle.fill", true),
        playerTarget("com.electron.pocket-casts", "Pocket Casts", "com.electron.pocket-casts", "https://pocketcasts.com/get/",
               "headphones", false, {"pocket-casts", "pocket-casts-linux"}, {"pocket-casts-linux"}),
        playerTarget("tv.plex.desktop", "Plex", "tv.plex.desktop", "https://www.plex.tv/media-server-downloads/",
               "play.tv.fill", false, {"plexamp", "tv.plex.Plexamp", "plex-desktop", "tv.plex.PlexDesktop"},
               {"Plexamp", "Plex"}),
        playerTarget("com.qobuz.desktop", "Qobuz", "com.qobuz.desktop", "https://www.qobuz.com/applications", "waveform", false,
               {"qobuz"}),
        playerTarget("com.netease.163music", "NetEase Music", "com.netease.163music", "https://music.163.com/#/download",
               "music.note.house", false, {"netease-cloud-music"}, {"netease-cloud-music"}),
        playerTarget("com.coppertino.Vox", "VOX", "com.coppertino.Vox", "https://vox.rocks/mac-music-player/download",
               "music.note", false),
        playerTarget("tv.jellyfin.player", "Jellyfin", "tv.jellyfin.player", "https://jellyfin.org/downloads/",
               "play.tv.fill", false,
               {"com.github.iwalton3.jellyfin-media-player", "jellyfinmediaplayer", "org.jellyfin.JellyfinDesktop"},
               {"jellyfin", "JellyfinMediaPlayer"}),
        playerTarget("sh.cider.genten", "Cider", "sh.cider.genten", "https://cider.sh/downloads", "music.note.list", false,
               {"cider", "sh.cider.Cider"}, {"cider"}),
        playerTarget("com.untitledinbrackets.untitled-macos", "[untitled]", "com.untitledinbrackets.untitled-macos",
               "https://untitled.stream/", "music.note", false),
    };
    return players;
}

QString canonicalIdentifier(const QString& identifier)
{
    for (const LaunchTarget& player : supported()) {
        if (player.opensInBrowser)
            continue;
        if (identifier.compare(*player.bundleIdentifier, Qt::CaseInsensitive) == 0
            || player.desktopIDs.contains(identifier, Qt::CaseInsensitive)
            || player.mprisNames.contains(identifier, Qt::CaseInsensitive))
            return *player.bundleIdentifier;
    }
    return identifier;
}

QString desktopEntry(const QString& bundleIdentifier)
{
    QStringList candidates;
    for (const LaunchTarget& player : supported()) {
        if (player.bundleIdentifier == bundleIdentifier)
            candidates += player.desktopIDs;
    }
    candidates.append(bundleIdentifier);
    for (const QString& id : std::as_const(candidates)) {
        if (id.contains(QLatin1Char('/')) || id.isEmpty())
            continue;
        const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id + QStringLiteral(".desktop"));
        if (!file.isEmpty())
            return file;
    }
    return {};
}

void open(const LaunchTarget& target)
{
    if (!target.opensInBrowser && target.bundleIdentifier && !desktopEntry(*target.bundleIdentifier).isEmpty()) {
        open(*target.bundleIdentifier);
        return;
    }
    if (target.fallbackURL)
        Workspace::shared().openURL(*target.fallbackURL);
}

void open(const QString& bundleIdentifier)
{
    const QString entry = desktopEntry(bundleIdentifier);
    if (!entry.isEmpty())
        desktopLauncher()(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
}

QString iconURL(const QString& bundleIdentifier)
{
    const QString entry = desktopEntry(bundleIdentifier);
    const QString file = entry.isEmpty() ? QString() : themeIconFile(desktopEntryValue(entry, QStringLiteral("Icon")));
    return file.isEmpty() ? QString() : QUrl::fromLocalFile(file).toString();
}

QString displayName(const QString& bundleIdentifier)
{
    const QString entry = desktopEntry(bundleIdentifier);
    const QString name = entry.isEmpty() ? QString() : desktopEntryValue(entry, QStringLiteral("Name"));
    return name.isEmpty() ? bundleIdentifier : name;
}

void setLauncher(Launcher launch)
{
    desktopLauncher() = std::move(launch);
}

}
