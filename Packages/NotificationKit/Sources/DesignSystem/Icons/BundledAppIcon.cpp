#include "DesignSystem/Icons/BundledAppIcon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <utility>

namespace {

// In the order they are tried; the first equal key wins.
constexpr std::array<std::pair<const char*, const char*>, 28> brandTable { {
    { "com.tinyspeck.slackmacgap", "slack" },
    { "us.zoom.xos", "meeting-zoom" },
    { "us.zoom.ZoomPresence", "meeting-zoom" },
    { "com.microsoft.teams2", "meeting-teams" },
    { "com.microsoft.teams", "meeting-teams" },
    { "com.hnc.discord", "meeting-discord" },
    { "com.discord.discord", "meeting-discord" },
    { "com.github.desktop", "github" },
    { "com.github.githubclient", "github" },
    { "com.gitlab.desktop", "gitlab" },
    { "com.atlassian.bitbucket", "bitbucket" },
    { "com.bitbucket.bitbucket", "bitbucket" },
    { "com.atlassian.jira", "atlassian" },
    { "com.atlassian.atlaskit", "atlassian" },
    { "com.spotify.client", "spotify" },
    { "com.google.ios.youtube", "youtube" },
    { "com.apple.Safari.WebApp.com.google.ios.youtube", "youtube" },
    { "tv.plex.desktop", "plex" },
    { "tv.plex.plexamp", "plex" },
    { "com.plexapp.plex", "plex" },
    { "org.videolan.vlc", "vlc" },
    { "com.coppertino.vox", "vox" },
    { "com.tidal.desktop", "tidal" },
    { "com.deezer.deezer-desktop", "deezer" },
    { "com.netease.163music", "netease" },
    { "com.qobuz.desktop", "qobuz" },
    { "com.apple.shortcuts", "shortcuts" },
    { "com.clearchannel.iheartradio", "iheart" },
} };

QString assetPath(const QString& name, const char* extension)
{
    return QStringLiteral(":/qt/qml/Kestovan/DesignSystem/resources/assets/%1.%2").arg(name, QLatin1String(extension));
}

bool isSafeName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.startsWith(u'.');
}

}

std::optional<QString> BundledAppIcon::assetName(const QString& bundleID)
{
    for (const auto& [key, asset] : brandTable)
        if (bundleID.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(asset);
    return std::nullopt;
}

std::optional<QImage> BundledAppIcon::image(const QString& bundleID)
{
    const std::optional<QString> name = assetName(bundleID);
    return name ? DesignSystemAssets::image(*name) : std::nullopt;
}

bool DesignSystemAssets::exists(const QString& name)
{
    return isSafeName(name) && (QFile::exists(assetPath(name, "svg")) || QFile::exists(assetPath(name, "png")));
}

std::optional<QImage> DesignSystemAssets::image(const QString& name, int pixelSize)
{
    if (!isSafeName(name) || pixelSize <= 0)
        return std::nullopt;
    QImage png(assetPath(name, "png"));
    if (!png.isNull())
        return png;
    QSvgRenderer svg(assetPath(name, "svg"));
    if (!svg.isValid())
        return std::nullopt;
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, pixelSize, pixelSize));
    return image;
}
