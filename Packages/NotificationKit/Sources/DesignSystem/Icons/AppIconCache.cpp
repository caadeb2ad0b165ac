#include "DesignSystem/Icons/AppIconCache.h"

#include "DesignSystem/Icons/BundledAppIcon.h"
#include "Files/ImageFile.h"
#include "NotificationModels/SystemNotificationBundle.h"
#include "Workspace/DesktopEntryIcons.h"
#include "Workspace/Workspace.h"

#include <QIcon>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int blankTestSize = 16;
// The largest view draws an icon at 64 pt, two pixels a point on a Retina screen; icon art
// comes at up to 1024 px, 4 MB decoded, and the cache keeps every icon for the process.
constexpr int largestKeptEdge = 128;
constexpr int flatTolerance = 8; // a sample may differ this much and still count as flat

QImage loadImage(const QString& path)
{
    return ImageFile::read(path);
}

QImage atMostKeptSize(const QImage& image)
{
    if (image.width() <= largestKeptEdge && image.height() <= largestKeptEdge)
        return image;
    return image.scaled(largestKeptEdge, largestKeptEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage genericIcon()
{
    static const QImage icon = [] {
        const QIcon themed = QIcon::fromTheme(Workspace::genericApplicationIconName());
        QImage image = themed.isNull() ? QImage() : themed.pixmap(256, 256).toImage();
        if (image.isNull())
            image = DesignSystemAssets::image(QStringLiteral("app-generic")).value_or(QImage());
        // Scaled here, once: every bundle that falls back to it then shares this one image.
        return atMostKeptSize(image);
    }();
    return icon;
}

}

AppIconSources AppIconSources::system()
{
    AppIconSources s;
    s.applicationPath = [](const QString& bundleID) -> std::optional<QString> {
        const auto url = Workspace::shared().appURL(bundleID);
        return url ? std::optional(url->toLocalFile()) : std::nullopt;
    };
    s.iconOfFile = [](const QString& path) {
        const auto iconPath = Workspace::shared().iconPathForFile(path);
        QImage image = iconPath ? loadImage(*iconPath) : QImage();
        return image.isNull() ? genericIcon() : image;
    };
    s.systemBundleIconPath = [](const QString& bundleID) -> std::optional<QString> {
        const auto url = SystemNotificationBundle::iconURL(bundleID);
        return url ? std::optional(url->toLocalFile()) : std::nullopt;
    };
    s.systemBundleAssetIcon = [](const QString& bundleID) {
        const auto name = SystemNotificationBundle::assetIconName(bundleID);
        const auto bundle = name ? SystemNotificationBundle::bundle(bundleID) : std::nullopt;
        const auto path = bundle ? bundle->assetImagePath(*name) : std::nullopt;
        return path ? loadImage(*path) : QImage();
    };
    s.companionApplicationPath = [](const QString& bundleID) -> std::optional<QString> {
        const auto url = SystemNotificationBundle::companionApplicationURL(bundleID);
        return url ? std::optional(url->toLocalFile()) : std::nullopt;
    };
    s.desktopEntryIconPath = [](const QString& applicationID) { return DesktopEntryIcons::iconPath(applicationID); };
    s.brandImage = [](const QString& bundleID) { return BundledAppIcon::image(bundleID); };
    s.genericApplicationIcon = genericIcon;
    return s;
}

AppIconCache& AppIconCache::shared()
{
    static AppIconCache cache(AppIconSources::system());
    return cache;
}

AppIconCache::AppIconCache(AppIconSources sources)
    : m_sources(std::move(sources))
{
}

QImage AppIconCache::icon(const QString& bundleID)
{
    const auto found = m_icons.constFind(bundleID);
    if (found != m_icons.constEnd())
        return *found;
    const QImage image = atMostKeptSize(lookUp(bundleID));
    m_icons.insert(bundleID, image);
    return image;
}

QImage AppIconCache::lookUp(const QString& bundleID) const
{
    const AppIconSources& s = m_sources;
    if (const auto app = s.applicationPath(bundleID))
        return s.iconOfFile(*app);
    if (s.desktopEntryIconPath)
        if (const auto file = s.desktopEntryIconPath(bundleID)) {
            const QImage image = loadImage(*file);
            if (!image.isNull())
                return image;
        }
    if (const auto file = s.systemBundleIconPath(bundleID)) {
        const QImage image = loadImage(*file);
        if (!image.isNull() && !isBlank(image))
            return image;
    }
    if (const QImage asset = s.systemBundleAssetIcon(bundleID); !asset.isNull() && !isBlank(asset))
        return asset;
    if (const auto companion = s.companionApplicationPath(bundleID))
        return s.iconOfFile(*companion);
    if (const auto brand = s.brandImage(bundleID); brand && !brand->isNull())
        return *brand;
    QImage generic = s.genericApplicationIcon();
    if (generic.isNull()) {
        // Never hand out a null image: a transparent square draws as nothing at all.
        generic = QImage(blankTestSize, blankTestSize, QImage::Format_ARGB32_Premultiplied);
        generic.fill(Qt::transparent);
    }
    return generic;
}

bool AppIconCache::isBlank(const QImage& image)
{
    QImage bitmap(blankTestSize, blankTestSize, QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull())
        return false;
    bitmap.fill(Qt::transparent);
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, blankTestSize, blankTestSize), image);
    }
    const uchar* reference = bitmap.constScanLine(0);
    for (int x = 0; x < blankTestSize; ++x) {
        for (int y = 0; y < blankTestSize; ++y) {
            const uchar* pixel = bitmap.constScanLine(y) + 4 * x;
            for (int sample = 0; sample < 4; ++sample)
                if (std::abs(int(pixel[sample]) - int(reference[sample])) > flatTolerance)
                    return false;
        }
    }
    return true;
}
